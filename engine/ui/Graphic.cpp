/*
 * Builds and caches a graphic's mesh and reports changes to layout. Setters and callbacks only
 * raise the dirty flag or request a layout pass; Rebuild later lets OnPopulateMesh and the
 * object's mesh modifiers fill a shared buffer and moves the result into the member arrays under a
 * new version number. Colour fades run beside this: they change the canvas renderer's colour and
 * leave the mesh alone.
 */
#include "engine/ui/Graphic.h"

#include "engine/assets/Material.h"
#include "engine/assets/Shader.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/IMeshModifier.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VertexHelper.h"
#include "engine/ui/detail/InterfaceCast.h"
#include "engine/ui/detail/UISystem.h"

namespace engine {

void Graphic::SetColor(const Color& color) {
    // Setting the same colour again costs no mesh rebuild.
    if (color == color_) return;
    color_ = color;
    SetVerticesDirty();
}

void Graphic::SetMaterial(std::shared_ptr<Material> material) {
    if (material == material_) return;
    material_ = std::move(material);
    SetMaterialDirty();
}

const Material* Graphic::materialForRendering() const {
    return material_ ? material_.get() : defaultGraphicMaterial().get();
}

const std::shared_ptr<Material>& Graphic::defaultGraphicMaterial() {
    // Created on first use and shared, so changing this material affects every graphic that draws
    // with it.
    static const std::shared_ptr<Material> material = [] {
        auto m = std::make_shared<Material>(Shader::Find(Shader::kUIDefault));
        m->SetName("Default UI Material");
        return m;
    }();
    return material;
}

const std::shared_ptr<Material>& Graphic::defaultGreyMaterial() {
    static const std::shared_ptr<Material> material = [] {
        auto m = std::make_shared<Material>(Shader::Find(Shader::kUIGrey));
        m->SetName("UI Grey Material");
        return m;
    }();
    return material;
}

RectTransform* Graphic::rectTransform() const {
    return detail::InterfaceOf<RectTransform>(transform());
}

Canvas* Graphic::canvas() const {
    for (Transform* t = transform(); t; t = t->parent())
        for (Canvas* c : t->gameObject()->GetComponents<Canvas>())
            if (c->isActiveAndEnabled()) return c;
    return nullptr;
}

void Graphic::SetAllDirty() {
    SetLayoutDirty();
    SetVerticesDirty();
    SetMaterialDirty();
}

void Graphic::SetVerticesDirty() {
    verticesDirty_ = true;
}

void Graphic::SetMaterialDirty() {
    // Materials are read at draw time; nothing is cached per material.
}

void Graphic::SetLayoutDirty() {
    if (isActiveAndEnabled()) LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

void Graphic::Rebuild() {
    if (!verticesDirty_) return;
    // Cleared before the mesh is built, so a SetVerticesDirty call made during the build is kept
    // for the next Rebuild.
    verticesDirty_ = false;
    // One scratch buffer for every graphic: FillMesh swaps storage, so after the first few
    // rebuilds nothing allocates.
    static VertexHelper vh;
    vh.Clear();
    // Without a RectTransform nothing is added to the buffer, and the graphic ends up with an
    // empty mesh.
    if (rectTransform()) {
        OnPopulateMesh(vh);
        // Components in order; the casts are cached per class, as this runs for every mesh.
        GameObject* go = gameObject();
        for (int i = 0; i < go->componentCount(); ++i) {
            Component* c = go->GetComponentAtIndex(i);
            if (!c || !c->IsAlive()) continue;
            IMeshModifier* modifier = detail::InterfaceOf<IMeshModifier>(c);
            if (!modifier) continue;
            // A disabled modifier is passed over. One that is not a Behaviour cannot be disabled
            // and runs every time.
            if (auto* b = detail::InterfaceOf<Behaviour>(c); b && !b->enabled()) continue;
            modifier->ModifyMesh(vh);
        }
    }
    vh.FillMesh(meshVertices_, meshIndices_);
    ++meshVersion_;
}

void Graphic::OnPopulateMesh(VertexHelper& vh) {
    const Rect r = GetPixelAdjustedRect();
    const Color32 c = color_;
    // The corners go round the rectangle from (xMin, yMin) by way of (xMin, yMax), with texture
    // coordinates from 0 to 1. The two triangles share the diagonal between vertices 0 and 2 and
    // wind the same way.
    vh.AddVert(Vector3(r.xMin(), r.yMin(), 0.0f), c, Vector2(0.0f, 0.0f));
    vh.AddVert(Vector3(r.xMin(), r.yMax(), 0.0f), c, Vector2(0.0f, 1.0f));
    vh.AddVert(Vector3(r.xMax(), r.yMax(), 0.0f), c, Vector2(1.0f, 1.0f));
    vh.AddVert(Vector3(r.xMax(), r.yMin(), 0.0f), c, Vector2(1.0f, 0.0f));
    vh.AddTriangle(0, 1, 2);
    vh.AddTriangle(2, 3, 0);
}

bool Graphic::Raycast(const Vector2& screenPoint, const ICanvasCamera* eventCamera) const {
    (void)screenPoint;
    (void)eventCamera;
    return isActiveAndEnabled();
}

void Graphic::CrossFadeColor(const Color& targetColor, float duration, bool ignoreTimeScale,
                             bool useAlpha) {
    const Color current = canvasRenderer_.GetColor();
    Color target = targetColor;
    // Without useAlpha only the colour channels fade, and alpha stays where it is now.
    if (!useAlpha) target.a = current.a;
    // StepCrossFade divides by the duration, so zero or less is applied at once. An inactive
    // graphic also jumps to the target, and any running fade is cancelled.
    if (duration <= 0.0f || !isActiveAndEnabled()) {
        canvasRenderer_.SetColor(target);
        fade_.active = false;
        return;
    }
    // Starts from the colour shown now, so replacing a half-finished fade causes no jump.
    fade_ = CrossFade{current, target, duration, 0.0f, ignoreTimeScale, true};
    detail::UISystem::Get().AddFade(this);
}

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
    // The other channels are taken as they stand, so this stops a running colour fade at its
    // present colour.
    Color target = canvasRenderer_.GetColor();
    target.a = alpha;
    CrossFadeColor(target, duration, ignoreTimeScale, true);
}

bool Graphic::StepCrossFade(float unscaledDelta, float scaledDelta) {
    if (!fade_.active) return false;
    fade_.elapsed += fade_.ignoreTimeScale ? unscaledDelta : scaledDelta;
    // For a duration of 0.2, an elapsed 0.05 gives 0.25. An overshoot to 0.3 is clamped to 1,
    // which the unclamped lerp relies on to end at the target.
    const float t = Mathf::Clamp01(fade_.elapsed / fade_.duration);
    canvasRenderer_.SetColor(Color::LerpUnclamped(fade_.from, fade_.to, t));
    if (t >= 1.0f) fade_.active = false;
    return fade_.active;
}

Rect Graphic::GetPixelAdjustedRect() const {
    const RectTransform* rt = rectTransform();
    return rt ? rt->rect() : Rect();
}

void Graphic::OnEnable() {
    // Must come first, because SetAllDirty passes rectTransform() to the layout rebuilder.
    if (!rectTransform()) gameObject()->AddComponent<RectTransform>();
    SetAllDirty();
}

void Graphic::OnDisable() {
    // The fade stops at the colour it has reached, and enabling the graphic again does not resume
    // it.
    fade_.active = false;
    // Called directly because SetLayoutDirty ignores a graphic that is not active and enabled, yet
    // the layout must still close the gap it leaves.
    LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

void Graphic::OnDestroy() {}

void Graphic::OnRectTransformDimensionsChange() {
    SetVerticesDirty();
    SetLayoutDirty();
}

void Graphic::OnTransformParentChanged() {
    SetAllDirty();
}

void Graphic::Bind(TypeBuilder<Graphic>& type) {
    type.Property("color", &Graphic::color, &Graphic::SetColor)
        .Property("material", &Graphic::material, &Graphic::SetMaterial)
        .Property("raycastTarget", &Graphic::raycastTarget, &Graphic::SetRaycastTarget)
        .Method("SetAllDirty", &Graphic::SetAllDirty)
        .Method("SetVerticesDirty", &Graphic::SetVerticesDirty)
        .Method("SetNativeSize", &Graphic::SetNativeSize);
}

} // namespace engine
