/*
 * Encodes small images in memory, hands them to Texture2D, and checks size, pixels and raw bytes.
 * The tests pin row 0 as the top row and four bytes per pixel from R onward. They also pin what a
 * failed load leaves behind, and that pixel writes show at once while the version waits for Apply.
 */
#include "engine/assets/Texture2D.h"
#include "tests/engine/assets/AssetTest.h"

#include <gtest/gtest.h>
#include <span>

namespace engine {
namespace {

using TextureTest = test::AssetTest;

// The span does not own its bytes. A string literal passed here becomes a temporary that dies at
// the end of the full expression, so use the result within that same call or keep the string in a
// variable.
std::span<const std::uint8_t> Bytes(const std::string& s) {
    return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

TEST_F(TextureTest, DecodesPngWithRowZeroAtTheTop) {
    const std::string png = MakePng(3, 2, [](int x, int y) {
        return y == 0 ? Color32(255, 0, static_cast<std::uint8_t>(x * 100), 255)
                      : Color32(0, 255, 0, 128);
    });
    auto texture = Texture2D::Decode(Bytes(png));
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->width(), 3);
    EXPECT_EQ(texture->height(), 2);
    EXPECT_EQ(texture->GetPixel32(2, 0), Color32(255, 0, 200, 255));
    EXPECT_EQ(texture->GetPixel32(1, 1), Color32(0, 255, 0, 128));
    EXPECT_EQ(texture->rawData()[0], 255); // R of the top-left pixel comes first
    // Skips one row of 3 pixels at 4 bytes each and then R, so byte 13 is the green of (0, 1).
    EXPECT_EQ(texture->rawData()[3 * 4 + 1], 255);
}

TEST_F(TextureTest, DecodesSvg) {
    const std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="4">)"
                            R"(<rect x="0" y="0" width="8" height="2" fill="#0000ff"/></svg>)";
    auto texture = Texture2D::Decode(Bytes(svg));
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->width(), 8);
    EXPECT_EQ(texture->height(), 4);
    EXPECT_EQ(texture->GetPixel32(4, 0), Color32(0, 0, 255, 255));
    // The rectangle covers rows 0 and 1 only, so row 3 stays transparent.
    EXPECT_EQ(texture->GetPixel32(4, 3).a, 0);
}

TEST_F(TextureTest, BadBytesAreLoggedAndGiveNone) {
    EXPECT_EQ(Texture2D::Decode(Bytes("not an image"), "Sprites/x.png"), nullptr);
    EXPECT_TRUE(log().contains(LogType::Error, "Sprites/x.png"));
    Texture2D texture(2, 2);
    const auto version = texture.version();
    // A load that returns false must leave size and version as they were.
    EXPECT_FALSE(texture.LoadImage(Bytes("")));
    EXPECT_EQ(texture.width(), 2);
    EXPECT_EQ(texture.version(), version);
}

TEST_F(TextureTest, PixelWritesLandAtOnceAndApplyMovesTheVersion) {
    Texture2D texture(4, 3);
    EXPECT_EQ(texture.GetPixel32(0, 0), Color32(0, 0, 0, 0));
    const auto version = texture.version();
    texture.SetPixel(1, 2, Color::red);
    texture.SetPixel(9, 9, Color::red); // outside: ignored
    EXPECT_EQ(texture.GetPixel(1, 2), Color::red);
    EXPECT_EQ(texture.GetPixel(-5, 99), texture.GetPixel(0, 2)); // reads clamp to the edge
    EXPECT_EQ(texture.version(), version);
    texture.Apply();
    EXPECT_GT(texture.version(), version);
    // The byte for (1, 2) sits in the third row from the top.
    EXPECT_EQ(texture.rawData()[(2 * 4 + 1) * 4], 255);

    // 4 x 3 needs exactly 12 pixels; the span of 5 below throws.
    std::vector<Color32> all(12, Color32(1, 2, 3, 4));
    texture.SetPixels32(all);
    EXPECT_EQ(texture.GetPixels32(), all);
    EXPECT_THROW(texture.SetPixels32(std::span(all).first(5)), std::invalid_argument);
    EXPECT_THROW(Texture2D(0, 4), std::invalid_argument);
}

} // namespace
} // namespace engine
