#include "engine/ui/LayoutRebuilder.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/detail/UISystem.h"

#include <algorithm>

namespace engine {

namespace {

// Set while a layout is applied: the size changes it makes would only queue it again.
bool g_rebuilding = false;

template <class I>
std::vector<Handle<Component>> Enabled(GameObject* go) {
    std::vector<Handle<Component>> list;
    for (int i = 0; i < go->componentCount(); ++i) {
        Component* c = go->GetComponentAtIndex(i);
        if (!c || !c->IsAlive() || !dynamic_cast<I*>(c)) continue;
        if (auto* b = dynamic_cast<Behaviour*>(c); b && !b->isActiveAndEnabled()) continue;
        list.emplace_back(c);
    }
    return list;
}

bool HasController(const GameObject* go) {
    for (int i = 0; i < go->componentCount(); ++i) {
        Component* c = go->GetComponentAtIndex(i);
        if (!c || !c->IsAlive() || !dynamic_cast<ILayoutController*>(c)) continue;
        if (auto* b = dynamic_cast<Behaviour*>(c); b && !b->isActiveAndEnabled()) continue;
        return true;
    }
    return false;
}

bool HasGroup(const GameObject* go) {
    for (int i = 0; i < go->componentCount(); ++i) {
        Component* c = go->GetComponentAtIndex(i);
        if (!c || !c->IsAlive() || !dynamic_cast<ILayoutGroup*>(c)) continue;
        if (auto* b = dynamic_cast<Behaviour*>(c); b && !b->isActiveAndEnabled()) continue;
        return true;
    }
    return false;
}

// Element sizes, children before parents.
void CalculateInputs(Transform* t, bool horizontal) {
    if (!t->gameObject()->activeInHierarchy()) return;
    for (int i = 0; i < t->childCount(); ++i)
        CalculateInputs(t->GetChild(i), horizontal);
    for (const auto& h : Enabled<ILayoutElement>(t->gameObject())) {
        if (auto* e = dynamic_cast<ILayoutElement*>(h.Get())) {
            if (horizontal)
                e->CalculateLayoutInputHorizontal();
            else
                e->CalculateLayoutInputVertical();
        }
    }
}

// Controllers, parents before children; on one object the self-sizing ones first.
void ApplyControllers(Transform* t, bool horizontal) {
    if (!t->gameObject()->activeInHierarchy()) return;
    auto controllers = Enabled<ILayoutController>(t->gameObject());
    std::stable_partition(controllers.begin(), controllers.end(), [](const Handle<Component>& h) {
        return dynamic_cast<ILayoutSelfController*>(h.Get()) != nullptr;
    });
    for (const auto& h : controllers) {
        if (auto* c = dynamic_cast<ILayoutController*>(h.Get())) {
            if (horizontal)
                c->SetLayoutHorizontal();
            else
                c->SetLayoutVertical();
        }
    }
    for (int i = 0; i < t->childCount(); ++i)
        ApplyControllers(t->GetChild(i), horizontal);
}

} // namespace

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform* rect) {
    if (!rect || g_rebuilding || !rect->gameObject()->activeInHierarchy()) return;
    // The layout root is the topmost of an unbroken chain of groups above the element.
    RectTransform* root = rect;
    for (Transform* p = rect->parent(); p; p = p->parent()) {
        auto* prt = dynamic_cast<RectTransform*>(p);
        if (!prt || !HasGroup(prt->gameObject())) break;
        root = prt;
    }
    if (root == rect && !HasController(rect->gameObject())) {
        // Only the element changed; its parent's group (if any) was handled above.
        return;
    }
    detail::UISystem::Get().MarkLayoutForRebuild(root);
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* layoutRoot) {
    if (!layoutRoot || !layoutRoot->IsAlive()) return;
    const bool outer = !g_rebuilding;
    g_rebuilding = true;
    try {
        CalculateInputs(layoutRoot, true);
        ApplyControllers(layoutRoot, true);
        CalculateInputs(layoutRoot, false);
        ApplyControllers(layoutRoot, false);
    } catch (...) {
        if (outer) g_rebuilding = false;
        throw;
    }
    if (outer) g_rebuilding = false;
}

void LayoutRebuilder::RebuildQueued(const std::vector<Handle<RectTransform>>& queue) {
    // A root inside another queued root is rebuilt with it.
    for (const auto& h : queue) {
        RectTransform* rt = h.Get();
        if (!rt || !rt->gameObject()->activeInHierarchy()) continue;
        bool nested = false;
        for (const auto& other : queue)
            if (other.Get() && other.Get() != rt && rt->IsChildOf(other.Get())) nested = true;
        if (!nested) ForceRebuildLayoutImmediate(rt);
    }
}

} // namespace engine
