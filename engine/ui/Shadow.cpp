/*
 * Builds drop shadows and outlines by duplicating a graphic's triangles. ModifyMesh reads the mesh
 * into a shared scratch stream, appends shifted and recoloured copies through ApplyShadow, rotates
 * the copies to the front and writes the stream back. The setters mark the graphic dirty only when
 * a value really changes.
 */
#include "engine/ui/Shadow.h"

#include "engine/ui/Outline.h"
#include "engine/ui/UIVertex.h"
#include "engine/ui/VertexHelper.h"

#include <algorithm>

namespace engine {

namespace {

[[maybe_unused]] const TypeInfo& kShadowType = TypeRegistry::Register<Shadow>();
[[maybe_unused]] const TypeInfo& kOutlineType = TypeRegistry::Register<Outline>();

constexpr float kMaxEffectDistance = 600.0f;

// Stream scratch shared by every effect: meshes are rebuilt one at a time.
std::vector<UIVertex>& Scratch() {
    static std::vector<UIVertex> stream;
    return stream;
}

} // namespace

void Shadow::SetEffectColor(const Color& color) {
    if (color == effectColor_) return;
    effectColor_ = color;
    SetGraphicDirty();
}

void Shadow::SetEffectDistance(const Vector2& distance) {
    // Clamped before the comparison, so asking for 700 when 600 is already stored changes nothing
    // and causes no rebuild.
    const Vector2 d(std::clamp(distance.x, -kMaxEffectDistance, kMaxEffectDistance),
                    std::clamp(distance.y, -kMaxEffectDistance, kMaxEffectDistance));
    if (d == effectDistance_) return;
    effectDistance_ = d;
    SetGraphicDirty();
}

void Shadow::SetUseGraphicAlpha(bool value) {
    if (value == useGraphicAlpha_) return;
    useGraphicAlpha_ = value;
    SetGraphicDirty();
}

void Shadow::ApplyShadow(std::vector<UIVertex>& stream, std::size_t start, std::size_t end, float x,
                         float y) const {
    // Reserving once avoids repeated growth while the loop appends to the vector it reads from.
    // The loop uses indices, which stay valid even if the storage moves.
    stream.reserve(stream.size() + (end - start));
    for (std::size_t i = start; i < end; ++i) {
        UIVertex v = stream[i];
        v.position.x += x;
        v.position.y += y;
        Color32 c = effectColor_;
        // Alphas multiply as fractions of 255: 128 and 128 give 16384 / 255 = 64. The product is
        // formed as an int, so it does not wrap at 8 bits.
        if (useGraphicAlpha_) c.a = static_cast<std::uint8_t>(c.a * stream[i].color.a / 255);
        v.color = c;
        stream.push_back(v);
    }
}

void Shadow::ModifyMesh(VertexHelper& vh) {
    if (!IsActive()) return;
    std::vector<UIVertex>& stream = Scratch();
    vh.GetUIVertexStream(stream);
    // Taken before anything is appended: it marks both the end of the source range and the point
    // to rotate about.
    const std::size_t n = stream.size();
    ApplyShadow(stream, 0, n, effectDistance_.x, effectDistance_.y);
    // The copies go first so that they draw under the original.
    std::rotate(stream.begin(), stream.begin() + static_cast<std::ptrdiff_t>(n), stream.end());
    // The stream already holds the original triangles, so the old mesh must go or they would be
    // there twice.
    vh.Clear();
    vh.AddUIVertexTriangleStream(stream);
}

void Outline::ModifyMesh(VertexHelper& vh) {
    if (!IsActive()) return;
    std::vector<UIVertex>& stream = Scratch();
    vh.GetUIVertexStream(stream);
    const std::size_t n = stream.size();
    const Vector2 d = effectDistance();
    // One copy for each diagonal. All four read [0, n), so copies are never copied again, and the
    // stream ends five times as long: 6 vertices become 30.
    ApplyShadow(stream, 0, n, d.x, d.y);
    ApplyShadow(stream, 0, n, d.x, -d.y);
    ApplyShadow(stream, 0, n, -d.x, d.y);
    ApplyShadow(stream, 0, n, -d.x, -d.y);
    std::rotate(stream.begin(), stream.begin() + static_cast<std::ptrdiff_t>(n), stream.end());
    vh.Clear();
    vh.AddUIVertexTriangleStream(stream);
}

void Shadow::Bind(TypeBuilder<Shadow>& type) {
    type.Property("effectColor", &Shadow::effectColor, &Shadow::SetEffectColor)
        .Property("effectDistance", &Shadow::effectDistance, &Shadow::SetEffectDistance)
        .Property("useGraphicAlpha", &Shadow::useGraphicAlpha, &Shadow::SetUseGraphicAlpha);
}

} // namespace engine
