#pragma once

#include "engine/core/MonoBehaviour.h"

namespace engine {

// The base of UI components: a MonoBehaviour that also hears about changes of its rectangle
// and of the canvas groups above it. Game components that want these calls derive from it.
class UIBehaviour : public MonoBehaviour {
    ENGINE_TYPE(UIBehaviour, MonoBehaviour)

public:
    // Enabled on an object active in the hierarchy.
    bool IsActive() const { return isActiveAndEnabled(); }

    // Called when the rectangle of the object's RectTransform really changes size or position
    // relative to its pivot, on this object and on children whose rectangles follow it.
    virtual void OnRectTransformDimensionsChange() {}
    // Called when a CanvasGroup on this object or above it changes.
    virtual void OnCanvasGroupChanged() {}

protected:
    UIBehaviour() = default;
};

} // namespace engine
