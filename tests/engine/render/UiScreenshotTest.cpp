/*
 * Builds one canvas with images, a button, a toggle, labels in five scripts and a masked image,
 * draws it with the installed renderer and checks the resulting pixels. The fixture prepares the
 * screen, renderer, camera and canvas in that order, and its helpers place elements in canvas
 * units measured from the bottom left. The test runs two frames, saves a PNG and then reads the
 * frame back into memory for the checks. Flat areas are compared with exact colours at chosen
 * points, while text is judged by its share of bright pixels.
 */
#include "engine/assets/Sprite.h"
#include "engine/assets/Texture2D.h"
#include "engine/device/Screen.h"
#include "engine/device/Utf8.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/ScreenCapture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "tests/engine/render/PixelPrinting.h"
#include "tests/engine/ui/UITestSupport.h"
#include "tests/support/EngineTest.h"

#include <array>
#include <gtest/gtest.h>
#include <iostream>
#include <memory>

namespace engine {
namespace {

// Half the reference resolution: the canvas scales by 0.5, so text is rendered at half its
// font size in pixels.
constexpr int kWidth = 540;
constexpr int kHeight = 960;
// The camera clears to 0.1 per channel, and 0.1 * 255 = 25.5 reads back as 26, so this value and
// the clear colour in SetUp have to change together.
const Color32 kBackground(26, 26, 26, 255);

// Red on top, blue below.
std::shared_ptr<Sprite> TwoBands() {
    auto texture = std::make_shared<Texture2D>(16, 16);
    // Row 0 is the top of the drawn image here: rows 0 to 7 are red, and the red sample below is
    // taken in the upper half of the image.
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            texture->SetPixel32(x, y, y < 8 ? Color32(255, 0, 0, 255) : Color32(0, 0, 255, 255));
    texture->Apply();
    return Sprite::Create(texture, Rect(0, 0, 16, 16), {0.5f, 0.5f});
}

// A 30 x 30 panel sprite: a 10-pixel yellow frame around a green centre.
std::shared_ptr<Sprite> FramedPanel() {
    auto texture = std::make_shared<Texture2D>(30, 30);
    for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < 30; ++x) {
            // The centre is the 10 x 10 block where x and y both lie in 10..19. The four 10s
            // handed to Sprite::Create below must match this frame width, or slicing would cut
            // through the yellow.
            const bool frame = x < 10 || x >= 20 || y < 10 || y >= 20;
            texture->SetPixel32(x, y, frame ? Color32(255, 255, 0, 255) : Color32(0, 160, 0, 255));
        }
    }
    texture->Apply();
    return Sprite::Create(texture, Rect(0, 0, 30, 30), {0.5f, 0.5f}, 100, {10, 10, 10, 10});
}

// The built-in fallback face has no Latin letters and few Hangul syllables; the screen is
// drawn with a face that covers every script the game shows.
constexpr const char* kFullFont = "Noto Sans CJK SC";

class UiScreenshotTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // A lookup by name can come back with a different face, so the test checks the path of the
        // font before it relies on any glyph.
        font = Font::CreateDynamicFontFromOSFont(kFullFont);
        Screen::SetResolution(kWidth, kHeight);
        RenderSystem::Install();
        Camera* camera = GameObject::Create("Main Camera")->AddComponent<Camera>();
        camera->SetIsMainCamera(true);
        camera->SetClearFlags(CameraClearFlags::SolidColor);
        // kBackground holds the 8-bit form of this colour.
        camera->SetBackgroundColor(Color(0.1f, 0.1f, 0.1f));
        // This root has no parent. Its CanvasScaler turns the 1080 x 1920 units used by the
        // helpers into the 540 x 960 screen.
        RectTransform* root = test::MakeRect("Canvas", nullptr);
        root->gameObject()->AddComponent<Canvas>();
        root->gameObject()->AddComponent<CanvasScaler>();
        canvas = root;
    }
    // The renderer and the resolution are shared by the whole process, so both are undone here and
    // later tests do not inherit a 540 x 960 screen.
    void TearDown() override {
        RenderSystem::Uninstall();
        EngineTest::TearDown();
        Screen::ResetForTests();
    }

    // A rectangle in canvas units (1080 x 1920), from the bottom left.
    RectTransform* Place(const std::string& name, Transform* parent, Rect r) {
        // Anchors and pivot are all zero, so the position is the offset from the parent's bottom
        // left corner to this rectangle's own. Nested elements therefore use coordinates relative
        // to their parent.
        return test::MakeRect(name, parent, {0, 0}, {0, 0}, r.size(), r.position(), {0, 0});
    }
    // Without a sprite the image is a plain rectangle in the given colour, which the button, the
    // toggle and the clipped image rely on. With one, white leaves the sprite's colours unchanged.
    Image* AddImage(const std::string& name, Transform* parent, Rect r, Color color,
                    std::shared_ptr<Sprite> sprite = nullptr) {
        auto* image = Place(name, parent, r)->gameObject()->AddComponent<Image>();
        image->SetSprite(std::move(sprite));
        image->SetColor(color);
        return image;
    }
    Text* AddText(const std::string& name, Transform* parent, Rect r, const std::string& content,
                  int size = 64) {
        auto* text = Place(name, parent, r)->gameObject()->AddComponent<Text>();
        text->SetFont(font);
        text->SetText(content);
        text->SetFontSize(size);
        text->SetColor(Color::white);
        text->SetAlignment(TextAnchor::MiddleLeft);
        return text;
    }

    // The screen pixels (from the bottom left) a rectangle covers.
    static Rect ScreenRect(const RectTransform* rt) {
        // Corner 0 is the bottom left and corner 2 the top right, which is enough for a rectangle
        // that is not rotated. The scaled canvas makes these world positions equal to screen
        // pixels.
        std::array<Vector3, 4> corners;
        rt->GetWorldCorners(corners);
        return Rect::MinMaxRect(corners[0].x, corners[0].y, corners[2].x, corners[2].y);
    }

    RectTransform* canvas = nullptr;
    std::shared_ptr<Font> font;
};

