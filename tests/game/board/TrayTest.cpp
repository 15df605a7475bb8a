/*
 * Plays pointer gestures on the tray of three shapes and checks what it reports, how shapes move
 * and which sounds are played. ProcessPointer delivers a pointer state at once, and the tray's
 * events append to a log that the tests compare as text. Movement and scaling take several frames,
 * so positions are read only after enough Frame calls. The later tests cover interrupted gestures,
 * the link between tray shapes and board cells, and saving and restoring the slots.
 */
#include "engine/audio/AudioSystem.h"
#include "engine/ui/EventSystem.h"
#include "game/board/BlockArea.h"
#include "tests/game/board/BoardFixture.h"

namespace UIScripts::Game::test {
namespace {

class TrayTest : public GameAssetsTest {
protected:
    void SetUp() override {
        GameAssetsTest::SetUp();
        Spawn("UI/Board"); // brings the colour sprites
        Spawn("UI/AudioManager");
        events = engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        tray = Spawn("UI/BlockArea")->GetComponent<BlockArea>();
        ASSERT_NE(tray, nullptr);
        tray->Init(15, 13, 7);
        tray->OnDownBlock.Subscribe(
            [this](Block* b, engine::Vector2) { log.push_back("down " + Slot(b)); });
        tray->OnDragBlock.Subscribe(
            [this](Block* b, engine::Vector2) { log.push_back("drag " + Slot(b)); });
        tray->OnUpBLock.Subscribe(
            [this](Block* b, engine::Vector2) { log.push_back("up " + Slot(b)); });
        Frame();
    }

    // Turns a shape into its slot number by comparing pointers; a shape that is no longer in the
    // tray gives a question mark.
    std::string Slot(Block* b) const {
        for (int slot = 1; slot <= 3; ++slot)
            if (tray->GetBlock(slot) == b) return std::to_string(slot);
        return "?";
    }
    // Uses the fixed slot anchors and not the shapes, so the point stays valid while a shape is
    // being dragged or after it is destroyed.
    engine::Vector2 SlotCentre(int slot) const {
        engine::RectTransform* anchor = slot == 1   ? tray->m_Area1.Get()
                                        : slot == 2 ? tray->m_Area2.Get()
                                                    : tray->m_Area3.Get();
        const engine::Vector3 p = anchor->position();
        return {p.x, p.y};
    }
    // A press, moves of 40 px, and a release, one pointer state per frame.
    void Gesture(engine::Vector2 from, int moves, int pointerId = -1) {
        events->ProcessPointer(from, true, pointerId);
        Frame();
        for (int i = 1; i <= moves; ++i) {
            events->ProcessPointer(from + engine::Vector2(0, 40.0f * i), true, pointerId);
            Frame();
        }
        // Releases where the last move ended, so the release itself adds no movement; three moves
        // end 120 px above the start.
        events->ProcessPointer(from + engine::Vector2(0, 40.0f * moves), false, pointerId);
        Frame();
    }
    // Counts recorded sounds whose clip name contains the text, from the start of the recording
    // and not since the last gesture.
    int Played(const std::string& clip) const {
        int n = 0;
        for (const auto& e : engine::AudioSystem::recording()->events())
            n += e.clip.find(clip) != std::string::npos ? 1 : 0;
        return n;
    }

