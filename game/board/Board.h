#pragma once

#include "engine/core/Handle.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/math/Vector2.h"
#include "engine/ui/GridLayoutGroup.h"
#include "game/board/BoardPos.h"
#include "game/board/Grid.h"
#include "game/board/GridData.h"

#include <span>
#include <unordered_map>
#include <vector>

namespace UIScripts::Game {

// One row of the board, in column order; columns are 1-based and not range-checked here.
class BoardRow {
public:
    explicit BoardRow(std::span<const engine::Handle<Grid>> cells) : cells_(cells) {}
    Grid* operator[](int col) const { return cells_[static_cast<std::size_t>(col - 1)].Get(); }

private:
    std::span<const engine::Handle<Grid>> cells_;
};

// The 10 x 10 field: which cell is at a position, which lies under a screen point, and what
// the cells hold. It has no rules of its own.
class Board : public engine::MonoBehaviour {
    ENGINE_TYPE(Board, engine::MonoBehaviour)

public:
    static constexpr int kRows = 10;
    static constexpr int kCols = 10;
    static constexpr int kCellCount = kRows * kCols;

    // Both throw PosException outside 1..10.
    BoardRow operator[](int row) const;
    Grid* GetGrid(BoardPos pos) const;
    // The cell under a screen point, none when the point is off every cell and its spacing
    // band; a point in a band two cells share goes to the lower row, then the lower column.
    Grid* GetGrid(engine::Vector2 screenPoint) const;
    BoardPos GetPos(engine::Vector2 screenPoint) const;
    // Invalid for a cell that is not on this board.
    BoardPos GetPos(const Grid* grid) const;

    // Cell i is (row, col) with i = (row - 1) * 10 + (col - 1).
    const std::vector<engine::Handle<Grid>>& grids() const { return m_Grids; }
    Grid* GridAt(int index) const { return m_Grids[static_cast<std::size_t>(index)].Get(); }

    float GridSize() const;
    int rowCount() const { return _rowCount; }
    int colCount() const { return _colCount; }

    std::vector<GridData> Data() const;
    // Cell i takes entry i; a list longer than the board throws std::invalid_argument before
    // any cell changes.
    void Set(const std::vector<GridData>& data);

    static void CheckRange(int row, int col);
    static void Bind(engine::TypeBuilder<Board>& type);

protected:
    void Awake() override;

private:
    void SetGrids(std::vector<engine::Handle<Grid>> grids);

    std::vector<engine::Handle<Grid>> m_Grids;
    engine::Handle<engine::GridLayoutGroup> m_LayoutGroup;
    std::unordered_map<const Grid*, BoardPos> _posMap;
    int _rowCount = kRows;
    int _colCount = kCols;
};

} // namespace UIScripts::Game
