#pragma once

#include "engine/assets/Texture2D.h"
#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"

#include <memory>
#include <string>

namespace engine {

enum class SpriteMeshType { FullRect = 0, Tight = 1 };

// A rectangle of a texture with a pivot and nine-slice borders.
//
// Sprite space follows the usual engine convention, not the texture's storage order: rect and
// pivot are measured in pixels from the texture's BOTTOM-left corner, and UVs have (0, 0) at the
// bottom-left, v up. A renderer that addresses the texture top-down takes 1 - v.
class Sprite : public Object {
    ENGINE_TYPE(Sprite, Object)

public:
    Sprite() = default;

    // `pivot` is normalised within the rect ((0.5, 0.5) is the centre); `border` is left,
    // bottom, right, top in pixels. A rect outside the texture or a pixelsPerUnit <= 0 throws
    // std::invalid_argument.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, Rect rect,
                                          Vector2 pivot, float pixelsPerUnit = 100.0f,
                                          Vector4 border = Vector4(0, 0, 0, 0));

    const std::shared_ptr<Texture2D>& texture() const { return texture_; }
    Rect rect() const { return rect_; }
    // Left, bottom, right, top, in pixels.
    Vector4 border() const { return border_; }
    // In pixels from the rect's bottom-left corner.
    Vector2 pivot() const { return pivot_; }
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    // Size in world units (pixels / pixelsPerUnit).
    Vector2 boundsSize() const;

    // The rect in UV space: xMin, yMin, xMax, yMax.
    Vector4 outerUV() const;
    // The same rect shrunk by the border: the centre cell of nine-slice drawing.
    Vector4 innerUV() const;

private:
    std::shared_ptr<Texture2D> texture_;
    Rect rect_;
    Vector4 border_{0, 0, 0, 0};
    Vector2 pivot_;
    float pixelsPerUnit_ = 100.0f;
};

} // namespace engine
