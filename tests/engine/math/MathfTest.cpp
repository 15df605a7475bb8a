/*
 * Pins down the scalar math helpers with small tables of inputs and expected results. The
 * recurring themes are angles that wrap at 360, interpolation with and without clamping, rounding
 * of halves, and input at the edges such as zero ranges, negative steps, infinity and NaN.
 * SmoothDamp is the one helper here with state: the caller owns the velocity and passes it back in
 * on the next call.
 */
#include "engine/math/Mathf.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <type_traits>
#include <vector>

using engine::Mathf;

namespace {

// Mixed argument types resolve to float, while calls with only ints stay int.
static_assert(std::is_same_v<decltype(Mathf::Clamp(0.5f, 0, 1)), float>);
static_assert(std::is_same_v<decltype(Mathf::Clamp(5, 0, 3)), int>);
// A double argument also ends as float, not double.
static_assert(std::is_same_v<decltype(Mathf::Max(2, 3.5)), float>);
// Being inside static_assert, these calls must remain usable in constant expressions.
static_assert(Mathf::Clamp(5, 0, 3) == 3 && Mathf::Min(-2, 7) == -2 && Mathf::Abs(-4) == 4);

struct AngleCase {
    float current;
    float target;
    float expected;
};

TEST(MathfAngles, DeltaAngleTakesTheShortWayAcrossTheWrap) {
    // Results lie above -180 and up to 180 inclusive, so both 180 and -180 from 0 give +180. 0 to
    // 190 becomes 190 - 360 = -170, and whole turns such as 720 drop out.
    const std::vector<AngleCase> cases = {
        {0, 90, 90},    {90, 0, -90},   {350, 10, 20}, {10, 350, -20},  {0, 180, 180},
        {0, -180, 180}, {0, 190, -170}, {720, 30, 30}, {-30, 1080, 30}, {45, 45, 0},
    };
    for (const AngleCase& c : cases) {
        EXPECT_NEAR(Mathf::DeltaAngle(c.current, c.target), c.expected, 1e-4f)
            << c.current << " -> " << c.target;
    }
}

TEST(MathfAngles, MoveTowardsAngleStepsTheShortWayAndLandsOnTarget) {
    struct Case {
        float current, target, maxDelta, expected;
    };
    // Results are not wrapped back into 0 to 360. From 0 to 270 the short way is -90, so a step of
    // 45 gives -45 and not 315.
    const std::vector<Case> cases = {
        {350, 10, 5, 355},   // across 360, not back through 180
        {10, 350, 5, 5},     // and the other way
        {350, 10, 30, 10},   // within reach: the target itself, not 370
        {0, 270, 45, -45},   // 270 is 90 the other way round
        {0, 90, 0, 0},       // no step
        {100, 100, 10, 100}, // already there
        {0, 90, -10, -10},   // a negative step moves away
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(Mathf::MoveTowardsAngle(c.current, c.target, c.maxDelta), c.expected, 1e-4f)
            << c.current << " -> " << c.target << " by " << c.maxDelta;
    }
}

TEST(MathfAngles, LerpAngleWrapsAndClamps) {
    // The result continues from the start angle: 350 + 20 * 0.5 = 360, which is not reduced to 0.
    EXPECT_NEAR(Mathf::LerpAngle(350, 10, 0.5f), 360, 1e-4f);
    EXPECT_NEAR(Mathf::LerpAngle(10, 350, 0.5f), 0, 1e-4f);
    EXPECT_NEAR(Mathf::LerpAngle(0, 90, 2), 90, 1e-4f);
    EXPECT_NEAR(Mathf::LerpAngle(0, 90, -1), 0, 1e-4f);
}

TEST(MathfInterpolation, LerpClampsAndUnclampedExtrapolates) {
    struct Case {
        float t, lerp, unclamped;
    };
    // At t = 2 the unclamped form gives 10 + 20 * 2 = 50, while Lerp stops at 30. At t = -1 they
    // give -10 and 10.
    const std::vector<Case> cases = {
        {0, 10, 10}, {0.25f, 15, 15}, {1, 30, 30}, {-1, 10, -10}, {2, 30, 50}};
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(Mathf::Lerp(10, 30, c.t), c.lerp) << c.t;
        EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(10, 30, c.t), c.unclamped) << c.t;
    }
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(10, 30, 15), 0.25f);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(10, 30, 50), 1);
    // A descending range works too: (15 - 30) / (10 - 30) = 0.75.
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(30, 10, 15), 0.75f);
    // Equal ends would mean 0 / 0, so the answer is fixed at 0 instead of NaN.
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(5, 5, 5), 0);
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0, 10, 0.5f), 5);
    // The curve is 3t^2 - 2t^3. At 0.25 that is 0.1875 - 0.03125 = 0.15625, times 10.
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0, 10, 0.25f), 1.5625f);
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0, 10, 3), 10);
}

TEST(MathfInterpolation, MoveTowardsNeverOvershoots) {
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0, 10, 3), 3);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0, -10, 3), -3);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(9, 10, 3), 10);
    // A negative step moves away from the target, as it does for MoveTowardsAngle.
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0, 10, -3), -3);
}

