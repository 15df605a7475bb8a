/*
 * Renders small draw lists through the software target and checks single pixels of the resulting
 * frame, so that camera clearing, blending, texture caching, image effects and screenshots are
 * each seen in the output. The fixture sets the screen to 40 by 30 and creates a renderer of the
 * same size; tests add cameras and quads, render, then look at pixels counted from the bottom
 * left. A draw list keeps its contents after rendering, so a test that wants other content in its
 * next frame clears it first. The screenshot test goes through the installed render system and its
 * renderer instead of the fixture's.
 */
#include "engine/render/Renderer.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/device/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/IImageEffect.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/SoftwareRenderTarget.h"
#include "tests/engine/render/PixelPrinting.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TestSupport.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gmock/gmock.h>
#include <optional>
#include <vector>

namespace engine {

namespace {

constexpr int kWidth = 40;
constexpr int kHeight = 30;

const Color32 kRed{255, 0, 0, 255};
const Color32 kGreen{0, 255, 0, 255};
const Color32 kBlue{0, 0, 255, 255};
const Color32 kWhite{255, 255, 255, 255};
const Color32 kBlack{0, 0, 0, 255};

// Screen rectangle as two triangles, uv 0..1 over it.
void AddQuad(DrawList& list, Rect r, Color32 color, std::optional<TextureView> texture = {},
             DrawShader shader = DrawShader::Default, std::optional<Rect> clip = {}) {
    // The uv values go up with y, and texture row 0 is the top one, so v = 1 meets the first row
    // of pixels.
    const DrawVertex vertices[] = {{{r.xMin(), r.yMin()}, color, {0, 0}},
                                   {{r.xMin(), r.yMax()}, color, {0, 1}},
                                   {{r.xMax(), r.yMax()}, color, {1, 1}},
                                   {{r.xMax(), r.yMin()}, color, {1, 0}}};
    const int indices[] = {0, 1, 2, 2, 3, 0};
    list.Add(vertices, indices, texture, shader, clip);
}

// A 2 x 2 texture: red, green on the top row, blue, white below.
struct Checker {
    // The view hands out a pointer to these pixels together with the version at that moment.
    // Raising `version` later does not reach a view already in a list; the quad has to be added
    // again.
    std::vector<Color32> pixels{kRed, kGreen, kBlue, kWhite};
    std::uint64_t version = 1;
    TextureView view() const {
        return {7, version, 2, 2, reinterpret_cast<const std::uint8_t*>(pixels.data())};
    }
};

class Inverter : public MonoBehaviour, public IImageEffect {
    ENGINE_TYPE(Inverter, MonoBehaviour)

public:
    bool fail = false;
    // Writes by the source's index, so the destination must be at least as large. Alpha is kept,
    // which leaves an opaque image opaque. With `fail` set it throws before any pixel is written.
    void OnRenderImage(const RenderTexture& source, RenderTexture& destination) override {
        if (fail) throw std::runtime_error("effect failed");
        for (std::size_t i = 0; i < source.pixels().size(); ++i) {
            const Color32 c = source.pixels()[i];
            destination.pixels()[i] = Color32(255 - c.r, 255 - c.g, 255 - c.b, c.a);
        }
    }
};

class RendererTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Screen::SetResolution(kWidth, kHeight);
        renderer.emplace(std::make_unique<SoftwareRenderTarget>(kWidth, kHeight));
    }
    void TearDown() override {
        // The renderer and its target are released before the base teardown, while the engine is
        // still up.
        renderer.reset();
        EngineTest::TearDown();
        Screen::ResetForTests();
    }

    Camera* MakeCamera(Color background, float depth = 0) {
        Camera* camera = GameObject::Create("Camera")->AddComponent<Camera>();
        camera->SetClearFlags(CameraClearFlags::SolidColor);
        camera->SetBackgroundColor(background);
        camera->SetDepth(depth);
        return camera;
    }

    // y counts from the bottom, as screen points do.
    Color32 Pixel(int x, int y) {
        RenderTexture frame;
        EXPECT_TRUE(renderer->ReadFrame(frame));
        return frame.GetPixel(x, kHeight - 1 - y);
    }

    std::optional<Renderer> renderer;
    DrawList list;
};

TEST_F(RendererTest, CamerasClearTheirRectsInDepthOrder) {
    renderer->Render(list);
    EXPECT_EQ(Pixel(5, 5), kBlack) << "no camera";

    Camera* top = MakeCamera(Color::green, 1);
    // This camera is created second but has the lower depth, so it is drawn first and the green
    // one covers its right half. Drawing in order of creation would leave the whole screen blue.
    MakeCamera(Color(0, 0, 1, 0), 0); // alpha is ignored: the screen is opaque
    top->SetRect({0.5f, 0, 0.5f, 1});
    renderer->Render(list);
    EXPECT_EQ(Pixel(5, 5), kBlue);
    EXPECT_EQ(Pixel(30, 5), kGreen);

    top->SetClearFlags(CameraClearFlags::Nothing);
    renderer->Render(list);
    // The frame before had green here, so blue shows that the lower camera's clear was drawn again
    // and the upper one left it alone.
    EXPECT_EQ(Pixel(30, 5), kBlue);
}

