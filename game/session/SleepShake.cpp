/*
 * Adds up idle time each frame and plays the object's animation once the total reaches the limit;
 * input sets it back to zero.
 */
#include "game/session/SleepShake.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/math/Quaternion.h"

namespace UIScripts::Game {

void SleepShake::Bind(engine::TypeBuilder<SleepShake>& type) {
    type.Field("timer", &SleepShake::timer);
}

void SleepShake::Start() {
    shake = GetComponent<engine::Animation>();
}

void SleepShake::Update() {
    timer += engine::Time::deltaTime();
    engine::Animation* animation = shake.Get();
    if (engine::Input::anyKey()) {
        // The animation may be missing, so both branches test for it; the timer and rotation are
        // reset either way.
        timer = 0.0f;
        if (animation) animation->Stop();
        transform()->SetLocalRotation(engine::Quaternion::identity);
    } else if (timer >= IdleSeconds && animation) {
        animation->Play();
    }
}

} // namespace UIScripts::Game
