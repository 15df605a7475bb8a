#pragma once

#include "engine/tween/Tween.h"

#include <functional>

namespace engine {

// Tweens, intervals and calls on one timeline, played as one tween. Items are added before
// the sequence starts (it starts on the frame after it is made); adding later throws
// std::invalid_argument, as does nesting a tween that is already in a sequence or has started.
// A nested tween's settings (delay, loops; infinite loops count as one) are read when it is
// added. A killed tween is ignored.
class Sequence final : public TweenSettings<Sequence> {
public:
    Sequence() = default;

    // At the end of the timeline.
    Sequence Append(const TweenHandle& tween) const;
    // At the same time as the tween added last.
    Sequence Join(const TweenHandle& tween) const;
    // At `at` seconds from the sequence's start.
    Sequence Insert(float at, const TweenHandle& tween) const;
    Sequence AppendInterval(float seconds) const;
    Sequence AppendCallback(std::function<void()> callback) const;
    // Moves everything already on the timeline later by `seconds`.
    Sequence PrependInterval(float seconds) const;

private:
    friend class Tweens;
    explicit Sequence(detail::TweenId id) : TweenSettings<Sequence>(id) {}
    Sequence Add(double at, const TweenHandle& tween, bool isJoin) const;
};

} // namespace engine
