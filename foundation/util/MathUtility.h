#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace ZeltUtility {

// Frame-by-frame interpolation. `timer` belongs to the caller: each call adds this frame's
// game-time step to it and returns the value at timer / time, clamped to 0..1. A time of 0
// gives the target at once.
class MathUtility {
public:
    static float UniformLerp(float from, float to, float& timer, float time);
    static engine::Vector3 UniformLerp(const engine::Vector3& from, const engine::Vector3& to,
                                       float& timer, float time);
    // Component-wise, normalised, the shorter way round.
    static engine::Quaternion UniformLerp(const engine::Quaternion& from,
                                          const engine::Quaternion& to, float& timer, float time);

    // Each axis (degrees) moved towards its target by at most `step`, the shorter way round.
    static engine::Vector3 MoveTowardsAngle(const engine::Vector3& from, const engine::Vector3& to,
                                            float step);
};

} // namespace ZeltUtility
