#pragma once

#include "engine/core/Handle.h"
#include "game/board/Grid.h"
#include "game/board/GridColor.h"
#include "game/board/ICommand.h"

#include <vector>

namespace UIScripts::Game {

// Places a shape: all cells or none. A placement is never taken back, so Undo does nothing.
class PutCommand final : public ICommand {
public:
    PutCommand(std::vector<engine::Handle<Grid>> grids, GridColor color)
        : _grids(std::move(grids)), _color(color) {}
    // False, changing nothing, for no cells or when any cell is occupied (or gone).
    bool Execute() override;
    bool Undo() override { return false; }

private:
    std::vector<engine::Handle<Grid>> _grids;
    GridColor _color;
};

} // namespace UIScripts::Game
