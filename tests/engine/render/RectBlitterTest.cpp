/*
 * Holds the renderer's direct rectangle drawing to the pixels SDL gives for the same draw list. A
 * list is rendered twice, once through a software target that exposes its pixels and once through
 * a wrapper that hides them, and the two frames are compared pixel by pixel. The clipping test
 * instead puts its expected image together from two SDL frames, since there the result is meant to
 * differ from what SDL does with a clip. The images lend their pixels to the draw lists, so they
 * have to outlive the rendering.
 */
#include "engine/render/RectBlitter.h"

#include "engine/device/Screen.h"
#include "engine/render/Renderer.h"
#include "engine/render/SoftwareRenderTarget.h"
#include "tests/engine/render/PixelPrinting.h"
#include "tests/support/EngineTest.h"

#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

namespace engine {

namespace {

// Taller than a few drawing bands, so that steps crossing band edges are covered.
constexpr int kWidth = 150;
constexpr int kHeight = 200;

// The software target with its pixels hidden: the renderer then leaves every rectangle to
// SDL, which is what the blitter must match.
class SdlOnlyTarget final : public RenderTarget {
public:
    SdlOnlyTarget() : inner_(kWidth, kHeight) {}
    SDL_Renderer* sdlRenderer() override { return inner_.sdlRenderer(); }
    int width() const override { return inner_.width(); }
    int height() const override { return inner_.height(); }
    void Resize(int width, int height) override { inner_.Resize(width, height); }
    // Nothing needs showing, because the tests read the pixels back.
    void Present() override {}
    bool ReadPixels(RenderTexture& out) override { return inner_.ReadPixels(out); }
    bool WritePixels(const RenderTexture& image, int x, int y) override {
        return inner_.WritePixels(image, x, y);
    }

private:
    SoftwareRenderTarget inner_;
};

// The view points into `pixels` and owns nothing. Its version stays at 1, so the pixels must not
// change while one renderer is in use, and images drawn in the same list need different ids, or
// the renderer's texture cache would take one for the other.
struct Image {
    int id = 0;
    int width = 0;
    int height = 0;
    std::vector<Color32> pixels;
    TextureView view() const {
        return {id, 1, width, height, reinterpret_cast<const std::uint8_t*>(pixels.data())};
    }
};

// Every texel different, with alpha from 0 to 255 across the image when `translucent`.
Image MakeImage(int id, int width, int height, bool translucent) {
    // Width and height must be at least 2, because the gradients divide by width - 1 and height -
    // 1. Alpha grows along the diagonal: in a 16 by 12 image texel (0, 0) gets 0 and texel (15,
    // 11) gets 26 * 255 / 26 = 255.
    Image image{id, width, height, {}};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.pixels.emplace_back(
                static_cast<std::uint8_t>(x * 255 / (width - 1)),
                static_cast<std::uint8_t>(y * 255 / (height - 1)),
                static_cast<std::uint8_t>((x * 7 + y * 13) % 256),
                translucent ? static_cast<std::uint8_t>((x + y) * 255 / (width + height - 2))
                            : std::uint8_t{255});
    return image;
}

// Screen rect (origin bottom left) with the uv rect over it; a uv rect with its min above its
// max flips the image.
void AddQuad(DrawList& list, Rect r, Color32 color, const Image* image, Rect uv = {0, 0, 1, 1},
             std::optional<Rect> clip = {}) {
    // The corners run clockwise from the bottom left, and the two triangles share the diagonal
    // from corner 0 to corner 2. A uv rect of {1, 1, -1, -1} gives 1 at the left and bottom edges
    // and 0 at the right and top ones.
    const DrawVertex v[] = {{{r.xMin(), r.yMin()}, color, {uv.xMin(), uv.yMin()}},
                            {{r.xMin(), r.yMax()}, color, {uv.xMin(), uv.yMax()}},
                            {{r.xMax(), r.yMax()}, color, {uv.xMax(), uv.yMax()}},
                            {{r.xMax(), r.yMin()}, color, {uv.xMax(), uv.yMin()}}};
    const int indices[] = {0, 1, 2, 2, 3, 0};
    list.Add(v, indices, image ? std::optional(image->view()) : std::nullopt, DrawShader::Default,
             clip);
}

class RectBlitterTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Screen::SetResolution(kWidth, kHeight);
    }
    void TearDown() override {
        EngineTest::TearDown();
        Screen::ResetForTests();
    }

