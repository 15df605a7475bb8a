#pragma once

#include "engine/assets/Texture.h"
#include "engine/math/Color.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

// An RGBA32 image in CPU memory. Pixel (x, y) has y = 0 at the TOP row, the order in which the
// pixels are stored, decoded and handed to SDL. Writes land in memory at once; Apply() tells
// renderers to upload them by moving version() on.
class Texture2D : public Texture {
    ENGINE_TYPE(Texture2D, Texture)

public:
    // A transparent black texture. Sizes below 1 or above 16384 throw std::invalid_argument.
    Texture2D(int width, int height);
    // A 1 x 1 texture, for the registry's factory.
    Texture2D() : Texture2D(1, 1) {}

    // Decodes a PNG or SVG image (anything SDL2_image reads from memory). Bad data gives
    // nullptr and an error in the log naming `source`.
    static std::shared_ptr<Texture2D> Decode(std::span<const std::uint8_t> bytes,
                                             const std::string& source = "image");
    // Replaces size and pixels with the decoded image; false (texture unchanged) on bad data.
    bool LoadImage(std::span<const std::uint8_t> bytes);

    // Out-of-range coordinates clamp to the edge for reads and are ignored for writes.
    Color GetPixel(int x, int y) const;
    Color32 GetPixel32(int x, int y) const;
    void SetPixel(int x, int y, Color color);
    void SetPixel32(int x, int y, Color32 color);
    // Whole image, row by row from the top; a span of the wrong length throws
    // std::invalid_argument.
    std::vector<Color> GetPixels() const;
    std::vector<Color32> GetPixels32() const;
    void SetPixels(std::span<const Color> colors);
    void SetPixels32(std::span<const Color32> colors);
    // Discards the pixels.
    void Reinitialize(int width, int height);

    // The pixels as bytes R, G, B, A, top row first, width * 4 bytes per row.
    std::span<const std::uint8_t> rawData() const { return pixels_; }
    std::span<std::uint8_t> rawDataMutable() { return pixels_; }

    void Apply() { BumpVersion(); }

private:
    std::vector<std::uint8_t> pixels_;
};

} // namespace engine
