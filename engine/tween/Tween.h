#pragma once

#include "engine/tween/Ease.h"
#include "engine/tween/detail/TweenCore.h"

#include <cstdint>
#include <functional>
#include <string>

namespace engine {

class Object;

// A reference to a running tween, by slot and generation like a Handle: once the tween is
// killed (also by completing with auto-kill, the default) every handle to it reads as inactive
// and every call on it does nothing. Copies refer to the same tween.
//
// A tween nested in a sequence is driven by the sequence: Kill, Pause, Play, Restart, Goto and
// Complete on it do nothing; use the sequence.
class TweenHandle {
public:
    bool IsActive() const { return Core() != nullptr; }
    // Active, not paused and not yet complete.
    bool IsPlaying() const;

    // Stops the tween for good. With `complete` it first jumps to its end (values and the
    // OnComplete callback as if it had played through). OnKill runs in either case. Inside a
    // tween callback the kill only marks; the tween is released after the frame's tween step.
    void Kill(bool complete = false) const;
    // Plays to the end at once, firing what playing through would fire (infinite loops end with
    // the current loop).
    void Complete() const;
    void Pause() const;
    void Play() const;
    // Back to the start (delay included), values shown at once, playing.
    void Restart() const;
    // To `to` seconds after the delay (loops counted), without firing callbacks except
    // OnComplete when it lands on the end; paused unless `andPlay`.
    void Goto(float to, bool andPlay = false) const;

    bool operator==(const TweenHandle&) const = default;

protected:
    TweenHandle() = default;
    explicit TweenHandle(detail::TweenId id) : index_(id.index), generation_(id.generation) {}
    detail::TweenCore* Core() const { return detail::ResolveTween(index_, generation_); }

private:
    friend class Sequence;
    std::uint32_t index_ = 0;
    std::uint32_t generation_ = 0;
};

// The settings every tween shares, each returning the handle so that calls chain.
template <class Self>
class TweenSettings : public TweenHandle {
public:
    // Default: OutQuad for tweeners, Linear for sequences.
    Self SetEase(Ease ease) const {
        return Set([&](detail::TweenCore& c) { c.ease = ease; });
    }
    // `loops` passes (-1: forever; 0 counts as 1).
    Self SetLoops(int loops, LoopType loopType = LoopType::Restart) const {
        return Set([&](detail::TweenCore& c) {
            c.loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
            c.loopType = loopType;
        });
    }
    // Seconds before the tween starts moving (and reads its start value).
    Self SetDelay(float seconds) const {
        return Set([&](detail::TweenCore& c) { c.delay = seconds > 0.0f ? seconds : 0.0f; });
    }
    // Game time by default (stands still at time scale 0); unscaled time on request.
    Self SetUpdate(bool unscaled) const {
        return Set([&](detail::TweenCore& c) { c.unscaled = unscaled; });
    }
    // With auto-kill off a completed tween stays active (it can be restarted) until killed.
    Self SetAutoKill(bool autoKill = true) const {
        return Set([&](detail::TweenCore& c) { c.autoKill = autoKill; });
    }
    // The object the tween works on: Tweens::Kill(target) finds it, and once the object is
    // destroyed the tween stops without calling anything. Target shortcuts set it themselves.
    Self SetTarget(Object* target) const {
        return Set([&](detail::TweenCore& c) {
            c.target = Handle<Object>(target);
            c.hasTarget = target != nullptr;
        });
    }
    Self SetId(std::string id) const {
        return Set([&](detail::TweenCore& c) { c.id = std::move(id); });
    }

    // Each setter replaces the previous callback of its kind. Order within a step: OnStart
    // (once, when the delay is over), OnUpdate, OnStepComplete (each loop), OnComplete, OnKill.
    Self OnStart(std::function<void()> callback) const {
        return Set([&](detail::TweenCore& c) { c.onStart = std::move(callback); });
    }
    Self OnUpdate(std::function<void()> callback) const {
        return Set([&](detail::TweenCore& c) { c.onUpdate = std::move(callback); });
    }
    Self OnStepComplete(std::function<void()> callback) const {
        return Set([&](detail::TweenCore& c) { c.onStepComplete = std::move(callback); });
    }
    Self OnComplete(std::function<void()> callback) const {
        return Set([&](detail::TweenCore& c) { c.onComplete = std::move(callback); });
    }
    Self OnKill(std::function<void()> callback) const {
        return Set([&](detail::TweenCore& c) { c.onKill = std::move(callback); });
    }

protected:
    using TweenHandle::TweenHandle;

    template <class F>
    Self Set(F&& change) const {
        if (detail::TweenCore* core = Core()) change(*core);
        return static_cast<const Self&>(*this);
    }
};

// Any tween, a tweener or a sequence; what game code keeps in a field.
class Tween final : public TweenSettings<Tween> {
public:
    Tween() = default;
    Tween(const TweenHandle& other) : TweenSettings<Tween>() {
        static_cast<TweenHandle&>(*this) = other;
    }
};

} // namespace engine
