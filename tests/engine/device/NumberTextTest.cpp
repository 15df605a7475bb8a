#include "engine/device/CultureInfo.h"

#include <gtest/gtest.h>

#include <limits>

using engine::NumberText::FormatDouble;
using engine::NumberText::FormatFloat;
using engine::NumberText::ParseDouble;
using engine::NumberText::ParseInt;

TEST(NumberText, FormatsFloatsWithSevenSignificantDigits) {
    struct Case {
        float value;
        const char* text;
    };
    const Case cases[] = {
        {0.0f, "0"},         {-0.0f, "0"},          {1.0f, "1"},
        {0.1f, "0.1"},       {3.14159265f, "3.141593"}, {-2.5f, "-2.5"},
        {1e7f, "1E+07"},     {1234567.0f, "1234567"}, {0.0001f, "0.0001"},
        {0.00001f, "1E-05"}, {123.456f, "123.456"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatFloat(c.value), c.text) << c.text;
}

TEST(NumberText, FormatsDoublesWithFifteenSignificantDigits) {
    EXPECT_EQ(FormatDouble(0.1), "0.1");
    EXPECT_EQ(FormatDouble(1.0 / 3.0), "0.333333333333333");
    EXPECT_EQ(FormatDouble(1e20), "1E+20");
    EXPECT_EQ(FormatDouble(123456789012345.0), "123456789012345");
    EXPECT_EQ(FormatDouble(std::numeric_limits<double>::quiet_NaN()), "NaN");
}

TEST(NumberText, ParsesSignsPointsExponentsAndGroups) {
    struct Case {
        const char* text;
        std::optional<double> value;
    };
    const Case cases[] = {
        {"1", 1.0},          {" -2.5 ", -2.5},   {"+3", 3.0},        {"1,234.5", 1234.5},
        {"1e3", 1000.0},     {"1E-2", 0.01},     {".5", 0.5},        {"5.", 5.0},
        {"", std::nullopt},  {"-", std::nullopt}, {"1e", std::nullopt}, {"abc", std::nullopt},
        {"1.2.3", std::nullopt}, {"1e400", std::nullopt}, {"1e-400", 0.0}, {"1e99999", std::nullopt},
        {"-1e-99999", 0.0}, {"5e-324", 5e-324},
    };
    for (const auto& c : cases) EXPECT_EQ(ParseDouble(c.text), c.value) << c.text;
}

TEST(NumberText, ParsesIntegersWithinRange) {
    EXPECT_EQ(ParseInt(" 42 "), 42);
    EXPECT_EQ(ParseInt("-2147483648"), std::numeric_limits<int>::min());
    EXPECT_EQ(ParseInt("2147483648"), std::nullopt);
    EXPECT_EQ(ParseInt("4.0"), std::nullopt);
    EXPECT_EQ(ParseInt("1,000"), std::nullopt);
}
