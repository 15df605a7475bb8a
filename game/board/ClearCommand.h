#pragma once

#include "engine/core/Handle.h"
#include "engine/core/MonoBehaviour.h"
#include "game/board/Grid.h"
#include "game/board/GridColor.h"
#include "game/board/ICommand.h"

#include <memory>
#include <utility>
#include <vector>

namespace UIScripts::Game {

// Empties cells. Every cell is free for the rules as soon as Execute returns; an animated clear
// then empties them one by one, 0.03 s of game time apart, on the routine host, so it goes on
// when the caller's own routines stop. Without animation every cell is empty on return.
//
// A cell that is used again before its turn comes (a drop onto a row still being cleared) is
// left as it is.
class ClearCommand final : public ICommand {
public:
    ClearCommand(std::vector<engine::Handle<Grid>> grids, bool ani,
                 engine::Handle<engine::MonoBehaviour> routineHost);
    bool Execute() override;
    // Restores each cell's recorded colour and used flag; false when nothing is recorded.
    bool Undo() override;

    static constexpr float kStepSeconds = 0.03f;

private:
    struct Records {
        std::vector<std::pair<engine::Handle<Grid>, GridColor>> lastColor;
        std::vector<std::pair<engine::Handle<Grid>, bool>> lastUse;
    };
    static engine::IEnumerator Clearing(std::vector<engine::Handle<Grid>> grids,
                                        std::shared_ptr<Records> records);

    std::vector<engine::Handle<Grid>> _grids;
    bool _ani;
    engine::Handle<engine::MonoBehaviour> _host;
    // Shared with a running clear, which may outlive the command.
    std::shared_ptr<Records> _records = std::make_shared<Records>();
};

} // namespace UIScripts::Game
