#pragma once

#include "app/PlayerOptions.h"

#include <memory>

namespace app {

// The desktop player: starts SDL and the engine, shows the entry scene in a window (or, headless,
// in memory) and runs the frame loop until the application quits or the frame count is reached.
// Window events map to the application's life: minimised pauses, restored resumes, closing
// quits.
class Player {
public:
    // The game's entry scene; until it exists the engine's own scene is shown.
    static constexpr const char* kEntryScene = "Menu";

    explicit Player(PlayerOptions options);
    ~Player();
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    // The process exit code: 0 when the run ended normally, 1 when the player could not start
    // or the screenshot could not be written.
    int Run();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace app
