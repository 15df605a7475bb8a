#pragma once

#include "engine/ui/UIBehaviour.h"

namespace engine {

// Alpha, interactability and pointer blocking for everything below it. Groups multiply down
// the tree unless one ignores its parents.
class CanvasGroup : public UIBehaviour {
    ENGINE_TYPE(CanvasGroup, UIBehaviour)

public:
    float alpha() const { return alpha_; }
    // Clamped to [0, 1].
    void SetAlpha(float alpha);
    bool interactable() const { return interactable_; }
    void SetInteractable(bool value);
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool value);
    bool ignoreParentGroups() const { return ignoreParentGroups_; }
    void SetIgnoreParentGroups(bool value);

    // Whether the selectables below an object may be used: false when an enabled group on
    // the way up is not interactable (up to and including a group that ignores its parents).
    static bool AllowsInteraction(const GameObject* go);

    static void Bind(TypeBuilder<CanvasGroup>& type);

protected:
    void OnEnable() override { Changed(); }
    void OnDisable() override { Changed(); }

private:
    void Changed();

    float alpha_ = 1.0f;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

} // namespace engine
