/*
 * Turns a pointer position into a list of hits on one canvas. GraphicRaycaster::Raycast updates
 * the shared UISystem first, then walks its entries from the back, keeps those whose canvas
 * carries this raycaster in an enabled state, and runs HitTest on each. The two UISystem helpers
 * work from the entry they are given.
 */
#include "engine/ui/GraphicRaycaster.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SortingLayer.h"
#include "engine/ui/detail/UISystem.h"

namespace engine {

namespace detail {

// `result` is written only once every check has passed, so a miss leaves the caller's value alone.
bool UISystem::HitTest(const UIEntry& e, const Vector2& point, RaycastResult& result) {
    Graphic* g = e.graphic;
    if (!g->raycastTarget() || !e.blocksRaycasts || g->canvasRenderer().cull()) return false;
    if (e.clip && !e.clip->Contains(point)) return false;
    const RectTransform* rt = g->rectTransform();
    if (!rt) return false;
    const Vector3 local = e.localToWorld.inverse().MultiplyPoint3x4(Vector3(point.x, point.y, 0));
    const Rect r = rt->rect();
    // Edges count as inside. The negated form also turns a NaN coordinate into a miss, since
    // comparisons with NaN are false.
    if (!(local.x >= r.xMin() && local.x <= r.xMax() && local.y >= r.yMin() && local.y <= r.yMax()))
        return false;
    if (!g->Raycast(point, e.canvas ? e.canvas->eventCamera() : nullptr)) return false;
    result = RaycastResult{};
    result.gameObject = g->gameObject();
    result.depth = g->depth();
    result.sortingLayer = e.sortRoot ? e.sortRoot->effectiveSortingLayerValue() : 0;
    result.sortingOrder = e.sortRoot ? e.sortRoot->effectiveSortingOrder() : 0;
    result.screenPosition = point;
    result.worldPosition = Vector3(point.x, point.y, 0.0f);
    return true;
}

GraphicRaycaster* UISystem::RaycasterOf(const UIEntry& e) {
    if (!e.canvas) return nullptr;
    auto* raycaster = e.canvas->GetComponent<GraphicRaycaster>();
    return raycaster && raycaster->isActiveAndEnabled() ? raycaster : nullptr;
}

} // namespace detail

Canvas* GraphicRaycaster::canvas() const {
    return GetComponent<Canvas>();
}

ICanvasCamera* GraphicRaycaster::eventCamera() const {
    Canvas* c = canvas();
    return c ? c->eventCamera() : nullptr;
}

void GraphicRaycaster::Raycast(const PointerEventData& eventData,
                               std::vector<RaycastResult>& results) {
    detail::UISystem& ui = detail::UISystem::Get();
    ui.Update();
    const auto& entries = ui.entries();
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
        if (detail::UISystem::RaycasterOf(*it) != this) continue;
        RaycastResult hit;
        if (!detail::UISystem::HitTest(*it, eventData.position, hit)) continue;
        hit.module = this;
        // Position in the caller's list, not among this canvas's hits: with 3 results already
        // there, the first hit gets 3.
        hit.index = static_cast<int>(results.size());
        results.push_back(hit);
    }
}

} // namespace engine
