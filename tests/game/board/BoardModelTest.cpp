/*
 * Tests the board as a data model and the way its cells show that data. The first tests cover
 * addressing: by index, by row and column, and by screen point, with an exception or an invalid
 * position outside the board. The next ones change a cell's colour, bomb count and explosion and
 * read the result from its images and text. The last two move a saved state to a second board and
 * check the lifetime of the shared ColorController.
 */
#include "game/board/ColorController.h"
#include "game/board/PosException.h"
#include "tests/game/board/BoardFixture.h"

namespace UIScripts::Game::test {
namespace {

TEST_F(BoardTest, CellsAreRowMajorAndKnowTheirPositions) {
    EXPECT_EQ(board->GridAt(0), At(1, 1));
    // Index 19 is row 19 / 10 + 1 = 2 and column 19 % 10 + 1 = 10.
    EXPECT_EQ(board->GridAt(19), At(2, 10));
    EXPECT_EQ((*board)[3][4], At(3, 4));
    EXPECT_EQ(board->GetPos(At(7, 2)), (BoardPos{7, 2}));
    // A missing cell is no error here and maps to the invalid position. The cast selects the
    // overload that takes a cell.
    EXPECT_EQ(board->GetPos(static_cast<const Grid*>(nullptr)), BoardPos::Invalid);
    // Row 1 is the top row on the screen, column 1 the left column.
    EXPECT_GT(Centre(1, 1).y, Centre(2, 1).y);
    EXPECT_LT(Centre(1, 1).x, Centre(1, 2).x);
    EXPECT_FLOAT_EQ(Centre(1, 2).x - Centre(1, 1).x, 100.0f);
}

TEST_F(BoardTest, PositionsOutsideTheBoardRaise) {
    struct Case {
        int row, col;
        const char* message;
    };
    for (const Case& c : std::vector<Case>{{0, 1, "row:0,col:1超出范围"},
                                           {11, 5, "row:11,col:5超出范围"},
                                           {3, 0, "row:3,col:0超出范围"},
                                           {-1, 11, "row:-1,col:11超出范围"}}) {
        try {
            board->GetGrid(BoardPos{c.row, c.col});
            ADD_FAILURE() << c.message;
        } catch (const PosException& e) {
            // The text names both numbers even if only one of them is out of range.
            EXPECT_STREQ(e.what(), c.message);
        }
    }
    // The row is checked by the first subscript already, before any column is given.
    EXPECT_THROW((*board)[11], PosException);
}

TEST_F(BoardTest, HitTestGivesSpacingBandsToTheLowerRowThenColumn) {
    // Cells are 96 wide at a pitch of 100: the 4-unit gap after a cell is its band.
    const engine::Vector2 c11 = Centre(1, 1);
    const engine::Vector2 c1010 = Centre(10, 10);
    struct Case {
        engine::Vector2 point;
        BoardPos expected;
        const char* what;
    };
    // Measured from a centre, a cell ends at 48 and the next begins at 52. So 49 and 51.5 still
    // belong to the first cell, and 52.5 is in the next one. The same band surrounds the outer
    // edge, where -50 still hits and -52.5 misses.
    const std::vector<Case> cases = {
        {c11, {1, 1}, "centre"},
        {c11 + engine::Vector2(49, 0), {1, 1}, "gap to the right"},
        {c11 + engine::Vector2(51.5f, 0), {1, 1}, "right band reaches the next cell"},
        {c11 + engine::Vector2(52.5f, 0), {1, 2}, "inside the next cell"},
        {c11 + engine::Vector2(0, -49), {1, 1}, "gap below goes to the upper row"},
        {c11 + engine::Vector2(0, -52.5f), {2, 1}, "inside the row below"},
        {c11 + engine::Vector2(49, -49), {1, 1}, "corner gap"},
        {c11 + engine::Vector2(-50, 0), {1, 1}, "left band outside the board"},
        {c11 + engine::Vector2(-52.5f, 0), BoardPos::Invalid, "beyond the left band"},
        {c1010 + engine::Vector2(51.5f, -51.5f), {10, 10}, "outer band of the last cell"},
        {c1010 + engine::Vector2(0, -52.5f), BoardPos::Invalid, "below the board"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(board->GetPos(c.point), c.expected) << c.what;
        // The lookup by point must agree with GetPos and gives null, not an exception, where there
        // is no cell.
        EXPECT_EQ(board->GetGrid(c.point),
                  c.expected == BoardPos::Invalid ? nullptr : At(c.expected.Row, c.expected.Col))
            << c.what;
    }
}

TEST_F(BoardTest, CellPropertiesDriveTheirImages) {
    Grid* g = At(4, 4);
    g->SetColor(GridColor::Red);
    EXPECT_TRUE(g->colorImage()->gameObject()->activeSelf());
    // The sprite for each colour comes from the shared ColorController.
    EXPECT_EQ(g->colorImage()->sprite(), (*ColorController::Instance())[GridColor::Red]);
    EXPECT_FALSE(g->IsUse()) << "colour and use are independent";
    // Empty hides the image and also drops its sprite, so no old colour remains behind.
    g->SetColor(GridColor::Empty);
    EXPECT_FALSE(g->colorImage()->gameObject()->activeSelf());
    EXPECT_EQ(g->colorImage()->sprite(), nullptr);

    EXPECT_FALSE(g->Data().IsDark);
    EXPECT_EQ(g->Data(), (GridData{GridColor::Empty, false, false, 0, false}));
}

TEST_F(BoardTest, BombShowsItsCountAndHidesAtZeroOrBelow) {
    Grid* g = At(4, 4);
    ASSERT_NE(g->bombText(), nullptr);
    EXPECT_EQ(g->Bomb(), 0);
    // The text is written even while it is hidden, so visibility has to be checked separately.
    EXPECT_EQ(g->bombText()->text(), "0") << "a new cell writes a count of 0";
    EXPECT_FALSE(g->bombText()->gameObject()->activeInHierarchy());
    struct Case {
        int count;
        const char* text;
        bool shown;
    };
    // From shown to hidden and back, so each step changes the bomb's visibility or text.
    for (const Case& c : std::vector<Case>{{7, "7", true},
                                           {12, "12", true},
                                           {0, "0", false},
                                           {3, "3", true},
                                           {-2, "-2", false}}) {
        // The count is stored and written as given, without clamping: -2 reads back as -2 with the
        // text "-2", and only the display is switched off.
        g->SetBomb(c.count);
        EXPECT_EQ(g->Bomb(), c.count);
        EXPECT_EQ(g->bombText()->text(), c.text);
        EXPECT_EQ(g->bombText()->gameObject()->activeInHierarchy(), c.shown) << c.count;
    }
}

TEST_F(BoardTest, ExplosionWalksTheSheetTopRowFirstThenHides) {
    Grid* g = At(2, 3);
    engine::RawImage* raw = g->bombFxRaw();
    ASSERT_NE(raw, nullptr);
    ASSERT_NE(raw->texture(), nullptr) << "the explosion sheet";
    EXPECT_FALSE(raw->gameObject()->activeSelf());

    g->BombFX();
    std::vector<engine::Rect> shown;
    // The first rectangle is read before any frame passes, as BombFX shows it at once. The limit
    // of 100 ends the loop if the image never hides.
    while (raw->gameObject()->activeSelf() && shown.size() < 100) {
        shown.push_back(raw->uvRect());
        Frame(0.01);
    }
    ASSERT_EQ(shown.size(), 64u) << "one frame per 0.01 s, hidden after the last";
    for (std::size_t k = 0; k < shown.size(); ++k) {
        // The sheet has 8 x 8 pictures and v grows upwards, so the top row is number 7. Step 0
        // starts at (0, 0.875), step 10 at (0.25, 0.75) and step 63 at (0.875, 0).
        const float col = static_cast<float>(k % 8), row = static_cast<float>(7 - k / 8);
        EXPECT_FLOAT_EQ(shown[k].x, col * 0.125f) << k;
        EXPECT_FLOAT_EQ(shown[k].y, row * 0.125f) << k;
        EXPECT_FLOAT_EQ(shown[k].width, 0.125f) << k;
        EXPECT_FLOAT_EQ(shown[k].height, 0.125f) << k;
    }
}

TEST_F(BoardTest, DataRestoresOnAnotherBoard) {
    // The three cells differ in their values and include both corners, so swapped fields or
    // shifted positions would show up.
    At(1, 1)->Set({GridColor::Pink, true, false, 3, false});
    At(5, 6)->Set({GridColor::Empty, true, true, 0, true});
    At(10, 10)->Set({GridColor::Magma, true, false, 0, false});
    const std::vector<GridData> saved = board->Data();
    ASSERT_EQ(saved.size(), 100u);

    // The first board stays on the canvas, so the state has to travel through the saved list
    // alone.
    Board* other = Spawn("UI/Board")->GetComponent<Board>();
    other->Set(saved);
    EXPECT_EQ(other->Data(), saved);
    // One entry more than the board has cells. The size must be checked before any cell is
    // written.
    EXPECT_THROW(other->Set(std::vector<GridData>(101)), std::invalid_argument);
    EXPECT_EQ(other->Data(), saved) << "a bad list changes nothing";
}

TEST_F(BoardTest, TheFirstColorControllerKeepsTheRecord) {
    ColorController* first = ColorController::Instance();
    ASSERT_NE(first, nullptr);
    // A handle, because the object it refers to is expected to be gone after the next frame.
    const engine::Handle<ColorController> second =
        engine::GameObject::Create("Other")->AddComponent<ColorController>();
    EXPECT_EQ(ColorController::Instance(), first);
    Frame();
    EXPECT_FALSE(second) << "a second controller removes itself";
    // The recorded controller goes away with the board object, and its end clears the record.
    engine::Object::Destroy(board->gameObject());
    Frame();
    EXPECT_EQ(ColorController::Instance(), nullptr);
}

} // namespace
} // namespace UIScripts::Game::test
