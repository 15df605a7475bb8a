#pragma once

// Internal to engine/tween: owns every tween of the running engine world and advances them
// once per frame.

#include "engine/device/RandomSource.h"
#include "engine/tween/detail/TweenCore.h"

#include <memory>
#include <vector>

namespace engine::detail {

enum class RenderMode {
    Update, // every callback
    Jump,   // OnComplete and the kill only
    Silent, // nothing
};

class TweenManager {
public:
    // The manager of the current world; made on first use, emptied when a new world starts.
    static TweenManager& Get();

    TweenId Create(std::unique_ptr<TweenPlugin> plugin, float duration, bool isSequence);
    TweenCore* Resolve(std::uint32_t index, std::uint32_t generation);
    TweenCore& At(std::uint32_t index) { return *slots_[index]; }

    // Shows the tween at `to` (seconds from its start, delay included) and fires what crossing
    // from its current position fires.
    void Render(TweenCore& tween, double to, RenderMode mode);
    void Kill(TweenCore& tween, bool complete);
    void Complete(TweenCore& tween);
    // Stops without a call: the target is gone, or the tween failed.
    void KillSilently(TweenCore& tween);

    template <class F>
    void ForEachTopLevel(F&& visit) {
        for (std::size_t i = 0, n = order_.size(); i < n; ++i) {
            TweenCore& core = *slots_[order_[i]];
            if (!core.killed && core.parent == kNoTween) visit(core);
        }
    }

    RandomSource& random() { return random_; }

private:
    void Update();
    void Reset();
    void Sweep();
    void Release(std::uint32_t index);
    void Apply(TweenCore& tween, double local);
    void RenderSequence(TweenCore& sequence, double fromLocal, double toLocal, RenderMode mode);
    void Traverse(TweenCore& sequence, double a, double b, bool includeStart, RenderMode mode);
    static void Call(const std::function<void()>& callback);

    std::vector<std::unique_ptr<TweenCore>> slots_;
    std::vector<std::uint32_t> free_;
    std::vector<std::uint32_t> order_; // top-level tweens in creation order
    RandomSource random_{0x7e3779b9u};
    bool registered_ = false;
    bool subscribed_ = false;
};

} // namespace engine::detail
