/*
 * Checks Quaternion's rotation conventions, mostly by turning known directions and by comparing
 * two routes to the same rotation. Angles are in degrees, and Euler triples turn about z, then x,
 * then y. A quaternion and its negation describe one rotation, so the tests use SameRotation or
 * the angle between them where the sign may differ. Gimbal lock, zero vectors and opposite
 * directions have defined results that callers can count on.
 */
#include "engine/math/Quaternion.h"

#include "tests/engine/math/MathPrinters.h"

#include <gtest/gtest.h>
#include <vector>

using engine::Quaternion;
using engine::Vector3;
using mathtest::Near;
using mathtest::SameRotation;

namespace {

// The rightmost factor acts first, so reading right to left gives z, x, y. This builds the
// reference for Euler from three AngleAxis turns.
Quaternion ComposedZxy(Vector3 e) {
    return Quaternion::AngleAxis(e.y, Vector3::up) * Quaternion::AngleAxis(e.x, Vector3::right) *
           Quaternion::AngleAxis(e.z, Vector3::forward);
}

TEST(QuaternionEuler, TurnsAboutZThenXThenY) {
    // Z first takes right to up, X then tips up onto forward; the other order leaves it up.
    EXPECT_TRUE(Near(Quaternion::Euler(90, 0, 90) * Vector3::right, Vector3::forward));
    // Y last: forward tipped down by X, then swung about the vertical stays straight down.
    EXPECT_TRUE(Near(Quaternion::Euler(90, 90, 0) * Vector3::forward, Vector3::down));
    EXPECT_TRUE(Near(Quaternion::Euler(0, 0, 90) * Vector3::right, Vector3::up));
    EXPECT_TRUE(Near(Quaternion::Euler(0, 90, 0) * Vector3::forward, Vector3::right));
    EXPECT_TRUE(Near(Quaternion::Euler(90, 0, 0) * Vector3::forward, Vector3::down));
}

TEST(QuaternionEuler, MatchesComposedAngleAxisRotations) {
    const std::vector<Vector3> angles = {
        {0, 0, 0},     {30, 0, 0},     {0, 45, 0},    {0, 0, 60},     {10, 20, 30},
        {-35, 170, 5}, {80, -60, 225}, {120, 30, 45}, {270, 10, 350}, {400, -400, 720},
    };
    for (const Vector3& e : angles) {
        SCOPED_TRACE(::testing::PrintToString(e));
        EXPECT_TRUE(SameRotation(Quaternion::Euler(e), ComposedZxy(e)));
        EXPECT_TRUE(SameRotation(Quaternion::Euler(e.x, e.y, e.z), Quaternion::Euler(e)));
    }
}

struct EulerReadBack {
    Vector3 in;
    Vector3 out;
};

// Results wrap into [0, 360), as -370 + 720 = 350. In the locked rows, x = 90 with y 30 and z 20
// leaves only 30 - 20 = 10, reported as y while z is zero.
TEST(QuaternionEuler, ReadsBackInZeroTo360) {
    const std::vector<EulerReadBack> cases = {
        {{0, 0, 0}, {0, 0, 0}},
        {{10, 20, 30}, {10, 20, 30}},
        {{-10, -20, -30}, {350, 340, 330}},
        {{0, 0, 360}, {0, 0, 0}},
        {{0, 370, -370}, {0, 10, 350}},
        {{-90, 0, 0}, {270, 0, 0}},
        {{45, 180, 90}, {45, 180, 90}},
        // x beyond 90 reads back as the equivalent rotation with x in [-90, 90].
        {{180, 0, 0}, {0, 180, 180}},
        {{100, 0, 0}, {80, 180, 180}},
        // Gimbal lock: only y - z (x = 90) or y + z (x = 270) is determined; z reads 0.
        {{90, 30, 0}, {90, 30, 0}},
        {{90, 30, 20}, {90, 10, 0}},
        {{270, 10, 40}, {270, 50, 0}},
        {{-90, 0, -30}, {270, 330, 0}},
    };
    for (const EulerReadBack& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.in));
        const Vector3 e = Quaternion::Euler(c.in).eulerAngles();
        EXPECT_NEAR(e.x, c.out.x, 1e-3f);
        EXPECT_NEAR(e.y, c.out.y, 1e-3f);
        EXPECT_NEAR(e.z, c.out.z, 1e-3f);
        // Wrapping can flip the quaternion's sign: (-10, -20, -30) reads back 360 higher on all
        // three axes, which adds 180 to each half angle, and three sign changes leave the negated
        // quaternion. A comparison with == would reject it.
        EXPECT_TRUE(SameRotation(Quaternion::Euler(e), Quaternion::Euler(c.in)));
    }
}

