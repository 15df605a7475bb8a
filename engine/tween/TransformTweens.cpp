/*
 * Builds tweeners that move, scale or shake a transform. The plain ones hand a getter and a setter
 * to detail::TargetTween, which checks the target, wraps both around a handle and sets the tween's
 * target. A shake has no single end value, so it brings its own plugin: Startup draws a table of
 * random offsets around the current local position, and Apply walks that table by eased progress.
 */
#include "engine/tween/TransformTweens.h"

#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/detail/TargetTween.h"
#include "engine/tween/detail/TweenManager.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {
namespace {

// `axis` is 0, 1 or 2 for x, y or z, captured by value because the lambdas outlive this call.
Tweener MoveAxis(Transform* transform, int axis, float to, float duration) {
    return detail::TargetTween(
        transform, "DoLocalMove", [axis](Transform& t) { return t.localPosition()[axis]; },
        [axis](Transform& t, float v) {
            Vector3 p = t.localPosition();
            p[axis] = v;
            t.SetLocalPosition(p);
        },
        to, duration);
}

// Offsets from the start position, one per turn, ending on zero.
class ShakePlugin final : public detail::TweenPlugin {
public:
    ShakePlugin(Handle<Transform> target, float duration, Vector3 strength, int vibrato,
                float randomness, bool fadeOut)
        : target_(target), duration_(duration), strength_(strength), vibrato_(vibrato),
          randomness_(std::clamp(randomness, 0.0f, 180.0f)), fadeOut_(fadeOut) {}

    void Startup(bool) override {
        start_ = target_->localPosition();
        RandomSource& random = detail::TweenManager::Get().random();
        // Vibrato 10 over 0.5 seconds gives 5 turns and 6 offsets, the first and last left at
        // zero. The minimum of 2 leaves an offset between those zeros and keeps size() - 2 in
        // Apply from wrapping.
        const int turns = std::max(2, static_cast<int>(std::lround(vibrato_ * duration_)));
        offsets_.assign(static_cast<std::size_t>(turns) + 1, Vector3::zero);
        Vector3 heading = RandomDirection(random);
        for (int i = 1; i < turns; ++i) {
            if (i > 1) {
                // Each turn heads back roughly the way it came.
                const Vector3 axis = Vector3::Cross(heading, RandomDirection(random));
                const float angle = random.Range(-randomness_, randomness_);
                // Nearly parallel vectors give a cross product too short to normalize, so the
                // heading is then just reversed.
                if (axis.sqrMagnitude() > 1e-6f)
                    heading = Quaternion::AngleAxis(angle, axis.normalized()) * -heading;
                else
                    heading = -heading;
            }
            // With fadeOut and 5 turns, offsets 1 to 4 are scaled by 0.8, 0.6, 0.4 and 0.2.
            const float amplitude =
                fadeOut_ ? 1.0f - static_cast<float>(i) / static_cast<float>(turns) : 1.0f;
            offsets_[static_cast<std::size_t>(i)] = Vector3::Scale(heading, strength_) * amplitude;
        }
    }
    // A shake starts and ends in the same place, so turning it around only needs a table; its
    // first offset is zero.
    void SetupFrom(bool relative) override { Startup(relative); }
    void Apply(float eased, int) override {
        const float segments = static_cast<float>(offsets_.size() - 1);
        const float at = std::clamp(eased, 0.0f, 1.0f) * segments;
        // With 5 turns, eased 0.5 gives 2.5, halfway between offsets 2 and 3. At eased 1 the cap
        // holds i at 4, so i + 1 stays inside the table.
        const auto i = std::min(static_cast<std::size_t>(at), offsets_.size() - 2);
        const Vector3 offset =
            Vector3::LerpUnclamped(offsets_[i], offsets_[i + 1], at - static_cast<float>(i));
        target_->SetLocalPosition(eased >= 1.0f ? start_ : start_ + offset);
    }

private:
    static Vector3 RandomDirection(RandomSource& random) {
        for (;;) {
            const Vector3 v(random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f),
                            random.Range(-1.0f, 1.0f));
            // This is the squared length. Points outside the unit sphere are redrawn so the cube's
            // corners are not favoured, and very short ones so the division stays well defined.
            const float length = v.sqrMagnitude();
            if (length > 1e-4f && length <= 1.0f) return v / std::sqrt(length);
        }
    }

    Handle<Transform> target_;
    float duration_;
    Vector3 strength_;
    int vibrato_;
    float randomness_;
    bool fadeOut_;
    Vector3 start_;
    std::vector<Vector3> offsets_;
};

} // namespace

Tweener DoMove(Transform* transform, const Vector3& to, float duration) {
    return detail::TargetTween(
        transform, "DoMove", [](Transform& t) { return t.position(); },
        [](Transform& t, Vector3 v) { t.SetPosition(v); }, to, duration);
}

Tweener DoLocalMove(Transform* transform, const Vector3& to, float duration) {
    return detail::TargetTween(
        transform, "DoLocalMove", [](Transform& t) { return t.localPosition(); },
        [](Transform& t, Vector3 v) { t.SetLocalPosition(v); }, to, duration);
}

Tweener DoLocalMoveX(Transform* transform, float to, float duration) {
    return MoveAxis(transform, 0, to, duration);
}
Tweener DoLocalMoveY(Transform* transform, float to, float duration) {
    return MoveAxis(transform, 1, to, duration);
}
Tweener DoLocalMoveZ(Transform* transform, float to, float duration) {
    return MoveAxis(transform, 2, to, duration);
}

Tweener DoScale(Transform* transform, const Vector3& to, float duration) {
    return detail::TargetTween(
        transform, "DoScale", [](Transform& t) { return t.localScale(); },
        [](Transform& t, Vector3 v) { t.SetLocalScale(v); }, to, duration);
}

// Each axis runs from its own start to the same value, so scale (1, 2, 1) with `to` 3 ends at (3,
// 3, 3).
Tweener DoScale(Transform* transform, float to, float duration) {
    return DoScale(transform, Vector3(to, to, to), duration);
}

Tweener DoShakePosition(Transform* transform, float duration, const Vector3& strength, int vibrato,
                        float randomness, bool fadeOut) {
    const Handle<Transform> target = detail::RequireTarget(transform, "DoShakePosition");
    // Built without TargetTween, so the target is set here; Linear replaces the OutQuad default.
    return detail::NewTweener(std::make_unique<ShakePlugin>(target, duration, strength, vibrato,
                                                            randomness, fadeOut),
                              duration)
        .SetEase(Ease::Linear)
        .SetTarget(transform);
}

Tweener DoShakePosition(Transform* transform, float duration, float strength, int vibrato,
                        float randomness, bool fadeOut) {
    return DoShakePosition(transform, duration, Vector3(strength, strength, strength), vibrato,
                           randomness, fadeOut);
}

} // namespace engine
