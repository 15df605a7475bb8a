/*
 * Checks number formatting and parsing against fixed examples and against std::to_chars. Reference
 * builds the expected text with to_chars, Fast calls the engine's own writers, and the typed tests
 * compare the two for float and double on chosen and random values. A disabled test does the same
 * for the finite values among all float bit patterns. Parsing is covered by tables in which
 * nullopt means that the text is rejected.
 */
#include "engine/device/CultureInfo.h"

#include <array>
#include <atomic>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <gtest/gtest.h>
#include <limits>
#include <random>
#include <string>
#include <thread>
#include <vector>

using engine::NumberText::FormatDouble;
using engine::NumberText::FormatFloat;
using engine::NumberText::ParseDouble;
using engine::NumberText::ParseInt;

TEST(NumberText, FormatsFloatsWithSevenSignificantDigits) {
    struct Case {
        float value;
        const char* text;
    };
    // Fixed notation holds while the decimal exponent lies between -4 and 6: 1234567 and 0.0001
    // stay plain, whereas 1e7 and 0.00001 switch to an exponent of at least two digits. Trailing
    // zeros are dropped, and negative zero loses its sign.
    const Case cases[] = {
        {0.0f, "0"},
        {-0.0f, "0"},
        {1.0f, "1"},
        {0.1f, "0.1"},
        {3.14159265f, "3.141593"},
        {-2.5f, "-2.5"},
        {1e7f, "1E+07"},
        {1234567.0f, "1234567"},
        {0.0001f, "0.0001"},
        {0.00001f, "1E-05"},
        {123.456f, "123.456"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatFloat(c.value), c.text) << c.text;
}

TEST(NumberText, FormatsDoublesWithFifteenSignificantDigits) {
    EXPECT_EQ(FormatDouble(0.1), "0.1");
    EXPECT_EQ(FormatDouble(1.0 / 3.0), "0.333333333333333");
    // The exponent 20 is beyond the 15 digits available, so this needs scientific notation, while
    // the 15-digit number below still fits.
    EXPECT_EQ(FormatDouble(1e20), "1E+20");
    EXPECT_EQ(FormatDouble(123456789012345.0), "123456789012345");
    EXPECT_EQ(FormatDouble(std::numeric_limits<double>::quiet_NaN()), "NaN");
}

namespace {

// What the general format with 7 or 15 significant digits means: std::to_chars rounds the
// exact binary value, the exponent letter is upper case, and both zeros read "0".
template <typename T>
std::string Reference(T value) {
    // True for negative zero as well, which to_chars would print as "-0".
    if (value == 0) return "0";
    std::array<char, 64> buffer{};
    // Suited to finite values only: to_chars writes "inf" where the engine writes "Infinity".
    char* end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                              std::chars_format::general, std::is_same_v<T, float> ? 7 : 15)
                    .ptr;
    std::string text(buffer.data(), end);
    for (char& c : text)
        if (c == 'e') c = 'E';
    return text;
}

template <typename T>
std::string Fast(T value) {
    // The writer is not told the buffer's size, so the caller must provide GeneralTextCapacity
    // characters. It returns the end of the text, from which the length is taken.
    std::array<char, engine::NumberText::GeneralTextCapacity> buffer{};
    char* end = std::is_same_v<T, float> ? engine::NumberText::WriteFloat(buffer.data(), value)
                                         : engine::NumberText::WriteDouble(buffer.data(), value);
    return std::string(buffer.data(), end);
}

template <typename T, typename Bits>
T FromBits(Bits bits) {
    // Copying the bytes is the defined way to reinterpret them; Bits must be as wide as T, because
    // sizeof value bytes are read.
    T value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// Values where a scaled approximation is most likely to round the wrong way: both sides of
// every power of ten and of two, exact ties, the ends of the range and of the normal numbers.
template <typename T>
std::vector<T> HardValues() {
    using L = std::numeric_limits<T>;
    // 12345685 and 12345675 are exact ties at seven digits and both round to the even
    // 1.234568E+07. At 15 digits 999999999999999.5 is a tie that carries through all the nines to
    // 1E+15.
    std::vector<T> values = {L::max(),
                             L::min(),
                             L::denorm_min(),
                             std::nextafter(L::min(), T(0)),
                             L::epsilon(),
                             T(0.1),
                             T(1e-5),
                             T(9.9999995e-5),
                             T(0.0001),
                             T(8.6e9),
                             T(12345685),
                             T(12345675),
                             T(9999999.5),
                             T(99999995),
                             T(1234567890123445.0),
                             T(999999999999999.5),
                             T(0.5),
                             T(2.5e-5)};
    // Starting ten powers below the normal range reaches the subnormal numbers. Powers that
    // underflow to zero or neighbours that reach infinity are filtered out.
    for (int e = L::min_exponent10 - 10; e <= L::max_exponent10; ++e) {
        const T p = static_cast<T>(std::pow(10.0L, e));
        for (T v : {p, std::nextafter(p, T(0)), std::nextafter(p, L::infinity())})
            if (std::isfinite(v) && v > 0) values.push_back(v);
    }
    // The first exponent gives the smallest subnormal, for float -125 - 24 = -149. Its lower
    // neighbour is zero, which needs no filter since both sides print "0".
    for (int e = L::min_exponent - L::digits; e < L::max_exponent; ++e) {
        const T p = std::ldexp(T(1), e);
        values.insert(values.end(), {p, std::nextafter(p, T(0)), std::nextafter(p, L::infinity())});
    }
    return values;
}

} // namespace

TEST(NumberText, KeepsRoundedDigitsWhereShortestDigitsDiffer) {
    // The float nearest 8.6e9 is 8600000512.
    EXPECT_EQ(FormatFloat(8.6e9f), "8.600001E+09");
    EXPECT_EQ(FormatFloat(12345685.0f), "1.234568E+07"); // a tie goes to the even digit
    // Floats are spaced 1 apart here, so the literal is already 10000000 before it is formatted.
    EXPECT_EQ(FormatFloat(9999999.5f), "1E+07");
    // The shortest text that reads back as this value is 1E-45, but the format asks for seven
    // digits.
    EXPECT_EQ(FormatFloat(std::numeric_limits<float>::denorm_min()), "1.401298E-45");
    EXPECT_EQ(FormatDouble(std::numeric_limits<double>::max()), "1.79769313486232E+308");
    // A tie again: the 15th digit is an even 4, so the following 5 is dropped.
    EXPECT_EQ(FormatDouble(-1234567890123445.0), "-1.23456789012344E+15");
}

template <typename T>
class GeneralText : public testing::Test {};
using FloatingTypes = testing::Types<float, double>;
TYPED_TEST_SUITE(GeneralText, FloatingTypes);

TYPED_TEST(GeneralText, MatchesThePrecisionTextOnHardValues) {
    for (TypeParam v : HardValues<TypeParam>()) {
        // ASSERT stops at the first mismatch instead of printing thousands, and hexfloat shows the
        // exact value.
        ASSERT_EQ(Fast(v), Reference(v)) << std::hexfloat << v;
        ASSERT_EQ(Fast(-v), Reference(-v)) << std::hexfloat << -v;
    }
}

TYPED_TEST(GeneralText, MatchesThePrecisionTextOnRandomValues) {
    using Bits = std::conditional_t<std::is_same_v<TypeParam, float>, std::uint32_t, std::uint64_t>;
    // The fixed seed lets a failing run be repeated.
    std::mt19937_64 random(20240611);
    std::uniform_int_distribution<Bits> anyBits;
    // Short decimals land on or next to rounding ties far more often than random bits do.
    std::uniform_int_distribution<long long> mantissa(1, 99999999);
    std::uniform_int_distribution<int> exponent(-12, 12);
    for (int i = 0; i < 1'000'000; ++i) {
        // Random bits spread over the whole exponent range but also produce NaN and infinity,
        // which Reference does not cover.
        const auto v = FromBits<TypeParam>(anyBits(random));
        if (std::isfinite(v)) {
            ASSERT_EQ(Fast(v), Reference(v)) << std::hexfloat << v;
        }
        // Scaled in double and then narrowed, so float gets the value next to a short decimal such
        // as 12345685.
        const auto d = static_cast<TypeParam>(static_cast<double>(mantissa(random)) *
                                              std::pow(10.0, exponent(random)));
        ASSERT_EQ(Fast(d), Reference(d)) << std::hexfloat << d;
    }
}

TEST(NumberText, WritesNonFiniteValuesAsWords) {
    EXPECT_EQ(Fast(std::numeric_limits<float>::infinity()), "Infinity");
    EXPECT_EQ(Fast(-std::numeric_limits<double>::infinity()), "-Infinity");
    EXPECT_EQ(Fast(std::numeric_limits<float>::quiet_NaN()), "NaN");
}

// Every float, in about a minute of three cores in an optimised build; run by hand with
// --gtest_also_run_disabled_tests --gtest_filter='*EveryFloat*'.
TEST(NumberText, DISABLED_MatchesThePrecisionTextForEveryFloat) {
    constexpr unsigned Workers = 3;
    std::atomic<std::uint64_t> mismatches{0};
    std::atomic<std::uint64_t> firstMismatch{~0ULL};
    std::vector<std::thread> threads;
    for (unsigned w = 0; w < Workers; ++w) {
        // Each worker needs its own copy of w, which the loop goes on changing; the rest is shared
        // by reference and outlives the threads because they are joined below.
        threads.emplace_back([&, w] {
            // The counter is 64 bits wide because a 32-bit one would wrap after 0xFFFFFFFF and
            // never end the loop. Stepping by Workers from w gives each pattern to exactly one
            // thread.
            for (std::uint64_t bits = w; bits <= 0xFFFFFFFFULL; bits += Workers) {
                const auto v = FromBits<float>(static_cast<std::uint32_t>(bits));
                if (!std::isfinite(v) || Fast(v) == Reference(v)) continue;
                ++mismatches;
                // The exchange succeeds only while no mismatch is stored, so the first one found
                // in time is kept, not necessarily the lowest. The marker cannot be a real
                // pattern, since those fit in 32 bits.
                std::uint64_t expected = ~0ULL;
                firstMismatch.compare_exchange_strong(expected, bits);
            }
        });
    }
    for (auto& t : threads)
        t.join();
    EXPECT_EQ(mismatches.load(), 0u) << "first at bits " << std::hex << firstMismatch.load();
}

TEST(NumberText, ParsesSignsPointsExponentsAndGroups) {
    struct Case {
        const char* text;
        std::optional<double> value;
    };
    // Overflow is rejected, but underflow gives zero, and 5e-324 must survive as the smallest
    // subnormal. For "-1e-99999" the sign goes unchecked, because -0.0 equals 0.0.
    const Case cases[] = {
        {"1", 1.0},
        {" -2.5 ", -2.5},
        {"+3", 3.0},
        {"1,234.5", 1234.5},
        {"1e3", 1000.0},
        {"1E-2", 0.01},
        {".5", 0.5},
        {"5.", 5.0},
        {"", std::nullopt},
        {"-", std::nullopt},
        {"1e", std::nullopt},
        {"abc", std::nullopt},
        {"1.2.3", std::nullopt},
        {"1e400", std::nullopt},
        {"1e-400", 0.0},
        {"1e99999", std::nullopt},
        {"-1e-99999", 0.0},
        {"5e-324", 5e-324},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParseDouble(c.text), c.value) << c.text;
}

TEST(NumberText, ParsesIntegersWithinRange) {
    EXPECT_EQ(ParseInt(" 42 "), 42);
    EXPECT_EQ(ParseInt("-2147483648"), std::numeric_limits<int>::min());
    // One above the largest int is rejected, neither wrapped nor clamped.
    EXPECT_EQ(ParseInt("2147483648"), std::nullopt);
    EXPECT_EQ(ParseInt("4.0"), std::nullopt);
    // Group commas, which ParseDouble accepts, are refused for integers.
    EXPECT_EQ(ParseInt("1,000"), std::nullopt);
}