TEST(QuaternionEuler, RoundTripsEveryRotationOfAGrid) {
    // Includes angles a hair off the lock, where y and z individually are ill-conditioned;
    // the rotation must survive even where the triple does not.
    const std::vector<float> xs = {-90.0f, -89.9999f, -89.99f,  -45.0f, 0.0f,   1e-4f,
                                   33.0f,  89.99f,    89.9999f, 90.0f,  150.0f, 269.9999f};
    for (float x : xs) {
        // Both steps are exact in binary, so y really reaches 360, while z stops at 330. Nine
        // values of each with twelve of x make 972 rotations.
        for (float y = -180.0f; y <= 360.0f; y += 67.5f) {
            for (float z = -90.0f; z <= 360.0f; z += 52.5f) {
                const Quaternion q = Quaternion::Euler(x, y, z);
                const Vector3 e = q.eulerAngles();
                for (float a : {e.x, e.y, e.z}) {
                    ASSERT_GE(a, 0.0f);
                    ASSERT_LT(a, 360.0f);
                }
                ASSERT_TRUE(SameRotation(Quaternion::Euler(e), q, 0.02f))
                    << "from (" << x << ", " << y << ", " << z << ")";
            }
        }
    }
}

// Floats near 360 are about 3e-5 apart, so adding 360 to -1e-6 rounds to exactly 360, outside the
// half-open range. A reading near zero is wanted instead.
TEST(QuaternionEuler, TinyNegativeAnglesReadAsZeroNotAFullTurn) {
    const Vector3 e = Quaternion::Euler(-1e-6f, -1e-6f, -1e-6f).eulerAngles();
    EXPECT_LT(e.x, 359.9f);
    EXPECT_LT(e.y, 359.9f);
    EXPECT_LT(e.z, 359.9f);
}

TEST(QuaternionAngleAxis, BuildsAndReportsTheSameTurn) {
    struct Case {
        float angle;
        Vector3 axis;
    };
    // The turn comes back as given, not reduced to the short way: 200 stays 200 although its half
    // angle of 100 makes w negative. Axes need not be unit length going in but come out
    // normalized, so (0, 3, 0) reads (0, 1, 0).
    const std::vector<Case> cases = {
        {90, {0, 0, 1}}, {45, {1, 1, 0}}, {200, {0, 3, 0}}, {10, {-1, 2, -3}}, {359, {1, 0, 0}}};
    for (const Case& c : cases) {
        float angle = 0;
        Vector3 axis;
        Quaternion::AngleAxis(c.angle, c.axis).ToAngleAxis(angle, axis);
        EXPECT_NEAR(angle, c.angle, 1e-3f);
        EXPECT_TRUE(Near(axis, c.axis.normalized()));
    }

    // Starts at -1 so that the check proves ToAngleAxis wrote the angle. Identity has no axis of
    // its own, and right is the agreed answer.
    float angle = -1;
    Vector3 axis;
    Quaternion::identity.ToAngleAxis(angle, axis);
    EXPECT_EQ(angle, 0.0f);
    EXPECT_EQ(axis, Vector3::right);
    EXPECT_EQ(Quaternion::AngleAxis(50, Vector3::zero), Quaternion::identity);
}

