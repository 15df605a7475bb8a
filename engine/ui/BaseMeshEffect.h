#pragma once

#include "engine/ui/IMeshModifier.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class Graphic;

// A mesh effect component: while enabled it rewrites the mesh of the graphic on its object.
// Enabling, disabling or changing it marks that graphic's mesh dirty.
class BaseMeshEffect : public UIBehaviour, public IMeshModifier {
    ENGINE_TYPE(BaseMeshEffect, UIBehaviour)

public:
    Graphic* graphic() const;

protected:
    BaseMeshEffect() = default;
    void OnEnable() override;
    void OnDisable() override;
    // Call after changing a parameter of the effect.
    void SetGraphicDirty() const;
};

} // namespace engine
