/*
 * Keeps a list of toggles and turns the others off when one goes on. Toggle::Set calls
 * NotifyToggleOn after storing its own state, and the group then changes the other toggles' fields
 * itself; SetAllTogglesOff and EnsureValidState go the other way and drive toggles through their
 * setters.
 */
#include "engine/ui/ToggleGroup.h"

#include "engine/ui/Toggle.h"

#include <algorithm>

namespace engine {

void ToggleGroup::RegisterToggle(Toggle* toggle) {
    Handle<Toggle> h(toggle);
    if (std::find(toggles_.begin(), toggles_.end(), h) == toggles_.end()) toggles_.push_back(h);
}

void ToggleGroup::UnregisterToggle(Toggle* toggle) {
    std::erase(toggles_, Handle<Toggle>(toggle));
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool sendCallback) {
    // Event handlers may register or unregister toggles, so the loop walks a copy.
    const std::vector<Handle<Toggle>> snapshot = toggles_;
    for (const Handle<Toggle>& h : snapshot) {
        Toggle* t = h.Get();
        if (!t || t == toggle || !t->isOn_) continue;
        t->isOn_ = false;
        t->PlayEffect(t->toggleTransition() == Toggle::ToggleTransition::None);
        if (sendCallback) t->onValueChanged().Raise(false);
    }
}

bool ToggleGroup::AnyTogglesOn() const {
    return GetFirstActiveToggle() != nullptr;
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> on;
    for (const Handle<Toggle>& h : toggles_)
        if (Toggle* t = h.Get(); t && t->isOn()) on.push_back(t);
    return on;
}

Toggle* ToggleGroup::GetFirstActiveToggle() const {
    for (const Handle<Toggle>& h : toggles_)
        if (Toggle* t = h.Get(); t && t->isOn()) return t;
    return nullptr;
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    const bool old = allowSwitchOff_;
    // Without this, Toggle::Set would switch the last toggle straight back on.
    allowSwitchOff_ = true;
    for (const Handle<Toggle>& h : std::vector<Handle<Toggle>>(toggles_))
        if (Toggle* t = h.Get()) t->Set(false, sendCallback);
    allowSwitchOff_ = old;
}

void ToggleGroup::EnsureValidState() {
    // Dead handles go first, so front() below is a live toggle.
    std::erase_if(toggles_, [](const Handle<Toggle>& h) { return !h; });
    if (!allowSwitchOff_ && !AnyTogglesOn() && !toggles_.empty()) toggles_.front()->SetIsOn(true);
}

} // namespace engine
