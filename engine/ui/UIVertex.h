#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

// One vertex of a UI mesh. Positions are in the graphic's local space while the mesh is built,
// and in screen pixels (origin bottom left, y up) once it reaches a UIDrawItem.
struct UIVertex {
    Vector3 position;
    Color32 color{255, 255, 255, 255};
    Vector2 uv0;

    static constexpr UIVertex simpleVert() { return {}; }
    friend bool operator==(const UIVertex&, const UIVertex&) = default;
};

} // namespace engine
