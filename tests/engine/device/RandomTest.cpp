/*
 * Checks the seeded generator, the shared static one and the identifiers made by Guid. Range,
 * value and NextUInt are judged by properties that hold for a whole run of draws, such as bounds
 * and coverage, so no generated number is written down. Repeatability is tested by seeding twice
 * and comparing the two runs. The static Random keeps its state between calls, so its test seeds
 * it before both runs.
 */
#include "engine/device/Random.h"

#include "engine/device/Guid.h"
#include "engine/device/RandomSource.h"

#include <gtest/gtest.h>
#include <limits>
#include <regex>
#include <set>
#include <vector>

using engine::Guid;
using engine::Random;
using engine::RandomSource;

namespace {

TEST(RandomSource, IntegerRangeExcludesTheMaximum) {
    RandomSource source(7);
    struct Case {
        int min, max;
    };
    // The three spans are a plain one, one across zero and one holding a single value. {-2, 2}
    // must yield exactly -2, -1, 0 and 1, so four distinct values are expected.
    for (const Case c : {Case{0, 3}, Case{-2, 2}, Case{10, 11}}) {
        std::set<int> seen;
        // With at most four possible values, 2000 draws make it practically impossible to miss one
        // by chance.
        for (int i = 0; i < 2000; ++i) {
            const int value = source.Range(c.min, c.max);
            ASSERT_GE(value, c.min);
            ASSERT_LT(value, c.max);
            seen.insert(value);
        }
        EXPECT_EQ(seen.size(), static_cast<std::size_t>(c.max - c.min)) << c.min << ".." << c.max;
    }
    // An empty or reversed integer range gives back its first argument.
    EXPECT_EQ(source.Range(5, 5), 5);
    EXPECT_EQ(source.Range(5, 2), 5);
    // The span from lowest to highest is 2^32 - 1, which does not fit in an int, so a width
    // computed as a signed difference would overflow here.
    constexpr int lowest = std::numeric_limits<int>::min();
    constexpr int highest = std::numeric_limits<int>::max();
    for (int i = 0; i < 100; ++i)
        EXPECT_LT(source.Range(lowest, highest), highest);
}

TEST(RandomSource, FloatRangeStaysWithinBothEnds) {
    RandomSource source(11);
    float low = 1, high = 0;
    for (int i = 0; i < 20000; ++i) {
        const float v = source.value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        low = std::min(low, v);
        high = std::max(high, v);
        const float r = source.Range(-0.3f, 0.7f);
        ASSERT_GE(r, -0.3f);
        ASSERT_LE(r, 0.7f);
        // Unlike the integer form, reversed float ends still span the interval between them, and
        // both ends are allowed.
        const float reversed = source.Range(2.0f, 1.0f);
        ASSERT_GE(reversed, 1.0f);
        ASSERT_LE(reversed, 2.0f);
    }
    // About 20 of 20000 even draws fall below 0.001, so an empty tail points to a skewed
    // generator.
    EXPECT_LT(low, 0.001f);
    EXPECT_GT(high, 0.999f);
    EXPECT_EQ(source.Range(4.5f, 4.5f), 4.5f);
}

TEST(RandomSource, SameSeedSameSequence) {
    auto draw = [](RandomSource& source) {
        std::vector<std::uint32_t> values;
        for (int i = 0; i < 50; ++i)
            values.push_back(source.NextUInt());
        return values;
    };
    RandomSource a(123), b(123), c(124);
    const auto first = draw(a);
    EXPECT_EQ(first, draw(b));
    EXPECT_NE(first, draw(c));
    // By now a has moved on 50 draws, so matching first shows that InitState restarts the
    // sequence.
    a.InitState(123);
    EXPECT_EQ(draw(a), first);

    RandomSource zero(0);
    // A zero seed must not leave the generator stuck on one repeated value.
    EXPECT_NE(zero.NextUInt(), zero.NextUInt());

    std::vector<int> shared;
    Random::InitState(99);
    for (int i = 0; i < 20; ++i)
        shared.push_back(Random::Range(0, 1000));
    Random::InitState(99);
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(Random::Range(0, 1000), shared[i]);
}

TEST(Guid, TextFormsAreLowerCaseVersionFour) {
    // The literal 4 is the version digit. The [89ab] digit carries the variant, whose top two bits
    // are 10, leaving those four hex values.
    const std::regex dashed("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
    std::set<std::string> seen;
    for (int i = 0; i < 100; ++i) {
        const Guid guid = Guid::NewGuid();
        const std::string d = guid.ToString();
        ASSERT_TRUE(std::regex_match(d, dashed)) << d;
        // The "N" form is the dashed text with its four dashes removed, so 36 characters become
        // 32.
        std::string n = d;
        std::erase(n, '-');
        EXPECT_EQ(guid.ToString("N"), n);
        EXPECT_EQ(guid.ToString("D"), d);
        seen.insert(n);
    }
    EXPECT_EQ(seen.size(), 100u);
    EXPECT_EQ(Guid{}.ToString(), "00000000-0000-0000-0000-000000000000");
    EXPECT_THROW(Guid{}.ToString("X"), std::invalid_argument);
}

} // namespace
