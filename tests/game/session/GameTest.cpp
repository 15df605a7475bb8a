/*
 * Plays whole sessions on a live page and checks rules, events and saves together. The fixture
 * supplies the game, board, tray and helpers: Drop places a shape, Hold and Release split that
 * drag in two, RunFrames moves game time on, and Stored reads the save file. Tests of restoring
 * destroy the page and build a new one, so that what comes back has passed through the file. Many
 * checks depend on frame counts, because the Over event, clears and reveals take time after the
 * drop that causes them.
 */
#include "engine/core/Engine.h"
#include "engine/device/File.h"
#include "game/session/SaveStore.h"
#include "tests/game/session/SessionFixture.h"

namespace UIScripts::Game::test {
namespace {

using Move = std::pair<int, std::vector<BoardPos>>;

// With a count of 0 this counts the cells that hold no bomb, so a result of 100 means that the
// whole board is free of them.
int CountBombs(const Board* board, int count) {
    int n = 0;
    for (const auto& g : board->grids())
        n += g->Bomb() == count ? 1 : 0;
    return n;
}

TEST_F(SessionTest, AClassicGameIsPlayedToItsEnd) {
    std::vector<OverReason> overs;
    int puts = 0;
    std::optional<GameData> storedAtOver;
    // The file is read inside the callback to show that the finished state was already stored when
    // Over was raised.
    game->Over.Subscribe([&](OverReason r) {
        overs.push_back(r);
        storedAtOver = Stored(GameMode::Classic);
    });
    game->OnPut.Subscribe([&](const std::vector<BoardPos>&, GameMode m) {
        EXPECT_EQ(m, GameMode::Classic);
        ++puts;
    });
    game->Init(GameMode::Classic);
    EXPECT_FALSE(engine::File::Exists(game->records().store().file()))
        << "a new game stores nothing";
    EXPECT_EQ(game->state(), State::Game);
    EXPECT_FALSE(bombs->activeSelf());

    int drops = 0;
    // The limit of 300 stops a game that never ends from hanging the run; the IsOver check after
    // the loop then fails.
    while (!game->IsOver() && drops < 300) {
        const auto move = ChooseMove();
        ASSERT_TRUE(move) << "the game must end when nothing fits";
        Drop(move->first, move->second[0]);
        ++drops;
        ASSERT_EQ(game->Steps(), drops);
        const auto stored = Stored(GameMode::Classic);
        ASSERT_TRUE(stored) << "every drop saves";
        ASSERT_EQ(stored->Steps, drops);
        // This also holds for the drop that ends the game, since IsOver turns true at once while
        // the event comes later.
        ASSERT_TRUE(overs.empty());
    }
    ASSERT_TRUE(game->IsOver());
    EXPECT_EQ(puts, drops);
    // A slot already emptied gives null. Shapes still in the tray have to be dark, because none of
    // them fits any more.
    for (int slot = 1; slot <= 3; ++slot)
        if (Block* b = tray->GetBlock(slot)) {
            EXPECT_TRUE(b->Dark()) << "slot " << slot;
        }
    EXPECT_TRUE(mask->activeSelf());
    EXPECT_FALSE(game->CanRecover(GameMode::Classic)) << "saved over at once";

    // The two runs bracket the delay: nothing after 118 frames, the event by frame 122. The mask
    // is up for that time and gone afterwards.
    RunFrames(118);
    EXPECT_TRUE(overs.empty()) << "Over comes 2 s of game time after the last drop";
    RunFrames(4);
    EXPECT_EQ(overs, std::vector<OverReason>{OverReason::NoMove});
    ASSERT_TRUE(storedAtOver);
    EXPECT_TRUE(storedAtOver->IsOver);
    EXPECT_FALSE(mask->activeSelf());
}

// The sixth drop without a line places a bomb at 10, and each later drop takes one off: 9 after
// drop 7, 0 after drop 16, which ends the game. Drop 12 places another, which has counted down to
// 6 by then.
TEST_F(SessionTest, ABombAppearsAfterSixQuietDropsAndEndsTheGameAtZero) {
    DestroyPage();
    MakePage(SmallWeights());
    int firstEntries = 0;
    // Listeners are added after the page is rebuilt, since the earlier page's game is gone.
    game->FirstEntryBombMode.Subscribe([&] { ++firstEntries; });
    std::vector<OverReason> overs;
    game->Over.Subscribe([&](OverReason r) { overs.push_back(r); });
    game->Init(GameMode::Bomb);
    EXPECT_EQ(firstEntries, 1);
    // The default passed in is true, so reading false proves that the first entry wrote the key.
    EXPECT_FALSE(game->records().store().Load(Game::kFirstEntryBombModeKey, true));
    EXPECT_TRUE(bombs->activeSelf());

    for (int drop = 1; drop <= 16; ++drop) {
        // Lines are avoided to keep the drops quiet and because a cleared line would take its
        // bombs with it, either of which would upset the countdown.
        const auto move = ChooseMove(/*avoidLines=*/true);
        ASSERT_TRUE(move);
        Drop(move->first, move->second[0]);
        ASSERT_EQ(game->Steps(), drop);
        if (drop < 6) {
            EXPECT_EQ(CountBombs(board, 0), 100) << drop;
            EXPECT_EQ(game->PutCountCache(), drop);
        } else if (drop == 6) {
            ASSERT_EQ(CountBombs(board, 10), 1);
            EXPECT_EQ(game->PutCountCache(), 0);
            for (const auto& g : board->grids())
                if (g->Bomb() == 10) {
                    EXPECT_TRUE(g->IsUse());
                    EXPECT_EQ(g->bombText()->text(), "10");
                }
        } else if (drop == 7) {
            EXPECT_EQ(CountBombs(board, 9), 1) << "a new bomb counts down on the next drop";
        }
        EXPECT_EQ(game->IsOver(), drop == 16) << drop;
    }
    EXPECT_EQ(CountBombs(board, 6), 1) << "the second bomb, from drop 12";
    bool anyFits = false;
    for (int slot = 1; slot <= 3; ++slot)
        if (Block* b = tray->GetBlock(slot)) anyFits = anyFits || !b->Dark();
    EXPECT_TRUE(anyFits) << "a bomb ends the game although shapes still fit";
    EXPECT_TRUE(Stored(GameMode::Bomb)->IsOver);

    // Over: the tray, tool 1 and tool 2 take no input until a relive.
    const auto before = board->Data();
    // A shape that fits is chosen on purpose: if nothing happens, it is because the game is over
    // and not because the move was impossible.
    const auto move = ChooseMove();
    ASSERT_TRUE(move);
    Drop(move->first, move->second[0]);
    game->OnTool2Click();
    game->OnTool1Down(SlotCentre(1));
    EXPECT_EQ(game->Steps(), 16);
    EXPECT_EQ(board->Data(), before);
    EXPECT_EQ(game->Tool2Count(), 1);
    EXPECT_EQ(game->state(), State::Game);

    // Lets the delayed Over go out before the relive, so exactly one event with the reason Bomb is
    // expected.
    RunFrames(125);
    EXPECT_EQ(overs, std::vector<OverReason>{OverReason::Bomb});
    game->Relive();
    EXPECT_FALSE(game->IsOver());
    EXPECT_EQ(game->ReliveCount(), 1);
    RunFrames(90); // the centre's clear
    for (int row = 3; row <= 8; ++row)
        for (int col = 3; col <= 8; ++col)
            EXPECT_FALSE(At(row, col)->IsUse());
    // Relive throws when the game is running again and its count is already 1, so a caller has to
    // check before calling it.
    EXPECT_THROW(game->Relive(), std::logic_error);
    // The target lies inside the square of rows and columns 3 to 8 that the relive has just
    // emptied, so there is room for the shape.
    Drop(1, {5, 5});
    EXPECT_EQ(game->Steps(), 17) << "play goes on after a relive";

    game->Init(GameMode::Bomb);
    EXPECT_EQ(firstEntries, 1) << "the bomb guide shows once";
}

// Each step offers one shape in the middle slot and one place for it. The test drops it there,
// samples the cells that should clear and those that should stay, and waits for the next step.
TEST_F(SessionTest, TheTutorialRunsItsThreeStepsAndStoresNothing) {
    int finished = 0, started = 0, events = 0;
    game->FinishTutorial.Subscribe([&] { ++finished; });
    game->AfterStartTutorial.Subscribe([&] { ++started; });
    game->OnPut.Subscribe([&](const std::vector<BoardPos>&, GameMode) { ++events; });
    game->OnMerge.Subscribe(
        [&](const std::vector<BoardPos>&, const Lines&, GameMode) { ++events; });
    game->StartTutorial();
    EXPECT_EQ(started, 1);
    EXPECT_EQ(game->Mode(), GameMode::Tutorial);
    EXPECT_EQ(game->state(), State::Tutorial);
    EXPECT_TRUE(guide->gameObject()->activeSelf());
    EXPECT_EQ(tray->Data(), (std::map<int, std::optional<BlockData>>{
                                {1, std::nullopt}, {2, std::nullopt}, {3, std::nullopt}}));
    RunFrames(32);

    struct Step {
        int shape;
        BoardPos target;
        std::vector<BoardPos> cleared;
        std::vector<BoardPos> stillUsed;
    };
    // Shape 5 is a horizontal bar of four; at (5, 4) it covers columns 4 to 7. The samples (1, 4)
    // and (10, 7) show those columns cleared to both edges, while (5, 3) and (5, 8) show that row
    // 5 was not cleared with them. The next step does the same for rows 4 to 7.
    const std::vector<Step> steps = {
        {5, {5, 4}, {{1, 4}, {5, 5}, {10, 7}}, {{5, 1}, {5, 3}, {5, 8}, {5, 10}, {1, 3}}},
        {6, {4, 6}, {{4, 1}, {5, 6}, {7, 10}}, {{1, 6}, {8, 6}, {3, 3}}},
        {13, {5, 5}, {{5, 1}, {6, 6}, {1, 5}, {10, 6}}, {{4, 4}, {7, 7}, {1, 1}}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.shape);
        ASSERT_NE(tray->Block2(), nullptr);
        EXPECT_EQ(tray->Block2()->Index, step.shape);
        EXPECT_EQ(tray->Block2()->Color(), GridColor::Orange);
        EXPECT_TRUE(guide->finger->activeSelf());
        EXPECT_TRUE(At(step.target.Row, step.target.Col)->Tip()) << "the one place it fits";
        // Hold stops before the release so the board can be checked for a preview, which the
        // tutorial must not show.
        Hold(2, step.target);
        EXPECT_FALSE(At(step.target.Row, step.target.Col)->IsUse()) << "no drag preview";
        Release();
        EXPECT_EQ(tray->Block2(), nullptr);
        // A pause saves a running classic or bomb game; here it must leave no file, as checked
        // after the last step.
        engine::Engine::SetApplicationPaused(true);
        engine::Engine::SetApplicationPaused(false);
        RunFrames(100); // the clear, then the step's 2 s wait
        for (const BoardPos& p : step.cleared) {
            EXPECT_FALSE(At(p.Row, p.Col)->IsUse()) << p.Row << "," << p.Col;
            EXPECT_EQ(At(p.Row, p.Col)->Color(), GridColor::Empty) << p.Row << "," << p.Col;
        }
        for (const BoardPos& p : step.stillUsed)
            EXPECT_TRUE(At(p.Row, p.Col)->IsUse()) << p.Row << "," << p.Col;
        // After the third step this still holds at 100 frames, and the further 40 bring the finish
        // event.
        EXPECT_EQ(finished, 0);
        RunFrames(40);
    }
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(game->Steps(), 3);
    EXPECT_EQ(events, 0) << "no put or merge events in the tutorial";
    EXPECT_FALSE(engine::File::Exists(game->records().store().file()));
    DestroyPage();
    // The page and its game are gone, so the path comes from a default SaveStore.
    EXPECT_FALSE(engine::File::Exists(SaveStore().file())) << "not even on destruction";
}

class RestoreTest : public SessionTest, public ::testing::WithParamInterface<GameMode> {};

// Plays eight drops, changes the tray, saves and takes a snapshot, then restores into a new page
// and compares. It runs for both modes that keep a record.
TEST_P(RestoreTest, ASavedGameComesBackAsItWas) {
    const GameMode mode = GetParam();
    DestroyPage();
    MakePage(SmallWeights());
    game->Init(mode);
    // Eight drops leave a bomb game mid-count: the bomb placed at 10 on drop 6 stands at 8, and
    // two quiet drops have been counted since.
    for (int drop = 1; drop <= 8; ++drop) {
        const auto move = ChooseMove(/*avoidLines=*/true);
        ASSERT_TRUE(move);
        Drop(move->first, move->second[0]);
    }
    game->OnTool2Click();
    tray->Block3()->SetDark(true); // as a greyed shape would be saved
    RunFrames(30);
    // The pause saves what changed after the last drop, namely the spent tool 2 and the darkened
    // shape. The snapshots below are taken once that save is done.
    engine::Engine::SetApplicationPaused(true);
    engine::Engine::SetApplicationPaused(false);
    const auto cells = board->Data();
    const auto slots = tray->Data();
    const int steps = game->Steps(), puts = game->PutCountCache();
    if (mode == GameMode::Bomb) {
        EXPECT_EQ(CountBombs(board, 8), 1);
    }

    DestroyPage();
    MakePage(SmallWeights());
    int recovered = 0, begun = 0;
    game->OnRecover.Subscribe([&](GameMode m) {
        EXPECT_EQ(m, mode);
        ++recovered;
    });
    game->OnAfterBegin.Subscribe([&](GameMode) { ++begun; });
    ASSERT_TRUE(game->CanRecover(mode));
    game->Recover(mode);
    EXPECT_EQ(board->Data(), cells);
    EXPECT_EQ(tray->Data(), slots);
    EXPECT_EQ(game->Steps(), steps);
    EXPECT_EQ(game->PutCountCache(), puts);
    EXPECT_EQ(game->Tool1Count(), 1);
    EXPECT_EQ(game->Tool2Count(), 0);
    EXPECT_EQ(game->ReliveCount(), 0);
    EXPECT_FALSE(game->IsOver());
    EXPECT_EQ(bombs->activeSelf(), mode == GameMode::Bomb);
    // Restoring raises OnRecover once and must not raise OnAfterBegin, so listeners can tell it
    // from a new game.
    EXPECT_EQ((std::pair{recovered, begun}), (std::pair{1, 0}));
    // One frame is enough to tell: cells of a new game are revealed over several frames, whereas
    // restored ones have to be visible already.
    Frame();
    for (const auto& g : board->grids())
        EXPECT_TRUE(g->image()->enabled()) << "no reveal";
    for (int slot = 1; slot <= 3; ++slot)
        if (Block* b = tray->GetBlock(slot)) {
            EXPECT_NEAR(b->transform()->position().x, SlotCentre(slot).x, 0.01f) << "no slide-in";
        }
    // The other mode has no record in this test, and Recover throws in that case, which is why
    // CanRecover is asked first.
    EXPECT_THROW(game->Recover(mode == GameMode::Bomb ? GameMode::Classic : GameMode::Bomb),
                 std::runtime_error);
}

INSTANTIATE_TEST_SUITE_P(Modes, RestoreTest, ::testing::Values(GameMode::Classic, GameMode::Bomb),
                         [](const auto& info) { return std::string(ToString(info.param)); });

TEST_F(SessionTest, TheRunningGameIsSavedOnDropPauseAndDestruction) {
    game->Init(GameMode::Classic);
    Drop(1, {1, 1});
    ASSERT_TRUE(Stored(GameMode::Classic));
    EXPECT_EQ(Stored(GameMode::Classic)->Steps, 1);

    // Fill changes the board without a drop, so the file stays behind until the next save. Cell
    // (10, 10) is stored at index 9 * 10 + 9 = 99.
    Fill(10, 10, GridColor::Red);
    EXPECT_FALSE(Stored(GameMode::Classic)->GridsData[99].IsUse);
    engine::Engine::SetApplicationPaused(true);
    EXPECT_TRUE(Stored(GameMode::Classic)->GridsData[99].IsUse) << "saved on pause";
    engine::Engine::SetApplicationPaused(false);

    Fill(10, 9, GridColor::Red);
    DestroyPage();
    EXPECT_TRUE(Stored(GameMode::Classic)->GridsData[98].IsUse) << "saved on destruction";
}

// --- the session's rulings ---

TEST_F(SessionTest, ASaveStoresNoPreview) {
    game->Init(GameMode::Classic);
    tray->Init(0, 0, 0);
    // Nine blue cells leave (1, 1) as the gap, so holding the single there completes row 1 and
    // recolours it as a line preview.
    for (int col = 2; col <= 10; ++col)
        Fill(1, col, GridColor::Blue);
    Hold(1, {1, 1});
    ASSERT_TRUE(At(1, 1)->IsUse()) << "drag preview";
    ASSERT_EQ(At(1, 5)->Color(), tray->Block1()->Color()) << "line preview";
    game->Save();
    const auto stored = Stored(GameMode::Classic);
    ASSERT_TRUE(stored);
    EXPECT_FALSE(stored->GridsData[0].IsUse);
    EXPECT_FALSE(stored->GridsData[0].IsDark);
    EXPECT_EQ(stored->GridsData[4].Color, GridColor::Blue);
    // Saving also takes the preview off the live board, where the cell is blue again, and not just
    // out of the stored copy.
    EXPECT_EQ(At(1, 5)->Color(), GridColor::Blue);

    Nudge();
    EXPECT_TRUE(At(1, 1)->Dark()) << "the next drag rebuilds it";
    Release();
    EXPECT_EQ(game->Steps(), 1);
}

TEST_F(SessionTest, ASaveDuringAClearStoresTheLogicalBoard) {
    game->Init(GameMode::Bomb);
    tray->Init(0, 0, 0);
    for (int col = 2; col <= 10; ++col)
        Fill(1, col, GridColor::Green);
    At(1, 7)->SetBomb(4);
    Drop(1, {1, 1});
    // The row is complete but its clear is still running, so the cell shows its old bomb. The save
    // that follows has to store the row as already empty.
    ASSERT_EQ(At(1, 7)->Bomb(), 4) << "still being cleared";
    engine::Engine::SetApplicationPaused(true);
    engine::Engine::SetApplicationPaused(false);

    DestroyPage();
    MakePage();
    game->Recover(GameMode::Bomb);
    for (int col = 1; col <= 10; ++col) {
        EXPECT_EQ(At(1, col)->Color(), GridColor::Empty) << col;
        EXPECT_EQ(At(1, col)->Bomb(), 0) << col;
    }
    // Time passes after the restore to show that no bomb turns up late from the interrupted clear.
    RunFrames(60);
    EXPECT_EQ(CountBombs(board, 0), 100);
}

// A board where a single at (1, 1) ends the game: the two squares left fit nowhere.
struct NewStart {
    const char* name;
    void (*start)(Game&);
};

class NewStartTest : public SessionTest, public ::testing::WithParamInterface<NewStart> {};

// Leaves two things pending, the delayed Over and the grey colouring of the board, then starts
// another game in each possible way and checks that neither carries on.
TEST_P(NewStartTest, StopsWhatThePreviousGameLeftRunning) {
    game->Init(GameMode::Bomb);
    const auto move = ChooseMove();
    ASSERT_TRUE(move);
    Drop(move->first, move->second[0]); // a running bomb game to restore
    // The bomb record stays in the file while a classic game is played, which is what the Recover
    // case later starts from.
    game->Init(GameMode::Classic);
    int overs = 0;
    game->Over.Subscribe([&](OverReason) { ++overs; });
    // All cells but the top-left two by two are filled. After the single lands on (1, 1), the
    // cells (1, 2), (2, 1) and (2, 2) remain free: row 1 and column 1 are incomplete, and a square
    // needs four cells.
    tray->Init(0, 13, 13);
    for (int row = 1; row <= 10; ++row)
        for (int col = 1; col <= 10; ++col)
            if (row > 2 || col > 2) Fill(row, col);
    Drop(1, {1, 1});
    ASSERT_TRUE(game->IsOver());
    game->OverAni(GameMode::Classic, [] {});
    RunFrames(20);
    // Grey has to be on the board first, otherwise its absence at the end would prove nothing.
    ASSERT_TRUE(std::any_of(board->grids().begin(), board->grids().end(), [](const auto& g) {
        return g->Color() == GridColor::Gray;
    })) << "colouring started";

    GetParam().start(*game);
    // Far longer than the delay before Over, so a leftover event would have arrived by now.
    RunFrames(200);
    EXPECT_EQ(overs, 0) << "the old game's Over does not reach the new one";
    EXPECT_FALSE(mask->activeSelf());
    for (const auto& g : board->grids())
        EXPECT_NE(g->Color(), GridColor::Gray);
}

INSTANTIATE_TEST_SUITE_P(
    Starts, NewStartTest,
    ::testing::Values(NewStart{"Init", [](Game& g) { g.Init(GameMode::Classic); }},
                      NewStart{"StartTutorial", [](Game& g) { g.StartTutorial(); }},
                      NewStart{"Recover", [](Game& g) { g.Recover(GameMode::Bomb); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SessionTest, RecoverShowsEveryCellBackground) {
    game->Init(GameMode::Classic);
    // A new game stores nothing, so this drop creates the record; the second Init leaves it in
    // place for Recover.
    Drop(1, {1, 1});
    game->Init(GameMode::Classic);
    RunFrames(3);
    game->gameObject()->SetActive(false); // the page is left during the reveal
    game->gameObject()->SetActive(true);
    // Confirms that the interrupted reveal left this cell hidden, so that Recover has something to
    // put right.
    ASSERT_FALSE(At(10, 10)->image()->enabled());
    game->Recover(GameMode::Classic);
    for (const auto& g : board->grids())
        EXPECT_TRUE(g->image()->enabled());
}

TEST_F(SessionTest, ADropOffTheBoardChangesNothing) {
    game->Init(GameMode::Classic);
    tray->Init(5, 5, 5); // a bar of four
    const auto before = board->Data();
    // A bar starting at column 8 would reach column 11 on a board ten wide.
    Drop(1, {1, 8});
    // Gives the refused shape time to travel back to its slot before its position is checked.
    RunFrames(12);
    EXPECT_EQ(board->Data(), before);
    EXPECT_EQ(game->Steps(), 0);
    ASSERT_NE(tray->Block1(), nullptr);
    EXPECT_NEAR(tray->Block1()->transform()->position().x, SlotCentre(1).x, 0.01f);
}

} // namespace
} // namespace UIScripts::Game::test