TEST_F(UiScreenshotTest, TestScreenRendersTextsControlsAndMasks) {
    // A fatal check, because the next one dereferences the font.
    ASSERT_TRUE(font);
    ASSERT_NE(font->fontPath().find("NotoSansCJK"), std::string::npos)
        << kFullFont << " is missing (Debian package fonts-noto-cjk); got " << font->fontPath();
    AddImage("Image", canvas, Rect(40, 1560, 300, 300), Color::white, TwoBands());
    Image* panel =
        AddImage("Panel", canvas, Rect(400, 1560, 640, 300), Color::white, FramedPanel());
    // Slicing keeps the 10-pixel corners at their size and stretches the rest, so the green centre
    // grows with the 640 x 300 panel while its frame stays thin.
    panel->SetType(Image::Type::Sliced);
    Image* greyed = AddImage("Greyed", canvas, Rect(40, 1200, 300, 300), Color::white, TwoBands());
    greyed->SetMaterial(Graphic::defaultGreyMaterial());

    // Button: a blue face with a label; toggle: a box with its check mark on.
    Image* face = AddImage("Button", canvas, Rect(400, 1380, 400, 120), Color(0.2f, 0.4f, 1));
    face->gameObject()->AddComponent<Button>();
    Text* label = AddText("Label", face->transform(), Rect(0, 0, 400, 120), "OK", 72);
    // With the anchors spread over the whole face, the size delta is added to the face's size.
    // Setting it to zero makes the label exactly 400 x 120; keeping the old delta would double it.
    label->rectTransform()->SetAnchorMax({1, 1});
    label->rectTransform()->SetSizeDelta({0, 0});
    label->SetAlignment(TextAnchor::MiddleCenter);
    label->gameObject()->AddComponent<Outline>()->SetEffectDistance({2, -2});
    Image* box = AddImage("Toggle", canvas, Rect(860, 1380, 120, 120), Color::white);
    auto* toggle = box->gameObject()->AddComponent<Toggle>();
    // The mark spans 880..960 by 1400..1480 on the canvas, so (920, 1440) hits its centre and
    // (870, 1390) shows the bare box.
    Image* check = AddImage("Checkmark", box->transform(), Rect(20, 20, 80, 80), Color::black);
    toggle->SetGraphic(check);
    toggle->SetIsOn(true);

    struct Sample {
        const char* name;
        const char* text;
        // Filled in when the text is created, so the checks after rendering can find its
        // rectangle.
        Text* shown = nullptr;
    };
    std::vector<Sample> samples = {
        {"Simplified", "简体中文"}, {"Traditional", "繁體中文"}, {"English", "English text"},
        {"Japanese", "日本語"},     {"Korean", "한국어"},
    };
    // Five rows 120 units apart start at 1060, 940, 820, 700 and 580, which keeps the last one
    // above the viewport's top edge at 400.
    float y = 1060;
    for (Sample& s : samples) {
        s.shown = AddText(s.name, canvas, Rect(40, y, 1000, 100), s.text);
        y -= 120;
    }

    // A red image twice as wide as the mask over it.
    RectTransform* viewport = Place("Viewport", canvas, Rect(40, 200, 400, 200));
    viewport->gameObject()->AddComponent<RectMask2D>();
    // The offset is relative to the viewport, so the image spans x -160..640 on the canvas while
    // the mask shows 40..440. Samples at x 20 and 500 lie on the image but outside the mask, so
    // they show background only if clipping works.
    AddImage("Clipped", viewport, Rect(-200, 0, 800, 200), Color::red);

    RunFrames(2); // glyph atlases settle in the first frame
    const std::string path = std::string(RENDER_ARTIFACT_DIR) + "/ui_test_screen.png";
    ASSERT_TRUE(ScreenCapture::CaptureScreenshot(path));
    std::cout << "screenshot: " << path << "\n";
    RenderTexture frame;
    // The colour checks use this copy of the frame, not the PNG.
    ASSERT_TRUE(RenderSystem::renderer()->ReadFrame(frame));
    // Canvas units to screen pixels from the bottom left.
    auto at = [&](float x, float y) {
        // Rows in the frame count from the top, so y is flipped. Canvas point (190, 1800) becomes
        // pixel (95, 960 - 1 - 900) = (95, 59).
        return frame.GetPixel(static_cast<int>(x * 0.5f), kHeight - 1 - static_cast<int>(y * 0.5f));
    };

    struct Point {
        float x, y;
        Color32 expected;
        const char* what;
    };
    // Expected colours are exact. The button's 0.2 and 0.4 become 51 and 102; the grey material
    // weighs red by 0.299 and blue by 0.114, giving 76 and 29. The panel's edge samples lie 4 to 6
    // units inside its border, within the yellow frame.
    const std::vector<Point> points = {
        {20, 20, kBackground, "background"},
        {190, 1800, Color32(255, 0, 0, 255), "texture top row at the image's top"},
        {190, 1620, Color32(0, 0, 255, 255), "bottom half of the image"},
        {406, 1564, Color32(255, 255, 0, 255), "panel corner keeps the frame"},
        {720, 1710, Color32(0, 160, 0, 255), "panel centre stretched"},
        {700, 1856, Color32(255, 255, 0, 255), "panel top edge"},
        {190, 1450, Color32(76, 76, 76, 255), "grey material on red"},
        {190, 1250, Color32(29, 29, 29, 255), "grey material on blue"},
        {420, 1390, Color32(51, 102, 255, 255), "button face"},
        {870, 1390, Color32(255, 255, 255, 255), "toggle box"},
        {920, 1440, Color32(0, 0, 0, 255), "toggle check mark"},
        {240, 300, Color32(255, 0, 0, 255), "inside the mask"},
        {20, 300, kBackground, "clipped left of the mask"},
        {500, 300, kBackground, "clipped right of the mask"},
    };
    for (const Point& p : points)
        EXPECT_EQ(at(p.x, p.y), p.expected) << p.what;

    // Each text lights a fair share of its glyph box with near-white pixels.
    auto litShare = [&](const Text* text) {
        const Rect r = ScreenRect(text->rectTransform());
        int lit = 0, total = 0;
        for (int py = static_cast<int>(r.yMin()); py < static_cast<int>(r.yMax()); ++py) {
            for (int px = static_cast<int>(r.xMin()); px < static_cast<int>(r.xMax()); ++px) {
                const Color32 c = frame.GetPixel(px, kHeight - 1 - py);
                ++total;
                // All three channels must be bright, so neither the dark background nor the button
                // face (51, 102, 255) counts as text.
                if (c.r > 128 && c.g > 128 && c.b > 128) ++lit;
            }
        }
        // An empty rectangle yields 0, which fails the lower bound instead of dividing by zero.
        return total ? static_cast<float>(lit) / static_cast<float>(total) : 0.0f;
    };
    for (const Sample& s : samples) {
        // Decoding gives whole code points, since one Chinese or Korean character takes several
        // bytes. The pixel share alone could not tell a right glyph from a wrong one.
        for (char32_t c : DecodeUtf8(s.text))
            EXPECT_TRUE(c == U' ' || font->HasCharacter(c))
                << s.name << " lacks U+" << std::hex << static_cast<unsigned>(c);
        // A row of 1000 x 100 units covers 500 x 50 = 25000 pixels, so its lit pixels must number
        // more than 500 and fewer than 12500.
        EXPECT_GT(litShare(s.shown), 0.02f) << s.name << " shows no glyphs";
        EXPECT_LT(litShare(s.shown), 0.5f) << s.name << " is a block, not glyphs";
    }
    EXPECT_GT(litShare(label), 0.02f) << "button label";
}

} // namespace
} // namespace engine
