/*
 * Finds a canvas's place among the canvases above it, and fits a root canvas to the screen. Root,
 * scale, sorting and event camera are worked out by walking up the hierarchy on each call, so
 * reparenting or disabling a canvas leaves no cached answer behind. Enabling registers the canvas
 * with UISystem and disabling removes it.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/GameObject.h"
#include "engine/device/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SortingLayer.h"
#include "engine/ui/detail/UISystem.h"

namespace engine {

namespace {

// Starts above the canvas itself and passes over disabled ones, so a canvas whose ancestors are
// all disabled counts as a root.
Canvas* ParentCanvas(const Canvas& canvas) {
    for (Transform* t = canvas.transform()->parent(); t; t = t->parent())
        for (Canvas* c : t->gameObject()->GetComponents<Canvas>())
            if (c->isActiveAndEnabled()) return c;
    return nullptr;
}

} // namespace

// Only stores the mode; the RectTransform keeps its values until UpdateRootPlacement runs again.
void Canvas::SetRenderMode(RenderMode mode) {
    renderMode_ = mode;
}

bool Canvas::isRootCanvas() const {
    return ParentCanvas(*this) == nullptr;
}

Canvas* Canvas::rootCanvas() const {
    const Canvas* root = this;
    while (Canvas* parent = ParentCanvas(*root))
        root = parent;
    return const_cast<Canvas*>(root);
}

RectTransform* Canvas::rectTransform() const {
    return dynamic_cast<RectTransform*>(transform());
}

float Canvas::scaleFactor() const {
    const Canvas* root = rootCanvas();
    // The recursion ends after one step, because the root is its own root.
    return root == this ? scaleFactor_ : root->scaleFactor();
}

void Canvas::SetScaleFactor(float factor) {
    // UpdateRootPlacement divides by this value, so zero must not get in.
    if (factor > 0.0f) scaleFactor_ = factor;
}

void Canvas::SetSortingLayerID(int id) {
    sortingLayerID_ = id;
}

std::string Canvas::sortingLayerName() const {
    return SortingLayer::IDToName(sortingLayerID_);
}

void Canvas::SetSortingLayerName(const std::string& name) {
    sortingLayerID_ = SortingLayer::NameToID(name);
}

int Canvas::effectiveSortingLayerValue() const {
    // Climbs until a canvas overrides sorting or has no parent; that canvas's own layer is used.
    if (!overrideSorting_)
        if (Canvas* parent = ParentCanvas(*this)) return parent->effectiveSortingLayerValue();
    return SortingLayer::GetLayerValueFromID(sortingLayerID_);
}

int Canvas::effectiveSortingOrder() const {
    if (!overrideSorting_)
        if (Canvas* parent = ParentCanvas(*this)) return parent->effectiveSortingOrder();
    return sortingOrder_;
}

ICanvasCamera* Canvas::eventCamera() const {
    const Canvas* root = rootCanvas();
    // The root's mode decides, also for nested canvases. The result is still null in camera mode
    // when no camera is set.
    return root->renderMode_ == RenderMode::ScreenSpaceCamera ? root->worldCamera_ : nullptr;
}

Rect Canvas::pixelRect() const {
    return Rect(0.0f, 0.0f, static_cast<float>(Screen::width()),
                static_cast<float>(Screen::height()));
}

void Canvas::ForceUpdateCanvases() {
    detail::UISystem::Get().Update();
}

void Canvas::OnEnable() {
    // Comes first because UpdateRootPlacement does nothing without a RectTransform.
    if (!dynamic_cast<RectTransform*>(transform())) gameObject()->AddComponent<RectTransform>();
    detail::UISystem::Get().AddCanvas(this);
    if (isRootCanvas()) UpdateRootPlacement();
}

void Canvas::OnDisable() {
    detail::UISystem::Get().RemoveCanvas(this);
}

void Canvas::OnTransformParentChanged() {
    // The move may have made this canvas a root; a nested one keeps its own rectangle.
    if (isRootCanvas()) UpdateRootPlacement();
}

void Canvas::UpdateRootPlacement() {
    if (renderMode_ == RenderMode::WorldSpace) return;
    RectTransform* rt = rectTransform();
    if (!rt) return;
    const float w = static_cast<float>(Screen::width());
    const float h = static_cast<float>(Screen::height());
    const float s = scaleFactor_;
    // Each write is guarded: a write always counts as a move for the draw cache.
    if (!(rt->anchorMin() == Vector2::zero)) rt->SetAnchorMin(Vector2::zero);
    if (!(rt->anchorMax() == Vector2::zero)) rt->SetAnchorMax(Vector2::zero);
    if (!(rt->pivot() == Vector2(0.5f, 0.5f))) rt->SetPivot(Vector2(0.5f, 0.5f));
    // A 1920 by 1080 screen at factor 2 gives a size of 960 by 540, which the scale of 2 brings
    // back to full pixels.
    const Vector2 size(w / s, h / s);
    if (!(rt->sizeDelta() == size)) rt->SetSizeDelta(size);
    const Vector3 scale(s, s, s);
    if (!(rt->lossyScale() == scale)) {
        // The world scale has to equal s, so the parent's scale is divided out: s = 2 under a
        // parent at 4 gives 0.5. An axis where the parent is 0 uses s itself, avoiding the
        // division.
        const Vector3 parentScale = rt->parent() ? rt->parent()->lossyScale() : Vector3::one;
        rt->SetLocalScale(Vector3(parentScale.x == 0 ? s : s / parentScale.x,
                                  parentScale.y == 0 ? s : s / parentScale.y,
                                  parentScale.z == 0 ? s : s / parentScale.z));
    }
    // With the pivot in the middle, this puts the lower left corner at the world origin.
    const Vector3 centre(w * 0.5f, h * 0.5f, 0.0f);
    if (!(rt->position() == centre)) rt->SetPosition(centre);
    if (!(rt->rotation() == Quaternion::identity)) rt->SetRotation(Quaternion::identity);
}

// sortingLayerID and sortingLayerName write the same field, so whichever is set last wins.
void Canvas::Bind(TypeBuilder<Canvas>& type) {
    type.Property("renderMode", &Canvas::renderMode, &Canvas::SetRenderMode)
        .Property("sortingLayerID", &Canvas::sortingLayerID, &Canvas::SetSortingLayerID)
        .Property("sortingLayerName", &Canvas::sortingLayerName, &Canvas::SetSortingLayerName)
        .Property("sortingOrder", &Canvas::sortingOrder, &Canvas::SetSortingOrder)
        .Property("overrideSorting", &Canvas::overrideSorting, &Canvas::SetOverrideSorting)
        .Property("planeDistance", &Canvas::planeDistance, &Canvas::SetPlaneDistance)
        .Property("referencePixelsPerUnit", &Canvas::referencePixelsPerUnit,
                  &Canvas::SetReferencePixelsPerUnit);
}

} // namespace engine
