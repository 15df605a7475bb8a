/*
 * Finds which part of the tree a change affects and lays it out again. MarkLayoutForRebuild climbs
 * to the topmost connected group and queues it with the UISystem; RebuildQueued later runs
 * ForceRebuildLayoutImmediate on the queued roots. One rebuild measures from the leaves up, then
 * applies from the root down, first for widths and then for heights. While it runs, g_rebuilding
 * turns new marks away.
 */
#include "engine/ui/LayoutRebuilder.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/detail/InterfaceCast.h"
#include "engine/ui/detail/UISystem.h"

#include <algorithm>

namespace engine {

namespace {

// Set while a layout is applied: the size changes it makes would only queue it again.
bool g_rebuilding = false;

using detail::InterfaceOf;

bool IsEnabled(Component* c) {
    auto* b = InterfaceOf<Behaviour>(c);
    return !b || b->isActiveAndEnabled();
}

// Collects handles before any callback runs, so callers don't walk the live component list while
// layout code may change it. They look up the interface again and skip an entry that no longer
// gives one.
template <class I>
std::vector<Handle<Component>> Enabled(GameObject* go) {
    std::vector<Handle<Component>> list;
    for (int i = 0; i < go->componentCount(); ++i) {
        Component* c = go->GetComponentAtIndex(i);
        if (!c || !c->IsAlive() || !InterfaceOf<I>(c) || !IsEnabled(c)) continue;
        list.emplace_back(c);
    }
    return list;
}

template <class I>
bool Has(const GameObject* go) {
    for (int i = 0; i < go->componentCount(); ++i) {
        Component* c = go->GetComponentAtIndex(i);
        if (c && c->IsAlive() && InterfaceOf<I>(c) && IsEnabled(c)) return true;
    }
    return false;
}

bool HasController(const GameObject* go) {
    return Has<ILayoutController>(go);
}

bool HasGroup(const GameObject* go) {
    return Has<ILayoutGroup>(go);
}

// Element sizes, children before parents.
void CalculateInputs(Transform* t, bool horizontal) {
    if (!t->gameObject()->activeInHierarchy()) return;
    for (int i = 0; i < t->childCount(); ++i)
        CalculateInputs(t->GetChild(i), horizontal);
    for (const auto& h : Enabled<ILayoutElement>(t->gameObject())) {
        if (auto* e = InterfaceOf<ILayoutElement>(h.Get())) {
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
    // The stable partition keeps component order within both halves. Self-sizing goes first so
    // that a group on the same object spreads its children over the new size.
    std::stable_partition(controllers.begin(), controllers.end(), [](const Handle<Component>& h) {
        return InterfaceOf<ILayoutSelfController>(h.Get()) != nullptr;
    });
    for (const auto& h : controllers) {
        if (auto* c = InterfaceOf<ILayoutController>(h.Get())) {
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
    // Stops at the first ancestor without an enabled group. For A > B > C with groups on A and B,
    // a change in C queues A; with no group on B, the climb ends at C even though A has one.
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
    // Only the outermost call clears the flag, so a nested rebuild doesn't let marks through while
    // the outer one is still running.
    const bool outer = !g_rebuilding;
    g_rebuilding = true;
    try {
        // The order matters: heights may depend on final widths, as in a grid that wraps its
        // cells, so the width is applied before any height is measured.
        CalculateInputs(layoutRoot, true);
        ApplyControllers(layoutRoot, true);
        CalculateInputs(layoutRoot, false);
        ApplyControllers(layoutRoot, false);
    } catch (...) {
        // Left set after an exception, the flag would make every later mark return early.
        if (outer) g_rebuilding = false;
        throw;
    }
    if (outer) g_rebuilding = false;
}

void LayoutRebuilder::RebuildQueued(const std::vector<Handle<RectTransform>>& queue) {
    // A root inside another queued root is rebuilt with it.
    for (const auto& h : queue) {
        // Looked up anew on each turn, since a rebuild earlier in the loop may have removed or
        // deactivated this root.
        RectTransform* rt = h.Get();
        if (!rt || !rt->gameObject()->activeInHierarchy()) continue;
        bool nested = false;
        for (const auto& other : queue)
            if (other.Get() && other.Get() != rt && rt->IsChildOf(other.Get())) nested = true;
        if (!nested) ForceRebuildLayoutImmediate(rt);
    }
}

} // namespace engine
