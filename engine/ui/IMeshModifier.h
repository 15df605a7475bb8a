#pragma once

namespace engine {

class VertexHelper;

// Implemented by components that rewrite the mesh of the graphic on their object. They run
// in component order after the graphic's OnPopulateMesh, each time the mesh is rebuilt.
class IMeshModifier {
public:
    virtual ~IMeshModifier() = default;
    virtual void ModifyMesh(VertexHelper& vh) = 0;
};

} // namespace engine
