/*
 * Keeps a deadline that moves on by one period per frame. Next does the arithmetic on a time it is
 * given, and Wait passes it the steady clock's time and sleeps for the result.
 */
#include "app/FramePacer.h"

#include <thread>

namespace app {

void FramePacer::SetFrameRate(int framesPerSecond) {
    // The player sets the rate before each tick, so an unchanged rate must leave started_ alone,
    // or the schedule would restart every frame and never sleep.
    if (framesPerSecond == frameRate_) return;
    frameRate_ = framesPerSecond > 0 ? framesPerSecond : 0;
    period_ = frameRate_ > 0 ? std::chrono::duration_cast<Clock::duration>(
                                   std::chrono::duration<double>(1.0 / frameRate_))
                             : Clock::duration::zero();
    started_ = false;
}

FramePacer::Clock::duration FramePacer::Next(Clock::time_point now) {
    if (frameRate_ == 0) return Clock::duration::zero();
    if (!started_) {
        started_ = true;
        deadline_ = now;
        return Clock::duration::zero();
    }
    // At 50 frames a second, a frame ending 12 ms after the last deadline sleeps 8 ms; one ending
    // after 23 ms does not sleep, and its end becomes the new deadline.
    deadline_ += period_;
    if (now >= deadline_) {
        deadline_ = now;
        return Clock::duration::zero();
    }
    return deadline_ - now;
}

void FramePacer::Wait() {
    const Clock::duration wait = Next(Clock::now());
    if (wait > Clock::duration::zero()) std::this_thread::sleep_for(wait);
}

} // namespace app
