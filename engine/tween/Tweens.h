#pragma once

#include "engine/tween/Sequence.h"
#include "engine/tween/Tweener.h"
#include "engine/tween/detail/ValuePlugin.h"

#include <functional>
#include <memory>
#include <string_view>
#include <type_traits>

namespace engine {

class Object;

// The entry point of the tween library. Tweens advance once per frame, after Update, in game
// time unless set to unscaled; a tween starts moving on the frame after the one it was made
// in. Tweens of a target (a transform, a graphic) are free functions named Do...(target, ...)
// (see TransformTweens.h and UiTweens.h); everything else goes through To.
class Tweens {
public:
    // A tween of whatever the getter returns: float, int (rounded, halves to even), Vector2,
    // Vector3, Vector4 or Color. The start is read through the getter when the tween starts.
    template <class Getter, class Setter>
    static Tweener To(Getter getter, Setter setter,
                      std::type_identity_t<std::decay_t<std::invoke_result_t<Getter&>>> end,
                      float duration) {
        using T = std::decay_t<std::invoke_result_t<Getter&>>;
        static_assert(detail::kTweenable<T>,
                      "Tweens::To moves float, int, Vector2, Vector3, Vector4 or Color");
        return detail::NewTweener(std::make_unique<detail::ValuePlugin<T>>(
                                      std::function<T()>(std::move(getter)),
                                      std::function<void(T)>(std::move(setter)), end),
                                  duration);
    }

    // An empty sequence to fill with Append, Join, Insert and the rest.
    static engine::Sequence Sequence();

    // Kills every top-level tween whose target is `target`, or whose id is `id`.
    static void Kill(Object* target, bool complete = false);
    static void Kill(std::string_view id, bool complete = false);
    static void KillAll(bool complete = false);
};

} // namespace engine
