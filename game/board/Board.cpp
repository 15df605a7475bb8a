/*
 * Holds the cells in one row-major list and translates between cells, board positions and screen
 * points. SetGrids accepts the list and Awake then builds the reverse map from cell to position,
 * so the list has to be in place before Awake runs. Lookups by position throw when off the board,
 * while lookups by screen point or by cell answer Invalid or nullptr. Data and Set carry the
 * cells' contents out and back in the same index order.
 */
#include "game/board/Board.h"

#include "engine/device/CultureInfo.h"
#include "game/board/PosException.h"
#include "game/board/ScreenSpace.h"

#include <stdexcept>

namespace UIScripts::Game {

void Board::CheckRange(int row, int col) {
    if (row < 1 || row > kRows || col < 1 || col > kCols) throw PosException(row, col);
}

void Board::SetGrids(std::vector<engine::Handle<Grid>> grids) {
    if (grids.size() != static_cast<std::size_t>(kCellCount))
        throw std::invalid_argument(
            "Board: m_Grids needs exactly 100 cells, got " +
            engine::NumberText::FormatInt(static_cast<long long>(grids.size())));
    m_Grids = std::move(grids);
}

void Board::Awake() {
    // The map is computed only here; without a full list it stays empty, and a lookup by cell then
    // answers Invalid.
    _posMap.clear();
    if (m_Grids.size() != static_cast<std::size_t>(kCellCount)) return;
    for (int row = 1; row <= _rowCount; ++row)
        for (int col = 1; col <= _colCount; ++col)
            _posMap[m_Grids[static_cast<std::size_t>((row - 1) * kCols + col - 1)].Get()] =
                BoardPos{row, col};
}

BoardRow Board::operator[](int row) const {
    CheckRange(row, kCols);
    return BoardRow(std::span(m_Grids).subspan(static_cast<std::size_t>((row - 1) * kCols), kCols));
}

Grid* Board::GetGrid(BoardPos pos) const {
    CheckRange(pos.Row, pos.Col);
    // Row 3, column 4 becomes index 2 * 10 + 3 = 23.
    return m_Grids[static_cast<std::size_t>((pos.Row - 1) * kCols + pos.Col - 1)].Get();
}

float Board::GridSize() const {
    return m_LayoutGroup ? m_LayoutGroup->cellSize().x : 0.0f;
}

BoardPos Board::GetPos(engine::Vector2 screenPoint) const {
    if (m_Grids.size() != static_cast<std::size_t>(kCellCount)) return BoardPos::Invalid;
    const float size = GridSize();
    const float half = size / 2;
    const float s = m_LayoutGroup ? m_LayoutGroup->spacing().x : 0.0f;
    for (int row = 1; row <= _rowCount; ++row) {
        for (int col = 1; col <= _colCount; ++col) {
            const Grid* grid = m_Grids[static_cast<std::size_t>((row - 1) * kCols + col - 1)].Get();
            if (!grid) continue;
            const engine::Vector2 local = ScreenToLocal(grid->transform(), screenPoint);
            const float u = local.x + half;
            const float v = local.y + half;
            // The hit area reaches one spacing beyond each edge. With size 60 and spacing 4, u
            // hits from -4 up to but not including 64; the next column lies 64 further on and
            // starts at 60, so 60 to 64 belongs to both, and the scan order decides.
            if (u >= -s && u < s + size && v >= -s && v < s + size) return BoardPos{row, col};
        }
    }
    return BoardPos::Invalid;
}

Grid* Board::GetGrid(engine::Vector2 screenPoint) const {
    const BoardPos pos = GetPos(screenPoint);
    return pos == BoardPos::Invalid ? nullptr : GetGrid(pos);
}

BoardPos Board::GetPos(const Grid* grid) const {
    const auto it = _posMap.find(grid);
    return it == _posMap.end() ? BoardPos::Invalid : it->second;
}

std::vector<GridData> Board::Data() const {
    std::vector<GridData> data;
    data.reserve(m_Grids.size());
    // A missing cell still yields an entry, so entry i keeps matching cell i.
    for (const auto& grid : m_Grids)
        data.push_back(grid ? grid->Data() : GridData{});
    return data;
}

void Board::Set(const std::vector<GridData>& data) {
    if (data.size() > m_Grids.size())
        throw std::invalid_argument(
            "Board: " + engine::NumberText::FormatInt(static_cast<long long>(data.size())) +
            " cells given for a board of " +
            engine::NumberText::FormatInt(static_cast<long long>(m_Grids.size())));
    for (std::size_t i = 0; i < data.size(); ++i)
        if (Grid* grid = m_Grids[i].Get()) grid->Set(data[i]);
}

void Board::Bind(engine::TypeBuilder<Board>& type) {
    type.Property("m_Grids", &Board::m_Grids, &Board::SetGrids)
        .Field("m_LayoutGroup", &Board::m_LayoutGroup);
}

} // namespace UIScripts::Game
