/*
 * Packs meshes into shared vertex and index buffers, with one command per mesh recording its
 * ranges. Both Add overloads forward to one template, which checks the whole mesh before
 * appending, so a rejected mesh leaves the list unchanged.
 */
#include "engine/render/DrawList.h"

#include <stdexcept>
#include <string>

namespace engine {

void DrawList::Clear() {
    // The three are emptied together because commands hold offsets into the other two.
    commands_.clear();
    vertices_.clear();
    indices_.clear();
}

void DrawList::Add(std::span<const DrawVertex> vertices, std::span<const int> indices,
                   std::optional<TextureView> texture, DrawShader shader,
                   std::optional<Rect> clipRect) {
    AddMesh(vertices, indices, texture, shader, clipRect);
}

void DrawList::Add(std::span<const DrawVertex> vertices, std::span<const std::uint32_t> indices,
                   std::optional<TextureView> texture, DrawShader shader,
                   std::optional<Rect> clipRect) {
    AddMesh(vertices, indices, texture, shader, clipRect);
}

template <class Index>
void DrawList::AddMesh(std::span<const DrawVertex> vertices, std::span<const Index> indices,
                       std::optional<TextureView> texture, DrawShader shader,
                       std::optional<Rect> clipRect) {
    if (indices.size() % 3 != 0)
        throw std::invalid_argument("DrawList::Add: " + std::to_string(indices.size()) +
                                    " indices do not make whole triangles");
    for (Index index : indices) {
        // Negative indices wrap to huge ones here and fail the same test.
        if (static_cast<std::uint64_t>(static_cast<std::int64_t>(index)) >= vertices.size())
            throw std::out_of_range("DrawList::Add: index " + std::to_string(index) +
                                    " outside the mesh's " + std::to_string(vertices.size()) +
                                    " vertices");
    }
    // A mesh without triangles adds no command, and its vertices are dropped.
    if (indices.empty()) return;
    DrawCommand command;
    // Offsets are taken before the inserts below. After a mesh of 4 vertices and 6 indices, the
    // next gets firstVertex 4 and firstIndex 6, and its index 2 means vertex 6 of the list.
    command.firstVertex = static_cast<int>(vertices_.size());
    command.vertexCount = static_cast<int>(vertices.size());
    command.firstIndex = static_cast<int>(indices_.size());
    command.indexCount = static_cast<int>(indices.size());
    // An invalid view is left out, so the mesh draws in its vertex colours. The command copies the
    // pixel pointer, not the pixels, which must last until the frame is drawn.
    if (texture && texture->valid()) command.texture = texture;
    command.shader = shader;
    command.clipRect = clipRect;
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
    for (Index index : indices)
        indices_.push_back(static_cast<int>(index));
    commands_.push_back(command);
}

} // namespace engine
