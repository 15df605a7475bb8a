/*
 * Checks text from string to mesh: line breaking, alignment, truncation, best fit, partial
 * display, rich text tags and the sizes reported to layout. Helpers create a text under the
 * fixture's canvas and read back its line starts or its number of glyph quads, forcing a canvas
 * update first because both are results of a rebuild. Expected widths and heights are measured
 * from the font at run time, not written down, so the tests do not depend on its exact metrics.
 * Positions in a text count characters, not bytes.
 */
#include "engine/ui/Text.h"

#include "engine/device/Screen.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/UIRenderQueue.h"
#include "tests/engine/ui/UITestSupport.h"
#include "tests/support/EngineTest.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace engine::test {
namespace {

class TextTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Screen::SetResolution(1080, 1920);
        canvas = MakeCanvas("Canvas");
    }
    void TearDown() override {
        Screen::ResetForTests();
        EngineTest::TearDown();
    }

    // The default rectangle is far larger than the short strings used, so nothing wraps or is cut
    // unless a test asks for it.
    Text* MakeText(const std::string& content, Vector2 size = {1000, 1000}, int fontSize = 40) {
        RectTransform* rt = MakeRect("Text", canvas->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, size);
        auto* text = rt->gameObject()->AddComponent<Text>();
        text->SetFontSize(fontSize);
        text->SetText(content);
        return text;
    }

    // Width of a text on one line at the same size.
    float WidthOf(const std::string& content, int fontSize = 40) {
        Text* probe = MakeText(content, {1000, 1000}, fontSize);
        const float w = probe->preferredWidth();
        // Deactivated once measured, so the probe takes no part in later canvas updates.
        probe->gameObject()->SetActive(false);
        return w;
    }

    static std::vector<int> LineStarts(Text* text) {
        Canvas::ForceUpdateCanvases();
        std::vector<int> starts;
        for (const UILineInfo& line : text->lines())
            starts.push_back(line.startCharIdx);
        return starts;
    }

    // Four vertices make one glyph. Spaces and line breaks have no quad, so this can be less than
    // the character count. It holds only for texts without a mesh effect.
    static int Quads(Text* text) {
        Canvas::ForceUpdateCanvases();
        return static_cast<int>(text->meshVertices().size() / 4);
    }

    Canvas* canvas = nullptr;
};

// A line start is the index of its first character. The space at a wrap stays on the line before,
// so the second "hello" starts at 6, and an empty line has a start of its own, as in {0, 2, 3}. A
// word too long for the line is cut between characters. Chinese and Japanese may wrap after any
// character in these cases, while the Korean one wraps at its space.
TEST_F(TextTest, BreaksLinesAtBreaksAndWrapsWordsOrCharacters) {
    struct Case {
        const char* text;
        const char* fitsOnALine; // the rectangle is as wide as this plus a little; "" = wide
        std::vector<int> starts;
    };
    const std::vector<Case> cases = {
        {"a\nb", "", {0, 2}},
        {"a\r\nb", "", {0, 2}}, // one break, one character
        {"a\rb", "", {0, 2}},
        {"a\n\nb", "", {0, 2, 3}},
        {"hello hello", "hello", {0, 6}},
        {"hello big world", "hello big", {0, 10}},
        {"abcdefghij", "abcde", {0, 5}},
        {"简体中文", "简体", {0, 2}},
        {"日本語のテキスト", "日本語", {0, 3, 6}},
        {"한국어 텍스트", "한국어", {0, 4}},
        {"go 中文", "go 中", {0, 4}},
    };
    for (const Case& c : cases) {
        // The 2 extra units absorb rounding, so that the measured part surely fits, and are too
        // little for one more character.
        const float width = *c.fitsOnALine ? WidthOf(c.fitsOnALine) + 2.0f : 1000.0f;
        Text* text = MakeText(c.text, {width, 1000});
        EXPECT_EQ(LineStarts(text), c.starts) << c.text;
        text->gameObject()->SetActive(false);
    }
}

TEST_F(TextTest, CarriageReturnLineFeedIsOneCharacter) {
    Text* text = MakeText("ab\r\ncd");
    // Six characters in the source string count as five, because the pair forms a single break.
    EXPECT_EQ(text->characterCount(), 5);
    text->SetVisibleCharacterCount(4); // a, b, the break, c
    EXPECT_EQ(Quads(text), 3);
}

