#pragma once

#include "engine/core/GameObject.h"

namespace ZeltUtility {

// Layers by index (0 to 31) and by mask (one bit per layer).
class LayerUtility {
public:
    // The index of the mask's highest set bit. A mask of 0, or with bit 31 set, logs
    // "获取layermask的序号时出错" and gives -1.
    static int GetLayerIndex(int mask);
    // 1 shifted left by the index modulo 32; bit 31 gives a negative mask.
    static int GetLayerMaskFromIndex(int index);
    // The object's layer becomes the mask's layer index; a mask without one (see
    // GetLayerIndex) leaves the layer as it is.
    static void SetLayer(engine::GameObject* g, int mask);
    // The same for g and every descendant, inactive ones included.
    static void SetLayerRecursion(engine::GameObject* g, int mask);
    // Gives g and every descendant the layer; an index outside 0 to 31 throws
    // std::out_of_range before anything changes.
    static void SetLayerRecursionByIndex(engine::GameObject* g, int layer);
};

} // namespace ZeltUtility
