/*
 * Computes one frame's value of a timed move between two ends, and of a stepwise turn of three
 * angles. The UniformLerp overloads share Advance, which moves the caller's timer on and returns
 * the fraction done.
 */
#include "foundation/util/MathUtility.h"

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"

namespace ZeltUtility {
namespace {

// With timer 0.2, a frame of 0.1 and time 0.5, the timer becomes 0.3 and the result is 0.6. The
// timer itself is not clamped, so a caller must reset it before the next move, and must keep
// passing the original start as `from`.
float Advance(float& timer, float time) {
    timer += engine::Time::deltaTime();
    // 0 / 0 on a paused first frame would be NaN; a zero-length move is simply done.
    if (time == 0.0f) return 1.0f;
    return engine::Mathf::Clamp01(timer / time);
}

} // namespace

float MathUtility::UniformLerp(float from, float to, float& timer, float time) {
    // The end exactly, not within rounding of it.
    const float t = Advance(timer, time);
    return t < 1.0f ? engine::Mathf::Lerp(from, to, t) : to;
}

engine::Vector3 MathUtility::UniformLerp(const engine::Vector3& from, const engine::Vector3& to,
                                         float& timer, float time) {
    const float t = Advance(timer, time);
    return t < 1.0f ? engine::Vector3::Lerp(from, to, t) : to;
}

engine::Quaternion MathUtility::UniformLerp(const engine::Quaternion& from,
                                            const engine::Quaternion& to, float& timer,
                                            float time) {
    return engine::Quaternion::Lerp(from, to, Advance(timer, time));
}

engine::Vector3 MathUtility::MoveTowardsAngle(const engine::Vector3& from,
                                              const engine::Vector3& to, float step) {
    // The limit holds per axis: with step 5, all three angles may change by 5 in one call.
    return {engine::Mathf::MoveTowardsAngle(from.x, to.x, step),
            engine::Mathf::MoveTowardsAngle(from.y, to.y, step),
            engine::Mathf::MoveTowardsAngle(from.z, to.z, step)};
}

} // namespace ZeltUtility
