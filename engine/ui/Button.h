#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

// Raises onClick on a click (or submit) while active and interactable.
class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
    ENGINE_TYPE(Button, Selectable)

public:
    Event<>& onClick() { return onClick_; }

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;

    static void Bind(TypeBuilder<Button>& type);

private:
    void Press();
    Event<> onClick_;
};

} // namespace engine
