#pragma once

#include "engine/ui/UIBehaviour.h"

namespace engine {

// Clips drawing and the pointer below it to the screen bounds of its rectangle (nested masks
// intersect).
class RectMask2D : public UIBehaviour {
    ENGINE_TYPE(RectMask2D, UIBehaviour)
};

} // namespace engine
