/*
 * Carries out the calls made on tween handles and fills sequences. A call resolves its handle to a
 * TweenCore and does nothing if there is none; it then changes the core's fields or passes it to
 * TweenManager to render, complete or kill. A sequence is a core without a plugin whose items hold
 * times on its own timeline, and whose duration grows as items are added. Adding a tween sets its
 * parent, which takes it out of the reach of the control calls here.
 */
#include "engine/tween/Tween.h"

#include "engine/tween/Sequence.h"
#include "engine/tween/Tweener.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/detail/TweenManager.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

using detail::kNoTween;
using detail::TweenCore;
using detail::TweenManager;

namespace {
// Nested tweens are driven by their sequence alone.
TweenCore* Controllable(TweenCore* core) {
    // Null stands for a dead handle and a nested tween alike, so one test in each caller covers
    // both.
    return core && core->parent == kNoTween ? core : nullptr;
}
} // namespace

bool TweenHandle::IsPlaying() const {
    const TweenCore* core = Core();
    return core && core->playing && !core->completed;
}

void TweenHandle::Kill(bool complete) const {
    if (TweenCore* core = Controllable(Core())) TweenManager::Get().Kill(*core, complete);
}

void TweenHandle::Complete() const {
    if (TweenCore* core = Controllable(Core())) TweenManager::Get().Complete(*core);
}

void TweenHandle::Pause() const {
    if (TweenCore* core = Controllable(Core())) core->playing = false;
}

void TweenHandle::Play() const {
    if (TweenCore* core = Controllable(Core())) core->playing = true;
}

void TweenHandle::Restart() const {
    TweenCore* core = Controllable(Core());
    if (!core) return;
    // Position 0 lies before the delay, so the delay runs again. The flags are set afterwards so
    // that they hold whatever the render does.
    TweenManager::Get().Render(*core, 0.0, detail::RenderMode::Silent);
    core->completed = false;
    core->playing = true;
}

void TweenHandle::Goto(float to, bool andPlay) const {
    TweenCore* core = Controllable(Core());
    if (!core) return;
    core->playing = andPlay;
    // Positions include the delay: with delay 1, going to 0.5 renders 1.5. The core is not touched
    // after this, as landing on the end may run OnComplete.
    TweenManager::Get().Render(*core, core->delay + std::max(to, 0.0f), detail::RenderMode::Jump);
}

Tweener detail::NewTweener(std::unique_ptr<TweenPlugin> plugin, float duration) {
    return Tweener(TweenManager::Get().Create(std::move(plugin), duration, false));
}

Tweener Tweener::From(bool relative) const {
    TweenCore* core = Core();
    // Only the first From on an unstarted tweener acts, because it marks the startup as done.
    // isFrom lets Sequence::Add tell this apart from a tween that has really started.
    if (core && !core->startupDone && core->plugin) {
        core->plugin->SetupFrom(relative);
        core->isFrom = true;
        core->startupDone = true;
    }
    return *this;
}

Tweener Tweener::SetRelative(bool relative) const {
    return Set([&](TweenCore& c) {
        if (!c.startupDone) c.relative = relative;
    });
}

// Every check comes before the first change, so a throw leaves both the sequence and the tween as
// they were.
Sequence Sequence::Add(double at, const TweenHandle& tween, bool isJoin) const {
    TweenCore* sequence = Core();
    if (!sequence) return *this;
    if (sequence->startupDone)
        throw std::invalid_argument("a sequence cannot be changed once it has started");
    TweenCore* child = tween.Core();
    if (!child) return *this;
    if (child == sequence) throw std::invalid_argument("a sequence cannot contain itself");
    if (child->parent != kNoTween)
        throw std::invalid_argument("the tween is already in a sequence");
    if (child->startupDone && !child->isFrom)
        throw std::invalid_argument("a tween that has started cannot join a sequence");
    // Insert also moves lastInsertAt, but intervals and callbacks appended later do not, so Join
    // still lines up with the last tween.
    if (isJoin) at = sequence->lastInsertAt;
    child->parent = index_;
    // Play has no effect on a nested tween, so one added while paused could not be resumed by its
    // own handle.
    child->playing = true;
    // This must precede TotalDuration(), which is infinite for endless loops.
    if (child->loops < 0) child->loops = 1;
    sequence->items.push_back({at, tween.index_, {}});
    sequence->lastInsertAt = at;
    // A tween of duration 1, delay 0.5 and 2 loops lasts 2.5, so appended at 2 it extends the
    // sequence to 4.5. One that ends earlier leaves the duration alone.
    sequence->duration =
        static_cast<float>(std::max<double>(sequence->duration, at + child->TotalDuration()));
    return *this;
}

Sequence Sequence::Append(const TweenHandle& tween) const {
    const TweenCore* core = Core();
    return Add(core ? core->duration : 0.0, tween, false);
}

Sequence Sequence::Join(const TweenHandle& tween) const {
    return Add(0.0, tween, true);
}

Sequence Sequence::Insert(float at, const TweenHandle& tween) const {
    return Add(std::max(at, 0.0f), tween, false);
}

Sequence Sequence::AppendInterval(float seconds) const {
    return Set([&](TweenCore& c) {
        if (c.startupDone)
            throw std::invalid_argument("a sequence cannot be changed once it has started");
        c.duration += std::max(seconds, 0.0f);
    });
}

Sequence Sequence::AppendCallback(std::function<void()> callback) const {
    return Set([&](TweenCore& c) {
        if (c.startupDone)
            throw std::invalid_argument("a sequence cannot be changed once it has started");
        // The call takes no time, so a tween appended next starts at the same moment.
        c.items.push_back({c.duration, kNoTween, std::move(callback)});
    });
}

Sequence Sequence::PrependInterval(float seconds) const {
    return Set([&](TweenCore& c) {
        if (c.startupDone)
            throw std::invalid_argument("a sequence cannot be changed once it has started");
        const float shift = std::max(seconds, 0.0f);
        for (detail::SequenceItem& item : c.items)
            item.at += shift;
        // Shifted with the items so that a later Join still meets the last tween.
        c.lastInsertAt += shift;
        c.duration += shift;
    });
}

Sequence Tweens::Sequence() {
    return engine::Sequence(TweenManager::Get().Create(nullptr, 0.0f, true));
}

void Tweens::Kill(Object* target, bool complete) {
    if (!target) return;
    const Handle<Object> handle(target);
    TweenManager& manager = TweenManager::Get();
    manager.ForEachTopLevel([&](TweenCore& core) {
        if (core.hasTarget && core.target == handle) manager.Kill(core, complete);
    });
}

void Tweens::Kill(std::string_view id, bool complete) {
    // Tweens without an id hold an empty one, so an empty argument would match them all.
    if (id.empty()) return;
    TweenManager& manager = TweenManager::Get();
    manager.ForEachTopLevel([&](TweenCore& core) {
        if (core.id == id) manager.Kill(core, complete);
    });
}

void Tweens::KillAll(bool complete) {
    TweenManager& manager = TweenManager::Get();
    manager.ForEachTopLevel([&](TweenCore& core) { manager.Kill(core, complete); });
}

} // namespace engine
