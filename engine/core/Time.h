#pragma once

namespace engine {

// Frame time, read by game code. All values come from the engine's clock (see Engine); they
// change only when a frame starts.
class Time {
public:
    // Game-time step of this frame: the unscaled step times the time scale (0 at scale 0).
    static float deltaTime();
    static float unscaledDeltaTime();
    // Game time since start-up: stands still at time scale 0.
    static float time();
    static float unscaledTime();
    // Real time since start-up, read from the clock at the moment of the call.
    static float realtimeSinceStartup();
    static int frameCount();

    static float timeScale();
    // Throws std::invalid_argument for a negative or non-finite scale.
    static void SetTimeScale(float scale);

    // The unscaled step of one frame never exceeds this (a long stall is not replayed as one
    // huge step).
    static float maximumDeltaTime();
    static void SetMaximumDeltaTime(float seconds);

    // The same values in full precision, for the engine's own timers.
    static double timeAsDouble();
    static double unscaledTimeAsDouble();
    static double realtimeAsDouble();
};

} // namespace engine
