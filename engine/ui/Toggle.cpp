/*
 * Flips a switch from clicks, submits or code and keeps it in step with its group and its check
 * mark. SetIsOn, SetIsOnWithoutNotify and the input handlers end up in Set, which stores the
 * value, lets the group overrule it, starts the fade and raises the event last. OnEnable,
 * OnDisable and SetGroup keep the group's list to toggles that are enabled.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

void Toggle::SetIsOn(bool value) {
    Set(value, true);
}

void Toggle::SetIsOnWithoutNotify(bool value) {
    Set(value, false);
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (ToggleGroup* old = group_.Get(); old && old != group) old->UnregisterToggle(this);
    group_ = group;
    if (group && IsActive()) {
        group->RegisterToggle(this);
        // A toggle that joins while on wins: the others go off and raise their events, whereas
        // OnEnable does the same silently.
        if (isOn_) group->NotifyToggleOn(this);
    }
}

void Toggle::SetGraphic(Graphic* graphic) {
    graphic_ = graphic;
    PlayEffect(true);
}

void Toggle::Set(bool value, bool sendCallback) {
    if (value == isOn_) return;
    isOn_ = value;
    ToggleGroup* group = group_.Get();
    // isOn_ is stored before AnyTogglesOn runs, so a toggle being switched off no longer counts
    // itself as on.
    if (group && IsActive()) {
        // With switching off forbidden, the last toggle on in a group stays on.
        if (isOn_ || (!group->AnyTogglesOn() && !group->allowSwitchOff())) {
            isOn_ = true;
            group->NotifyToggleOn(this, sendCallback);
        }
    }
    PlayEffect(toggleTransition_ == ToggleTransition::None);
    // A refused switch-off stays silent: value is false but isOn_ is true again, so the two
    // differ.
    if (sendCallback && isOn_ == value) onValueChanged_.Raise(isOn_);
}

void Toggle::InternalToggle() {
    if (!IsActive() || !IsInteractable()) return;
    SetIsOn(!isOn_);
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    InternalToggle();
}

void Toggle::OnSubmit(BaseEventData&) {
    InternalToggle();
}

void Toggle::PlayEffect(bool instant) {
    Graphic* g = graphic_.Get();
    if (!g) return;
    g->CrossFadeAlpha(isOn_ ? 1.0f : 0.0f, instant ? 0.0f : 0.1f, true);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    if (ToggleGroup* group = group_.Get()) {
        group->RegisterToggle(this);
        if (isOn_) group->NotifyToggleOn(this, false);
    }
    PlayEffect(true);
}

void Toggle::OnDisable() {
    if (ToggleGroup* group = group_.Get()) group->UnregisterToggle(this);
    Selectable::OnDisable();
}

void Toggle::Start() {
    PlayEffect(true);
}

void Toggle::Bind(TypeBuilder<Toggle>& type) {
    type.Property("isOn", &Toggle::isOn, &Toggle::SetIsOn)
        .Property("group", &Toggle::group, &Toggle::SetGroup)
        .Property("graphic", &Toggle::graphic, &Toggle::SetGraphic)
        .Property("toggleTransition", &Toggle::toggleTransition, &Toggle::SetToggleTransition);
}

} // namespace engine
