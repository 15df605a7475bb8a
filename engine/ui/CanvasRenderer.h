#pragma once

#include "engine/math/Color.h"

namespace engine {

// Per-graphic drawing state that is not part of the graphic's own colour: a colour multiplier
// (what cross-fades animate), an alpha and a cull flag. Every Graphic owns one.
class CanvasRenderer {
public:
    Color GetColor() const { return color_; }
    void SetColor(const Color& color) { color_ = color; }
    float GetAlpha() const { return color_.a; }
    void SetAlpha(float alpha) { color_.a = alpha; }
    // A culled graphic is neither drawn nor hit by the pointer.
    bool cull() const { return cull_; }
    void SetCull(bool cull) { cull_ = cull; }

private:
    Color color_ = Color::white;
    bool cull_ = false;
};

} // namespace engine
