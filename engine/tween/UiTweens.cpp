/*
 * Builds tweeners for UI components by giving detail::TargetTween a getter and a setter for one
 * property, which it reads and writes through a handle to the component.
 */
#include "engine/tween/UiTweens.h"

#include "engine/tween/detail/TargetTween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

Tweener DoAnchorPos(RectTransform* rect, const Vector2& to, float duration) {
    return detail::TargetTween(
        rect, "DoAnchorPos", [](RectTransform& r) { return r.anchoredPosition(); },
        [](RectTransform& r, Vector2 v) { r.SetAnchoredPosition(v); }, to, duration);
}

Tweener DoFade(Graphic* graphic, float to, float duration) {
    return detail::TargetTween(
        graphic, "DoFade", [](Graphic& g) { return g.color().a; },
        [](Graphic& g, float alpha) {
            // SetColor takes a whole colour, so the current one is fetched and only its alpha
            // replaced.
            Color c = g.color();
            c.a = alpha;
            g.SetColor(c);
        },
        to, duration);
}

// Fades the group's own alpha value, with no colour involved; the pointer type picks between the
// two overloads.
Tweener DoFade(CanvasGroup* group, float to, float duration) {
    return detail::TargetTween(
        group, "DoFade", [](CanvasGroup& g) { return g.alpha(); },
        [](CanvasGroup& g, float alpha) { g.SetAlpha(alpha); }, to, duration);
}

} // namespace engine
