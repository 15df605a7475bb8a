/*
 * Checks fonts that draw their glyphs into a texture atlas on request. A test first gets a Font,
 * from an OS font name or through Resources, then requests characters at a size, and only then
 * reads their metrics and atlas cells at that same size. MaxAlpha looks at the atlas pixels
 * themselves, so a glyph with valid metrics but no ink is noticed.
 */
#include "engine/assets/Font.h"

#include "engine/assets/Resources.h"
#include "tests/engine/assets/AssetTest.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

using FontTest = test::AssetTest;

// The highest alpha inside a glyph's atlas cell.
int MaxAlpha(const Texture2D& atlas, const CharacterInfo& info) {
    // Adding 0.5 before the cast rounds to the nearest pixel, so a product such as 31.9999 becomes
    // 32 and not 31.
    const int x0 = static_cast<int>(info.uvTopLeft.x * atlas.width() + 0.5f);
    const int x1 = static_cast<int>(info.uvTopRight.x * atlas.width() + 0.5f);
    // Texture v grows upwards while GetPixel32 counts rows from the top, hence 1 - v. In an atlas
    // 256 high, a top edge at v = 0.75 is row 64.
    const int y0 = static_cast<int>((1.0f - info.uvTopLeft.y) * atlas.height() + 0.5f);
    const int y1 = static_cast<int>((1.0f - info.uvBottomLeft.y) * atlas.height() + 0.5f);
    int best = 0;
    // The right and bottom edges are exclusive, so neighbouring cells are not read; a cell with no
    // area gives 0.
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            best = std::max<int>(best, atlas.GetPixel32(x, y).a);
    return best;
}

TEST_F(FontTest, RendersCjkGlyphsIntoTheAtlas) {
    auto font = Font::CreateDynamicFontFromOSFont("Arial.ttf");
    ASSERT_NE(font, nullptr);
    // The built-in name is the default face, which covers Latin and Hangul as well as CJK.
    EXPECT_NE(font->fontPath().find("NotoSansCJK"), std::string::npos) << font->fontPath();

    auto atlas = font->atlas(32);
    // The version is taken before the request, so the later comparison shows that drawing glyphs
    // marks the atlas as changed.
    const auto version = atlas->version();
    font->RequestCharactersInTexture("你好, 世界 ABC 한국 カナ", 32);
    EXPECT_GT(atlas->version(), version);
    for (char32_t ch : {U'你', U'界', U'A', U'한', U'カ'}) {
        CharacterInfo info;
        ASSERT_TRUE(font->GetCharacterInfo(ch, info, 32)) << static_cast<int>(ch);
        EXPECT_GT(info.advance, 0);
        EXPECT_GT(info.glyphWidth(), 0);
        EXPECT_GT(info.glyphHeight(), 0);
        EXPECT_GT(MaxAlpha(*atlas, info), 128) << static_cast<int>(ch);
    }
    CharacterInfo space;
    // A space has an advance but nothing to draw, so its size and alpha are not checked like those
    // of the other characters.
    ASSERT_TRUE(font->GetCharacterInfo(U' ', space, 32));
    EXPECT_GT(space.advance, 0);
    EXPECT_FALSE(font->GetCharacterInfo(U'你', space, 20)); // not requested at that size
    // HasCharacter takes no size: it tells whether the font covers the character, even where no
    // glyph was drawn.
    EXPECT_TRUE(font->HasCharacter(U'你'));
    EXPECT_GT(font->lineHeight(32), 0);
    EXPECT_GT(font->ascent(32), 0);
    // Descent is negative because it is measured downwards from the baseline.
    EXPECT_LT(font->descent(32), 0);
}

TEST_F(FontTest, AFullAtlasGrowsAndKeepsEarlierGlyphs) {
    auto font = Font::CreateDynamicFontFromOSFont("Droid Sans Fallback");
    ASSERT_NE(font, nullptr);
    int rebuilt = 0;
    font->textureRebuilt().Subscribe([&](Font*) { ++rebuilt; });
    font->RequestCharactersInTexture("你", 64);
    // This pointer is kept across the growth below, so the later size checks also show that the
    // atlas grows in place and holders need not fetch it again.
    auto atlas = font->atlas(64);
    const int startHeight = atlas->height();
    std::string many;
    for (char32_t ch = 0x4E00; ch < 0x4E00 + 120; ++ch) {
        // Encodes ch as three UTF-8 bytes, the form for 0x0800 to 0xFFFF. For 0x4E00 the parts are
        // 4, 0x38 and 0, giving E4 B8 80.
        many += static_cast<char>(0xE0 | (ch >> 12));
        many += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
        many += static_cast<char>(0x80 | (ch & 0x3F));
    }
    font->RequestCharactersInTexture(many, 64);
    EXPECT_GT(atlas->height() * atlas->width(), startHeight * startHeight);
    EXPECT_GE(rebuilt, 1);
    CharacterInfo first;
    // '你' is U+4F60, outside the range 0x4E00 to 0x4E77 requested above. It can be found here only
    // because the first request's glyph survived the growth.
    ASSERT_TRUE(font->GetCharacterInfo(U'你', first, 64));
    EXPECT_GT(MaxAlpha(*atlas, first), 128);
}

TEST_F(FontTest, FontAssetsLoadFromFilesAndFamilies) {
    Write("Fonts/Main.json", R"({"type": "Font", "family": "Arial.ttf"})");
    // The test depends on this font being installed. If it is missing, the stream yields nothing
    // and Droid.ttf is written empty.
    std::ifstream in("/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf", std::ios::binary);
    Write("Fonts/Droid.ttf",
          std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()));
    Write("Fonts/Broken.ttf", "not a font");
    auto byFamily = Resources::Load<Font>("Fonts/Main");
    ASSERT_NE(byFamily, nullptr);
    auto fromFile = Resources::Load<Font>("Fonts/Droid");
    ASSERT_NE(fromFile, nullptr);
    fromFile->RequestCharactersInTexture("字", 24);
    CharacterInfo info;
    EXPECT_TRUE(fromFile->GetCharacterInfo(U'字', info, 24));
    // A file with a font's extension but other content gives null and does not throw.
    EXPECT_EQ(Resources::Load<Font>("Fonts/Broken"), nullptr);
}

} // namespace
} // namespace engine