    engine::EventSystem* events = nullptr;
    BlockArea* tray = nullptr;
    std::vector<std::string> log;
};

TEST_F(TrayTest, AShapeIsPickedUpDraggedAndSentBack) {
    Block* square = tray->Block2();
    ASSERT_NE(square, nullptr);
    EXPECT_EQ(square->Shape().size(), 4u);
    const engine::Vector3 home = square->transform()->localPosition();
    EXPECT_FLOAT_EQ(square->transform()->localScale().x, 0.5f);

    events->ProcessPointer(SlotCentre(2), true);
    Frame();
    // Gives the pick-up animation time to finish: the shape grows from 0.5 to full size and rises
    // to a height of 300.
    for (int i = 0; i < 10; ++i)
        Frame();
    EXPECT_FLOAT_EQ(square->transform()->localScale().x, 1.0f) << "picked up at full size";
    EXPECT_NEAR(square->transform()->localPosition().y, 300.0f, 0.01f);
    events->ProcessPointer(SlotCentre(2) + engine::Vector2(60, 80), true);
    EXPECT_NEAR(square->transform()->localPosition().x, home.x + 60, 0.01f)
        << "follows the pointer";
    events->ProcessPointer(SlotCentre(2) + engine::Vector2(60, 80), false);
    // No frame has run since the drag and the release, so both were reported inside
    // ProcessPointer. The way back home takes the frames that follow.
    EXPECT_EQ(log, (std::vector<std::string>{"down 2", "drag 2", "up 2"}));

    RunFrames(12);
    EXPECT_NEAR(square->transform()->localPosition().x, home.x, 0.01f);
    EXPECT_NEAR(square->transform()->localPosition().y, home.y, 0.01f);
    EXPECT_FLOAT_EQ(square->transform()->localScale().x, 0.5f);
    EXPECT_EQ(Played("block_click"), 1);
    EXPECT_EQ(Played("block_back"), 1);
}

TEST_F(TrayTest, PressesOffTheShapesGreyedShapesAndOtherPointersPickNothing) {
    // Between slot 1 (ending 160 px right of its centre) and slot 2.
    Gesture(SlotCentre(1) + engine::Vector2(170, 0), 3);
    Gesture(SlotCentre(3), 3, /*pointerId=*/1);
    // The message is evaluated only when the check fails, and the log then has a first entry, so
    // calling front on it is valid.
    EXPECT_TRUE(log.empty()) << log.front();
    // A greyed shape is neither lifted nor dragged; its release is still reported, and the
    // session finds nothing to place.
    tray->Block1()->SetDark(true);
    Gesture(SlotCentre(1), 3);
    EXPECT_EQ(log, (std::vector<std::string>{"up 1"}));
    EXPECT_EQ(Played("block_click"), 0);
    log.clear();

    // Pointer 0 works just like the default -1, while pointer 1 was ignored above. The pick-up
    // also shows that the greyed gesture did not block the tray.
    Gesture(SlotCentre(3), 2, /*pointerId=*/0);
    EXPECT_EQ(log, (std::vector<std::string>{"down 3", "drag 3", "drag 3", "up 3"}));
}

TEST_F(TrayTest, APlacedShapeIsNotSentBack) {
    // The subscriber destroys the shape while the tray is still handling its release, so the tray
    // must notice that it is gone before starting the way back.
    tray->OnUpBLock.Subscribe([this](Block*, engine::Vector2) { tray->Destroy1(); });
    Gesture(SlotCentre(1), 2);
    EXPECT_EQ(tray->Block1(), nullptr);
    EXPECT_EQ(Played("block_back"), 0);
    EXPECT_EQ(tray->Data().at(1), std::nullopt);
}

TEST_F(TrayTest, ALostReleaseDoesNotLeaveTheTrayDead) {
    events->ProcessPointer(SlotCentre(1), true);
    ASSERT_EQ(log.size(), 1u);
    // The release never comes (the event system was swapped, say); a new tray clears the latch.
    tray->Init(1, 2, 3);
    // Lets the event system finish the old press. Whatever this reports is cleared from the log,
    // so that only the new gesture is compared.
    events->ProcessPointer(SlotCentre(1), false);
    log.clear();
    Gesture(SlotCentre(2), 1);
    EXPECT_EQ(log, (std::vector<std::string>{"down 2", "drag 2", "up 2"}));

    events->ProcessPointer(SlotCentre(1), true);
    // Switching the tray off and on in the middle of a press must clear the latch as well, this
    // time without a call to Init.
    tray->gameObject()->SetActive(false);
    tray->gameObject()->SetActive(true);
    events->ProcessPointer(SlotCentre(1), false);
    log.clear();
    // Calls the handler directly with the stored pointer data, whose position is still the centre
    // of slot 1.
    tray->OnPointerDown(*events->GetPointerData(-1));
    EXPECT_EQ(log, (std::vector<std::string>{"down 1"}));
}

TEST_F(TrayTest, ALiftedShapeCoversBoardCellsByItsOffsets) {
    auto* board = engine::Object::FindObjectOfType<Board>();
    BoardStrategy rules(board);
    Block* corner = tray->Block1();
    // Tray shapes rest at half size, where neighbouring cells are too close together to match the
    // board's. The positions must be read after this line.
    corner->transform()->SetLocalScale(engine::Vector3(1, 1, 1));
    tray->Create1(18, GridColor::Pink, false); // occupied slot: ignored
    const auto before = corner->ScreenPoses();
    const engine::Vector3 cell = board->GetGrid(BoardPos{3, 3})->transform()->position();
    // Moves the whole shape so that its first cell lies exactly on (3, 3). The expected cells are
    // 3 plus each offset, which relies on the first offset being (0, 0).
    corner->transform()->SetPosition(
        corner->transform()->position() +
        engine::Vector3(cell.x - before[0].x, cell.y - before[0].y, 0));
    std::vector<BoardPos> expected;
    for (const BoardPos& offset : corner->Shape())
        expected.push_back({3 + offset.Row, 3 + offset.Col});
    EXPECT_EQ(rules.GetBoardPosByScreenPos(corner->ScreenPoses()), expected);
}

TEST_F(TrayTest, SlotDataSurvivesARebuild) {
    tray->Block3()->SetDark(true);
    tray->Destroy1();
    const auto data = tray->Data();
    EXPECT_EQ(data.at(1), std::nullopt);
    ASSERT_TRUE(data.at(3).has_value());
    EXPECT_EQ(data.at(3)->Index, 7);
    EXPECT_TRUE(data.at(3)->IsDark);

    // Fills all three slots with other shapes, so Set has to replace two of them and empty slot 1
    // again to match the saved data.
    tray->Init(4, 5, 6);
    tray->Set(data);
    EXPECT_EQ(tray->Data(), data);
    EXPECT_EQ(tray->Block2()->Color(), data.at(2)->Color);
    // Slot 1 is empty at this point, so the call is not ignored as it would be for an occupied
    // slot and the index is checked. Indices run from 0 to 18.
    EXPECT_THROW(tray->Create1(19, GridColor::Red, false), std::out_of_range);
}

} // namespace
} // namespace UIScripts::Game::test
