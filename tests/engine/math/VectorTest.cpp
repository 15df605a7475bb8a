/*
 * Checks Vector2, Vector3 and Vector4 side by side, since they follow the same rules for equality,
 * length, interpolation and conversion. Their == tolerates small rounding errors, and the other
 * tests lean on that when they compare computed vectors with plain literals. Degenerate input
 * gives zero vectors or zero angles, while a bad index throws.
 */
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "tests/engine/math/MathPrinters.h"

#include <gtest/gtest.h>
#include <vector>

using engine::Vector2;
using engine::Vector3;
using engine::Vector4;

namespace {

// Evaluated at compile time, so Cross, Dot, == and the named constants used here have to stay
// constexpr.
static_assert(Vector3::Cross(Vector3::right, Vector3::up) == Vector3::forward);
static_assert(Vector3::Dot(Vector3::one, Vector3(1, 2, 3)) == 6.0f);

TEST(VectorEquality, ToleratesRoundingButNotRealDifferences) {
    // Together with the next line this brackets the Vector3 tolerance: a difference of 5e-6 counts
    // as equal, 2e-5 does not.
    EXPECT_EQ(Vector3(1, 2, 3), Vector3(1 + 5e-6f, 2, 3));
    EXPECT_NE(Vector3(1, 2, 3), Vector3(1 + 2e-5f, 2, 3));
    EXPECT_EQ(Vector2(0.1f, 0.2f) + Vector2(0.2f, 0.1f), Vector2(0.3f, 0.3f));
    EXPECT_NE(Vector2(0, 0), Vector2(0, 1e-4f));
    EXPECT_EQ(Vector4(1, 1, 1, 1), Vector4(1, 1, 1, 1 + 5e-6f));
    EXPECT_NE(Vector4(1, 1, 1, 1), Vector4(1, 1, 1, 1.001f));
}

TEST(VectorLength, NormalizesAndRefusesVectorsTooShortForADirection) {
    EXPECT_EQ(Vector3(3, 0, 4).normalized(), Vector3(0.6f, 0, 0.8f));
    EXPECT_FLOAT_EQ(Vector3(3, 0, 4).magnitude(), 5);
    EXPECT_FLOAT_EQ(Vector3(3, 0, 4).sqrMagnitude(), 25);
    // A vector this short has no dependable direction, so the result is zero, and callers must be
    // ready for a normalized vector that is not of unit length.
    EXPECT_EQ(Vector3(1e-6f, 0, 0).normalized(), Vector3::zero);
    EXPECT_EQ(Vector2(1e-6f, 0).normalized(), Vector2::zero);
    EXPECT_EQ(Vector4(0, 0, 0, 2).normalized(), Vector4(0, 0, 0, 1));
    Vector2 v{0, -7};
    v.Normalize();
    EXPECT_EQ(v, Vector2::down);
    EXPECT_EQ(Vector3::ClampMagnitude({0, 10, 0}, 2), Vector3(0, 2, 0));
    EXPECT_EQ(Vector3::ClampMagnitude({0, 1, 0}, 2), Vector3(0, 1, 0));
    // Length 10 is halved to 5; a vector already short enough, as in the line above, is left alone
    // and not stretched.
    EXPECT_EQ(Vector2::ClampMagnitude({6, 8}, 5), Vector2(3, 4));
}

TEST(VectorInterpolation, LerpClampsAndMoveTowardsStopsAtTarget) {
    const Vector3 a{0, 0, 0}, b{10, -20, 30};
    EXPECT_EQ(Vector3::Lerp(a, b, 0.5f), Vector3(5, -10, 15));
    EXPECT_EQ(Vector3::Lerp(a, b, 2), b);
    EXPECT_EQ(Vector3::Lerp(a, b, -1), a);
    EXPECT_EQ(Vector3::LerpUnclamped(a, b, 2), Vector3(20, -40, 60));
    EXPECT_EQ(Vector2::Lerp({0, 0}, {4, 8}, 1.5f), Vector2(4, 8));
    EXPECT_EQ(Vector4::Lerp({}, {4, 8, 12, 16}, 0.25f), Vector4(1, 2, 3, 4));

    EXPECT_EQ(Vector3::MoveTowards({0, 0, 0}, {0, 0, 10}, 4), Vector3(0, 0, 4));
    EXPECT_EQ(Vector3::MoveTowards({0, 0, 9}, {0, 0, 10}, 4), Vector3(0, 0, 10));
    EXPECT_EQ(Vector2::MoveTowards({0, 0}, {3, 4}, 10), Vector2(3, 4));
    // A negative step moves away from the target: the unit direction (0.6, 0.8) times -5 is (-3,
    // -4).
    EXPECT_EQ(Vector2::MoveTowards({0, 0}, {3, 4}, -5), Vector2(-3, -4));
    EXPECT_EQ(Vector4::MoveTowards({}, {0, 0, 0, 8}, 2), Vector4(0, 0, 0, 2));
}

TEST(VectorGeometry, AnglesDistancesAndComponentWiseOperations) {
    struct AngleCase {
        Vector3 from, to;
        float degrees;
    };
    const std::vector<AngleCase> cases = {{{1, 0, 0}, {0, 1, 0}, 90},
                                          {{1, 0, 0}, {1, 1, 0}, 45},
                                          {{1, 0, 0}, {-2, 0, 0}, 180},
                                          {{0, 0, 5}, {0, 0, 1}, 0},
                                          {{0, 0, 0}, {0, 1, 0}, 0}};
    for (const AngleCase& c : cases) {
        EXPECT_NEAR(Vector3::Angle(c.from, c.to), c.degrees, 1e-3f);
        // Converting to Vector2 drops z, so the (0, 0, 5) row becomes two zero vectors. It still
        // expects 0, because a zero vector yields angle 0 and not NaN.
        EXPECT_NEAR(Vector2::Angle(c.from, c.to), c.degrees, 1e-3f);
    }
    EXPECT_FLOAT_EQ(Vector3::Distance({1, 2, 3}, {4, 6, 3}), 5);
    EXPECT_FLOAT_EQ(Vector4::Distance({}, {0, 0, 3, 4}), 5);
    EXPECT_EQ(Vector3::Scale({1, 2, 3}, {4, 5, 6}), Vector3(4, 10, 18));
    EXPECT_EQ(Vector3::Min({1, 5, -3}, {2, 4, -6}), Vector3(1, 4, -6));
    EXPECT_EQ(Vector3::Max({1, 5, -3}, {2, 4, -6}), Vector3(2, 5, -3));
    EXPECT_EQ(Vector2(2, 3) * Vector2(4, 5), Vector2(8, 15));
    EXPECT_EQ(Vector2(8, 15) / Vector2(4, 5), Vector2(2, 3));
    EXPECT_EQ(-Vector3(1, -2, 3) * 2.0f, Vector3(-2, 4, -6));
    EXPECT_EQ(2.0f * Vector4(1, 2, 3, 4) / 2.0f, Vector4(1, 2, 3, 4));
    Vector3 v{1, 1, 1};
    v += {1, 2, 3};
    v -= Vector3::one;
    v *= 2;
    v /= 4;
    v.Scale({2, 2, 2});
    // Step by step v was (2, 3, 4), (1, 2, 3), (2, 4, 6) and (0.5, 1, 1.5) before the final
    // scaling by 2.
    EXPECT_EQ(v, Vector3(1, 2, 3));
}

TEST(VectorConversion, DropsOrZeroesComponents) {
    const Vector3 fromTwo = Vector2(1, 2);
    EXPECT_EQ(fromTwo, Vector3(1, 2, 0));
    const Vector2 fromThree = Vector3(1, 2, 3);
    EXPECT_EQ(fromThree, Vector2(1, 2));
    // w becomes 0, so a 4x4 matrix would not translate the converted vector; a point needs w = 1
    // set explicitly.
    const Vector4 fromThreeToFour = Vector3(1, 2, 3);
    EXPECT_EQ(fromThreeToFour, Vector4(1, 2, 3, 0));
    const Vector3 fromFour = Vector4(1, 2, 3, 4);
    EXPECT_EQ(fromFour, Vector3(1, 2, 3));
    EXPECT_EQ(Vector3(Vector4(1, 2, 3, 4)), Vector3(1, 2, 3));
    EXPECT_EQ(Vector2(Vector4(1, 2, 3, 4)), Vector2(1, 2));
    EXPECT_EQ(Vector4(Vector2(1, 2)), Vector4(1, 2, 0, 0));
}

TEST(VectorAccess, IndexesComponentsAndRejectsOthers) {
    Vector3 v{1, 2, 3};
    v[1] = 7;
    EXPECT_EQ(v.y, 7);
    EXPECT_EQ(v[2], 3);
    EXPECT_THROW(v[3], std::out_of_range);
    EXPECT_THROW(v[-1], std::out_of_range);
    const Vector2 w{4, 5};
    EXPECT_EQ(w[1], 5);
    EXPECT_THROW(w[2], std::out_of_range);
    // A default Vector4 is all zeros, which the empty {} arguments in the tests above rely on too.
    Vector4 u;
    u[3] = 9;
    EXPECT_EQ(u, Vector4(0, 0, 0, 9));
    EXPECT_THROW(u[4], std::out_of_range);
}

} // namespace
