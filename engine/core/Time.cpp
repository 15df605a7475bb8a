/*
 * Exposes the World's clock to game code, narrowing its double times to float. The setters check
 * their argument before writing, so a throw leaves the old value in force.
 */
#include "engine/core/Time.h"

#include "engine/core/detail/World.h"

#include <cmath>
#include <stdexcept>

namespace engine {

using detail::World;

float Time::deltaTime() {
    return static_cast<float>(World::Get().deltaTime);
}
float Time::unscaledDeltaTime() {
    return static_cast<float>(World::Get().unscaledDeltaTime);
}
float Time::time() {
    return static_cast<float>(World::Get().time);
}
float Time::unscaledTime() {
    return static_cast<float>(World::Get().unscaledTime);
}
float Time::realtimeSinceStartup() {
    return static_cast<float>(World::Get().Realtime());
}
int Time::frameCount() {
    return World::Get().frameCount;
}
float Time::timeScale() {
    return World::Get().timeScale;
}
// From 131072 seconds (about 36 hours) neighbouring floats are 1/64 s apart, too coarse for
// comparing due times.
double Time::timeAsDouble() {
    return World::Get().time;
}
double Time::unscaledTimeAsDouble() {
    return World::Get().unscaledTime;
}
double Time::realtimeAsDouble() {
    return World::Get().Realtime();
}

void Time::SetTimeScale(float scale) {
    // NaN compares false with everything, so the sign test alone would let it through. Zero is
    // allowed and halts game time.
    if (!std::isfinite(scale) || scale < 0.0f)
        throw std::invalid_argument("Time scale must be a finite value of 0 or more");
    World::Get().timeScale = scale;
}

float Time::maximumDeltaTime() {
    return World::Get().maximumDeltaTime;
}

void Time::SetMaximumDeltaTime(float seconds) {
    if (!std::isfinite(seconds) || seconds <= 0.0f)
        throw std::invalid_argument("The maximum frame step must be a positive value");
    World::Get().maximumDeltaTime = seconds;
}

} // namespace engine
