#pragma once

#include "engine/math/Rect.h"
#include "engine/ui/UIVertex.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace engine {

class Texture2D;
class Material;

// One graphic ready to draw, in draw order (the order the pointer raycast walks backwards).
// Vertices are in screen pixels, origin bottom left, y up; their colours already carry the
// graphic's colour, its canvas renderer colour and the alpha of the canvas groups above it.
struct UIDrawItem {
    std::vector<UIVertex> vertices;
    std::vector<std::uint32_t> indices; // triangle list
    const Texture2D* texture = nullptr; // nullptr: plain white
    const Material* material = nullptr; // nullptr: the default UI material
    std::optional<Rect> clipRect;       // screen pixels; nothing outside is drawn
};

} // namespace engine
