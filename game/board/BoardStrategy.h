#pragma once

#include "engine/core/Handle.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/math/Vector2.h"
#include "game/board/Board.h"
#include "game/board/BoardPos.h"
#include "game/board/CanMergeColorCommand.h"
#include "game/board/ClearCommand.h"
#include "game/board/ColorAndDarkCommand.h"
#include "game/board/DarkCommand.h"
#include "game/board/GridColor.h"
#include "game/board/Lines.h"
#include "game/board/PutCommand.h"

#include <functional>
#include <optional>
#include <vector>

namespace UIScripts::Game {

// The rules of the board: where a shape fits, which lines a placement completes, which cells a
// clear removes, the square areas of the tools, bombs and the two board-wide animations. It
// holds nothing but the board and the object its long-running routines run on (animated
// clears and the game-over colouring; the board itself when none is given). Every rule clips
// to the board before it touches a cell.
class BoardStrategy {
public:
    explicit BoardStrategy(Board* board, engine::MonoBehaviour* routineHost = nullptr);

    using Shape = std::vector<BoardPos>;
    using Placement = std::vector<BoardPos>;

    // Every anchor at which the shape fits, anchors row by row; each entry lists the shape's
    // cells in the shape's own order. Offsets must be 0 or more.
    std::vector<Placement> FindAllCanPutPos(const Shape& shape) const;
    // The distinct cells under the points in the order met; points over no cell are skipped.
    std::vector<BoardPos> GetBoardPosByScreenPos(const std::vector<engine::Vector2>& points) const;
    Lines GetCanMergeLines(const std::vector<BoardPos>& poses) const;
    bool CanMergeRow(int row) const;
    bool CanMergeCol(int col) const;
    // The rows' cells, then the columns' not already listed: the order an animated clear
    // follows.
    std::vector<BoardPos> GetCanMergePos(const Lines& lines) const;
    // The square of side 2 * radius - 1 around pos, clipped, rows outer.
    std::vector<Grid*> GetGridByBoardPos(BoardPos pos, int radius) const;

    ClearCommand Clear(BoardPos pos, int radius, bool ani) const;
    ClearCommand Clear(const std::vector<BoardPos>& poses, bool ani) const;
    ClearCommand ClearAll(bool ani) const;
    PutCommand Put(const std::vector<BoardPos>& poses, GridColor color) const;
    ColorAndDarkCommand ColorAndDark(const std::vector<BoardPos>& poses, GridColor color) const;
    CanMergeColorCommand SetMergeColor(const std::vector<BoardPos>& poses, GridColor color) const;
    // The 3 x 3 square around the cell under the point; none when no cell is under it.
    std::optional<DarkCommand> Dark(engine::Vector2 screenPoint) const;

    std::vector<BoardPos> GetUsePos() const;
    int EmptyGrids() const;
    void SetTips(const std::vector<BoardPos>& poses) const;
    void ClearAllTips() const;

    // Gives a random occupied cell a bomb of 10; false (nothing changed) with fewer than 4
    // occupied cells.
    bool SetRandomBombInUse() const;
    // Counts every bomb on an occupied cell down; true when one reached 0 (each such bomb
    // plays its explosion).
    bool UpdateBomb() const;

    // The reveal: cell backgrounds appear along the diagonals, 0.025 s of game time apart.
    // The caller runs it on its own object.
    engine::IEnumerator BoardAni() const;
    // The game-over colouring on the routine host: the occupied cells, shuffled with the
    // shared random stream, turn `overColor` one every 0.01 s of game time; then onComplete.
    // Gray ends a game that ran out of moves, Magma one a bomb ended.
    void OverAni(GridColor overColor, std::function<void()> onComplete) const;

    static constexpr int kBombCount = 10;
    static constexpr int kMinUsedForBomb = 4;
    static constexpr float kRevealStepSeconds = 0.025f;
    static constexpr float kOverStepSeconds = 0.01f;

private:
    Board& board() const { return *_board; }
    std::vector<engine::Handle<Grid>> GridsAt(const std::vector<BoardPos>& poses) const;
    engine::Handle<engine::MonoBehaviour> host() const;

    engine::Handle<Board> _board;
    engine::Handle<engine::MonoBehaviour> _host;
};

} // namespace UIScripts::Game
