#pragma once

#include "engine/tween/Tween.h"

#include <memory>

namespace engine {

class Tweener;
namespace detail {
// A top-level tweener over a plugin; what Tweens::To and the target shortcuts build on.
Tweener NewTweener(std::unique_ptr<TweenPlugin> plugin, float duration);
} // namespace detail

// A tween of one value from its start to an end.
class Tweener final : public TweenSettings<Tweener> {
public:
    Tweener() = default;

    // Runs the other way: from the value given (an offset from the current value with
    // `relative`) to the current value, which is read now; the start is shown at once.
    Tweener From(bool relative = false) const;
    // The end given is an offset from the start value read when the tween starts. No effect
    // on a From tween or once the tween has started.
    Tweener SetRelative(bool relative = true) const;

private:
    friend Tweener detail::NewTweener(std::unique_ptr<detail::TweenPlugin>, float);
    explicit Tweener(detail::TweenId id) : TweenSettings<Tweener>(id) {}
};

} // namespace engine