TEST(MathfWrapping, RepeatAndPingPong) {
    struct Case {
        float t, repeat, pingPong;
    };
    // Length 3: repeat wraps into [0, 3), ping-pong runs 0..3..0 over 6.
    const std::vector<Case> cases = {{0, 0, 0},          {1, 1, 1}, {3, 0, 3},  {4, 1, 2},
                                     {5.5f, 2.5f, 0.5f}, {6, 0, 0}, {-1, 2, 1}, {-4, 2, 2}};
    // Negative input wraps upward and is not mirrored: -1 repeats to 2. For ping-pong, -1 is 5
    // within the period of 6, and 3 - |5 - 3| = 1.
    for (const Case& c : cases) {
        EXPECT_NEAR(Mathf::Repeat(c.t, 3), c.repeat, 1e-5f) << c.t;
        EXPECT_NEAR(Mathf::PingPong(c.t, 3), c.pingPong, 1e-5f) << c.t;
    }
}

TEST(MathfRounding, HalvesGoToEvenAndConversionsSaturate) {
    struct Case {
        float value;
        int round, floor, ceil;
    };
    // 2.5 and 3.5 round to 2 and 4, the even neighbours, where rounding halves away from zero
    // would give 3 and 4. The negative rows tell floor from truncation: -2.5 floors to -3.
    const std::vector<Case> cases = {
        {2.5f, 2, 2, 3},   {3.5f, 4, 3, 4},  {-2.5f, -2, -3, -2}, {0.5f, 0, 0, 1},
        {-0.5f, 0, -1, 0}, {1.49f, 1, 1, 2}, {1.51f, 2, 1, 2},    {-7, -7, -7, -7},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Mathf::RoundToInt(c.value), c.round) << c.value;
        EXPECT_FLOAT_EQ(Mathf::Round(c.value), static_cast<float>(c.round)) << c.value;
        EXPECT_EQ(Mathf::FloorToInt(c.value), c.floor) << c.value;
        EXPECT_EQ(Mathf::CeilToInt(c.value), c.ceil) << c.value;
    }
    // Converting an out-of-range float or NaN to int is undefined in C++, so the helpers must
    // handle these before the cast: too large gives the int maximum, negative infinity the
    // minimum, and NaN gives 0.
    EXPECT_EQ(Mathf::RoundToInt(1e20f), std::numeric_limits<int>::max());
    EXPECT_EQ(Mathf::FloorToInt(-Mathf::Infinity), std::numeric_limits<int>::min());
    EXPECT_EQ(Mathf::CeilToInt(std::numeric_limits<float>::quiet_NaN()), 0);
}

TEST(MathfCompare, ApproximatelyScalesWithMagnitudeAndSignIsNeverZero) {
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.0001f));
    // A gap of 0.5 counts as equal at a million, being 5e-7 of the value, while 1e-4 at 1.0 does
    // not.
    EXPECT_TRUE(Mathf::Approximately(1e6f, 1e6f + 0.5f));
    EXPECT_TRUE(Mathf::Approximately(0.0f, 0.0f));
    // Near zero the tolerance is so small that even 1e-30 counts as different from 0.
    EXPECT_FALSE(Mathf::Approximately(0.0f, 1e-30f));
    EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
    // Negative zero compares equal to zero, so it gets +1 like plain zero.
    EXPECT_EQ(Mathf::Sign(-0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-3.0f), -1.0f);
    EXPECT_FLOAT_EQ(Mathf::Clamp01(1.5f), 1);
    EXPECT_FLOAT_EQ(Mathf::Clamp(-2.0f, -1, 1), -1);
    EXPECT_NEAR(Mathf::Deg2Rad * 180, Mathf::PI, 1e-6f);
    EXPECT_NEAR(Mathf::Log(8, 2), 3, 1e-5f);
}

TEST(MathfSmoothDamp, ApproachesWithoutOvershootAndHoldsWhilePaused) {
    // The velocity must live across all the frames. Resetting it inside the loop would restart the
    // motion each time.
    float value = 0, velocity = 0;
    float previous = value;
    for (int frame = 0; frame < 200; ++frame) {
        value = Mathf::SmoothDamp(value, 10, velocity, 0.3f, 1.0f / 60.0f);
        // Two bounds at once: the value never falls back and never passes the target.
        ASSERT_GE(value, previous);
        ASSERT_LE(value, 10.0f);
        previous = value;
    }
    // 200 frames are about 3.3 s, some eleven times the smoothing time of 0.3 s, so the remaining
    // gap is tiny.
    EXPECT_NEAR(value, 10, 1e-2f);

    // A paused frame changes nothing, even exactly at the target.
    float atTarget = 10, still = 0;
    // A zero time step is a risk wherever a velocity is found by dividing by it. Value and
    // velocity must both come back unchanged.
    EXPECT_EQ(Mathf::SmoothDamp(atTarget, 10, still, 0.3f, 0), 10);
    EXPECT_EQ(still, 0);
    float moving = 2, speed = 4;
    EXPECT_EQ(Mathf::SmoothDamp(moving, 10, speed, 0.3f, 0), 2);
    EXPECT_EQ(speed, 4);

    // The speed limit caps the first step.
    float limited = 0, v = 0;
    // With six arguments the fifth is the speed limit and the time step comes last. The largest
    // step is then 5 * 0.1 = 0.5, however far away 1000 is.
    limited = Mathf::SmoothDamp(limited, 1000, v, 1, 5, 0.1f);
    EXPECT_LE(limited, 0.5f + 1e-4f);

    // Angles go the short way round.
    float angle = 350, angleVelocity = 0;
    // The target 10 is treated as 370, 20 degrees ahead, so the first step rises above 350 instead
    // of falling towards 10.
    angle = Mathf::SmoothDampAngle(angle, 10, angleVelocity, 0.2f, 0.1f);
    EXPECT_GT(angle, 350);
}

} // namespace
