/*
 * Runs the commands that a BoardStrategy builds and compares the board's cell data before and
 * after, to show that a refused command leaves no partial change. A command is only prepared when
 * it is built; Execute changes the cells and Undo puts the earlier contents back. Timed effects
 * move on only when a test calls Frame, so each check knows how much time has passed. The last
 * case uses another fixture and covers how a floating score picks its font and colours.
 */
#include "engine/device/Random.h"
#include "engine/ui/Outline.h"
#include "game/board/FxWord.h"
#include "tests/game/board/BoardFixture.h"

#include <algorithm>
#include <set>
#include <tuple>

namespace UIScripts::Game::test {
namespace {

class CommandsTest : public BoardTest {
protected:
    void SetUp() override {
        // The base must run first, because the strategy below is built on the board it sets up.
        // The rules are then replaced by a strategy that has a host, so that timed effects have
        // something to run on.
        BoardTest::SetUp();
        host = engine::GameObject::Create("Controller")->AddComponent<RoutineHost>();
        rules = std::make_unique<BoardStrategy>(board, host);
    }
    RoutineHost* host = nullptr;
};

TEST_F(CommandsTest, APlacementTakesAllCellsOrNone) {
    Fill({{2, 3}}, GridColor::Green);
    const std::vector<GridData> before = board->Data();
    // (2, 3) is taken, so the two free cells listed before it must stay untouched as well. An
    // empty cell list is refused too, not treated as a trivial success.
    EXPECT_FALSE(rules->Put({{2, 1}, {2, 2}, {2, 3}}, GridColor::Red).Execute());
    EXPECT_FALSE(rules->Put({}, GridColor::Red).Execute());
    EXPECT_EQ(board->Data(), before);

    EXPECT_TRUE(rules->Put({{3, 1}, {3, 2}}, GridColor::Red).Execute());
    // The third value is the dark flag: false after a placement, true after the ColorAndDark
    // preview in the next test. The used flag before it is true in both.
    EXPECT_EQ(At(3, 2)->Data(), (GridData{GridColor::Red, true, false, 0, false}));
}

TEST_F(CommandsTest, PreviewsAreTakenBackCompletely) {
    const std::vector<GridData> empty = board->Data();
    auto drag = rules->ColorAndDark({{5, 5}, {5, 6}}, GridColor::Purple);
    ASSERT_TRUE(drag.Execute());
    EXPECT_EQ(At(5, 6)->Data(), (GridData{GridColor::Purple, true, true, 0, false}));
    EXPECT_TRUE(drag.Undo());
    // This command accepts a second Undo and still returns true, whereas the line preview further
    // down returns false once its undo is spent.
    EXPECT_TRUE(drag.Undo());
    EXPECT_EQ(board->Data(), empty) << "undone twice, still empty and unused";

    Fill({{5, 6}});
    const std::vector<GridData> before = board->Data();
    EXPECT_FALSE(rules->ColorAndDark({{5, 5}, {5, 6}}, GridColor::Purple).Execute());
    EXPECT_EQ(board->Data(), before);

    // A line preview over a row with one free cell does nothing and has nothing to undo.
    std::vector<BoardPos> row = Row(8);
    Fill({row.begin(), row.end() - 1}, GridColor::Orange);
    const std::vector<GridData> partial = board->Data();
    auto line = rules->SetMergeColor(row, GridColor::Pink);
    EXPECT_FALSE(line.Execute());
    EXPECT_FALSE(line.Undo());
    EXPECT_EQ(board->Data(), partial);

    // Filling the last free cell lets the same command object, refused a moment ago, succeed now.
    // Nine cells are Orange and this one is Blue, so the undo has to remember a colour per cell,
    // not one for the row.
    Fill({{8, 10}}, GridColor::Blue);
    ASSERT_TRUE(line.Execute());
    EXPECT_EQ(At(8, 10)->Color(), GridColor::Pink);
    EXPECT_TRUE(line.Undo());
    EXPECT_EQ(At(8, 10)->Color(), GridColor::Blue);
    EXPECT_EQ(At(8, 1)->Color(), GridColor::Orange);
    EXPECT_FALSE(line.Undo());
}

TEST_F(CommandsTest, AnUnanimatedClearIsCompleteOnReturnAndCanBeUndone) {
    Fill(Row(4), GridColor::Red);
    // The bomb and the tip are there so that the comparison with a default GridData shows the
    // clear removing them along with the colour and the used flag.
    At(4, 2)->SetBomb(5);
    At(4, 3)->SetTip(true);
    auto clear = rules->Clear(Row(4), false);
    ASSERT_TRUE(clear.Execute());
    for (int col = 1; col <= 10; ++col)
        EXPECT_EQ(At(4, col)->Data(), GridData{}) << col;
    EXPECT_TRUE(clear.Undo());
    EXPECT_EQ(At(4, 7)->Color(), GridColor::Red);
    EXPECT_TRUE(At(4, 7)->IsUse());
    EXPECT_FALSE(clear.Undo());

    // Cells already empty record Empty and nothing visible changes.
    const std::vector<GridData> before = board->Data();
    auto nothing = rules->Clear({{9, 9}}, false);
    EXPECT_TRUE(nothing.Execute());
    EXPECT_EQ(board->Data(), before);
}

TEST_F(CommandsTest, AnAnimatedClearFreesAtOnceAndEmptiesCellByCell) {
    Fill(Row(2), GridColor::Green);
    ASSERT_TRUE(rules->Clear(Row(2), true).Execute());
    // The used flag drops inside Execute, before any frame has run. That is what lets the Put
    // below succeed while the row still shows its old colour.
    for (int col = 1; col <= 10; ++col)
        EXPECT_FALSE(At(2, col)->IsUse());
    EXPECT_EQ(At(2, 1)->Color(), GridColor::Green) << "the colour goes only at the cell's turn";

    // A drop onto (2, 5) before its turn: the clear must leave it as placed.
    ASSERT_TRUE(rules->Put({{2, 5}}, GridColor::Blue).Execute());

    auto emptied = [&] {
        int n = 0;
        for (int col = 1; col <= 10; ++col)
            n += At(2, col)->Color() == GridColor::Empty ? 1 : 0;
        return n;
    };
    // Cell k starts fading at k * 0.03 s and is empty 0.2 s later.
    Frame(0.035);
    EXPECT_EQ(emptied(), 0);
    // The clock now stands at 0.085 s, inside the first cell's fade. The next step takes it to
    // 0.285 s, past the end of that fade, so at least one cell must be empty.
    Frame(0.05);
    EXPECT_LT(At(2, 1)->colorImage()->color().a, 1.0f) << "the first cell is fading";
    Frame(0.2);
    EXPECT_GE(emptied(), 1);
    // Forty more frames add 1.2 s, while the last of the ten cells is due at about 0.5 s, so the
    // clear is certainly over. The count stops at nine because (2, 5) was taken again.
    for (int i = 0; i < 40; ++i)
        Frame(0.03);
    EXPECT_EQ(emptied(), 9);
    EXPECT_EQ(At(2, 5)->Data(), (GridData{GridColor::Blue, true, false, 0, false}));
    EXPECT_FLOAT_EQ(At(2, 5)->colorImage()->color().a, 1.0f);
}

TEST_F(CommandsTest, WritingAColourEndsAFadeInProgress) {
    Fill({{6, 6}}, GridColor::Red);
    At(6, 6)->Clear();
    Frame(0.1);
    ASSERT_LT(At(6, 6)->colorImage()->color().a, 1.0f);
    At(6, 6)->SetColor(GridColor::Orange);
    EXPECT_FLOAT_EQ(At(6, 6)->colorImage()->color().a, 1.0f);
    // Runs past the moment the fade would have ended, to show that it was stopped and does not
    // empty the cell later.
    Frame(0.3);
    EXPECT_EQ(At(6, 6)->Color(), GridColor::Orange);
}

TEST_F(CommandsTest, GameOverColouringFollowsTheSeededShuffle) {
    const std::vector<BoardPos> used = {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {9, 10}};
    Fill(used, GridColor::Blue);

    // The order the stream gives: swap i with Range(0, count), i from 0.
    engine::Random::InitState(42);
    std::vector<BoardPos> order = used;
    // The range covers the whole list at every step, not just the part from i on. Other bounds or
    // another number of draws would give a different expected order.
    for (int i = 0; i < 5; ++i)
        std::swap(order[static_cast<std::size_t>(i)],
                  order[static_cast<std::size_t>(engine::Random::Range(0, 5))]);

    // Working out the expected order has used up five draws, so the stream is rewound before the
    // real run.
    engine::Random::InitState(42);
    bool done = false;
    rules->OverAni(GridColor::Magma, [&] { done = true; });
    // Each step is checked before its frame: the first cell is coloured inside OverAni itself, and
    // every 0.01 s frame adds one more. After four frames all five cells are coloured, yet the
    // callback waits for the fifth.
    for (std::size_t k = 0; k < order.size(); ++k) {
        for (std::size_t j = 0; j < order.size(); ++j) {
            const bool coloured = At(order[j].Row, order[j].Col)->Color() == GridColor::Magma;
            EXPECT_EQ(coloured, j <= k) << "step " << k << " cell " << j;
        }
        EXPECT_FALSE(done);
        Frame(0.01);
    }
    EXPECT_TRUE(done);
    EXPECT_EQ(At(5, 5)->Color(), GridColor::Empty) << "free cells keep their look";
}

TEST_F(GameAssetsTest, FloatingScoreTakesTheLookOfItsShapeColour) {
    engine::GameObject* go = Spawn("UI/FxWord");
    ASSERT_NE(go, nullptr);
    auto* word = go->GetComponent<FxWord>();
    ASSERT_NE(word->text(), nullptr);
    EXPECT_EQ(word->text()->text(), "") << "empty until a score is set";
    auto* outline = word->text()->GetComponent<engine::Outline>();
    ASSERT_NE(outline, nullptr);

    using Font = std::shared_ptr<engine::Font> FxWord::*;
    using Colour = engine::Color FxWord::*;
    // Pointers to members let one loop compare a different set of FxWord fields for each colour.
    struct Case {
        GridColor color;
        Font font;
        Colour fill, edge;
    };
    const std::vector<Case> cases = {
        {GridColor::Blue, &FxWord::blueFont, &FxWord::blueColor, &FxWord::blueOutline},
        {GridColor::Green, &FxWord::greenFont, &FxWord::greenColor, &FxWord::greenOutline},
        {GridColor::Orange, &FxWord::orangeFont, &FxWord::orangeColor, &FxWord::orangeOutline},
        {GridColor::Pink, &FxWord::pinkFont, &FxWord::pinkColor, &FxWord::pinkOutline},
        {GridColor::Purple, &FxWord::purpleFont, &FxWord::purpleColor, &FxWord::purpleOutline},
        {GridColor::Red, &FxWord::redFont, &FxWord::redColor, &FxWord::redOutline},
    };
    std::set<std::tuple<float, float, float>> fills;
    for (const Case& c : cases) {
        word->SetScore(-1234, c.color);
        EXPECT_EQ(word->text()->text(), "1234") << "decimal, no sign";
        ASSERT_NE(word->*c.font, nullptr);
        EXPECT_EQ(word->text()->font(), word->*c.font);
        EXPECT_EQ(word->text()->color(), word->*c.fill);
        EXPECT_EQ(outline->effectColor(), word->*c.edge);
        // The outline is the dark partner of the fill, so the digits read on any cell.
        const engine::Color f = word->*c.fill, e = word->*c.edge;
        // The channel sum serves as a rough brightness: a fill that adds up to 2.0 needs an edge
        // below 1.2.
        EXPECT_LT(e.r + e.g + e.b, (f.r + f.g + f.b) * 0.6f);
        fills.insert({f.r, f.g, f.b});
    }
    // The set drops equal triples, so a fill shared by two colours would leave it smaller than the
    // table.
    EXPECT_EQ(fills.size(), cases.size()) << "each shape colour has its own fill";

    // Colours outside the table leave the text without a font, but the digits are still written.
    for (GridColor other : {GridColor::Empty, GridColor::Gray, GridColor::Magma}) {
        word->SetScore(40, other);
        EXPECT_EQ(word->text()->font(), nullptr);
        EXPECT_EQ(word->text()->text(), "40");
    }
}

} // namespace
} // namespace UIScripts::Game::test
