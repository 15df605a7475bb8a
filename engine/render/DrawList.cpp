#include "engine/render/DrawList.h"

#include <stdexcept>
#include <string>

namespace engine {

void DrawList::Clear() {
    commands_.clear();
    vertices_.clear();
    indices_.clear();
}

void DrawList::Add(std::span<const DrawVertex> vertices, std::span<const int> indices,
                   std::optional<TextureView> texture, DrawShader shader,
                   std::optional<Rect> clipRect) {
    if (indices.size() % 3 != 0)
        throw std::invalid_argument("DrawList::Add: " + std::to_string(indices.size()) +
                                    " indices do not make whole triangles");
    for (int index : indices) {
        if (index < 0 || static_cast<std::size_t>(index) >= vertices.size())
            throw std::out_of_range("DrawList::Add: index " + std::to_string(index) +
                                    " outside the mesh's " + std::to_string(vertices.size()) +
                                    " vertices");
    }
    if (indices.empty()) return;
    DrawCommand command;
    command.firstVertex = static_cast<int>(vertices_.size());
    command.vertexCount = static_cast<int>(vertices.size());
    command.firstIndex = static_cast<int>(indices_.size());
    command.indexCount = static_cast<int>(indices.size());
    if (texture && texture->valid()) command.texture = texture;
    command.shader = shader;
    command.clipRect = clipRect;
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
    indices_.insert(indices_.end(), indices.begin(), indices.end());
    commands_.push_back(command);
}

} // namespace engine
