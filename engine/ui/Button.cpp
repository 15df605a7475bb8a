#include "engine/ui/Button.h"

#include "engine/ui/PointerEventData.h"

namespace engine {

void Button::Press() {
    if (!IsActive() || !IsInteractable()) return;
    onClick_.Raise();
}

void Button::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    Press();
}

void Button::OnSubmit(BaseEventData&) {
    Press();
    if (!IsActive() || !IsInteractable()) return;
    // A submit shows the pressed state briefly, then whatever the pointer says.
    DoStateTransition(SelectionState::Pressed, false);
    EvaluateAndTransitionToSelectionState();
}

void Button::Bind(TypeBuilder<Button>& type) {
    type.Method("Press", &Button::Press);
}

} // namespace engine