TEST_F(TextTest, OverflowKeepsLongLinesWhole) {
    // Only "hello" fits this width, so with wrapping on there would be a second line at 6.
    Text* text = MakeText("hello world", {WidthOf("hello") + 2.0f, 1000});
    text->SetHorizontalOverflow(HorizontalWrapMode::Overflow);
    EXPECT_EQ(LineStarts(text), std::vector<int>{0});
}

TEST_F(TextTest, AlignmentPlacesTheBlockInTheRectangle) {
    // The text's rectangle in its own space, centred on the pivot: 400 x 200 around zero.
    const Rect r(-200, -100, 400, 200);
    for (int anchor = 0; anchor < 9; ++anchor) {
        Text* text = MakeText("Hi", {400, 200});
        text->SetAlignment(static_cast<TextAnchor>(anchor));
        Canvas::ForceUpdateCanvases();
        ASSERT_EQ(text->lines().size(), 1u);
        const UILineInfo line = text->lines()[0];
        const float expectedTop = anchor / 3 == 0   ? r.yMax()
                                  : anchor / 3 == 1 ? r.yMax() - (r.height - line.height) / 2
                                                    : r.yMin() + line.height;
        EXPECT_NEAR(line.topY, expectedTop, 0.01f) << "anchor " << anchor;

        // Starts inverted, so the first vertex replaces both ends.
        float minX = 1e9f, maxX = -1e9f;
        for (const UIVertex& v : text->meshVertices()) {
            minX = std::min(minX, v.position.x);
            maxX = std::max(maxX, v.position.x);
        }
        const float width = text->preferredWidth();
        const float expectedLeft = anchor % 3 == 0   ? r.xMin()
                                   : anchor % 3 == 1 ? r.center().x - width / 2
                                                     : r.xMax() - width;
        // Glyph boxes may stand a little off the pen's start and end.
        EXPECT_NEAR(minX, expectedLeft, 4.0f) << "anchor " << anchor;
        EXPECT_NEAR(maxX, expectedLeft + width, 4.0f) << "anchor " << anchor;
        text->gameObject()->SetActive(false);
    }
}

TEST_F(TextTest, VerticalTruncateDropsLinesThatDoNotFit) {
    Text* text = MakeText("one\ntwo\nthree", {400, 100}, 40);
    Canvas::ForceUpdateCanvases();
    // Measured first, since the rectangle below must hold two lines and not three, whatever the
    // font's line height is.
    const float lineHeight = text->lines()[0].height;
    text->rectTransform()->SetSizeDelta({400, lineHeight * 2 + 1});
    EXPECT_EQ(LineStarts(text).size(), 2u);
    text->SetVerticalOverflow(VerticalWrapMode::Overflow);
    EXPECT_EQ(LineStarts(text).size(), 3u);
    // The preferred height covers all three lines although the rectangle has room for only two.
    EXPECT_NEAR(text->preferredHeight(), lineHeight * 3, 0.01f);
}

TEST_F(TextTest, BestFitTakesTheLargestSizeThatFits) {
    Text* small = MakeText("Hi", {400, 200});
    small->SetResizeTextForBestFit(true);
    small->SetResizeTextMinSize(10);
    small->SetResizeTextMaxSize(60);
    Canvas::ForceUpdateCanvases();
    // A short text fits at any allowed size, so the search must end on the maximum itself.
    EXPECT_EQ(small->fontSizeUsedForBestFit(), 60);

    Text* crowded = MakeText("many words that cannot all fit at the largest size", {300, 120});
    crowded->SetResizeTextForBestFit(true);
    crowded->SetResizeTextMinSize(10);
    crowded->SetResizeTextMaxSize(60);
    Canvas::ForceUpdateCanvases();
    const int used = crowded->fontSizeUsedForBestFit();
    // Strictly between the limits, which shows that a size was really searched for and not just
    // clamped to an end.
    EXPECT_GT(used, 10);
    EXPECT_LT(used, 60);
    // Nothing was cut: every word is on a line inside the rectangle.
    float bottom = 0;
    // Leaves the lower edge of the last line. The rectangle is 120 high around zero, so its bottom
    // is -60, and one unit is allowed for rounding.
    for (const UILineInfo& line : crowded->lines())
        bottom = line.topY - line.height;
    EXPECT_GE(bottom, -60.0f - 1.0f);
    // The last line starts after the first character, so the text did wrap.
    EXPECT_EQ(crowded->lines().back().startCharIdx > 0, true);
    EXPECT_EQ(Quads(crowded), 41); // the letters, no spaces
}

