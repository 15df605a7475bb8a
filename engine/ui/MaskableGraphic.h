#pragma once

#include "engine/ui/Graphic.h"

namespace engine {

// A graphic that masks above it may clip. Clipping itself happens when the canvases are
// walked (every graphic under a mask gets its clip rectangle); `maskable` false opts out.
class MaskableGraphic : public Graphic {
    ENGINE_TYPE(MaskableGraphic, Graphic)

public:
    bool maskable() const { return maskable_; }
    void SetMaskable(bool value) { maskable_ = value; }

    static void Bind(TypeBuilder<MaskableGraphic>& type) {
        type.Property("maskable", &MaskableGraphic::maskable, &MaskableGraphic::SetMaskable);
    }

protected:
    MaskableGraphic() = default;

private:
    bool maskable_ = true;
};

} // namespace engine
