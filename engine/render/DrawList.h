#pragma once

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace engine {

// A vertex as the renderer takes it: screen pixels (origin bottom left, y up), the final
// colour (tints already applied) and a texture coordinate (v = 0 at the texture's bottom).
struct DrawVertex {
    Vector2 position;
    Color32 color;
    Vector2 uv;
};

// The pixels of a texture for one frame's drawing. `id` names the texture for the renderer's
// cache (an object's instance id) and `version` moves on whenever the pixels change; the
// pixels are bytes R, G, B, A, row 0 at the top, and only read while the frame is drawn.
struct TextureView {
    int id = 0;
    std::uint64_t version = 0;
    int width = 0;
    int height = 0;
    const std::uint8_t* rgba = nullptr;

    bool valid() const { return rgba && width > 0 && height > 0; }
};

// How a mesh's pixels are shaded.
enum class DrawShader {
    Default,
    // Luminance grey of texture and vertex colour, alpha kept: the built-in "UI/Grey" shader.
    Grey,
};

// One mesh of the draw list: a range of the list's vertices and indices.
struct DrawCommand {
    int firstVertex = 0;
    int vertexCount = 0;
    int firstIndex = 0;
    int indexCount = 0;
    // No texture draws the vertex colours alone (as a white texture would).
    std::optional<TextureView> texture;
    DrawShader shader = DrawShader::Default;
    // Screen pixels, origin bottom left; nothing outside is drawn.
    std::optional<Rect> clipRect;
};

// The meshes of one frame in drawing order, later ones over earlier ones. Kept between frames
// so that its buffers are reused.
class DrawList {
public:
    void Clear();
    // Indices count from the mesh's own first vertex; every one must name one of its
    // vertices (std::out_of_range otherwise), and they come in threes, one per triangle
    // (std::invalid_argument otherwise).
    void Add(std::span<const DrawVertex> vertices, std::span<const int> indices,
             std::optional<TextureView> texture = std::nullopt,
             DrawShader shader = DrawShader::Default, std::optional<Rect> clipRect = std::nullopt);
    void Add(std::span<const DrawVertex> vertices, std::span<const std::uint32_t> indices,
             std::optional<TextureView> texture = std::nullopt,
             DrawShader shader = DrawShader::Default, std::optional<Rect> clipRect = std::nullopt);

    const std::vector<DrawCommand>& commands() const { return commands_; }
    const std::vector<DrawVertex>& vertices() const { return vertices_; }
    // Relative to each command's first vertex.
    const std::vector<int>& indices() const { return indices_; }

private:
    template <class Index>
    void AddMesh(std::span<const DrawVertex> vertices, std::span<const Index> indices,
                 std::optional<TextureView> texture, DrawShader shader,
                 std::optional<Rect> clipRect);

    std::vector<DrawCommand> commands_;
    std::vector<DrawVertex> vertices_;
    std::vector<int> indices_;
};

} // namespace engine
