#pragma once

namespace engine {

// Shapes of a tween's progress. Every family comes as In, Out and InOut, in that order.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

class Easing {
public:
    // The eased progress for t in [0, 1] (t outside is clamped). Exactly 0 at t = 0 and 1 at
    // t = 1 for every curve; Back and Elastic overshoot in between.
    static float Evaluate(Ease ease, float t);
};

} // namespace engine
