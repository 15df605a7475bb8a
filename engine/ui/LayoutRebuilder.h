#pragma once

#include "engine/core/Handle.h"

#include <vector>

namespace engine {

class RectTransform;

// Runs the layout controllers of a tree: sizes first (widths bottom-up, then heights), then
// placement (top-down). The UI rebuilds marked layouts once per frame before drawing.
class LayoutRebuilder {
public:
    // Queues a rebuild of the layout that contains `rect` (the topmost layout group or fitter
    // of an unbroken chain of them above it).
    static void MarkLayoutForRebuild(RectTransform* rect);
    // Rebuilds the layout under `layoutRoot` now.
    static void ForceRebuildLayoutImmediate(RectTransform* layoutRoot);
    // The per-frame step: rebuilds each queued layout once.
    static void RebuildQueued(const std::vector<Handle<RectTransform>>& queue);
};

} // namespace engine
