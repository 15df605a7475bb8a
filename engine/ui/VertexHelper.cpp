/*
 * Collects vertices and triangle indices for one mesh and hands them over as shared-vertex buffers
 * or as a flat triangle stream. Indices may run ahead of the vertices while the mesh is being
 * built, so the upper bound is tested by CheckIndices when the mesh is read out; negative ones are
 * refused on entry. FillMesh ends a build and leaves the helper empty for the next.
 */
#include "engine/ui/VertexHelper.h"

#include <stdexcept>
#include <string>

namespace engine {

void VertexHelper::Clear() {
    vertices_.clear();
    indices_.clear();
}

void VertexHelper::AddVert(const Vector3& position, Color32 color, const Vector2& uv0) {
    vertices_.push_back({position, color, uv0});
}

void VertexHelper::AddVert(const UIVertex& vertex) {
    vertices_.push_back(vertex);
}

void VertexHelper::AddTriangle(int idx0, int idx1, int idx2) {
    if (idx0 < 0 || idx1 < 0 || idx2 < 0)
        throw std::out_of_range("VertexHelper.AddTriangle: negative vertex index");
    // Negatives had to go first: cast to 32 unsigned bits, -1 would become 4294967295.
    indices_.push_back(static_cast<std::uint32_t>(idx0));
    indices_.push_back(static_cast<std::uint32_t>(idx1));
    indices_.push_back(static_cast<std::uint32_t>(idx2));
}

void VertexHelper::AddUIVertexQuad(std::span<const UIVertex, 4> quad) {
    // With 4 vertices present start is 4, and the quad adds (4, 5, 6) and (6, 7, 4).
    const int start = currentVertCount();
    for (const UIVertex& v : quad)
        vertices_.push_back(v);
    AddTriangle(start, start + 1, start + 2);
    AddTriangle(start + 2, start + 3, start);
}

void VertexHelper::AddUIVertexTriangleStream(std::span<const UIVertex> stream) {
    if (stream.size() % 3 != 0)
        throw std::invalid_argument("VertexHelper: a triangle stream needs a multiple of 3 "
                                    "vertices, got " +
                                    std::to_string(stream.size()));
    const int start = currentVertCount();
    vertices_.insert(vertices_.end(), stream.begin(), stream.end());
    for (int i = 0; i < static_cast<int>(stream.size()); ++i)
        indices_.push_back(static_cast<std::uint32_t>(start + i));
}

void VertexHelper::AddUIVertexStream(std::span<const UIVertex> vertices,
                                     std::span<const int> indices) {
    Clear();
    vertices_.assign(vertices.begin(), vertices.end());
    for (int i : indices) {
        if (i < 0) throw std::out_of_range("VertexHelper: negative vertex index");
        indices_.push_back(static_cast<std::uint32_t>(i));
    }
    // The vertices are complete here, so bad indices are caught at once; the old mesh is already
    // gone by then.
    CheckIndices();
}

void VertexHelper::PopulateUIVertex(UIVertex& vertex, int index) const {
    if (index < 0 || index >= currentVertCount())
        throw std::out_of_range("VertexHelper: vertex index " + std::to_string(index) +
                                " outside 0.." + std::to_string(currentVertCount() - 1));
    vertex = vertices_[static_cast<std::size_t>(index)];
}

void VertexHelper::SetUIVertex(const UIVertex& vertex, int index) {
    if (index < 0 || index >= currentVertCount())
        throw std::out_of_range("VertexHelper: vertex index " + std::to_string(index) +
                                " outside 0.." + std::to_string(currentVertCount() - 1));
    vertices_[static_cast<std::size_t>(index)] = vertex;
}

void VertexHelper::GetUIVertexStream(std::vector<UIVertex>& stream) const {
    // Checked before the clear, so a throw leaves the caller's stream as it was.
    CheckIndices();
    stream.clear();
    stream.reserve(indices_.size());
    // Shared corners are written out again: a quad's 4 vertices and 6 indices give 6 vertices.
    for (std::uint32_t i : indices_)
        stream.push_back(vertices_[i]);
}

void VertexHelper::FillMesh(std::vector<UIVertex>& vertices, std::vector<std::uint32_t>& indices) {
    CheckIndices();
    // After the swaps the helper holds the caller's old buffers; Clear empties them but keeps
    // their capacity for the next build.
    vertices.swap(vertices_);
    indices.swap(indices_);
    Clear();
}

void VertexHelper::CheckIndices() const {
    for (std::uint32_t i : indices_)
        if (i >= vertices_.size())
            throw std::out_of_range("VertexHelper: triangle index " + std::to_string(i) +
                                    " outside the " + std::to_string(vertices_.size()) +
                                    " vertices");
}

} // namespace engine
