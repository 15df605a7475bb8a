/*
 * Checks colours as HTML text, as bytes and as floats. Text is parsed into a float Color and
 * written back through Color32, so rounding and clamping to bytes decide the digits. Arithmetic on
 * Color, by contrast, is left unclamped, and several cases rely on alpha or a channel going past
 * 1.
 */
#include "engine/math/Color.h"

#include "engine/math/ColorUtility.h"
#include "tests/engine/math/MathPrinters.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using engine::Color;
using engine::Color32;
using engine::ColorUtility;

namespace {

TEST(ColorHtml, ParsesHexForms) {
    struct Case {
        std::string text;
        Color32 expected;
    };
    // Six digits imply alpha 255. In the three and four digit forms each digit is doubled, so 8
    // becomes 0x88 and not 0x80. Letter case does not matter.
    const std::vector<Case> cases = {
        {"#FF0000", {255, 0, 0, 255}},           {"#00ff7f", {0, 255, 127, 255}},
        {"#12345678", {0x12, 0x34, 0x56, 0x78}}, {"#aBcDeF00", {0xAB, 0xCD, 0xEF, 0}},
        {"#F80", {255, 0x88, 0, 255}},           {"#F808", {255, 0x88, 0, 0x88}},
    };
    for (const Case& c : cases) {
        Color parsed;
        ASSERT_TRUE(ColorUtility::TryParseHtmlString(c.text, parsed)) << c.text;
        // Compared as bytes, so the tiny error of dividing by 255 and multiplying back does not
        // count.
        EXPECT_EQ(Color32(parsed), c.expected) << c.text;
    }
}

TEST(ColorHtml, RejectsMalformedTextAndKeepsTheColour) {
    // Covers a missing "#", the digit counts 0, 5, 7 and 9, non-hex letters, and spaces or a sign,
    // which some number parsers would quietly accept.
    for (const std::string text : {"", "#", "FF0000", "#FF00F", "#FF00000", "#FF0000000", "#GG0000",
                                   "#FF 000", " #FF0000", "#FF0000 ", "#-F0000"}) {
        // Starts from a known colour to show that a failed parse leaves the output argument
        // untouched.
        Color color = Color::cyan;
        EXPECT_FALSE(ColorUtility::TryParseHtmlString(text, color)) << '"' << text << '"';
        EXPECT_EQ(color, Color::cyan) << '"' << text << '"';
    }
}

TEST(ColorHtml, WritesUpperCaseHexThroughColor32Rounding) {
    EXPECT_EQ(ColorUtility::ToHtmlStringRGB(Color::red), "FF0000");
    // 0.5 * 255 = 127.5 becomes 128, which is 80 in hex.
    EXPECT_EQ(ColorUtility::ToHtmlStringRGBA(Color(0, 0.5f, 1, 0)), "0080FF00");
    // Channels are clamped before conversion: 2 gives FF and -1 gives 00. 0.2 * 255 = 51 is 33 in
    // hex.
    EXPECT_EQ(ColorUtility::ToHtmlStringRGBA(Color(2, -1, 0.2f, 1)), "FF0033FF");
    Color back;
    ASSERT_TRUE(ColorUtility::TryParseHtmlString(
        "#" + ColorUtility::ToHtmlStringRGBA(Color(0.1f, 0.2f, 0.3f, 0.4f)), back));
    // Text keeps only 8 bits per channel, so the round trip is exact for Color32 but not for the
    // original floats.
    EXPECT_EQ(Color32(back), Color32(Color(0.1f, 0.2f, 0.3f, 0.4f)));
}

TEST(ColorConversion, Color32ClampsAndRounds) {
    struct Case {
        float channel;
        std::uint8_t byte;
    };
    // 0.5 * 255 = 127.5 rounds to even.
    const std::vector<Case> cases = {{0, 0},   {1, 255},   {0.5f, 128},    {-3, 0},
                                     {7, 255}, {0.2f, 51}, {1.0f / 255, 1}};
    for (const Case& c : cases) {
        EXPECT_EQ(Color32(Color(c.channel, 0, 0, 1)).r, c.byte) << c.channel;
    }
    // The way back divides by 255: 51 / 255 = 0.2 and 102 / 255 = 0.4.
    const Color fromBytes = Color32(51, 102, 255, 0);
    EXPECT_EQ(fromBytes, Color(0.2f, 0.4f, 1, 0));
    EXPECT_EQ(Color32::Lerp({0, 100, 200, 255}, {100, 200, 0, 255}, 0.5f),
              Color32(50, 150, 100, 255));
    // t = 4 is treated as 1. Unclamped it would give 400, which does not fit in a byte.
    EXPECT_EQ(Color32::Lerp({0, 0, 0, 0}, {100, 100, 100, 100}, 4), Color32(100, 100, 100, 100));
}

TEST(ColorArithmetic, LerpClampsAndOperatorsWorkPerChannel) {
    EXPECT_EQ(Color::Lerp(Color::black, Color::white, 0.5f), Color(0.5f, 0.5f, 0.5f, 1));
    EXPECT_EQ(Color::Lerp(Color::black, Color::white, 3), Color::white);
    EXPECT_EQ(Color::Lerp(Color::black, Color::white, -3), Color::black);
    // Goes past the end on purpose: from 0 by twice 0.5 is 1 in all four channels.
    EXPECT_EQ(Color::LerpUnclamped(Color::clear, Color(0.5f, 0.5f, 0.5f, 0.5f), 2), Color::white);
    EXPECT_EQ(Color::white * Color(0.5f, 0.25f, 1, 0.5f), Color(0.5f, 0.25f, 1, 0.5f));
    // Alpha adds up like any other channel. Both sides have alpha 2, which is why the right side
    // needs the extra 1.
    EXPECT_EQ(Color::red + Color::blue, Color::magenta + Color(0, 0, 0, 1));
    EXPECT_EQ(Color::white - Color::red, Color(0, 1, 1, 0));
    // Scaling includes alpha, so opaque gray ends with alpha 2.
    EXPECT_EQ(Color::gray * 2.0f, Color(1, 1, 1, 2));
    EXPECT_EQ(Color::white / 2.0f, Color(0.5f, 0.5f, 0.5f, 0.5f));
    EXPECT_EQ(Color::grey, Color::gray);
    EXPECT_EQ(Color(0.1f, 0.2f, 0.3f).a, 1.0f);
    EXPECT_NE(Color::white, Color(1, 1, 1, 0.99f));
    const engine::Vector4 v = Color(1, 2, 3, 4);
    EXPECT_EQ(Color(v), Color(1, 2, 3, 4));
    Color c = Color::black;
    // Index 1 is the green channel and is writable. Valid indexes are 0 to 3, and 4 throws.
    c[1] = 1;
    EXPECT_EQ(c, Color::green);
    EXPECT_THROW(c[4], std::out_of_range);
}

} // namespace
