#pragma once

#include "engine/math/Color.h"

#include <cstdint>
#include <vector>

namespace engine {

// 32-bit pixels 0xAARRGGBB in memory, row 0 at the top; `stride` counts pixels.
struct ArgbPixels {
    std::uint32_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    int stride = 0;
};

// Read-only image of the same layout, rows packed.
struct ArgbImage {
    const std::uint32_t* pixels = nullptr;
    int width = 0;
    int height = 0;
};

// Integer pixel rectangle, origin top left.
struct PixelRect {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
};

// Fills and copies axis-aligned rectangles straight into memory, with the arithmetic of SDL's
// software blits (nearest texel sampled at the destination pixel's centre, 8-bit channels,
// products divided by 255 and truncated, the source premultiplied before blending), so that it
// can stand in for them pixel for pixel. It exists because SDL's copies that scale, tint and
// blend at once run one generic per-pixel routine that costs several times this one.
class RectBlitter {
public:
    // Blends `color` over `rect`, limited to `clip` and the target.
    void Fill(const ArgbPixels& target, PixelRect rect, PixelRect clip, Color32 color);
    // Draws the texels `source` of `image` scaled onto `destination` (flipped on request),
    // each texel multiplied by `tint` and blended by its alpha, limited to `clip` and the
    // target. `source` must lie inside the image. `opaqueTexels` promises that every texel's
    // alpha is 255, which lets rows that repeat be copied.
    void Copy(const ArgbPixels& target, const ArgbImage& image, PixelRect source,
              PixelRect destination, bool flipX, bool flipY, Color32 tint, PixelRect clip,
              bool opaqueTexels = false);

private:
    std::vector<std::uint32_t> columns_;
};

} // namespace engine
