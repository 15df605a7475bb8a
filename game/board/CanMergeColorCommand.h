#pragma once

#include "engine/core/Handle.h"
#include "game/board/Grid.h"
#include "game/board/GridColor.h"
#include "game/board/ICommand.h"

#include <utility>
#include <vector>

namespace UIScripts::Game {

// The line preview: occupied cells a drop would clear show the dragged shape's colour until
// Undo puts their own colours back.
class CanMergeColorCommand final : public ICommand {
public:
    CanMergeColorCommand(std::vector<engine::Handle<Grid>> grids, GridColor color)
        : _grids(std::move(grids)), _color(color) {}
    // False, changing nothing, when any cell is free.
    bool Execute() override;
    // False when nothing is recorded.
    bool Undo() override;

private:
    std::vector<engine::Handle<Grid>> _grids;
    GridColor _color;
    std::vector<std::pair<engine::Handle<Grid>, GridColor>> _lastColors;
};

} // namespace UIScripts::Game
