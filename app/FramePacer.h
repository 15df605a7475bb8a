#pragma once

#include <chrono>

namespace app {

// Holds the frame loop to a frame rate by sleeping out what is left of each frame. A frame
// that ran late starts the schedule afresh instead of being made up by a burst of short frames.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    // At or below zero: no pacing.
    explicit FramePacer(int framesPerSecond) { SetFrameRate(framesPerSecond); }
    void SetFrameRate(int framesPerSecond);
    int frameRate() const { return frameRate_; }

    // How long to sleep after a frame that ended at `now`, and the schedule moved on.
    Clock::duration Next(Clock::time_point now);
    // Sleeps for Next(now()).
    void Wait();

private:
    int frameRate_ = 0;
    Clock::duration period_{};
    Clock::time_point deadline_{};
    bool started_ = false;
};

} // namespace app
