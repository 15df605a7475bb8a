/*
 * Checks each listed easing curve for its end points, its clamping outside 0..1 and the symmetry
 * between the In, Out and InOut forms of a family. A second test pins single curves to known
 * values, since symmetry alone would not notice a family with the wrong shape.
 */
#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

constexpr Ease kAllEases[] = {
    Ease::Linear,      Ease::InSine,     Ease::OutSine,      Ease::InOutSine, Ease::InQuad,
    Ease::OutQuad,     Ease::InOutQuad,  Ease::InCubic,      Ease::OutCubic,  Ease::InOutCubic,
    Ease::InQuart,     Ease::OutQuart,   Ease::InOutQuart,   Ease::InQuint,   Ease::OutQuint,
    Ease::InOutQuint,  Ease::InExpo,     Ease::OutExpo,      Ease::InOutExpo, Ease::InCirc,
    Ease::OutCirc,     Ease::InOutCirc,  Ease::InBack,       Ease::OutBack,   Ease::InOutBack,
    Ease::InElastic,   Ease::OutElastic, Ease::InOutElastic, Ease::InBounce,  Ease::OutBounce,
    Ease::InOutBounce,
};

class EveryEase : public ::testing::TestWithParam<Ease> {};

TEST_P(EveryEase, StartsAtZeroEndsAtOneAndIsSymmetricInOut) {
    const Ease ease = GetParam();
    EXPECT_EQ(Easing::Evaluate(ease, 0.0f), 0.0f);
    // The ends are compared without tolerance, so a finished curve gives exactly 1; times outside
    // 0..1 are clamped to the nearer end.
    EXPECT_EQ(Easing::Evaluate(ease, 1.0f), 1.0f);
    EXPECT_EQ(Easing::Evaluate(ease, -0.5f), 0.0f);
    EXPECT_EQ(Easing::Evaluate(ease, 1.5f), 1.0f);
    // The arithmetic below needs Linear at 0 followed by groups of In, Out and InOut. Value 5
    // gives 5 - (4 % 3) = 4 for In, then 5 for Out and 6 for InOut. A new ease that breaks the
    // groups of three breaks this test.
    const int index = static_cast<int>(ease);
    // Linear belongs to no group, so it has no partners to compare.
    if (index == 0) return;
    // Out mirrors In, and InOut passes through the middle.
    const Ease in = static_cast<Ease>(index - (index - 1) % 3);
    const Ease out = static_cast<Ease>(static_cast<int>(in) + 1);
    const Ease inOut = static_cast<Ease>(static_cast<int>(in) + 2);
    for (float t : {0.1f, 0.3f, 0.7f}) {
        EXPECT_NEAR(Easing::Evaluate(out, t), 1.0f - Easing::Evaluate(in, 1.0f - t), 1e-5f);
        EXPECT_NEAR(Easing::Evaluate(inOut, t) + Easing::Evaluate(inOut, 1.0f - t), 1.0f, 1e-5f);
    }
    EXPECT_NEAR(Easing::Evaluate(inOut, 0.5f), 0.5f, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Curves, EveryEase, ::testing::ValuesIn(kAllEases));

TEST(Easing, KnownMidpoints) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    // For example, InCirc at 0.6 is 1 - sqrt(1 - 0.36) = 0.2 and InExpo at 0.5 is 2^-5 = 0.03125.
    // InBack is negative here because it first pulls back below its start.
    const Case cases[] = {
        {Ease::Linear, 0.25f, 0.25f},       {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},       {Ease::InCubic, 0.5f, 0.125f},
        {Ease::InSine, 0.5f, 0.29289f},     {Ease::InExpo, 0.5f, 0.03125f},
        {Ease::InCirc, 0.6f, 0.2f},         {Ease::InBack, 0.5f, -0.0876975f},
        {Ease::OutBounce, 0.5f, 0.765625f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(Easing::Evaluate(c.ease, c.t), c.expected, 1e-4f) << static_cast<int>(c.ease);
}

} // namespace
} // namespace engine
