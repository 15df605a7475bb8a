#pragma once

#include "engine/ui/UIDrawItem.h"

#include <vector>

namespace engine {

// Hands the renderer what the canvases draw this frame.
class UIRenderQueue {
public:
    // Brings every canvas up to date (layout, meshes) and fills `items` with one entry per
    // visible graphic of every active canvas, in draw order: canvases by sorting layer, then
    // sorting order, then hierarchy; graphics in hierarchy order within a canvas. Reuses the
    // storage `items` already has.
    static void Collect(std::vector<UIDrawItem>& items);
};

} // namespace engine
