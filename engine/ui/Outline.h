#pragma once

#include "engine/ui/Shadow.h"

namespace engine {

// A shadow in the four diagonal directions at once, which reads as an outline; the mesh
// becomes a triangle stream five times as long.
class Outline : public Shadow {
    ENGINE_TYPE(Outline, Shadow)

public:
    void ModifyMesh(VertexHelper& vh) override;
};

} // namespace engine
