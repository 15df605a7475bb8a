/*
 * Answers questions about the board and builds the commands that change it. A drop typically runs
 * from screen points to positions, through Put, to GetCanMergeLines, GetCanMergePos and Clear; the
 * functions that return a command change nothing until its Execute runs. Bombs and the game-over
 * colouring both start from GetUsePos, the row-by-row list of occupied cells. The two animations
 * are free coroutines that own their arguments, so they do not depend on the strategy object
 * staying alive.
 */
#include "game/board/BoardStrategy.h"

#include "engine/core/Debug.h"
#include "engine/device/Random.h"
#include "game/board/PosException.h"

#include <algorithm>
#include <array>
#include <utility>

namespace UIScripts::Game {

namespace {

constexpr int kRows = Board::kRows;
constexpr int kCols = Board::kCols;

engine::IEnumerator Reveal(engine::Handle<Board> board) {
    if (!board) co_return;
    for (const auto& g : board->grids())
        if (g && g->image()) g->image()->SetEnabled(false);
    // Step k shows the diagonal row + col - 1 = k; the last cell comes at step 19, and step 20
    // only waits, so the reveal always takes 20 steps.
    for (int k = 1; k <= kRows + kCols; ++k) {
        // The board can be destroyed while the routine waits, so the handle is tested again at
        // each step.
        if (!board) co_return;
        for (int row = 1; row <= kRows; ++row) {
            // Step 3 gives (1,3), (2,2) and (3,1). At step 12, rows 1 and 2 would give columns 12
            // and 11 and are skipped, leaving rows 3 to 10.
            const int col = k + 1 - row;
            if (col < 1 || col > kCols) continue;
            Grid* g = board->GetGrid(BoardPos{row, col});
            if (g && g->image()) g->image()->SetEnabled(true);
        }
        co_await engine::WaitForSeconds(BoardStrategy::kRevealStepSeconds);
    }
}

// Each entry costs one wait, even if its cell is gone, so the duration depends only on the list's
// length: 50 entries take about 0.5 s. An empty list completes without waiting.
engine::IEnumerator Colouring(std::vector<engine::Handle<Grid>> cells, GridColor color,
                              std::function<void()> onComplete) {
    for (const auto& g : cells) {
        if (g) g->SetColor(color);
        co_await engine::WaitForSeconds(BoardStrategy::kOverStepSeconds);
    }
    if (onComplete) onComplete();
}

} // namespace

BoardStrategy::BoardStrategy(Board* board, engine::MonoBehaviour* routineHost)
    : _board(board), _host(routineHost) {}

// Chosen anew at each call, so the board steps in whenever the given host is no longer there.
engine::Handle<engine::MonoBehaviour> BoardStrategy::host() const {
    if (_host) return _host;
    return engine::Handle<engine::MonoBehaviour>(_board.Get());
}

// Keeps the order and any duplicates of the positions. One position off the board throws
// PosException, so no command is built from part of a list.
std::vector<engine::Handle<Grid>> BoardStrategy::GridsAt(const std::vector<BoardPos>& poses) const {
    std::vector<engine::Handle<Grid>> grids;
    grids.reserve(poses.size());
    for (const BoardPos& p : poses)
        grids.emplace_back(board().GetGrid(p));
    return grids;
}

std::vector<BoardStrategy::Placement> BoardStrategy::FindAllCanPutPos(const Shape& shape) const {
    // A negative offset would address row or column 0 from the first anchor.
    for (const BoardPos& offset : shape)
        if (offset.Row < 0 || offset.Col < 0) throw PosException(1 + offset.Row, 1 + offset.Col);
    // Occupancy read once: the search below tests up to 100 anchors per shape.
    std::array<bool, Board::kCellCount> used{};
    const auto& grids = board().grids();
    for (std::size_t i = 0; i < used.size(); ++i) {
        const Grid* g = grids[i].Get();
        // A missing cell counts as occupied, so no shape is placed over a gap.
        used[i] = !g || g->IsUse();
    }
    std::vector<Placement> result;
    // On an empty board a shape of three cells in a row fits at columns 1 to 8 of each row, giving
    // 80 placements. An empty shape fits at all 100 anchors.
    for (int r = 1; r <= kRows; ++r) {
        for (int c = 1; c <= kCols; ++c) {
            bool fits = true;
            for (const BoardPos& offset : shape) {
                const int row = r + offset.Row;
                const int col = c + offset.Col;
                // The bounds must be tested before the lookup: column 11 of row 1 would otherwise
                // read the entry of row 2, column 1.
                if (row > kRows || col > kCols ||
                    used[static_cast<std::size_t>((row - 1) * kCols + col - 1)]) {
                    fits = false;
                    break;
                }
            }
            if (!fits) continue;
            Placement& placement = result.emplace_back();
            placement.reserve(shape.size());
            for (const BoardPos& offset : shape)
                placement.push_back(BoardPos{r + offset.Row, c + offset.Col});
        }
    }
    return result;
}

std::vector<BoardPos>
BoardStrategy::GetBoardPosByScreenPos(const std::vector<engine::Vector2>& points) const {
    std::vector<BoardPos> result;
    for (const engine::Vector2& p : points) {
        const BoardPos pos = board().GetPos(p);
        if (pos == BoardPos::Invalid) continue;
        // Two points over one cell give one entry, so the result is as long as the input only when
        // each point hits a cell of its own.
        if (std::find(result.begin(), result.end(), pos) == result.end()) result.push_back(pos);
    }
    return result;
}

bool BoardStrategy::CanMergeRow(int row) const {
    const BoardRow cells = board()[row];
    for (int col = 1; col <= kCols; ++col) {
        const Grid* g = cells[col];
        if (!g || !g->IsUse()) return false;
    }
    return true;
}

bool BoardStrategy::CanMergeCol(int col) const {
    for (int row = 1; row <= kRows; ++row) {
        const Grid* g = board().GetGrid(BoardPos{row, col});
        if (!g || !g->IsUse()) return false;
    }
    return true;
}

// Tests only the rows and columns the positions touch, since a line can only become full through a
// newly filled cell. The cells must already be marked used, by a placement or by the drag preview.
// Positions (3,4) and (3,5) lead to row 3 and columns 4 and 5.
Lines BoardStrategy::GetCanMergeLines(const std::vector<BoardPos>& poses) const {
    Lines seen;
    for (const BoardPos& p : poses) {
        seen.AddRow(p.Row);
        seen.AddCol(p.Col);
    }
    Lines lines;
    for (int row : seen.Rows)
        if (CanMergeRow(row)) lines.AddRow(row);
    for (int col : seen.Cols)
        if (CanMergeCol(col)) lines.AddCol(col);
    return lines;
}

std::vector<BoardPos> BoardStrategy::GetCanMergePos(const Lines& lines) const {
    std::vector<BoardPos> result;
    auto add = [&](BoardPos p) {
        // Keeps crossings single: row 2 with column 5 gives 10 + 9 = 19 cells, (2,5) only once.
        // The line preview relies on this, as it records each listed cell's colour before changing
        // it.
        if (std::find(result.begin(), result.end(), p) == result.end()) result.push_back(p);
    };
    for (int row : lines.Rows)
        for (int col = 1; col <= kCols; ++col)
            add(BoardPos{row, col});
    for (int col : lines.Cols)
        for (int row = 1; row <= kRows; ++row)
            add(BoardPos{row, col});
    return result;
}

std::vector<Grid*> BoardStrategy::GetGridByBoardPos(BoardPos pos, int radius) const {
    std::vector<Grid*> result;
    // Radius 2 gives offsets -1 to 1, radius 1 the cell alone, and radius 0 nothing. Around the
    // corner (1,1), radius 2 leaves 4 of the 9 cells after clipping.
    for (int i = 1 - radius; i <= radius - 1; ++i) {
        for (int j = 1 - radius; j <= radius - 1; ++j) {
            const int row = pos.Row + i;
            const int col = pos.Col + j;
            if (row < 1 || row > kRows || col < 1 || col > kCols) continue;
            result.push_back(board().GetGrid(BoardPos{row, col}));
        }
    }
    return result;
}

ClearCommand BoardStrategy::Clear(BoardPos pos, int radius, bool ani) const {
    std::vector<engine::Handle<Grid>> grids;
    for (Grid* g : GetGridByBoardPos(pos, radius))
        grids.emplace_back(g);
    return ClearCommand(std::move(grids), ani, host());
}

ClearCommand BoardStrategy::Clear(const std::vector<BoardPos>& poses, bool ani) const {
    return ClearCommand(GridsAt(poses), ani, host());
}

ClearCommand BoardStrategy::ClearAll(bool ani) const {
    return ClearCommand(board().grids(), ani, host());
}

PutCommand BoardStrategy::Put(const std::vector<BoardPos>& poses, GridColor color) const {
    return PutCommand(GridsAt(poses), color);
}

ColorAndDarkCommand BoardStrategy::ColorAndDark(const std::vector<BoardPos>& poses,
                                                GridColor color) const {
    return ColorAndDarkCommand(GridsAt(poses), color);
}

CanMergeColorCommand BoardStrategy::SetMergeColor(const std::vector<BoardPos>& poses,
                                                  GridColor color) const {
    return CanMergeColorCommand(GridsAt(poses), color);
}

std::optional<DarkCommand> BoardStrategy::Dark(engine::Vector2 screenPoint) const {
    const BoardPos pos = board().GetPos(screenPoint);
    if (pos == BoardPos::Invalid) return std::nullopt;
    std::vector<engine::Handle<Grid>> grids;
    for (Grid* g : GetGridByBoardPos(pos, 2))
        grids.emplace_back(g);
    return DarkCommand(std::move(grids));
}

std::vector<BoardPos> BoardStrategy::GetUsePos() const {
    std::vector<BoardPos> result;
    for (int row = 1; row <= kRows; ++row)
        for (int col = 1; col <= kCols; ++col)
            if (board().GetGrid(BoardPos{row, col})->IsUse()) result.push_back(BoardPos{row, col});
    return result;
}

int BoardStrategy::EmptyGrids() const {
    int count = 0;
    // A missing cell is not counted as free, in line with the placement search.
    for (const auto& g : board().grids())
        if (g && !g->IsUse()) ++count;
    return count;
}

void BoardStrategy::SetTips(const std::vector<BoardPos>& poses) const {
    for (const BoardPos& p : poses)
        board().GetGrid(p)->SetTip(true);
}

void BoardStrategy::ClearAllTips() const {
    for (const auto& g : board().grids())
        if (g) g->SetTip(false);
}

bool BoardStrategy::SetRandomBombInUse() const {
    const std::vector<BoardPos> used = GetUsePos();
    if (static_cast<int>(used.size()) < kMinUsedForBomb) return false;
    // The draw is used directly as an index, so it relies on Range excluding its upper end: with 4
    // occupied cells it has to yield 0 to 3.
    const BoardPos pos =
        used[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(used.size())))];
    // UpdateBomb takes off one per call, so a bomb set here explodes on the tenth call unless its
    // cell is cleared first. A cell that already has a bomb starts again at 10.
    board().GetGrid(pos)->SetBomb(kBombCount);
    return true;
}