TEST_F(RendererTest, DrawsMeshesInOrderWithTexturesBlendingAndClipping) {
    MakeCamera(Color::blue);
    Checker checker;
    AddQuad(list, {0, 0, 20, 30}, kWhite, checker.view());   // left half: the checker
    // Blending gives 128 of the red and leaves 127 of the blue background, hence (128, 0, 127)
    // below.
    AddQuad(list, {20, 0, 20, 30}, Color32(255, 0, 0, 128)); // right half: half red
    // The quad spans x 20 to 40 but the clip begins at 30, so just the right half of it is drawn.
    AddQuad(list, {20, 0, 20, 10}, kGreen, {}, DrawShader::Default, Rect(30, 0, 10, 30));
    // A clip rect of zero width is not the same as no clip: it hides the whole quad, which would
    // otherwise turn every sampled pixel red.
    AddQuad(list, {0, 0, 40, 30}, kRed, {}, DrawShader::Default, Rect(10, 10, 0, 10));
    AddQuad(list, {25, 20, 10, 10}, Color32(255, 255, 255, 255), checker.view(), DrawShader::Grey);
    renderer->Render(list);

    struct Case {
        int x, y;
        Color32 expected;
        const char* what;
    };
    // The samples stay away from the edges of quads and texels, so the rounding of an edge cannot
    // change them. The grey values weight the channels by brightness: 0.299 * 255 = 76 for red and
    // 0.114 * 255 = 29 for blue.
    const std::vector<Case> cases = {
        {2, 27, kRed, "texture row 0 is at the top"},
        {17, 27, kGreen, "top right texel"},
        {2, 2, kBlue, "bottom left texel"},
        {17, 2, kWhite, "bottom right texel"},
        {22, 15, Color32(128, 0, 127, 255), "half red over the blue background"},
        {35, 5, kGreen, "inside the clip rect"},
        {25, 5, Color32(128, 0, 127, 255), "clipped away"},
        {38, 25, Color32(128, 0, 127, 255), "an empty clip rect draws nothing"},
        {27, 27, Color32(76, 76, 76, 255), "grey of the red texel"},
        {27, 22, Color32(29, 29, 29, 255), "grey of the blue texel"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Pixel(c.x, c.y), c.expected) << c.what;
}

TEST_F(RendererTest, FillsTrianglesThatAreNoRectangles) {
    MakeCamera(Color::black);
    const DrawVertex triangle[] = {
        {{0, 0}, kRed, {0, 0}}, {{40, 0}, kGreen, {1, 0}}, {{0, 30}, kBlue, {0, 1}}};
    const int indices[] = {0, 1, 2};
    list.Add(triangle, indices);
    renderer->Render(list);
    // At the pixel's centre, (1.5, 1.5), green has a weight of 1.5 / 40 and blue 1.5 / 30, which
    // leaves red 0.9125 * 255, about 233. The bounds allow a little for rounding.
    const Color32 nearRed = Pixel(1, 1);
    EXPECT_GT(nearRed.r, 230);
    EXPECT_LT(nearRed.g + nearRed.b, 25);
    EXPECT_GT(Pixel(37, 1).g, 200);
    EXPECT_EQ(Pixel(38, 28), kBlack) << "outside the triangle";
}

TEST_F(RendererTest, VertexColoursTintTextures) {
    MakeCamera(Color::black);
    Checker checker;
    checker.pixels.assign(4, Color32(200, 100, 50, 255));
    AddQuad(list, {0, 0, 40, 30}, Color32(128, 255, 0, 255), checker.view());
    renderer->Render(list);
    const Color32 c = Pixel(20, 15);
    // 200 * 128 / 255 is about 100.4, so one step either way is accepted; the zero channel has to
    // come out exact.
    EXPECT_NEAR(c.r, 100, 1);
    EXPECT_NEAR(c.g, 100, 1);
    EXPECT_EQ(c.b, 0);
}

TEST_F(RendererTest, TexturesUploadOncePerVersion) {
    MakeCamera(Color::black);
    Checker checker;
    AddQuad(list, {0, 0, 40, 30}, kWhite, checker.view());
    renderer->Render(list);
    EXPECT_EQ(Pixel(2, 27), kRed);
    EXPECT_EQ(renderer->cachedTextureCount(), 1);

    // The list still points at these pixels, but id and version are the same as before, so the
    // renderer has no sign of a change.
    checker.pixels[0] = kGreen; // changed without Apply: the cached copy is still drawn
    renderer->Render(list);
    EXPECT_EQ(Pixel(2, 27), kRed);

    checker.version = 2;
    // The old entry carries version 1, so the list is rebuilt to bring in the new one.
    list.Clear();
    AddQuad(list, {0, 0, 40, 30}, kWhite, checker.view());
    renderer->Render(list);
    EXPECT_EQ(Pixel(2, 27), kGreen);

    list.Clear();
    // One frame more than the keep limit passes without the texture being used, and that is what
    // drops it from the cache.
    for (std::uint64_t i = 0; i <= Renderer::kTextureKeepFrames; ++i)
        renderer->Render(list);
    EXPECT_EQ(renderer->cachedTextureCount(), 0);
}

// The frame is drawn after the whole list is read, so a texture changed between two of its
// meshes must not leave the first drawing from pixels of another size.
TEST_F(RendererTest, ATextureChangedWithinAFrameShowsItsFirstPixels) {
    MakeCamera(Color::black);
    const std::vector<Color32> big(16, kBlue), small(4, kGreen);
    // Both views have id 9 but hold 16 and 4 pixels. Reading a 4 by 4 image from the second would
    // run past its end, so the first version seen counts for the whole frame and the second quad
    // comes out blue too.
    const TextureView first{9, 1, 4, 4, reinterpret_cast<const std::uint8_t*>(big.data())};
    const TextureView second{9, 2, 2, 2, reinterpret_cast<const std::uint8_t*>(small.data())};
    AddQuad(list, {0, 0, 20, 30}, kWhite, first);
    AddQuad(list, {20, 0, 20, 30}, kWhite, second);
    renderer->Render(list);
    EXPECT_EQ(Pixel(5, 5), kBlue);
    EXPECT_EQ(Pixel(30, 5), kBlue);

    list.Clear();
    AddQuad(list, {20, 0, 20, 30}, kWhite, second);
    renderer->Render(list);
    EXPECT_EQ(Pixel(30, 5), kGreen) << "the next frame uploads the new pixels";
}

TEST_F(RendererTest, ImageEffectsPostProcessTheCameraImage) {
    Camera* camera = MakeCamera(Color::red);
    Inverter* inverter = camera->gameObject()->AddComponent<Inverter>();
    AddQuad(list, {0, 0, 20, 30}, kBlue);
    renderer->Render(list);
    // Blue turned into yellow and the red background into cyan: the effect sees the clear and the
    // meshes together.
    EXPECT_EQ(Pixel(5, 5), Color32(255, 255, 0, 255));
    EXPECT_EQ(Pixel(30, 5), Color32(0, 255, 255, 255));

    inverter->SetEnabled(false);
    renderer->Render(list);
    EXPECT_EQ(Pixel(5, 5), kBlue);

    inverter->SetEnabled(true);
    inverter->fail = true;
    renderer->Render(list);
    // A throwing effect costs just its own result. The camera's image is shown as it was, the
    // error is logged, and rendering goes on.
    EXPECT_EQ(Pixel(5, 5), kBlue);
    EXPECT_TRUE(log().contains("effect failed"));
}

TEST_F(RendererTest, ScreenshotsRoundTripThroughPng) {
    RenderSystem::Install();
    MakeCamera(Color::blue);
    // The installed system renders as part of the frame, so one frame has to run before there is
    // an image to capture.
    RunFrames(1);
    ASSERT_EQ(RenderSystem::renderer()->frameCount(), 1u);

    testsupport::TempDir dir;
    const std::string path = (dir.Path() / "shot.png").string();
    ASSERT_TRUE(ScreenCapture::CaptureScreenshot(path));
    SDL_Surface* loaded = IMG_Load(path.c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    // The file may load with another layout, such as one without alpha. After the conversion the
    // bytes come in the order red, green, blue, alpha on any platform. It yields a second surface,
    // so both are freed.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    EXPECT_EQ(rgba->w, kWidth);
    EXPECT_EQ(rgba->h, kHeight);
    const auto* bytes = static_cast<const std::uint8_t*>(rgba->pixels);
    EXPECT_EQ(Color32(bytes[0], bytes[1], bytes[2], bytes[3]), kBlue);
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(loaded);

    // The folder does not exist, and the failure is reported by the return value and an error in
    // the log, not by an exception.
    EXPECT_FALSE(ScreenCapture::CaptureScreenshot((dir.Path() / "missing/shot.png").string()));
    EXPECT_TRUE(log().contains(LogType::Error, "not written"));

    // A new world starts without the system.
    Engine::Initialize(std::make_shared<ManualClock>());
    EXPECT_EQ(RenderSystem::renderer(), nullptr);
}

} // namespace
} // namespace engine
