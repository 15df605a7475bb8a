#pragma once

#include "engine/core/Clock.h"
#include "engine/core/Event.h"

#include <cstddef>
#include <functional>
#include <memory>

namespace engine {

// Places in the frame where other engine folders plug in their per-frame work, in frame order:
// EarlyUpdate (input, network polling) - Start - Update - AfterUpdate - timed calls and
// routines - LateUpdate - AfterLateUpdate (tweens) - Render - end-of-frame routines -
// EndOfFrame - destruction, scene loads, memory release.
enum class PlayerLoopPhase { EarlyUpdate, AfterUpdate, AfterLateUpdate, Render, EndOfFrame };
inline constexpr std::size_t kPlayerLoopPhaseCount = 5;

class Engine {
public:
    // A fresh world: no objects, one empty active scene, time at zero, time scale 1. Replaces
    // a running world (shutting it down first). The clock defaults to the monotonic clock.
    static void Initialize(std::shared_ptr<IClock> clock = nullptr);
    // Destroys every object (OnDisable and OnDestroy run), ends every routine and forgets the
    // world's registrations and the engine's static events.
    static void Shutdown();
    static bool IsInitialized();

    // Runs one frame.
    static void Tick();

    // Systems run once per frame in their phase, in the order they were added; each call is
    // guarded on its own. They belong to the current world.
    static EventToken AddToPlayerLoop(PlayerLoopPhase phase, std::function<void()> system);
    static void RemoveFromPlayerLoop(PlayerLoopPhase phase, EventToken token);

    // The player's entry points. Pausing and quitting reach every created MonoBehaviour on an
    // active object that overrides OnApplicationPause/OnApplicationQuit (hierarchy order), then
    // ApplicationEvents, then save PlayerPrefs (on pause, not on resume).
    // Application::Quit() of engine/device lands here while a world runs.
    static void SetApplicationPaused(bool paused);
    static void Quit();
    static bool quitRequested();

    // Raised after each Initialize, so that folders with per-world state can set it up again.
    static Event<>& initialized();
};

} // namespace engine
