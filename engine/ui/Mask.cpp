/*
 * Looks the graphic up on each call, so adding or removing one shows in MaskEnabled() at once.
 */
#include "engine/ui/Mask.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"

namespace engine {

Graphic* Mask::graphic() const {
    return GetComponent<Graphic>();
}

bool Mask::MaskEnabled() const {
    return isActiveAndEnabled() && graphic() != nullptr;
}

} // namespace engine
