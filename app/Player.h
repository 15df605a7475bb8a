#pragma once

#include "app/PlayerOptions.h"

#include <cstdint>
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

    // Start, Step until it returns false, Finish. The process exit code: 0 when the run ended
    // normally, 1 when the player could not start or the screenshot could not be written.
    int Run();

    // The parts of Run, for tests. Start opens SDL, the engine, the window (or the headless
    // target) and loads the entry scene; false, with the reason logged, when one fails.
    bool Start();
    // Handles the waiting SDL events and runs one frame unless the application is paused;
    // false once the run is over (quit, or the frame count reached).
    bool Step();
    // Writes the screenshot, when one was asked for; the exit code as for Run.
    int Finish();

    // SDL's id of the window; 0 when headless.
    std::uint32_t windowId() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace app
