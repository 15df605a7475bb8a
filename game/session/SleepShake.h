#pragma once

#include "engine/core/Handle.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/tween/Animation.h"

namespace UIScripts::Game {

// Idle attention: after 15 s of game time without a key or touch held, the object's animation
// plays (a shake that invites the player to move); any key or touch stops it and resets the
// object's rotation.
class SleepShake : public engine::MonoBehaviour {
    ENGINE_TYPE(SleepShake, engine::MonoBehaviour)

public:
    static constexpr float IdleSeconds = 15.0f;

    float timer = 0.0f;
    // The object's own animation, taken before the first frame.
    engine::Handle<engine::Animation> shake;

    static void Bind(engine::TypeBuilder<SleepShake>& type);

protected:
    void Start() override;
    void Update() override;
};

} // namespace UIScripts::Game
