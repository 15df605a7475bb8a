/*
 * Drives a finger object with one looping tween sequence, kept in a single member so that each new
 * move, and closing, first kills the running one. Showing and hiding only switch the finger object
 * and leave the sequence alone.
 */
#include "game/session/TutorialPos.h"

#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace UIScripts::Game {

void TutorialPos::ShowFinger() {
    if (finger) finger->SetActive(true);
}

void TutorialPos::HideFinger() {
    if (finger) finger->SetActive(false);
}

void TutorialPos::Close() {
    _cacheTweener.Kill();
    gameObject()->SetActive(false);
}

void TutorialPos::MoveTo(engine::Transform* target) {
    // Killed before the null check, so a call without a target still ends the previous run.
    _cacheTweener.Kill();
    if (!finger || !target) return;
    engine::Transform* f = finger->transform();
    if (blockPos) f->SetPosition(blockPos->position());
    // Read once: the loop keeps aiming at this point even if the target moves later. With the
    // default _time one cycle lasts 1.0 + 0.5 = 1.5 seconds.
    const engine::Vector3 to = target->position();
    // The second move goes nowhere: it holds the finger on the target before the next run.
    _cacheTweener = engine::Tweens::Sequence()
                        .Append(engine::DoMove(f, to, _time).SetEase(engine::Ease::Linear))
                        .Append(engine::DoMove(f, to, kRestSeconds).SetEase(engine::Ease::Linear))
                        .SetEase(engine::Ease::Linear)
                        .SetLoops(-1);
}

void TutorialPos::Bind(engine::TypeBuilder<TutorialPos>& type) {
    type.Field("pos1", &TutorialPos::pos1)
        .Field("pos2", &TutorialPos::pos2)
        .Field("pos3", &TutorialPos::pos3)
        .Field("blockPos", &TutorialPos::blockPos)
        .Field("finger", &TutorialPos::finger)
        .Field("_time", &TutorialPos::_time)
        .Method("ShowFinger", &TutorialPos::ShowFinger)
        .Method("HideFinger", &TutorialPos::HideFinger)
        .Method("Mov1", &TutorialPos::Mov1)
        .Method("Mov2", &TutorialPos::Mov2)
        .Method("Mov3", &TutorialPos::Mov3)
        .Method("Close", &TutorialPos::Close);
}

} // namespace UIScripts::Game
