#include "engine/tween/Ease.h"

#include "engine/math/Mathf.h"

#include <array>
#include <cmath>

namespace engine {
namespace {

// Only the "in" half of each family is written; "out" and "in-out" are derived from it, so the
// three can never disagree.
float InSine(float t) {
    return 1.0f - std::cos(t * Mathf::PI * 0.5f);
}
float InQuad(float t) {
    return t * t;
}
float InCubic(float t) {
    return t * t * t;
}
float InQuart(float t) {
    return t * t * t * t;
}
float InQuint(float t) {
    return t * t * t * t * t;
}
float InExpo(float t) {
    return std::exp2(10.0f * (t - 1.0f));
}
float InCirc(float t) {
    return 1.0f - std::sqrt(1.0f - t * t);
}
float InBack(float t) {
    constexpr float s = 1.70158f;
    return t * t * ((s + 1.0f) * t - s);
}
float InElastic(float t) {
    constexpr float period = 0.3f;
    constexpr float shift = period / 4.0f;
    return -std::exp2(10.0f * (t - 1.0f)) *
           std::sin((t - 1.0f - shift) * (2.0f * Mathf::PI) / period);
}
float InBounce(float t) {
    // The bounce is naturally described landing, so "in" is the landing played backwards.
    float u = 1.0f - t;
    float out;
    if (u < 1.0f / 2.75f) {
        out = 7.5625f * u * u;
    } else if (u < 2.0f / 2.75f) {
        u -= 1.5f / 2.75f;
        out = 7.5625f * u * u + 0.75f;
    } else if (u < 2.5f / 2.75f) {
        u -= 2.25f / 2.75f;
        out = 7.5625f * u * u + 0.9375f;
    } else {
        u -= 2.625f / 2.75f;
        out = 7.5625f * u * u + 0.984375f;
    }
    return 1.0f - out;
}

using InCurve = float (*)(float);
constexpr std::array<InCurve, 10> kInCurves = {InSine, InQuad, InCubic, InQuart,   InQuint,
                                               InExpo, InCirc, InBack,  InElastic, InBounce};

} // namespace

float Easing::Evaluate(Ease ease, float t) {
    // The ends are answered exactly: Expo and Elastic only come close to them on their own.
    if (!(t > 0.0f)) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    if (ease == Ease::Linear) return t;
    const int index = static_cast<int>(ease) - 1;
    const auto family = static_cast<std::size_t>(index / 3);
    if (family >= kInCurves.size()) return t;
    const InCurve in = kInCurves[family];
    switch (index % 3) {
    case 0:
        return in(t);
    case 1:
        return 1.0f - in(1.0f - t);
    default:
        return t < 0.5f ? 0.5f * in(2.0f * t) : 1.0f - 0.5f * in(2.0f - 2.0f * t);
    }
}

} // namespace engine
