#pragma once

#include "engine/ui/UIBehaviour.h"

namespace engine {

class Graphic;

// Hides what lies below it outside its graphic. Drawing has no stencil here: the mask clips to
// the screen bounds of its graphic's rectangle, like RectMask2D, so a sprite's transparent
// parts and a rotated rectangle's corners do not mask. The pointer is clipped the same way.
class Mask : public UIBehaviour {
    ENGINE_TYPE(Mask, UIBehaviour)

public:
    bool showMaskGraphic() const { return showMaskGraphic_; }
    void SetShowMaskGraphic(bool value) { showMaskGraphic_ = value; }
    Graphic* graphic() const;
    // Active, enabled and with a graphic on its object.
    bool MaskEnabled() const;

    static void Bind(TypeBuilder<Mask>& type) {
        type.Property("showMaskGraphic", &Mask::showMaskGraphic, &Mask::SetShowMaskGraphic);
    }

private:
    bool showMaskGraphic_ = true;
};

} // namespace engine
