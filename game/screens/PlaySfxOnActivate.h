#pragma once

#include "engine/core/MonoBehaviour.h"

#include <string>

namespace UIScripts::Game {

// Plays a sound effect each time its object becomes active.
class PlaySfxOnActivate : public engine::MonoBehaviour {
    ENGINE_TYPE(PlaySfxOnActivate, engine::MonoBehaviour)

public:
    std::string clip;

    static void Bind(engine::TypeBuilder<PlaySfxOnActivate>& type);

protected:
    void OnEnable() override;
};

} // namespace UIScripts::Game
