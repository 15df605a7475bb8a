/*
 * Keeps an on/off state behind two setters, one that raises the event and one that doesn't, and
 * takes clicks and submits through the handler interfaces. The group and the graphic are held by
 * Handle and fetched with Get, which the code tests for null before use.
 */
#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

// An on/off switch. Its graphic (the check mark) fades in when on and out when off.
class Toggle : public Selectable, public IPointerClickHandler, public ISubmitHandler {
    ENGINE_TYPE(Toggle, Selectable)

public:
    enum class ToggleTransition { None = 0, Fade = 1 };

    bool isOn() const { return isOn_; }
    // Raises onValueChanged when the value changes.
    void SetIsOn(bool value);
    void SetIsOnWithoutNotify(bool value);
    ToggleGroup* group() const { return group_.Get(); }
    void SetGroup(ToggleGroup* group);
    Graphic* graphic() const { return graphic_.Get(); }
    void SetGraphic(Graphic* graphic);
    ToggleTransition toggleTransition() const { return toggleTransition_; }
    // Applies from the next change of state; a fade already under way isn't touched.
    void SetToggleTransition(ToggleTransition t) { toggleTransition_ = t; }
    Event<bool>& onValueChanged() { return onValueChanged_; }

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;

    static void Bind(TypeBuilder<Toggle>& type);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    // The group writes isOn_ and calls Set and PlayEffect directly.
    friend class ToggleGroup;
    void Set(bool value, bool sendCallback);
    void InternalToggle();
    void PlayEffect(bool instant);

    bool isOn_ = true;
    Handle<ToggleGroup> group_;
    Handle<Graphic> graphic_;
    ToggleTransition toggleTransition_ = ToggleTransition::Fade;
    Event<bool> onValueChanged_;
};

} // namespace engine
