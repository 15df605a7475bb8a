/*
 * Takes UI graphics the whole way from a canvas through the installed render system to pixels, and
 * checks the colours that arrive on a 540 by 960 screen. The fixture sets up a main camera with a
 * dark background and a canvas; the test places quads on it, runs one frame and compares sample
 * points. The same frame is also written out as a PNG for looking at.
 */
#include "engine/assets/Material.h"
#include "engine/assets/Shader.h"
#include "engine/assets/Texture2D.h"
#include "engine/device/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/ScreenCapture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VertexHelper.h"
#include "tests/engine/render/PixelPrinting.h"
#include "tests/engine/ui/UITestSupport.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>
#include <iostream>
#include <memory>

namespace engine {

namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;

// A graphic showing a texture over its rectangle (or its colour alone without one).
class TexturedQuad : public Graphic {
    ENGINE_TYPE(TexturedQuad, Graphic)

public:
    std::shared_ptr<Texture2D> texture;
    // The pointer is borrowed from `texture`, which keeps it valid; null means the graphic has no
    // texture.
    const Texture2D* mainTexture() const override { return texture.get(); }
};

// Four 16 x 16 quadrants: red, green on top, blue, yellow below, with a transparent hole in
// the middle.
std::shared_ptr<Texture2D> MakeQuadrants() {
    auto texture = std::make_shared<Texture2D>(32, 32);
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            Color32 c = y < 16 ? (x < 16 ? Color32(255, 0, 0, 255) : Color32(0, 255, 0, 255))
                               : (x < 16 ? Color32(0, 0, 255, 255) : Color32(255, 255, 0, 255));
            // The hole spans texels 12 to 19 both ways and so takes a 4 by 4 corner out of each
            // quadrant. Its alpha is 0, so what is drawn below shows through.
            if (x >= 12 && x < 20 && y >= 12 && y < 20) c = Color32(0, 0, 0, 0);
            texture->SetPixel32(x, y, c);
        }
    }
    // Comes after the last pixel is set: changes made without it would not be picked up by a
    // renderer that has the texture cached.
    texture->Apply();
    return texture;
}

class ScreenshotTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Screen::SetResolution(kWidth, kHeight);
        RenderSystem::Install();
        Camera* camera = GameObject::Create("Main Camera")->AddComponent<Camera>();
        camera->SetIsMainCamera(true);
        camera->SetClearFlags(CameraClearFlags::SolidColor);
        camera->SetBackgroundColor(Color(0.1f, 0.1f, 0.1f));

        canvas = test::MakeRect("Canvas", nullptr);
        canvas->gameObject()->AddComponent<Canvas>();
    }
    void TearDown() override {
        // The render system is taken out before the base teardown, and the screen is reset last.
        RenderSystem::Uninstall();
        EngineTest::TearDown();
        Screen::ResetForTests();
    }

    TexturedQuad* Add(const std::string& name, Vector2 position, Vector2 size, Color color,
                      std::shared_ptr<Texture2D> texture = nullptr) {
        // With the anchors and pivot at zero, `position` is the quad's bottom left corner in
        // screen pixels: the 320 by 320 image at (40, 600) reaches to (360, 920).
        RectTransform* rt = test::MakeRect(name, canvas, {0, 0}, {0, 0}, size, position, {0, 0});
        auto* quad = rt->gameObject()->AddComponent<TexturedQuad>();
        quad->texture = std::move(texture);
        quad->SetColor(color);
        return quad;
    }

    // Renders a frame, keeps it as a PNG beside the test binary and reads it back.
    RenderTexture Shoot(const std::string& name) {
        // The frame has to run first, since both the capture and the read below use the image it
        // leaves. The returned pixels come from the renderer, not from the PNG.
        RunFrames(1);
        const std::string path = std::string(RENDER_ARTIFACT_DIR) + "/" + name + ".png";
        EXPECT_TRUE(ScreenCapture::CaptureScreenshot(path));
        std::cout << "screenshot: " << path << "\n";
        RenderTexture frame;
        EXPECT_TRUE(RenderSystem::renderer()->ReadFrame(frame));
        return frame;
    }

    RectTransform* canvas = nullptr;
};

TEST_F(ScreenshotTest, CanvasGraphicsReachTheScreen) {
    const auto quadrants = MakeQuadrants();
    Add("Panel", {20, 20}, {500, 300}, Color(1, 1, 1, 0.5f));
    Add("Image", {40, 600}, {320, 320}, Color::white, quadrants);
    TexturedQuad* greyed = Add("Greyed", {380, 600}, {140, 140}, Color::white, quadrants);
    // The grey look is chosen by the material's shader alone; the texture and colour are the same
    // as for the plain image.
    greyed->SetMaterial(std::make_shared<Material>(Shader::Find(Shader::kUIGrey)));
    // The colour set last counts, so the quad is tinted grey, not white.
    Add("Tinted", {380, 780}, {140, 140}, Color(1, 1, 1, 1), quadrants)->SetColor(Color::gray);

    const RenderTexture frame = Shoot("canvas_graphics");
    // Screen points from the bottom left.
    auto at = [&](int x, int y) { return frame.GetPixel(x, kHeight - 1 - y); };
    struct Case {
        int x, y;
        Color32 expected;
        const char* what;
    };
    // The background is 0.1 * 255 = 25.5, rounded to 26, and half white over it gives about 140.
    // Yellow turns into (0.299 + 0.587) * 255 = 226 in grey. The hole in the large image covers x
    // 160 to 240 and y 720 to 800, so (200, 760) is its middle.
    const std::vector<Case> cases = {
        {5, 5, Color32(26, 26, 26, 255), "the camera's background"},
        {100, 100, Color32(140, 140, 140, 255), "half white over the background"},
        {60, 900, Color32(255, 0, 0, 255), "texture row 0 is the image's top"},
        {340, 900, Color32(0, 255, 0, 255), "top right quadrant"},
        {60, 620, Color32(0, 0, 255, 255), "bottom left quadrant"},
        {340, 620, Color32(255, 255, 0, 255), "bottom right quadrant"},
        {200, 760, Color32(26, 26, 26, 255), "the transparent hole shows what lies below"},
        {390, 730, Color32(76, 76, 76, 255), "grey of red"},
        {510, 610, Color32(226, 226, 226, 255), "grey of yellow"},
        {390, 910, Color32(128, 0, 0, 255), "grey tint halves red"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(at(c.x, c.y), c.expected) << c.what << " at " << c.x << ", " << c.y;
}

} // namespace
} // namespace engine
