/*
 * Turns the entries of the last canvas walk into draw items for the renderer. Collect runs
 * UISystem::Update first, since that rebuilds the entries it then reads, skips what can't be seen
 * and copies meshes, textures and clips into the caller's list. ScreenVertices keeps the
 * transformed vertices on the graphic itself, so an unchanged one costs a comparison and a copy.
 */
#include "engine/ui/UIRenderQueue.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/detail/UISystem.h"

#include <cstring>

namespace engine {

namespace detail {

// Moves a graphic's local mesh to the screen; redone only when the mesh, the placement or the
// tint changed since the last time.
const std::vector<UIVertex>& UISystem::ScreenVertices(Graphic& g, const Matrix4x4& m,
                                                      const Color& tint) {
    // The matrices are compared byte by byte, so 0 and -0 count as different; that costs a
    // needless redo, not a wrong picture.
    if (g.screenMeshVersion_ == g.meshVersion_ &&
        std::memcmp(&g.screenMatrix_, &m, sizeof m) == 0 && g.screenTint_.r == tint.r &&
        g.screenTint_.g == tint.g && g.screenTint_.b == tint.b && g.screenTint_.a == tint.a)
        return g.screenVertices_;
    g.screenMeshVersion_ = g.meshVersion_;
    g.screenMatrix_ = m;
    g.screenTint_ = tint;
    const bool white = tint.r == 1.0f && tint.g == 1.0f && tint.b == 1.0f && tint.a == 1.0f;
    g.screenVertices_.resize(g.meshVertices_.size());
    for (std::size_t i = 0; i < g.meshVertices_.size(); ++i) {
        UIVertex v = g.meshVertices_[i];
        v.position = m.MultiplyPoint3x4(v.position);
        if (!white) {
            const Color c = Color(v.color) * tint;
            v.color = Color32(c);
        }
        g.screenVertices_[i] = v;
    }
    return g.screenVertices_;
}

} // namespace detail

void UIRenderQueue::Collect(std::vector<UIDrawItem>& items) {
    detail::UISystem& ui = detail::UISystem::Get();
    ui.Update();
    std::size_t n = 0;
    for (const detail::UIEntry& e : ui.entries()) {
        if (!e.visible) continue;
        Graphic& g = *e.graphic;
        if (g.meshIndices().empty()) continue;
        Color tint = g.canvasRenderer().GetColor();
        tint.a *= e.groupAlpha;
        if (tint.a <= 0.0f) continue;
        const std::vector<UIVertex>& vertices =
            detail::UISystem::ScreenVertices(g, e.localToWorld, tint);
        // n counts the items filled so far. With 5 items left from the last frame and 3 graphics
        // now, the first 3 are overwritten and resize drops the other 2.
        if (n == items.size()) items.emplace_back();
        UIDrawItem& item = items[n++];
        item.vertices.assign(vertices.begin(), vertices.end());
        item.indices.assign(g.meshIndices().begin(), g.meshIndices().end());
        item.texture = g.mainTexture();
        item.material = g.materialForRendering();
        item.clipRect = e.clip;
    }
    items.resize(n);
}

} // namespace engine
