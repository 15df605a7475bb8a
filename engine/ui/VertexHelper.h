#pragma once

#include "engine/ui/UIVertex.h"

#include <cstdint>
#include <span>
#include <vector>

namespace engine {

// Builds the mesh of one graphic: vertices plus a triangle list. Mesh effects read and rewrite
// it between the graphic's OnPopulateMesh and the draw list.
class VertexHelper {
public:
    VertexHelper() = default;

    void Clear();
    int currentVertCount() const { return static_cast<int>(vertices_.size()); }
    int currentIndexCount() const { return static_cast<int>(indices_.size()); }

    void AddVert(const Vector3& position, Color32 color, const Vector2& uv0);
    void AddVert(const UIVertex& vertex);
    // Indices refer to vertices already added or yet to come; out-of-range indices throw
    // std::out_of_range when the mesh is read (GetUIVertexStream, FillMesh).
    void AddTriangle(int idx0, int idx1, int idx2);
    // Four corners in order; adds the triangles (0, 1, 2) and (2, 3, 0).
    void AddUIVertexQuad(std::span<const UIVertex, 4> quad);
    // Every three vertices make one triangle (no sharing), as GetUIVertexStream returns them.
    void AddUIVertexTriangleStream(std::span<const UIVertex> stream);
    // Replaces the mesh with a triangle stream.
    void AddUIVertexStream(std::span<const UIVertex> vertices, std::span<const int> indices);

    // Throws std::out_of_range for an index outside the vertices.
    void PopulateUIVertex(UIVertex& vertex, int index) const;
    void SetUIVertex(const UIVertex& vertex, int index);

    // The mesh as a list of triangles, three vertices each, in index order.
    void GetUIVertexStream(std::vector<UIVertex>& stream) const;

    const std::vector<UIVertex>& vertices() const { return vertices_; }
    const std::vector<std::uint32_t>& indices() const { return indices_; }
    // Hands the mesh over (swapping buffers so neither side allocates on the next build).
    void FillMesh(std::vector<UIVertex>& vertices, std::vector<std::uint32_t>& indices);

private:
    void CheckIndices() const;

    std::vector<UIVertex> vertices_;
    std::vector<std::uint32_t> indices_;
};

} // namespace engine
