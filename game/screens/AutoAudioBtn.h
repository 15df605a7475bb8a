#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/ui/EventInterfaces.h"

#include <string>

namespace UIScripts::Game {

// Plays a sound effect when its object is clicked (not on pointer down).
class AutoAudioBtn : public engine::MonoBehaviour, public engine::IPointerClickHandler {
    ENGINE_TYPE(AutoAudioBtn, engine::MonoBehaviour)

public:
    void OnPointerClick(engine::PointerEventData& eventData) override;

    std::string AudioClipPath = "Audio/btndown";

    static void Bind(engine::TypeBuilder<AutoAudioBtn>& type);
};

} // namespace UIScripts::Game
