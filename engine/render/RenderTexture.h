#pragma once

#include "engine/math/Color.h"

#include <vector>

namespace engine {

// An image in CPU memory that frames are read into and camera effects work on: RGBA, row 0
// at the top, as textures made in code are.
class RenderTexture {
public:
    RenderTexture() = default;
    // Sizes below zero throw std::invalid_argument; the pixels start transparent black.
    RenderTexture(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    // Keeps nothing of the old pixels.
    void Resize(int width, int height);

    // Outside the image: GetPixel gives clear, SetPixel does nothing. y counts from the top.
    Color32 GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color32 color);

    std::vector<Color32>& pixels() { return pixels_; }
    const std::vector<Color32>& pixels() const { return pixels_; }

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<Color32> pixels_;
};

} // namespace engine
