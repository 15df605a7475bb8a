#pragma once

#include "engine/assets/Font.h"
#include "engine/core/Event.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/MaskableGraphic.h"
#include "engine/ui/TextAnchor.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class Canvas;

enum class HorizontalWrapMode { Wrap = 0, Overflow = 1 };
enum class VerticalWrapMode { Truncate = 0, Overflow = 1 };

// One laid-out line: its first character (an index into the text without rich-text tags,
// "\r\n" counting as one character), its height and the y of its top in local space.
struct UILineInfo {
    int startCharIdx = 0;
    float height = 0.0f;
    float topY = 0.0f;
};

// Shows UTF-8 text with a dynamic font. Glyphs are rendered at the font size times the canvas
// scale factor, so text stays sharp on every screen; sizes and positions are canvas units.
//
// Lines break at "\n", "\r\n" (one break) and "\r". With horizontal wrapping, Latin text
// breaks between words (a word longer than the line breaks between characters) and CJK text
// between any two characters. With rich text, <b>, <i>, <color=#rrggbb[aa]|name> and <size=n>
// are read and removed from what is shown; a tag that is not one of these shows as written.
class Text : public MaskableGraphic, public ILayoutElement {
    ENGINE_TYPE(Text, MaskableGraphic)

public:
    Text();
    ~Text() override;

    const std::string& text() const { return text_; }
    void SetText(std::string value);

    // Never empty after construction: the built-in "Arial.ttf" until another is set; setting
    // nullptr shows nothing.
    const std::shared_ptr<Font>& font() const { return font_; }
    void SetFont(std::shared_ptr<Font> font);
    // The shared built-in font.
    static const std::shared_ptr<Font>& GetDefaultFont();

    int fontSize() const { return fontSize_; }
    // At least 1 (0 and below are raised to 1).
    void SetFontSize(int size);
    FontStyle fontStyle() const { return fontStyle_; }
    void SetFontStyle(FontStyle style);
    TextAnchor alignment() const { return alignment_; }
    void SetAlignment(TextAnchor anchor);
    float lineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float spacing);
    HorizontalWrapMode horizontalOverflow() const { return horizontalOverflow_; }
    void SetHorizontalOverflow(HorizontalWrapMode mode);
    VerticalWrapMode verticalOverflow() const { return verticalOverflow_; }
    void SetVerticalOverflow(VerticalWrapMode mode);
    bool supportRichText() const { return supportRichText_; }
    void SetSupportRichText(bool value);

    // Best fit picks the largest size in [resizeTextMinSize, resizeTextMaxSize] at which the
    // whole text fits the rectangle (the smallest when none does).
    bool resizeTextForBestFit() const { return resizeTextForBestFit_; }
    void SetResizeTextForBestFit(bool value);
    int resizeTextMinSize() const { return resizeTextMinSize_; }
    void SetResizeTextMinSize(int size);
    int resizeTextMaxSize() const { return resizeTextMaxSize_; }
    void SetResizeTextMaxSize(int size);
    // The size of the last layout (fontSize() without best fit).
    int fontSizeUsedForBestFit() const { return usedFontSize_; }

    // How many characters are drawn, counted as in UILineInfo, for text that types itself
    // out; -1 draws all. Layout always places the whole text, so nothing moves as it grows.
    int visibleCharacterCount() const { return visibleCharacterCount_; }
    void SetVisibleCharacterCount(int count);
    // Characters in the text as the visible count counts them.
    int characterCount() const;

    // The lines of the last mesh rebuild.
    const std::vector<UILineInfo>& lines() const { return lines_; }

    const Texture2D* mainTexture() const override { return atlas_.get(); }

    // Layout: the width of the widest line unwrapped, and the height of the text wrapped to
    // the current width, both at fontSize().
    float minWidth() const override { return 0.0f; }
    float preferredWidth() const override;
    float flexibleWidth() const override { return -1.0f; }
    float minHeight() const override { return 0.0f; }
    float preferredHeight() const override;
    float flexibleHeight() const override { return -1.0f; }
    int layoutPriority() const override { return 0; }

    // Marks the mesh dirty when the canvas scale differs from the one the glyphs were made
    // for; the canvas walk calls it before rebuilding.
    void CheckPixelScale(const Canvas* canvas);

    static void Bind(TypeBuilder<Text>& type);

protected:
    void OnPopulateMesh(VertexHelper& vh) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnFontTextureRebuilt(Font* font);
    void Subscribe();
    void Unsubscribe();
    float PixelScale() const;

    std::string text_;
    std::shared_ptr<Font> font_;
    int fontSize_ = 14;
    FontStyle fontStyle_ = FontStyle::Normal;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    float lineSpacing_ = 1.0f;
    HorizontalWrapMode horizontalOverflow_ = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow_ = VerticalWrapMode::Truncate;
    bool supportRichText_ = true;
    bool resizeTextForBestFit_ = false;
    int resizeTextMinSize_ = 10;
    int resizeTextMaxSize_ = 40;
    int visibleCharacterCount_ = -1;

    std::shared_ptr<Texture2D> atlas_;
    std::vector<UILineInfo> lines_;
    int usedFontSize_ = 14;
    float pixelScale_ = 0.0f; // the canvas scale of the last rebuild
    Font* subscribed_ = nullptr;
    bool populating_ = false;
};

} // namespace engine
