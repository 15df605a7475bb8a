/*
 * Checks curve evaluation with a table of named cases run through one parameterised test. Two
 * plain tests then cover editing the keys and converting a curve to the engine's generic value and
 * back.
 */
#include "engine/assets/AnimationCurve.h"

#include <cctype>
#include <gtest/gtest.h>
#include <limits>
#include <ostream>
#include <string>

namespace engine {
namespace {

struct CurveCase {
    const char* name;
    AnimationCurve curve;
    float time;
    float expected;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of its raw
// bytes.
void PrintTo(const CurveCase& c, std::ostream* os) {
    *os << c.name;
}

class AnimationCurveEvaluate : public ::testing::TestWithParam<CurveCase> {};

TEST_P(AnimationCurveEvaluate, GivesTheHermiteValue) {
    const CurveCase& c = GetParam();
    EXPECT_NEAR(c.curve.Evaluate(c.time), c.expected, 1e-5f) << c.name;
}

// As an outgoing tangent this marks a step: the key's value holds until the next key, so the step
// case still gives 2 at time 0.9.
const float kInf = std::numeric_limits<float>::infinity();

// The linear curve rises 4 over 2, so time 0.5 gives 1. The quarter case is 3 * 0.0625 - 2 *
// 0.015625 = 0.15625. In the span case time 2 is halfway from 1 to 3, giving 15, halfway from 10
// to 20.
INSTANTIATE_TEST_SUITE_P(
    Cases, AnimationCurveEvaluate,
    ::testing::Values(
        CurveCase{"linear middle", AnimationCurve::Linear(0, 0, 2, 4), 0.5f, 1.0f},
        CurveCase{"linear holds before", AnimationCurve::Linear(0, 0, 2, 4), -3.0f, 0.0f},
        CurveCase{"linear holds after", AnimationCurve::Linear(0, 0, 2, 4), 9.0f, 4.0f},
        CurveCase{"ease in-out middle", AnimationCurve::EaseInOut(0, 0, 1, 1), 0.5f, 0.5f},
        // Flat tangents: 3s^2 - 2s^3 at s = 0.25.
        CurveCase{"ease in-out quarter", AnimationCurve::EaseInOut(0, 0, 1, 1), 0.25f, 0.15625f},
        CurveCase{"ease over a span", AnimationCurve::EaseInOut(1, 10, 3, 20), 2.0f, 15.0f},
        CurveCase{"constant", AnimationCurve::Constant(0, 1, 7), 0.3f, 7.0f},
        CurveCase{"empty curve", AnimationCurve(), 0.5f, 0.0f},
        CurveCase{"single key", AnimationCurve({Keyframe(1, 3)}), 0.0f, 3.0f},
        // h10 * dt * m0 with dt = 1, m0 = 1, s = 0.5: 0.125; the end value contributes 0.5.
        CurveCase{"outgoing tangent", AnimationCurve({Keyframe(0, 0, 0, 1), Keyframe(1, 1, 0, 0)}),
                  0.5f, 0.625f},
        CurveCase{"step tangent", AnimationCurve({Keyframe(0, 2, 0, kInf), Keyframe(1, 5)}), 0.9f,
                  2.0f},
        CurveCase{"keys given out of order",
                  AnimationCurve({Keyframe(2, 4, 2, 2), Keyframe(0, 0, 2, 2)}), 1.0f, 2.0f},
        CurveCase{"exact middle key",
                  AnimationCurve({Keyframe(0, 0), Keyframe(1, 8), Keyframe(2, 0)}), 1.0f, 8.0f}),
    [](const auto& info) {
        // Test names may hold only letters, digits and underscores, so "ease in-out middle"
        // becomes "ease_in_out_middle". Case names must still differ after this.
        std::string name = info.param.name;
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

TEST(AnimationCurve, AddKeyKeepsTimeOrderAndRefusesDuplicates) {
    AnimationCurve curve = AnimationCurve::Linear(0, 0, 1, 1);
    // AddKey returns the new key's index, here 1 between the keys at 0 and 1. The second call hits
    // an occupied time, gets -1 and leaves the value at 3.
    EXPECT_EQ(curve.AddKey(0.5f, 3.0f), 1);
    EXPECT_EQ(curve.AddKey(0.5f, 9.0f), -1);
    EXPECT_EQ(curve.length(), 3);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 3.0f);
    curve.RemoveKey(1);
    EXPECT_THROW(curve.RemoveKey(5), std::out_of_range);
}

TEST(AnimationCurve, CrossesTheRegistryAsAListOfKeys) {
    // The four numbers within each key differ, so two swapped fields would make the comparison
    // fail.
    const AnimationCurve curve({Keyframe(0, 1, 2, 3), Keyframe(1, 4, 5, 6)});
    AnimationCurve back;
    ASSERT_TRUE(ValueTraits<AnimationCurve>::From(ValueTraits<AnimationCurve>::To(curve), back));
    EXPECT_EQ(back, curve);
    EXPECT_FALSE(ValueTraits<AnimationCurve>::From(Value(3), back));
}

} // namespace
} // namespace engine
