/*
 * Checks the board's rules on small hand-filled positions: where shapes fit, which lines are
 * complete, what a clear scores, and how bombs, tips, dark squares and the opening reveal behave.
 * Cells are numbered from 1 to 10 in both directions, row first. Many checks compare whole lists,
 * because the order of the returned cells is part of what callers get. Only the reveal depends on
 * time, and it advances one step for each Frame call.
 */
#include "engine/device/Random.h"
#include "game/board/Config.h"
#include "tests/game/board/BoardFixture.h"

namespace UIScripts::Game::test {
namespace {

using Shape = std::vector<BoardPos>;

TEST_F(BoardTest, FitSearchListsAnchorsRowByRow) {
    // Shapes are lists of offsets from an anchor cell. On an empty board a single cell fits in 100
    // places, a line of five in 10 * 6 = 60 and the square in 8 * 8 = 64.
    const Shape single = {{0, 0}};
    const Shape line5 = {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}};
    const Shape corner = {{0, 1}, {1, 0}, {1, 1}};
    const Shape square3 = {{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}, {1, 2}, {2, 0}, {2, 1}, {2, 2}};
    EXPECT_EQ(rules->FindAllCanPutPos(single).size(), 100u);
    EXPECT_EQ(rules->FindAllCanPutPos(line5).size(), 60u);
    EXPECT_EQ(rules->FindAllCanPutPos(square3).size(), 64u);

    const auto corners = rules->FindAllCanPutPos(corner);
    ASSERT_EQ(corners.size(), 81u);
    // The corner's first offset is (0, 1), so with the anchor at (1, 1) its first cell is (1, 2).
    // Nine anchors fit in a row, which is why entry 9 begins the second row.
    EXPECT_EQ(corners.front(), (Shape{{1, 2}, {2, 1}, {2, 2}})) << "cells in the shape's order";
    EXPECT_EQ(corners[1].front(), (BoardPos{1, 3})) << "columns inner";
    EXPECT_EQ(corners[9].front(), (BoardPos{2, 2})) << "then the next row";

    // Leave one free 3 x 3 hole at the bottom right: the square fits there only.
    for (int row = 1; row <= 10; ++row)
        for (int col = 1; col <= 10; ++col)
            if (row < 8 || col < 8) Fill({{row, col}});
    const auto only = rules->FindAllCanPutPos(square3);
    ASSERT_EQ(only.size(), 1u);
    EXPECT_EQ(only[0].front(), (BoardPos{8, 8}));
    EXPECT_TRUE(rules->FindAllCanPutPos(line5).empty());
    EXPECT_EQ(rules->EmptyGrids(), 9);

