/*
 * Interpolates a value between start_ and end_ and writes it through a setter. Startup or
 * SetupFrom must fix both ends before Apply is used.
 */
#pragma once

// Internal to engine/tween: tweens of plain values through a getter and a setter.

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "engine/tween/detail/TweenCore.h"

#include <cmath>
#include <functional>
#include <type_traits>

namespace engine::detail {

template <class T>
inline constexpr bool kTweenable =
    std::is_same_v<T, float> || std::is_same_v<T, int> || std::is_same_v<T, Vector2> ||
    std::is_same_v<T, Vector3> || std::is_same_v<T, Vector4> || std::is_same_v<T, Color>;

// Halves go to the even neighbour, so a count-down shows each number for the same time.
int RoundHalfToEven(double value);

template <class T>
class ValuePlugin final : public TweenPlugin {
public:
    // For a relative tween, end is an offset until one of the setup methods turns it into a value.
    ValuePlugin(std::function<T()> getter, std::function<void(T)> setter, T end)
        : getter_(std::move(getter)), setter_(std::move(setter)), end_(end) {}

    void Startup(bool relative) override {
        start_ = getter_();
        if (relative) end_ = start_ + end_;
    }
    // The given value becomes the start and the current one the end: at 10 with a relative 3 it
    // runs from 13 to 10. The setter shows the start at once.
    void SetupFrom(bool relative) override {
        const T current = getter_();
        start_ = relative ? current + end_ : end_;
        end_ = current;
        setter_(start_);
    }
    void Apply(float eased, int increments) override {
        if constexpr (std::is_same_v<T, int>) {
            // Computed in double, since the difference of two ints may not fit in an int.
            const double change = static_cast<double>(end_) - start_;
            setter_(RoundHalfToEven(start_ + change * (increments + static_cast<double>(eased))));
        } else {
            const T change = end_ - start_;
            setter_(start_ + change * (static_cast<float>(increments) + eased));
        }
    }

private:
    std::function<T()> getter_;
    std::function<void(T)> setter_;
    T start_{};
    T end_{};
};

} // namespace engine::detail
