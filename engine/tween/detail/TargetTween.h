#pragma once

// Internal to engine/tween: the common shape of the Do...(target, ...) shortcuts.

#include "engine/core/Handle.h"
#include "engine/tween/Tweens.h"

#include <stdexcept>
#include <string>

namespace engine::detail {

template <class T>
Handle<T> RequireTarget(T* target, const char* what) {
    if (!target) throw std::invalid_argument(std::string(what) + " needs a target");
    return Handle<T>(target);
}

// A tween of one property of a component, targeting the component. The manager stops a tween
// whose target is gone before it reads or writes again, so the handle is live in both calls.
template <class T, class Get, class Set>
Tweener TargetTween(T* component, const char* what, Get get, Set set, decltype(get(*component)) to,
                    float duration) {
    using V = decltype(get(*component));
    const Handle<T> target = RequireTarget(component, what);
    return Tweens::To([target, get] { return get(*target); },
                      [target, set](V value) { set(*target, value); }, to, duration)
        .SetTarget(component);
}

} // namespace engine::detail
