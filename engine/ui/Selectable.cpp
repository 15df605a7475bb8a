/*
 * Keeps a control's look in step with its state. The pointer and selection handlers set flags,
 * most setters store a value, and nearly all of them then call
 * EvaluateAndTransitionToSelectionState, which derives one state from the flags and passes it to
 * DoStateTransition. That method tints the target graphic or swaps its sprite. Enabling and
 * disabling call DoStateTransition directly and without a fade. The state itself is never stored:
 * it is worked out anew from the flags, so a flag must be updated before the evaluation is asked
 * for.
 */
#include "engine/ui/Selectable.h"

#include "engine/assets/Sprite.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

namespace engine {

void Selectable::SetInteractable(bool value) {
    if (value == interactable_) return;
    interactable_ = value;
    // A control that can no longer be used must not stay the event system's selection. This is
    // done only when the selection is this object, so that another control's selection is left
    // alone.
    if (!interactable_ && EventSystem::current() &&
        EventSystem::current()->currentSelectedGameObject() == gameObject())
        EventSystem::current()->SetSelectedGameObject(nullptr);
    EvaluateAndTransitionToSelectionState();
}

bool Selectable::IsInteractable() const {
    return interactable_ && CanvasGroup::AllowsInteraction(gameObject());
}

void Selectable::SetTransition(Transition t) {
    transition_ = t;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
    targetGraphic_ = graphic;
    EvaluateAndTransitionToSelectionState();
}

// Null when there is no target or when it is a graphic of another kind, so callers must check the
// result.
Image* Selectable::image() const {
    return dynamic_cast<Image*>(targetGraphic_.Get());
}

// There is no comparison with the old block, so the transition runs again even when the same
// colours are set.
void Selectable::SetColors(const ColorBlock& colors) {
    colors_ = colors;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::SetSpriteState(const SpriteState& state) {
    spriteState_ = state;
    EvaluateAndTransitionToSelectionState();
}

// The order of the tests is the priority, since several flags can hold at once. A control pressed
// with the pointer on it is inside, down and perhaps selected, and shows Pressed; after release it
// shows Selected, and Highlighted only once the selection has gone elsewhere. Disabled beats them
// all.
Selectable::SelectionState Selectable::currentSelectionState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (isPointerDown_) return SelectionState::Pressed;
    if (hasSelection_) return SelectionState::Selected;
    if (isPointerInside_) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

// Agrees with the Highlighted case of currentSelectionState, with the added demand that the
// component is active.
bool Selectable::IsHighlighted() const {
    return IsActive() && IsInteractable() && isPointerInside_ && !isPointerDown_ && !hasSelection_;
}

bool Selectable::IsPressed() const {
    return IsActive() && IsInteractable() && isPointerDown_;
}

void Selectable::Select() {
    EventSystem* es = EventSystem::current();
    // While the event system is in the middle of changing the selection, the request is dropped,
    // not queued.
    if (!es || es->alreadySelecting()) return;
    es->SetSelectedGameObject(gameObject());
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    // The selection moves before the press is recorded. The flag below is set even when the
    // control is not interactable; currentSelectionState tests Disabled first, so the press shows
    // only if interaction becomes allowed while the button is still held.
    if (IsInteractable() && EventSystem::current())
        EventSystem::current()->SetSelectedGameObject(gameObject(), eventData);
    isPointerDown_ = true;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
    // Releasing another button must not end a press made with the left one.
    if (eventData.button != PointerEventData::InputButton::Left) return;
    isPointerDown_ = false;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    isPointerInside_ = true;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnPointerExit(PointerEventData&) {
    isPointerInside_ = false;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnSelect(BaseEventData&) {
    hasSelection_ = true;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnDeselect(BaseEventData&) {
    hasSelection_ = false;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::Awake() {
    // A target that was already assigned wins; otherwise the graphic on the same object is used.
    // No transition is run here, as OnEnable shows the first state.
    if (!targetGraphic_) targetGraphic_ = GetComponent<Graphic>();
}

void Selectable::OnEnable() {
    EventSystem* es = EventSystem::current();
    // The handlers may have missed a selection made while the control was disabled, so the flag is
    // read back from the event system.
    hasSelection_ = es && es->currentSelectedGameObject() == gameObject();
    isPointerDown_ = false;
    DoStateTransition(currentSelectionState(), true);
}

// Clears the tracking flags so that no stale hover or press survives until the next enable. Normal
// is shown by a direct call, which passes by the IsActive test in
// EvaluateAndTransitionToSelectionState and also ignores interactable_.
void Selectable::OnDisable() {
    isPointerInside_ = false;
    isPointerDown_ = false;
    hasSelection_ = false;
    DoStateTransition(SelectionState::Normal, true);
}

void Selectable::OnCanvasGroupChanged() {
    const bool allow = CanvasGroup::AllowsInteraction(gameObject());
    // Only a change in the combined answer of the groups matters. A group change that leaves it
    // the same does not start another transition.
    if (allow == lastGroupsAllow_) return;
    lastGroupsAllow_ = allow;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::EvaluateAndTransitionToSelectionState() {
    // Setters may run on an inactive control; their values are kept and OnEnable shows the
    // resulting state.
    if (!IsActive()) return;
    DoStateTransition(currentSelectionState(), false);
}

// Picks the tint and the sprite for the state first and then uses just the one that the transition
// calls for. Normal has no sprite of its own, so the pointer stays null and SpriteSwap passes null
// as the override.
void Selectable::DoStateTransition(SelectionState state, bool instant) {
    Color tint = colors_.normalColor;
    std::shared_ptr<Sprite> sprite;
    switch (state) {
    case SelectionState::Normal:
        break;
    case SelectionState::Highlighted:
        tint = colors_.highlightedColor;
        sprite = spriteState_.highlightedSprite;
        break;
    case SelectionState::Pressed:
        tint = colors_.pressedColor;
        sprite = spriteState_.pressedSprite;
        break;
    case SelectionState::Selected:
        tint = colors_.selectedColor;
        sprite = spriteState_.selectedSprite;
        break;
    case SelectionState::Disabled:
        tint = colors_.disabledColor;
        sprite = spriteState_.disabledSprite;
        break;
    }
    Graphic* target = targetGraphic_.Get();
    if (!target) return;
    switch (transition_) {
    case Transition::ColorTint:
        // An instant change is a fade of zero length. The multiplier scales the tint of each state
        // alike.
        target->CrossFadeColor(tint * colors_.colorMultiplier,
                               instant ? 0.0f : colors_.fadeDuration, true, true);
        break;
    case Transition::SpriteSwap:
        // A target that is not an image is left as it is.
        if (Image* img = image()) img->SetOverrideSprite(sprite);
        break;
    case Transition::None:
    case Transition::Animation:
        break;
    }
}

void Selectable::Bind(TypeBuilder<Selectable>& type) {
    // The colour block is flattened: templates set its members by name.
    type.Property("interactable", &Selectable::interactable, &Selectable::SetInteractable)
        .Property("transition", &Selectable::transition, &Selectable::SetTransition)
        .Property("targetGraphic", &Selectable::targetGraphic, &Selectable::SetTargetGraphic)
        .Property(
            "normalColor", [](const Selectable& s) { return s.colors_.normalColor; },
            [](Selectable& s, Color c) {
                // Evaluated at once, so a control resting in Normal takes the new colour. The
                // highlighted, pressed and selected setters below only store theirs, which are
                // read at the next transition.
                s.colors_.normalColor = c;
                s.EvaluateAndTransitionToSelectionState();
            })
        .Property(
            "highlightedColor", [](const Selectable& s) { return s.colors_.highlightedColor; },
            [](Selectable& s, Color c) { s.colors_.highlightedColor = c; })
        .Property(
            "pressedColor", [](const Selectable& s) { return s.colors_.pressedColor; },
            [](Selectable& s, Color c) { s.colors_.pressedColor = c; })
        .Property(
            "selectedColor", [](const Selectable& s) { return s.colors_.selectedColor; },
            [](Selectable& s, Color c) { s.colors_.selectedColor = c; })
        .Property(
            "disabledColor", [](const Selectable& s) { return s.colors_.disabledColor; },
            [](Selectable& s, Color c) {
                s.colors_.disabledColor = c;
                s.EvaluateAndTransitionToSelectionState();
            })
        .Property(
            "colorMultiplier", [](const Selectable& s) { return s.colors_.colorMultiplier; },
            [](Selectable& s, float f) { s.colors_.colorMultiplier = f; })
        .Property(
            "fadeDuration", [](const Selectable& s) { return s.colors_.fadeDuration; },
            [](Selectable& s, float f) { s.colors_.fadeDuration = f; })
        .Property(
            "highlightedSprite",
            [](const Selectable& s) { return s.spriteState_.highlightedSprite; },
            [](Selectable& s, std::shared_ptr<Sprite> v) {
                // The sprite setters only store the pointer; the sprite is handed to the image
                // when the state is next shown.
                s.spriteState_.highlightedSprite = std::move(v);
            })
        .Property(
            "pressedSprite", [](const Selectable& s) { return s.spriteState_.pressedSprite; },
            [](Selectable& s, std::shared_ptr<Sprite> v) {
                s.spriteState_.pressedSprite = std::move(v);
            })
        .Property(
            "selectedSprite", [](const Selectable& s) { return s.spriteState_.selectedSprite; },
            [](Selectable& s, std::shared_ptr<Sprite> v) {
                s.spriteState_.selectedSprite = std::move(v);
            })
        .Property(
            "disabledSprite", [](const Selectable& s) { return s.spriteState_.disabledSprite; },
            [](Selectable& s, std::shared_ptr<Sprite> v) {
                s.spriteState_.disabledSprite = std::move(v);
            })
        .Method("Select", &Selectable::Select)
        .Method("IsInteractable", &Selectable::IsInteractable);
}

} // namespace engine