TEST(QuaternionAlgebra, ComposesRightToLeftAndInverts) {
    const Quaternion a = Quaternion::Euler(10, 50, -20);
    const Quaternion b = Quaternion::Euler(-70, 5, 140);
    const Vector3 p{1, -2, 3};
    EXPECT_TRUE(Near((a * b) * p, a * (b * p)));
    EXPECT_TRUE(SameRotation(a * Quaternion::Inverse(a), Quaternion::identity));
    EXPECT_TRUE(Near(Quaternion::Inverse(a) * (a * p), p));
    // A non-unit quaternion still inverts to the rotation's reverse.
    const Quaternion scaled{a.x * 3, a.y * 3, a.z * 3, a.w * 3};
    EXPECT_TRUE(SameRotation(scaled * Quaternion::Inverse(scaled), Quaternion::identity));
}

TEST(QuaternionAlgebra, EqualityIsApproximateAndSignSensitive) {
    const Quaternion q = Quaternion::Euler(10, 20, 30);
    const Quaternion minus{-q.x, -q.y, -q.z, -q.w};
    EXPECT_EQ(q, Quaternion::Euler(10, 20, 30.001f));
    EXPECT_NE(q, Quaternion::Euler(10, 20, 31));
    EXPECT_NE(q, minus);
    // EXPECT_FLOAT_EQ leaves almost no slack around zero. A dot product one rounding step below 1
    // would become about 0.04 degrees through a plain acos, so Angle must not let such rounding
    // show.
    EXPECT_FLOAT_EQ(Quaternion::Angle(q, minus), 0.0f);
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity, Quaternion::Euler(0, 0, 90)), 90, 1e-3);
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity, Quaternion::Euler(0, 0, 270)), 90, 1e-3);
}

TEST(QuaternionInterpolation, SlerpHitsEndpointsAndClamps) {
    const Quaternion a = Quaternion::Euler(0, 0, 10);
    const Quaternion b = Quaternion::Euler(0, 0, 130);
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 0), a));
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 1), b));
    // 10 + 0.25 * 120 = 40; the unclamped call below carries on to 10 + 1.5 * 120 = 190.
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 0.25f), Quaternion::Euler(0, 0, 40)));
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 7), b));
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, -1), a));
    EXPECT_TRUE(SameRotation(Quaternion::SlerpUnclamped(a, b, 1.5f), Quaternion::Euler(0, 0, 190)));
    // Equal ends have no angle between them, where the textbook formula divides by sin 0.
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, a, 0.5f), a));
}

TEST(QuaternionInterpolation, TakesTheShorterWayRound) {
    const Quaternion a = Quaternion::Euler(0, 0, 350);
    const Quaternion b = Quaternion::Euler(0, 0, 30);
    const Quaternion bFlipped{-b.x, -b.y, -b.z, -b.w};
    // From 350 to 30 the short way is 40 degrees through 0, with 10 in the middle. Half angles 175
    // and 15 give a and b a negative dot product, cos 160, so plain b is the target that needs its
    // sign turned, while bFlipped already suits a.
    for (const Quaternion& target : {b, bFlipped}) {
        EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, target, 0.5f), Quaternion::Euler(0, 0, 10)));
        EXPECT_TRUE(SameRotation(Quaternion::Lerp(a, target, 0.5f), Quaternion::Euler(0, 0, 10)));
    }
    const Quaternion l = Quaternion::Lerp(a, b, 0.3f);
    // Mixing components cuts across the chord and shortens the result, so unit length here shows
    // that Lerp normalizes.
    EXPECT_NEAR(Quaternion::Dot(l, l), 1.0f, 1e-6f);
    EXPECT_TRUE(SameRotation(Quaternion::Lerp(a, b, 3), b));
}

