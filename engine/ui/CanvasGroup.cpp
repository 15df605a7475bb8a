/*
 * Holds the settings of a group and tells the behaviours below when one that affects them changes.
 * Setters skip equal values, so repeated writes do not walk the subtree.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"

namespace engine {

void CanvasGroup::SetAlpha(float alpha) {
    // Clamped before the comparison, so setting 1.5 on a group already at 1 counts as no change.
    alpha = Mathf::Clamp01(alpha);
    if (alpha == alpha_) return;
    alpha_ = alpha;
    Changed();
}

void CanvasGroup::SetInteractable(bool value) {
    if (value == interactable_) return;
    interactable_ = value;
    Changed();
}

void CanvasGroup::SetBlocksRaycasts(bool value) {
    // Unlike the other setters, this one sends no notification.
    blocksRaycasts_ = value;
}

void CanvasGroup::SetIgnoreParentGroups(bool value) {
    if (value == ignoreParentGroups_) return;
    ignoreParentGroups_ = value;
    Changed();
}

bool CanvasGroup::AllowsInteraction(const GameObject* go) {
    for (const Transform* t = go ? go->transform() : nullptr; t; t = t->parent()) {
        for (CanvasGroup* g : t->gameObject()->GetComponents<CanvasGroup>()) {
            if (!g->isActiveAndEnabled()) continue;
            // Tested before ignoreParentGroups, so a group that cuts off its parents can still
            // forbid interaction itself. A null object or one with no groups is allowed.
            if (!g->interactable()) return false;
            if (g->ignoreParentGroups()) return true;
        }
    }
    return true;
}

void CanvasGroup::Changed() {
    // Selectables below redraw their transition state; graphics pick the alpha up when the
    // canvases are walked.
    GameObject* go = gameObject();
    if (!go || !go->activeInHierarchy()) return;
    for (UIBehaviour* b : go->GetComponentsInChildren<UIBehaviour>()) {
        // Caught for each behaviour, so one that throws does not keep the rest from being told.
        try {
            b->OnCanvasGroupChanged();
        } catch (...) {
            Debug::LogException(std::current_exception());
        }
    }
}

void CanvasGroup::Bind(TypeBuilder<CanvasGroup>& type) {
    type.Property("alpha", &CanvasGroup::alpha, &CanvasGroup::SetAlpha)
        .Property("interactable", &CanvasGroup::interactable, &CanvasGroup::SetInteractable)
        .Property("blocksRaycasts", &CanvasGroup::blocksRaycasts, &CanvasGroup::SetBlocksRaycasts)
        .Property("ignoreParentGroups", &CanvasGroup::ignoreParentGroups,
                  &CanvasGroup::SetIgnoreParentGroups);
}

} // namespace engine
