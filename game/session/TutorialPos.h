#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"

namespace UIScripts::Game {

// The tutorial's pointing finger: it runs from the tray to a step's target again and again.
class TutorialPos : public engine::MonoBehaviour {
    ENGINE_TYPE(TutorialPos, engine::MonoBehaviour)

public:
    void ShowFinger();
    void HideFinger();
    void Mov1() { MoveTo(pos1.Get()); }
    void Mov2() { MoveTo(pos2.Get()); }
    void Mov3() { MoveTo(pos3.Get()); }
    // Hides the guide and stops the finger.
    void Close();

    const engine::Sequence& sequence() const { return _cacheTweener; }

    engine::Handle<engine::Transform> pos1;
    engine::Handle<engine::Transform> pos2;
    engine::Handle<engine::Transform> pos3;
    engine::Handle<engine::Transform> blockPos;
    engine::Handle<engine::GameObject> finger;
    float _time = 1.0f;

    static constexpr float kRestSeconds = 0.5f;

    static void Bind(engine::TypeBuilder<TutorialPos>& type);

protected:
    void OnDestroy() override { _cacheTweener.Kill(); }

private:
    void MoveTo(engine::Transform* target);

    engine::Sequence _cacheTweener;
};

} // namespace UIScripts::Game
