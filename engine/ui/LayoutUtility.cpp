/*
 * Answers what minimum, preferred and flexible size a rectangle's object asks for along an axis (0
 * is width, any other value height) by querying the ILayoutElement components on that object. The
 * public getters differ only in the property they hand to one shared search, which settles
 * competing answers by priority first and by size second.
 */
#include "engine/ui/LayoutUtility.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/detail/InterfaceCast.h"

namespace engine {

namespace {

template <class F>
float LayoutProperty(const RectTransform* rect, F property, float defaultValue) {
    if (!rect) return 0.0f;
    float best = defaultValue;
    int bestPriority = -1000000;
    GameObject* go = rect->gameObject();
    for (int i = 0; i < go->componentCount(); ++i) {
        Component* c = go->GetComponentAtIndex(i);
        auto* e = detail::InterfaceOf<ILayoutElement>(c);
        if (!e || !c->IsAlive()) continue;
        if (auto* b = detail::InterfaceOf<Behaviour>(c); b && !b->isActiveAndEnabled()) continue;
        const float value = property(*e);
        // A negative value means no answer. It is dropped before its priority is looked at, so it
        // cannot displace a real one.
        if (value < 0) continue;
        const int priority = e->layoutPriority();
        // A higher priority wins even with a smaller value; equal priorities keep the larger.
        // Answers of 50 and 80 at priority 0 and 30 at priority 1 give 30.
        if (priority > bestPriority) {
            best = value;
            bestPriority = priority;
        } else if (priority == bestPriority && value > best) {
            best = value;
        }
    }
    return best;
}

} // namespace

float LayoutUtility::GetMinSize(const RectTransform* rect, int axis) {
    return axis == 0 ? LayoutProperty(
                           rect, [](const ILayoutElement& e) { return e.minWidth(); }, 0)
                     : LayoutProperty(
                           rect, [](const ILayoutElement& e) { return e.minHeight(); }, 0);
}

float LayoutUtility::GetPreferredSize(const RectTransform* rect, int axis) {
    const float min = GetMinSize(rect, axis);
    const float preferred =
        axis == 0 ? LayoutProperty(
                        rect, [](const ILayoutElement& e) { return e.preferredWidth(); }, 0)
                  : LayoutProperty(
                        rect, [](const ILayoutElement& e) { return e.preferredHeight(); }, 0);
    // Preferred never reports less than the minimum: minimum 60 and preferred 40 give 60.
    return preferred > min ? preferred : min;
}

float LayoutUtility::GetFlexibleSize(const RectTransform* rect, int axis) {
    return axis == 0 ? LayoutProperty(
                           rect, [](const ILayoutElement& e) { return e.flexibleWidth(); }, 0)
                     : LayoutProperty(
                           rect, [](const ILayoutElement& e) { return e.flexibleHeight(); }, 0);
}

} // namespace engine