TEST(QuaternionInterpolation, RotateTowardsStepsWithoutOvershoot) {
    const Quaternion from = Quaternion::identity;
    const Quaternion to = Quaternion::Euler(0, 90, 0);
    const Quaternion step = Quaternion::RotateTowards(from, to, 30);
    EXPECT_NEAR(Quaternion::Angle(from, step), 30, 1e-3);
    EXPECT_NEAR(Quaternion::Angle(step, to), 60, 1e-3);
    EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(from, to, 1000), to));
    EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(to, to, 5), to));
}

TEST(QuaternionLook, LookRotationPointsForwardAndKeepsUp) {
    struct Case {
        Vector3 forward;
        Vector3 up;
    };
    const std::vector<Case> cases = {
        {{0, 0, 1}, {0, 1, 0}}, {{1, 0, 0}, {0, 1, 0}},  {{0, 0, -1}, {0, 1, 0}},
        {{1, 2, 3}, {0, 1, 0}}, {{0, -1, 0}, {0, 0, 1}}, {{-2, 0.5f, 1}, {1, 1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.forward));
        const Quaternion q = Quaternion::LookRotation(c.forward, c.up);
        EXPECT_TRUE(Near(q * Vector3::forward, c.forward.normalized()));
        // The up argument is a hint: the resulting up is square to forward and merely leans to the
        // hint's side.
        const Vector3 up = q * Vector3::up;
        EXPECT_NEAR(Vector3::Dot(up, c.forward.normalized()), 0.0f, 1e-5f);
        EXPECT_GT(Vector3::Dot(up, c.up), 0.0f);
    }
    EXPECT_EQ(Quaternion::LookRotation(Vector3::zero), Quaternion::identity);
    // Up parallel to forward still looks the right way.
    EXPECT_TRUE(
        Near(Quaternion::LookRotation(Vector3::up, Vector3::up) * Vector3::forward, Vector3::up));
    EXPECT_TRUE(
        SameRotation(Quaternion::LookRotation(Vector3::right), Quaternion::Euler(0, 90, 0)));
}

TEST(QuaternionLook, FromToRotationTurnsOneDirectionOntoAnother) {
    struct Case {
        Vector3 from;
        Vector3 to;
    };
    // Exactly opposite directions have a zero cross product, so the half turn needs some
    // perpendicular axis picked for it. The last row is just short of opposite, where the cross
    // product is tiny and rounding weighs most.
    const std::vector<Case> cases = {
        {{1, 0, 0}, {0, 1, 0}},       {{1, 0, 0}, {1, 0, 0}},  {{0, 2, 0}, {0, 0, 5}},
        {{1, 0, 0}, {-1, 0, 0}},      {{0, 1, 0}, {0, -3, 0}}, {{1, 2, 3}, {-1, -2, -3}},
        {{1, 1, 0}, {-1, -1, 1e-4f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.from) + " -> " + ::testing::PrintToString(c.to));
        const Quaternion q = Quaternion::FromToRotation(c.from, c.to);
        EXPECT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-5f);
        EXPECT_TRUE(Near(q * c.from.normalized(), c.to.normalized()));
        // Equal angles show that the turn is the shortest one, with no added twist about the
        // target.
        EXPECT_NEAR(Quaternion::Angle(Quaternion::identity, q), Vector3::Angle(c.from, c.to),
                    0.05f);
    }
    EXPECT_EQ(Quaternion::FromToRotation(Vector3::zero, Vector3::up), Quaternion::identity);
}

TEST(QuaternionAlgebra, NormalizedAndIndexer) {
    EXPECT_EQ(Quaternion(0, 0, 0, 0).normalized(), Quaternion::identity);
    Quaternion q{0, 0, 3, 4};
    q.Normalize();
    EXPECT_FLOAT_EQ(q.z, 0.6f);
    EXPECT_FLOAT_EQ(q[3], 0.8f);
    EXPECT_THROW(q[4], std::out_of_range);
    EXPECT_EQ(Quaternion(), Quaternion::identity);
}

} // namespace