bool BoardStrategy::UpdateBomb() const {
    bool exploded = false;
    for (const BoardPos& p : GetUsePos()) {
        Grid* g = board().GetGrid(p);
        // Zero means no bomb; without this test the count would fall below zero.
        if (g->Bomb() < 1) continue;
        g->SetBomb(g->Bomb() - 1);
        if (g->Bomb() == 0) {
            g->BombFX();
            // The loop goes on after an explosion so that the remaining bombs still count down in
            // the same turn.
            exploded = true;
        }
    }
    return exploded;
}

engine::IEnumerator BoardStrategy::BoardAni() const {
    return Reveal(_board);
}

void BoardStrategy::OverAni(GridColor overColor, std::function<void()> onComplete) const {
    std::vector<engine::Handle<Grid>> cells;
    for (const BoardPos& p : GetUsePos())
        cells.emplace_back(board().GetGrid(p));
    const int count = static_cast<int>(cells.size());
    // The shuffle draws once per occupied cell before the host is looked up, so the shared random
    // stream advances by that number even when no routine starts.
    for (int i = 0; i < count; ++i)
        std::swap(cells[static_cast<std::size_t>(i)],
                  cells[static_cast<std::size_t>(engine::Random::Range(0, count))]);
    engine::MonoBehaviour* runner = host().Get();
    // Without a host nothing is coloured and onComplete is not called, so a caller waiting for it
    // gets no signal.
    if (!runner) {
        engine::Debug::LogError("BoardStrategy.OverAni: no routine host");
        return;
    }
    runner->StartCoroutine(Colouring(std::move(cells), overColor, std::move(onComplete)));
}

} // namespace UIScripts::Game
