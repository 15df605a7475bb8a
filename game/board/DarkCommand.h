#pragma once

#include "engine/core/Handle.h"
#include "game/board/Grid.h"
#include "game/board/ICommand.h"

#include <vector>

namespace UIScripts::Game {

// The clear tool's preview: its cells go dark until Undo.
class DarkCommand final : public ICommand {
public:
    explicit DarkCommand(std::vector<engine::Handle<Grid>> grids) : _grids(std::move(grids)) {}
    bool Execute() override;
    bool Undo() override;

private:
    std::vector<engine::Handle<Grid>> _grids;
};

} // namespace UIScripts::Game
