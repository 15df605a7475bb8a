#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

// What the UI needs of a camera for canvases drawn through one. The renderer's Camera
// implements it; an overlay canvas needs none (its world space is the screen in pixels).
class ICanvasCamera {
public:
    virtual ~ICanvasCamera() = default;
    virtual Vector3 WorldToScreenPoint(const Vector3& world) const = 0;
    // The ray through a screen point (pixels, origin bottom left).
    virtual void ScreenPointToRay(const Vector2& screen, Vector3& origin,
                                  Vector3& direction) const = 0;
};

} // namespace engine
