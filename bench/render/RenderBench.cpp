// The software render of a 1080 x 1920 frame of a typical game screen: a full-screen
// background, a 10 x 10 board of cell sprites with alpha edges, a tray of shapes, a few panels
// and buttons, and a few hundred glyph quads from a font atlas.
#include "engine/render/Renderer.h"
#include "engine/render/SoftwareRenderTarget.h"

#include <benchmark/benchmark.h>
#include <vector>

namespace {

using namespace engine;

// Owns its pixels, while view() passes on a bare pointer into rgba. An Image must therefore stay
// alive and keep its buffer for as long as a draw list made from it is rendered.
struct Image {
    int id;
    int width, height;
    std::vector<std::uint8_t> rgba;
    TextureView view() const { return {id, 1, width, height, rgba.data()}; }
};

// Fills rows of four-byte pixels with a red ramp across and a green ramp down. The integer
// division keeps the ramps just short of full: at width 96 the last column gets 95 * 255 / 96 =
// 252.
Image MakeImage(int id, int width, int height, bool roundedAlpha) {
    Image image{id, width, height, std::vector<std::uint8_t>(width * height * 4)};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            std::uint8_t* p = &image.rgba[(y * width + x) * 4];
            p[0] = static_cast<std::uint8_t>(x * 255 / width);
            p[1] = static_cast<std::uint8_t>(y * 255 / height);
            p[2] = 160;
            // A band four pixels wide along each side. With roundedAlpha a 96 x 96 image gets 96 *
            // 96 - 88 * 88 = 1472 pixels of alpha 96, and the other 7744 stay opaque.
            const bool edge = x < 4 || y < 4 || x >= width - 4 || y >= height - 4;
            p[3] = roundedAlpha && edge ? 96 : 255;
        }
    }
    return image;
}

// Corners and uv corners are listed in the same order, so the image is not flipped or turned
// against the rectangle. The default uv covers the whole image; a null image adds the quad with no
// texture, in plain colour.
void AddQuad(DrawList& list, Rect r, Color32 color, const Image* image, Rect uv = {0, 0, 1, 1}) {
    const DrawVertex v[] = {{{r.xMin(), r.yMin()}, color, {uv.xMin(), uv.yMin()}},
                            {{r.xMin(), r.yMax()}, color, {uv.xMin(), uv.yMax()}},
                            {{r.xMax(), r.yMax()}, color, {uv.xMax(), uv.yMax()}},
                            {{r.xMax(), r.yMin()}, color, {uv.xMax(), uv.yMin()}}};
    // Two triangles that share the diagonal from corner 0 to corner 2.
    const int indices[] = {0, 1, 2, 2, 3, 0};
    list.Add(v, indices, image ? std::optional(image->view()) : std::nullopt);
}

// The images of a screen and the ways it draws them.
struct ScreenImages {
    // Half the frame's width and height, so filling 1080 x 1920 stretches it twofold each way.
    const Image background = MakeImage(1, 540, 960, false);
    const Image cell = MakeImage(2, 96, 96, true);
    const Image panel = MakeImage(3, 128, 128, true);
    const Image atlas = MakeImage(4, 512, 512, true);
    const Color32 white{255, 255, 255, 255};

    void Background(DrawList& list, Color32 tint) const {
        AddQuad(list, {0, 0, 1080, 1920}, tint, &background);
    }
    // Cells are 92 wide at a step of 96, which leaves gaps of 4. The last column starts at 60 + 9
    // * 96 = 924 and ends at 1016, inside the frame.
    void Board(DrawList& list) const {
        for (int row = 0; row < 10; ++row)
            for (int col = 0; col < 10; ++col)
                AddQuad(list, {60.0f + col * 96, 500.0f + row * 96, 92, 92},
                        Color32(255, 200, 150, 255), &cell);
    }
    void Text(DrawList& list) const {
        for (int glyph = 0; glyph < 300; ++glyph) {
            // The atlas is read as 16 x 16 tiles. Glyph 17 takes column 1 of row 1, and the second
            // modulo wraps glyph 256 back to the first tile, so v stays below 1.
            const float u = (glyph % 16) / 16.0f, v = (glyph / 16 % 16) / 16.0f;
            // Thirty glyphs a line make ten lines. Lines are 20 apart but quads are 36 tall, so
            // neighbouring lines overlap by 16.
            AddQuad(list, {50.0f + (glyph % 30) * 32, 1400.0f + (glyph / 30) * 20, 28, 36},
                    Color32(40, 40, 40, 255), &atlas, {u, v, 1 / 16.0f, 1 / 16.0f});
        }
    }
};

// The renderer and its target are built before the loop, and the caller has already filled the
// list, so the timed part is the rendering of one unchanged list.
void Run(benchmark::State& state, const DrawList& list) {
    Renderer renderer(std::make_unique<SoftwareRenderTarget>(1080, 1920));
    const std::vector<Camera*> noCameras;
    for (auto _ : state) {
        renderer.Render(list, noCameras);
        benchmark::DoNotOptimize(renderer.frameCount());
    }
}

void BM_TypicalScreen(benchmark::State& state) {
    // Declared before the list and so destroyed after it: the list's quads were made from views
    // into these images.
    const ScreenImages screen;
    DrawList list;
    screen.Background(list, screen.white);
    AddQuad(list, {40, 1600, 1000, 240}, Color32(255, 255, 255, 220), &screen.panel);
    screen.Board(list);
    for (int shape = 0; shape < 3; ++shape)
        for (int block = 0; block < 4; ++block)
            AddQuad(list, {120.0f + shape * 320 + block * 50, 200, 48, 48}, screen.white,
                    &screen.cell);
    for (int button = 0; button < 4; ++button)
        AddQuad(list, {80.0f + button * 240, 60, 200, 100}, screen.white, &screen.panel);
    // With the text the list holds 418 quads: background 1, tray panel 1, board 100, shapes 12,
    // buttons 4 and glyphs 300.
    screen.Text(list);
    Run(state, list);
}
BENCHMARK(BM_TypicalScreen)->Unit(benchmark::kMillisecond);

// The pieces of the typical screen on their own, and the costliest full-screen quads.
void BM_OpaqueBackground(benchmark::State& state) {
    const ScreenImages screen;
    DrawList list;
    // Image and tint both have alpha 255 throughout, so no pixel of this quad is translucent.
    screen.Background(list, screen.white);
    Run(state, list);
}
BENCHMARK(BM_OpaqueBackground)->Unit(benchmark::kMillisecond);

void BM_Board(benchmark::State& state) {
    const ScreenImages screen;
    DrawList list;
    screen.Board(list);
    Run(state, list);
}
BENCHMARK(BM_Board)->Unit(benchmark::kMillisecond);

void BM_Text(benchmark::State& state) {
    const ScreenImages screen;
    DrawList list;
    screen.Text(list);
    Run(state, list);
}
BENCHMARK(BM_Text)->Unit(benchmark::kMillisecond);

// A dialog's backdrop: the background image tinted and half transparent.
void BM_TintedTranslucentBackground(benchmark::State& state) {
    const ScreenImages screen;
    DrawList list;
    screen.Background(list, Color32(200, 220, 255, 128));
    Run(state, list);
}
BENCHMARK(BM_TintedTranslucentBackground)->Unit(benchmark::kMillisecond);

// A dialog's backdrop as a plain colour.
void BM_TranslucentColour(benchmark::State& state) {
    DrawList list;
    AddQuad(list, {0, 0, 1080, 1920}, Color32(0, 0, 0, 128), nullptr);
    Run(state, list);
}
BENCHMARK(BM_TranslucentColour)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
