#pragma once

// Internal to engine/tween: the state behind a tween handle. Game code goes through Tween,
// Tweener, Sequence and Tweens.

#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/tween/Ease.h"

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace engine {

enum class LoopType { Restart, Yoyo, Incremental };

namespace detail {

inline constexpr std::uint32_t kNoTween = std::numeric_limits<std::uint32_t>::max();

// What a tweener moves: reads the target at start-up and writes it for each eased step.
class TweenPlugin {
public:
    virtual ~TweenPlugin() = default;
    // Takes the start from the target; with `relative` the end given is an offset from it.
    virtual void Startup(bool relative) = 0;
    // Turns the tween around: the value given becomes the start (an offset from the current
    // value with `relative`), the current value the end, and the start is shown at once.
    virtual void SetupFrom(bool relative) = 0;
    // `eased` is the shaped progress of the current loop; `increments` counts the loops already
    // added by LoopType::Incremental.
    virtual void Apply(float eased, int increments) = 0;
};

struct SequenceItem {
    double at = 0.0;
    std::uint32_t child = kNoTween; // a nested tween, or
    std::function<void()> callback; // a call at that time
};

struct TweenCore {
    std::uint32_t generation = 1;
    bool inUse = false;
    bool killed = false;
    bool isSequence = false;
    std::uint32_t parent = kNoTween;

    // Settings.
    float duration = 0.0f;
    float delay = 0.0f;
    int loops = 1; // -1: forever
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    bool unscaled = false;
    bool autoKill = true;
    bool relative = false;
    bool isFrom = false;
    bool hasTarget = false;
    Handle<Object> target;
    std::string id;
    std::function<void()> onStart, onUpdate, onStepComplete, onComplete, onKill;

    // Playback.
    bool playing = true;
    bool startupDone = false;
    bool started = false;
    bool completed = false;
    bool startItemsDone = false; // a sequence has fired the calls at its very start
    int createdFrame = -1;
    double position = 0.0; // from 0 through the delay and every loop

    std::unique_ptr<TweenPlugin> plugin;
    std::vector<SequenceItem> items;
    double lastInsertAt = 0.0; // where Join places the next tween

    double TotalDuration() const {
        if (duration <= 0.0f) return delay;
        if (loops < 0) return std::numeric_limits<double>::infinity();
        return delay + static_cast<double>(duration) * loops;
    }
};

// The live core behind a handle, or nullptr once the tween is killed or gone.
TweenCore* ResolveTween(std::uint32_t index, std::uint32_t generation);

// A new top-level tween; returns its slot and generation.
struct TweenId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;
};
TweenId CreateTween(std::unique_ptr<TweenPlugin> plugin, float duration, bool isSequence);

} // namespace detail
} // namespace engine