TEST_F(TextTest, VisibleCharacterCountDrawsThatManyWithoutMovingThem) {
    Text* text = MakeText("abc def");
    EXPECT_EQ(Quads(text), 6);
    const Vector3 firstCorner = text->meshVertices()[0].position;
    struct Case {
        int visible;
        int quads;
    };
    // The count includes the space, which has no quad: 4 characters of "abc def" show 3 glyphs and
    // 5 show 4. A count of -1 shows everything.
    for (const Case c : {Case{0, 0}, Case{3, 3}, Case{4, 3}, Case{5, 4}, Case{-1, 6}}) {
        text->SetVisibleCharacterCount(c.visible);
        EXPECT_EQ(Quads(text), c.quads) << c.visible;
        // The layout still uses the whole string, so the first glyph must not shift as more
        // appear. With nothing visible there is no vertex to compare.
        if (c.quads > 0) ExpectVec(text->meshVertices()[0].position, firstCorner);
    }
}

TEST_F(TextTest, RichTextTagsAreRemovedAndColourApplied) {
    Text* text = MakeText("<b>a</b><color=#ff0000>b</color><size=20>c</size><x>");
    EXPECT_EQ(text->characterCount(), 6); // a, b, c and the unknown tag as written
    Canvas::ForceUpdateCanvases();
    // a is doubled for bold; then b, c, '<', 'x', '>'.
    ASSERT_EQ(text->meshVertices().size(), 7u * 4u);
    // Bold uses two quads for the first letter, vertices 0 to 7, so "b" starts at 8 and "c" at 12.
    // The latter must be back to the text's own colour after the closing tag.
    EXPECT_EQ(text->meshVertices()[8].color, Color32(255, 0, 0, 255));
    const Color32 plain = text->color();
    EXPECT_EQ(text->meshVertices()[12].color, plain);

    text->SetSupportRichText(false);
    // With rich text off every tag counts as plain characters, all 52 of the string.
    EXPECT_EQ(text->characterCount(), 52);
}

TEST_F(TextTest, PreferredSizesReachLayout) {
    Text* text = MakeText("wide enough\nand two lines", {1000, 1000});
    RectTransform* rt = text->rectTransform();
    EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredWidth(rt), text->preferredWidth());
    // The wider of the two lines decides the width, so it equals that line measured alone.
    EXPECT_NEAR(LayoutUtility::GetPreferredWidth(rt), WidthOf("and two lines"), 0.01f);
    // The height check reads the lines, which exist only after an update.
    Canvas::ForceUpdateCanvases();
    EXPECT_NEAR(LayoutUtility::GetPreferredHeight(rt), text->lines()[0].height * 2, 0.01f);
}

TEST_F(TextTest, RebuiltAtlasRemeshesTheText) {
    auto font = Font::CreateDynamicFontFromOSFont("Droid Sans Fallback");
    ASSERT_TRUE(font);
    Text* text = MakeText("A");
    text->SetFont(font);
    Canvas::ForceUpdateCanvases();
    // Taken by value, because the update below replaces the mesh.
    const Vector2 before = text->meshVertices()[0].uv0;
    std::string many;
    // Builds 400 distinct characters as three-byte UTF-8. The first one, 0x4E00, becomes E4 B8 80:
    // the top 4 bits, then two groups of 6.
    for (char32_t c = 0x4E00; c < 0x4E00 + 400; ++c)
        many += std::string{static_cast<char>(0xE0 | (c >> 12)),
                            static_cast<char>(0x80 | ((c >> 6) & 0x3F)),
                            static_cast<char>(0x80 | (c & 0x3F))};
    // So many glyphs at size 40 make the font rebuild its atlas. The text itself is not touched,
    // so new coordinates in its mesh can only come from the font's change reaching it.
    font->RequestCharactersInTexture(many, 40);
    Canvas::ForceUpdateCanvases();
    EXPECT_NE(text->meshVertices()[0].uv0.y, before.y);
}

TEST_F(TextTest, RegisteredWithItsFields) {
    const TypeInfo* type = TypeRegistry::Find("Text");
    // Asserted because the type is dereferenced right after.
    ASSERT_NE(type, nullptr);
    Text* text = MakeText("x");
    type->SetField(*text, "fontSize", Value(30));
    // Enum fields are set by number: 4 is row 1, column 1 of the anchors, the middle centre.
    type->SetField(*text, "alignment", Value(4));
    type->SetField(*text, "text", Value(std::string("y")));
    EXPECT_EQ(text->fontSize(), 30);
    EXPECT_EQ(text->alignment(), TextAnchor::MiddleCenter);
    EXPECT_EQ(text->text(), "y");
}

} // namespace
} // namespace engine::test
