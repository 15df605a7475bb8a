#pragma once

#include "engine/math/Vector3.h"
#include "engine/tween/Tweener.h"

namespace engine {

class Transform;

// Tweens of a transform. Each one targets the transform (Tweens::Kill(transform) stops it, and
// it stops without a call once the transform is destroyed) and reads its start value when it
// starts. A null transform throws std::invalid_argument.

Tweener DoMove(Transform* transform, const Vector3& to, float duration);
Tweener DoLocalMove(Transform* transform, const Vector3& to, float duration);
// One axis of the local position; the other two are left to whoever else moves them.
Tweener DoLocalMoveX(Transform* transform, float to, float duration);
Tweener DoLocalMoveY(Transform* transform, float to, float duration);
Tweener DoLocalMoveZ(Transform* transform, float to, float duration);
Tweener DoScale(Transform* transform, const Vector3& to, float duration);
Tweener DoScale(Transform* transform, float to, float duration);

// Shakes the local position around where it is when the shake starts: `vibrato` turns per
// second, each heading away from the last by up to `randomness` degrees (0-180), `strength`
// per axis, shrinking to nothing over the shake with `fadeOut`. It ends exactly on the start
// position. Linear by default, so that the turns are evenly spaced.
Tweener DoShakePosition(Transform* transform, float duration, const Vector3& strength,
                        int vibrato = 10, float randomness = 90.0f, bool fadeOut = true);
Tweener DoShakePosition(Transform* transform, float duration, float strength = 1.0f,
                        int vibrato = 10, float randomness = 90.0f, bool fadeOut = true);

} // namespace engine
