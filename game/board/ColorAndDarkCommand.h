#pragma once

#include "engine/core/Handle.h"
#include "game/board/Grid.h"
#include "game/board/GridColor.h"
#include "game/board/ICommand.h"

#include <vector>

namespace UIScripts::Game {

// The drag preview: the cells under a dragged shape take its colour, dark, and count as used
// until Undo, which empties them (also when repeated).
class ColorAndDarkCommand final : public ICommand {
public:
    ColorAndDarkCommand(std::vector<engine::Handle<Grid>> grids, GridColor color)
        : _grids(std::move(grids)), _color(color) {}
    // False, changing nothing, when any cell is occupied.
    bool Execute() override;
    bool Undo() override;

private:
    std::vector<engine::Handle<Grid>> _grids;
    GridColor _color;
};

} // namespace UIScripts::Game