    static RenderTexture Draw(std::unique_ptr<RenderTarget> target, const DrawList& list) {
        // A fresh renderer for each call means no cached texture carries over between the two ways
        // of drawing. It owns the target, so the frame has to be read out before both go away at
        // the end of the function.
        Renderer renderer(std::move(target));
        renderer.Render(list, {});
        RenderTexture frame;
        // An ASSERT would not compile here, since it needs a function that returns void.
        EXPECT_TRUE(renderer.ReadFrame(frame));
        return frame;
    }

    const Image background = MakeImage(1, 50, 40, false);
    const Image sprite = MakeImage(2, 16, 12, true);
    const Image opaque = MakeImage(3, 9, 7, false);
};

TEST_F(RectBlitterTest, DrawsRectanglesAsSdlDoes) {
    const Color32 white{255, 255, 255, 255};
    struct Case {
        const char* what;
        std::function<void(DrawList&)> add;
    };
    const std::vector<Case> cases = {
        {"opaque, scaled by uneven factors",
         [&](DrawList& l) {
             // 9 by 7 texels over 67 by 131 pixels: neither factor is whole, so texels differ in
             // width and height and the rounding of their edges shows.
             AddQuad(l, {10, 20, 67, 131}, white, &opaque);
         }},
        {"translucent texels scaled down, up and not at all",
         [&](DrawList& l) {
             AddQuad(l, {5, 5, 11, 9}, white, &sprite);
             // At 16 by 12 the sprite is neither scaled nor tinted, which is the one kind of copy
             // where SDL may differ slightly.
             AddQuad(l, {100, 20, 16, 12}, white, &sprite);
             AddQuad(l, {30, 40, 100, 150}, white, &sprite);
         }},
        {"tinted",
         [&](DrawList& l) {
             AddQuad(l, {20, 30, 90, 90}, {200, 100, 50, 255}, &opaque);
         }},
        {"tinted and translucent",
         [&](DrawList& l) {
             AddQuad(l, {0, 0, 150, 200}, {120, 255, 30, 150}, &sprite);
         }},
        {"flipped both ways",
         [&](DrawList& l) {
             AddQuad(l, {40, 60, 33, 70}, {255, 255, 255, 200}, &sprite, {1, 1, -1, -1});
         }},
        {"part of the texture",
         [&](DrawList& l) {
             // The uv rect picks 8 by 3 of the sprite's 16 by 12 texels, enlarged 3.5 times across
             // and 12 times upwards.
             AddQuad(l, {70, 100, 28, 36}, {40, 40, 40, 255}, &sprite, {0.25f, 0.5f, 0.5f, 0.25f});
         }},
        {"translucent colour at fractional edges",
         [&](DrawList& l) {
             AddQuad(l, {3.6f, 7.2f, 120.5f, 150.7f}, {0, 0, 0, 128}, nullptr);
             // Only half a pixel wide, from 50.2 to 50.7, so the rounding of the edges decides
             // whether a column is drawn at all.
             AddQuad(l, {50.2f, 60.9f, 0.5f, 40}, {255, 0, 0, 255}, nullptr);
         }},
        {"texels past the texture's edge",
         [&](DrawList& l) {
             // The uv runs from -0.5 to 1.5 across and from 0.25 to 1.25 upwards, so both
             // directions leave the texture.
             AddQuad(l, {30, 50, 90, 60}, white, &sprite, {-0.5f, 0.25f, 2, 1});
         }},
        {"a mesh across bands between rectangles",
         [&](DrawList& l) {
             AddQuad(l, {10, 10, 60, 60}, {0, 0, 255, 255}, nullptr);
             const DrawVertex v[] = {{{5, 3}, {255, 0, 0, 200}, {0, 0}},
                                     {{140, 90}, {0, 255, 0, 255}, {1, 0}},
                                     {{30, 190}, {0, 0, 255, 100}, {0, 1}}};
             const int indices[] = {0, 1, 2};
             // The triangle overlaps the rectangles before and after it, so the blended result is
             // right only if the three are drawn in list order within every band.
             l.Add(v, indices, sprite.view());
             AddQuad(l, {20, 60, 100, 80}, {255, 255, 255, 120}, &opaque);
         }},
        {"opaque over the whole target but clipped",
         [&](DrawList& l) {
             AddQuad(l, {0, 0, kWidth, kHeight}, {0, 90, 0, 255}, nullptr, {0, 0, 1, 1},
                     Rect(0, 0, 150, 90));
             AddQuad(l, {0, 0, kWidth, kHeight}, white, &sprite);
             // The last colour is opaque and its quad covers the target, but the clip leaves out
             // column 0. The earlier draws must still show there, so a draw like this cannot be
             // treated as hiding what came before it.
             AddQuad(l, {0, 0, kWidth, kHeight}, {90, 0, 0, 255}, nullptr, {0, 0, 1, 1},
                     Rect(1, 0, 149, 200));
         }},
        {"partly off the target",
         [&](DrawList& l) {
             // 20 pixels hang over the left edge and 40 over the top; cutting them must not shift
             // the texels that remain.
             AddQuad(l, {-20, 150, 80, 90}, {255, 255, 255, 180}, &opaque);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DrawList list;
        // Over a scaled background, so that blending shows.
        AddQuad(list, {0, 0, kWidth, kHeight}, white, &background);
        c.add(list);
        const RenderTexture direct =
            Draw(std::make_unique<SoftwareRenderTarget>(kWidth, kHeight), list);
        const RenderTexture sdl = Draw(std::make_unique<SdlOnlyTarget>(), list);
        // The loop indexes both frames with one counter, so a difference in size has to stop the
        // test here.
        ASSERT_EQ(direct.pixels().size(), sdl.pixels().size());
        // SDL blends copies that it neither scales nor tints with a quicker formula that can
        // come out 2 lower; everywhere else the two agree exactly.
        int wrong = 0;
        for (std::size_t i = 0; i < sdl.pixels().size(); ++i) {
            const Color32 a = direct.pixels()[i], b = sdl.pixels()[i];
            // The largest difference of the three colour channels counts; alpha is not compared.
            const int d = std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
            // The counter moves only for a pixel that is off by more than 2, and the first four
            // are described. The rest are just counted, so a broken case does not flood the log.
            if (d > 2 && ++wrong < 5)
                ADD_FAILURE() << "pixel " << i % kWidth << ", " << i / kWidth << ": "
                              << testing::PrintToString(a) << " instead of "
                              << testing::PrintToString(b);
        }
        EXPECT_EQ(wrong, 0);
    }
}

// SDL rescales what is left of a scaled copy after clipping, which moves its texels by up to
// one pixel; the blitter cuts the copy and leaves the rest where it was.
TEST_F(RectBlitterTest, ClippingCutsWithoutMovingTheImage) {
    // The clip covers x 20 to 50 and y 15 to 115, while the sprite covers x 10 to 74 and y 10 to
    // 58. It therefore cuts the left, right and bottom of the sprite but not its top.
    const Rect clip(20, 15, 30, 100);
    DrawList clipped, whole;
    for (DrawList* list : {&clipped, &whole})
        AddQuad(*list, {0, 0, kWidth, kHeight}, {255, 255, 255, 255}, &background);
    AddQuad(clipped, {10, 10, 64, 48}, {255, 255, 255, 255}, &sprite, {0, 0, 1, 1}, clip);
    AddQuad(whole, {10, 10, 64, 48}, {255, 255, 255, 255}, &sprite);
    const RenderTexture direct =
        Draw(std::make_unique<SoftwareRenderTarget>(kWidth, kHeight), clipped);
    // Neither SDL frame uses a clip, so nothing in them is rescaled: one supplies the pixels
    // inside the clip, the other, with the background alone, those outside.
    const RenderTexture inside = Draw(std::make_unique<SdlOnlyTarget>(), whole);
    DrawList below;
    AddQuad(below, {0, 0, kWidth, kHeight}, {255, 255, 255, 255}, &background);
    const RenderTexture outside = Draw(std::make_unique<SdlOnlyTarget>(), below);

    int wrong = 0;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const int up = kHeight - 1 - y; // screen rows count from the bottom
            const bool in =
                x >= clip.xMin() && x < clip.xMax() && up >= clip.yMin() && up < clip.yMax();
            const Color32 expected = (in ? inside : outside).GetPixel(x, y);
            // No tolerance is needed, because both images are drawn scaled, where the blitter and
            // SDL agree exactly.
            if (direct.GetPixel(x, y) != expected && ++wrong < 5)
                ADD_FAILURE() << "pixel " << x << ", " << y << (in ? " inside: " : " outside: ")
                              << testing::PrintToString(direct.GetPixel(x, y)) << " instead of "
                              << testing::PrintToString(expected);
        }
    }
    EXPECT_EQ(wrong, 0);
}

} // namespace
} // namespace engine
