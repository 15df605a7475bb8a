/*
 * Checks small helpers for interpolation, angles, ranges, integer text, components and path
 * arrival, mostly at their limits. Tests that need game time or scene objects run on EngineTest,
 * where Frame advances the clock; the others call the helpers directly. UniformLerp relies on the
 * caller's timer to carry progress from one call to the next.
 */
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Time.h"
#include "engine/device/Random.h"
#include "engine/math/Quaternion.h"
#include "foundation/util/FastIntToString.h"
#include "foundation/util/MathUtility.h"
#include "foundation/util/PathAgentExtension.h"
#include "foundation/util/RangeFloat.h"
#include "foundation/util/SceneObjectExtension.h"
#include "tests/support/EngineTest.h"

#include <climits>
#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using engine::Quaternion;
using engine::Vector3;
using ZeltUtility::MathUtility;

using MathUtilityTest = engine::test::EngineTest;

TEST_F(MathUtilityTest, UniformLerpAdvancesTheCallersTimerByGameTime) {
    float timer = 0;
    // Each UniformLerp call adds the frame's game time to timer and divides by the duration: 0.25
    // / 1 gives 2.5 of 10, then 0.5 / 1 gives half the vector.
    Frame(0.25);
    EXPECT_FLOAT_EQ(MathUtility::UniformLerp(0.0f, 10.0f, timer, 1.0f), 2.5f);
    EXPECT_FLOAT_EQ(timer, 0.25f);
    Frame(0.25);
    EXPECT_EQ(MathUtility::UniformLerp(Vector3::zero, Vector3(4, 8, 0), timer, 1.0f),
              Vector3(2, 4, 0));
    Frame(0.25);
    const Quaternion to = Quaternion::Euler(0, 90, 0);
    EXPECT_EQ(MathUtility::UniformLerp(Quaternion::identity, to, timer, 0.5f), to); // clamped

    engine::Time::SetTimeScale(0);
    Frame(0.25);
    // With time stopped the timer stays at 0.75, and 0.75 / 1.5 gives half of 10.
    EXPECT_FLOAT_EQ(MathUtility::UniformLerp(0.0f, 10.0f, timer, 1.5f), 5.0f);
    EXPECT_FLOAT_EQ(timer, 0.75f);
}

TEST_F(MathUtilityTest, UniformLerpOverNoTimeGivesTheTarget) {
    engine::Time::SetTimeScale(0); // no step, so the timer stays 0 and 0 / 0 would be NaN
    Frame();
    float timer = 0;
    // Compared exactly: the target itself is expected, not a sum that may round.
    EXPECT_EQ(MathUtility::UniformLerp(0.1f, 0.3f, timer, 0.0f), 0.3f);
    EXPECT_EQ(MathUtility::UniformLerp(Vector3::zero, Vector3(1, 2, 3), timer, 0.0f),
              Vector3(1, 2, 3));
    const Quaternion to = Quaternion::Euler(30, 0, 0);
    const Quaternion q = MathUtility::UniformLerp(Quaternion::identity, to, timer, 0.0f);
    EXPECT_FALSE(std::isnan(q.w));
    EXPECT_EQ(q, to);
}

TEST(MathUtility, MoveTowardsAngleTakesTheShorterWayPerAxis) {
    // 350 to 10 goes up through 360 by 5, 90 to 80 goes down by 5, and the tie from 0 to 180 goes
    // up.
    EXPECT_EQ(MathUtility::MoveTowardsAngle(Vector3(350, 0, 90), Vector3(10, 180, 80), 5),
              Vector3(355, 5, 85));
    // The step of 30 exceeds the 20 degrees left, so the result stops on the target, given as 10
    // and not 370.
    EXPECT_EQ(MathUtility::MoveTowardsAngle(Vector3(350, 0, 0), Vector3(10, 2, 0), 30),
              Vector3(10, 2, 0));
}

TEST(RangeFloat, DefaultsDrawsAndHalfOpenTest) {
    const ZeltUtility::RangeFloat unit;
    EXPECT_EQ(unit.min, 0.0f);
    EXPECT_EQ(unit.max, 1.0f);

    const ZeltUtility::RangeFloat range(2.0f, 3.0f);
    EXPECT_TRUE(range.InsideRange(2.0f));
    EXPECT_TRUE(range.InsideRange(2.999f));
    EXPECT_FALSE(range.InsideRange(3.0f));
    EXPECT_FALSE(range.InsideRange(1.999f));

    engine::Random::InitState(7);
    for (int i = 0; i < 100; ++i) {
        const float v = range.Random();
        EXPECT_GE(v, 2.0f);
        // A draw may equal 3, although InsideRange leaves max out.
        EXPECT_LE(v, 3.0f);
    }
}

TEST(FastIntToString, PlainDecimalTextAndACacheOfTheSmallOnes) {
    struct Case {
        int value;
        const char* text;
        bool cached;
    };
    // Cached values run from -100 to 100, and the neighbour beyond each end is tested too. INT_MIN
    // has no positive int counterpart, so negating it as an int would overflow.
    const std::vector<Case> cases = {
        {-101, "-101", false},
        {-100, "-100", true},
        {-7, "-7", true},
        {0, "0", true},
        {100, "100", true},
        {101, "101", false},
        {INT_MIN, "-2147483648", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(ZeltUtility::FastIntToString::ToStringFast(c.value), c.text);
        // Null outside the cached range; inside it, repeated calls must return the same string
        // object.
        const std::string* cached = ZeltUtility::FastIntToString::Cached(c.value);
        EXPECT_EQ(cached != nullptr, c.cached);
        if (cached) {
            EXPECT_EQ(*cached, c.text);
            EXPECT_EQ(ZeltUtility::FastIntToString::Cached(c.value), cached); // made once
        }
    }
}

class Marker : public engine::MonoBehaviour {
    ENGINE_TYPE(Marker, engine::MonoBehaviour)
};

using SceneObjectExtensionTest = engine::test::EngineTest;

TEST_F(SceneObjectExtensionTest, GetOrAddComponentAddsOnlyOnce) {
    engine::GameObject* go = engine::GameObject::Create("go");
    Marker* added = ZeltUtility::SceneObjectExtension::GetOrAddComponent<Marker>(go);
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(ZeltUtility::SceneObjectExtension::GetOrAddComponent<Marker>(go), added);
    EXPECT_EQ(go->GetComponents<Marker>().size(), 1u);
}

// Takes the place of a real agent: IsArrive needs these two methods, not a common base class.
struct FakeAgent {
    float remaining;
    float stopping;
    float remainingDistance() const { return remaining; }
    float stoppingDistance() const { return stopping; }
};

TEST(PathAgentExtension, ArrivesWithinHalfAUnitBeyondTheStoppingDistance) {
    struct Case {
        FakeAgent agent;
        bool arrived;
    };
    // The limit itself counts as arrived: 1.5 is exactly 0.5 beyond the stopping distance of 1,
    // while 1.6 is past it.
    const std::vector<Case> cases = {
        {{0.0f, 0.0f}, true}, {{1.5f, 1.0f}, true}, {{1.6f, 1.0f}, false}, {{0.5f, 0.0f}, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.agent.remaining);
        EXPECT_EQ(ZeltUtility::PathAgentExtension::IsArrive(c.agent), c.arrived);
    }
}

} // namespace