    // Occupancy is the used flag alone, not the colour.
    At(8, 8)->SetIsUse(true);
    EXPECT_TRUE(rules->FindAllCanPutPos(square3).empty());
}

TEST_F(BoardTest, CompletedLinesAndTheClearSetKeepTheirOrder) {
    std::vector<BoardPos> cells = Row(3);
    // Row 3 already contains (3, 7), so it is skipped here to keep the list free of duplicates.
    for (const BoardPos& p : Col(7))
        if (p.Row != 3) cells.push_back(p);
    Fill(cells);
    Fill(Row(6));
    // Through (6, 7), (3, 7) and (3, 2): rows 6 and 3 in first-seen order, then column 7.
    const Lines lines = rules->GetCanMergeLines({{6, 7}, {3, 7}, {3, 2}, {5, 5}});
    EXPECT_EQ(lines.Rows, (std::vector<int>{6, 3}));
    EXPECT_EQ(lines.Cols, (std::vector<int>{7}));
    EXPECT_EQ(lines.Nums(), 3);
    EXPECT_FALSE(rules->CanMergeCol(5));

    const std::vector<BoardPos> set = rules->GetCanMergePos(lines);
    // Two rows and a column make 30 cells, less the crossings at (6, 7) and (3, 7). The rows take
    // entries 0 to 19; the column then adds rows 1, 2, 4, 5 and 7 to 10.
    ASSERT_EQ(set.size(), 28u) << "two rows and a column share two cells";
    EXPECT_EQ(set[0], (BoardPos{6, 1}));
    EXPECT_EQ(set[10], (BoardPos{3, 1}));
    EXPECT_EQ(set[20], (BoardPos{1, 7}));
    EXPECT_EQ(set[22], (BoardPos{4, 7})) << "(3, 7) is listed once, with its row";
    EXPECT_EQ(set.back(), (BoardPos{10, 7}));
}

TEST(ScoreTest, MergeScoreGrowsWithTheLinesCleared) {
    struct Case {
        int cells, rows, cols, merge;
    };
    // One or two lines score one point per cell, three lines double that (28 * 2 = 56) and four
    // lines triple it (36 * 3 = 108).
    const std::vector<Case> cases = {
        {10, 1, 0, 10}, {19, 1, 1, 19}, {20, 2, 0, 20}, {28, 2, 1, 56}, {36, 2, 2, 108}};
    for (const Case& c : cases) {
        Lines lines;
        for (int i = 1; i <= c.rows; ++i)
            lines.AddRow(i);
        for (int i = 1; i <= c.cols; ++i)
            lines.AddCol(i);
        // The positions are all default values; in these cases the expected score follows from how
        // many there are and from the number of lines.
        const std::vector<BoardPos> cells(static_cast<std::size_t>(c.cells));
        EXPECT_EQ(Config::MergeScore(cells, lines), c.merge) << c.cells << " cells";
    }
    EXPECT_EQ(Config::PutScore(std::vector<BoardPos>(5)), 5);
}

TEST_F(BoardTest, SquaresAreClippedAtCornersAndEdges) {
    struct Case {
        BoardPos centre;
        std::size_t cells;
    };
    for (const Case& c : std::vector<Case>{
             {{1, 1}, 4}, {{10, 10}, 4}, {{1, 10}, 4}, {{1, 5}, 6}, {{5, 10}, 6}, {{5, 5}, 9}}) {
        // A size of 2 reaches one cell each way, giving 3 x 3, and the size of 4 used below gives
        // 7 x 7 = 49. Corners keep 4 of the 9 cells and edges keep 6.
        EXPECT_EQ(rules->GetGridByBoardPos(c.centre, 2).size(), c.cells) << c.centre.Row;
        auto dark = rules->Dark(Centre(c.centre.Row, c.centre.Col));
        ASSERT_TRUE(dark.has_value());
        dark->Execute();
        // Counts over the whole board, so a cell darkened outside the square would also show up.
        int darkCount = 0;
        for (const auto& g : board->grids())
            darkCount += g->Dark() ? 1 : 0;
        EXPECT_EQ(static_cast<std::size_t>(darkCount), c.cells);
        // Takes the darkness back so that the next case starts from zero dark cells.
        dark->Undo();
    }
    const auto square = rules->GetGridByBoardPos({5, 5}, 2);
    EXPECT_EQ(square.front(), At(4, 4));
    EXPECT_EQ(square[1], At(4, 5)) << "rows outer";
    EXPECT_EQ(rules->GetGridByBoardPos({5, 5}, 4).size(), 49u);
    // A point 200 px left of the first cell is off the board, so no command is returned at all.
    EXPECT_FALSE(rules->Dark(Centre(1, 1) + engine::Vector2(-200, 0)).has_value());
}

TEST_F(BoardTest, TipsAndUsedCells) {
    Fill({{2, 3}, {1, 9}, {2, 1}});
    EXPECT_EQ(rules->GetUsePos(), (std::vector<BoardPos>{{1, 9}, {2, 1}, {2, 3}}));
    rules->SetTips({{4, 4}, {4, 5}});
    EXPECT_TRUE(At(4, 5)->Tip());
    rules->ClearAllTips();
    EXPECT_FALSE(At(4, 5)->Tip());
    // A repeated position is listed once and a point that hits no cell is skipped, while the rest
    // keep the order of the input.
    EXPECT_EQ(rules->GetBoardPosByScreenPos({Centre(3, 3), Centre(3, 3), {0, 0}, Centre(1, 2)}),
              (std::vector<BoardPos>{{3, 3}, {1, 2}}));
}

TEST_F(BoardTest, BombsNeedFourUsedCellsAndExplodeAtZero) {
    Fill({{1, 1}, {1, 2}, {1, 3}});
    EXPECT_FALSE(rules->SetRandomBombInUse());
    Fill({{9, 9}});
    engine::Random::InitState(5);
    ASSERT_TRUE(rules->SetRandomBombInUse());
    int bombs = 0;
    for (const BoardPos& p : rules->GetUsePos())
        if (At(p.Row, p.Col)->Bomb() == 10) ++bombs;
    EXPECT_EQ(bombs, 1);
    // Overwrites the random bomb if it landed on one of these cells. Anywhere else it only goes
    // from 10 to 9, so the explosion below can come only from (1, 1).
    At(1, 1)->SetBomb(1);
    At(1, 2)->SetBomb(2);
    At(5, 5)->SetBomb(1); // on a free cell: not counted down
    EXPECT_TRUE(rules->UpdateBomb());
    EXPECT_EQ(At(1, 2)->Bomb(), 1);
    EXPECT_EQ(At(5, 5)->Bomb(), 1);
    EXPECT_FALSE(At(1, 1)->Bomb());
}

TEST_F(BoardTest, RevealShowsOneDiagonalPerStep) {
    auto* host = board->gameObject()->AddComponent<RoutineHost>();
    host->StartCoroutine(rules->BoardAni());
    auto shown = [&] {
        int n = 0;
        for (const auto& g : board->grids())
            n += g->image()->enabled() ? 1 : 0;
        return n;
    };
    EXPECT_EQ(shown(), 1) << "step 1 runs at once: the top-left cell";
    const double step = 0.025;
    // Diagonals grow from 1 cell to 10 and shrink again: 1 + 2 = 3, up to 55 after the tenth, then
    // 55 + 9 = 64 and on to 100 after the nineteenth.
    const int expected[] = {3, 6, 10, 15, 21, 28, 36, 45, 55, 64, 72, 79, 85, 90, 94, 97, 99, 100};
    for (int total : expected) {
        Frame(step);
        EXPECT_EQ(shown(), total);
    }
    EXPECT_TRUE(At(10, 10)->image()->enabled());
}

} // namespace
} // namespace UIScripts::Game::test
