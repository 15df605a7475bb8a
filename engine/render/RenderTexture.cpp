/*
 * Manages a packed pixel buffer, stored row after row, and bounds-checks access to single pixels.
 */
#include "engine/render/RenderTexture.h"

#include <stdexcept>
#include <string>

namespace engine {

RenderTexture::RenderTexture(int width, int height) {
    Resize(width, height);
}

void RenderTexture::Resize(int width, int height) {
    if (width < 0 || height < 0)
        throw std::invalid_argument("RenderTexture: negative size " + std::to_string(width) +
                                    " x " + std::to_string(height));
    width_ = width;
    height_ = height;
    // assign overwrites the pixels even when the size stays the same. The cast makes the product a
    // std::size_t, since a large width times height could exceed int.
    pixels_.assign(static_cast<std::size_t>(width) * height, Color32());
}

Color32 RenderTexture::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color32();
    return pixels_[static_cast<std::size_t>(y) * width_ + x];
}

void RenderTexture::SetPixel(int x, int y, Color32 color) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    pixels_[static_cast<std::size_t>(y) * width_ + x] = color;
}

} // namespace engine
