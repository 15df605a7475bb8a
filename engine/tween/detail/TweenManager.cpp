/*
 * Keeps tweens in a pool of slots and moves the top-level ones forward once per frame. Update adds
 * the frame's time to a tween's position and hands it to Render, which passes a plain tween to
 * Apply and a sequence to RenderSequence; that one walks its timeline with Traverse, which calls
 * Render again for the children. Killing only sets a flag, so a tween may be killed from its own
 * callbacks while Render still holds a reference; Sweep frees the slots after the loop. Ids pair a
 * slot index with a generation, which Release changes so that old ids stop resolving.
 */
#include "engine/tween/detail/TweenManager.h"

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>

namespace engine::detail {
namespace {

// Where a position falls: loop index and seconds into it. An exact loop boundary counts as the
// end of the loop before, so the last frame of a tween shows its end value.
struct LoopPoint {
    int loop = 0;
    double pos = 0.0;
    // Kept apart from pos because in a zero-length loop pos is 0 both before and after the loop
    // has run.
    bool end = false;
};

LoopPoint PointAt(const TweenCore& t, double local, bool atTotal) {
    const double d = t.duration;
    // A zero-length tween is in its last loop at once: with 3 loops the index is 2, and only
    // atTotal tells whether it has finished.
    if (d <= 0.0) return {std::max(t.loops, 1) - 1, 0.0, atTotal};
    if (local <= 0.0) return {};
    double loops = std::floor(local / d);
    double pos = local - loops * d;
    // With d = 2, local = 4 gives floor 2 and pos 0, which becomes loop 1 at pos 2; local = 5
    // stays loop 2 at pos 1.
    if (pos <= 0.0 && loops > 0.0) {
        loops -= 1.0;
        pos = d;
    }
    if (t.loops > 0 && loops >= t.loops) {
        loops = t.loops - 1;
        pos = d;
    }
    // An endless tween can outgrow int, and casting an out-of-range double is undefined, so the
    // index is capped first.
    const int loop = loops > 1e9 ? 1000000000 : static_cast<int>(loops);
    return {loop, pos, pos >= d};
}

// The end of loop 1 and a point inside loop 2 both give 2, so a boundary that a frame lands on
// exactly is counted once.
int CompletedLoops(const LoopPoint& p) {
    return p.loop + (p.end ? 1 : 0);
}

// Progress through the loop before easing; a yoyo plays its odd loops backwards.
float RawProgress(const TweenCore& t, int loop, double pos, bool end) {
    double raw = t.duration > 0.0f ? pos / t.duration : (end ? 1.0 : 0.0);
    if (t.loopType == LoopType::Yoyo && loop % 2 == 1) raw = 1.0 - raw;
    return static_cast<float>(raw);
}

} // namespace

int RoundHalfToEven(double value) {
    double whole = std::floor(value);
    const double fraction = value - whole;
    // 2.5 stays 2 and 3.5 becomes 4. fmod of a negative odd number is -1, hence the test against
    // zero: -0.5 has floor -1 and goes up to 0.
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(whole, 2.0) != 0.0)) whole += 1.0;
    whole = std::clamp(whole, -2147483648.0, 2147483647.0);
    return static_cast<int>(whole);
}

TweenManager& TweenManager::Get() {
    static TweenManager manager;
    if (!manager.subscribed_) {
        manager.subscribed_ = true;
        Engine::initialized().Subscribe([] {
            manager.Reset();
            manager.registered_ = false;
        });
    }
    // The handler above clears registered_ when the engine initializes, so the next Get adds
    // Update to the player loop again.
    if (!manager.registered_ && Engine::IsInitialized()) {
        manager.registered_ = true;
        Engine::AddToPlayerLoop(PlayerLoopPhase::AfterUpdate, [] { manager.Update(); });
    }
    return manager;
}

TweenId TweenManager::Create(std::unique_ptr<TweenPlugin> plugin, float duration, bool isSequence) {
    std::uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = static_cast<std::uint32_t>(slots_.size());
        // Each core has its own allocation, so references held during Update and Render survive
        // when a callback creates a tween and slots_ grows.
        slots_.push_back(std::make_unique<TweenCore>());
    }
    TweenCore& core = *slots_[index];
    core.inUse = true;
    core.isSequence = isSequence;
    core.duration = std::max(duration, 0.0f);
    core.plugin = std::move(plugin);
    if (isSequence) core.ease = Ease::Linear;
    // Update skips a tween during the frame stored here, so its first step comes in a later frame.
    core.createdFrame = Engine::IsInitialized() ? Time::frameCount() : -1;
    order_.push_back(index);
    return {index, core.generation};
}

TweenCore* TweenManager::Resolve(std::uint32_t index, std::uint32_t generation) {
    if (index >= slots_.size()) return nullptr;
    TweenCore& core = *slots_[index];
    // A killed tween keeps its slot and generation until Sweep, so the flag has to be tested as
    // well.
    if (core.generation != generation || !core.inUse || core.killed) return nullptr;
    return &core;
}

void TweenManager::Update() {
    const int frame = Time::frameCount();
    const double scaled = Time::deltaTime();
    const double unscaled = Time::unscaledDeltaTime();
    // Tweens made by callbacks join the end of the list and wait for the next frame.
    for (std::size_t i = 0, n = order_.size(); i < n; ++i) {
        TweenCore& t = *slots_[order_[i]];
        // Nested tweens are skipped because their sequence renders them.
        if (t.killed || t.parent != kNoTween || !t.playing || t.completed) continue;
        if (t.createdFrame == frame) continue;
        // hasTarget tells a target that has gone from a tween that had none to begin with.
        if (t.hasTarget && !t.target) {
            KillSilently(t);
            continue;
        }
        try {
            Render(t, t.position + (t.unscaled ? unscaled : scaled), RenderMode::Update);
        } catch (...) {
            // A setter that throws would throw every frame; the tween is stopped instead.
            Debug::LogException(std::current_exception());
            KillSilently(t);
        }
    }
    // Slots are freed only after the loop, when no Render call from it still refers to them.
    Sweep();
}

void TweenManager::Render(TweenCore& t, double to, RenderMode mode) {
    if (t.killed) return;
    const double total = t.TotalDuration();
    to = std::clamp(to, 0.0, total);
    const double from = t.position;
    // Staying in place is normally no work. The exception is a tween of total length 0, where
    // from, to and total are all 0 and the first render must still start and complete it.
    if (to == from && (t.startupDone || to < total)) return;
    // Stored before drawing, since Apply and RenderSequence compare position with the total to
    // detect the end.
    t.position = to;
    const double local = to - t.delay;
    const double fromLocal = from - t.delay;

    if (local < 0.0) {
        // Rewound into the delay: the tween shows its start again.
        if (t.startupDone && fromLocal > 0.0) {
            if (t.isSequence) {
                RenderSequence(t, fromLocal, 0.0, mode);
            } else {
                Apply(t, 0.0);
            }
        }
        t.completed = false;
        return;
    }

    // Runs once, when the delay is over, so the plugin reads its start value then and not at
    // creation.
    if (!t.startupDone) {
        t.startupDone = true;
        if (t.isSequence) {
            // Traverse needs the items in time order; the stable sort keeps items with equal times
            // in the order they were added.
            std::stable_sort(
                t.items.begin(), t.items.end(),
                [](const SequenceItem& a, const SequenceItem& b) { return a.at < b.at; });
        } else if (!t.isFrom && t.plugin) {
            t.plugin->Startup(t.relative);
        }
    }
    // A jump leaves started unset, so onStart still fires on the first later render in Update
    // mode.
    if (!t.started && mode == RenderMode::Update) {
        t.started = true;
        Call(t.onStart);
        if (t.killed) return;
    }

    const bool reached = to >= total;
    // Must be taken before completed changes below. For a zero-length tween that flag alone
    // separates p0 from p1, and gives exactly one step.
    const LoopPoint p0 = PointAt(t, std::max(fromLocal, 0.0), t.completed);
    const LoopPoint p1 = PointAt(t, local, reached);
    if (t.isSequence) {
        RenderSequence(t, std::max(fromLocal, 0.0), local, mode);
    } else {
        Apply(t, local);
    }
    if (t.killed) return;

    if (mode == RenderMode::Update) {
        Call(t.onUpdate);
        // With one-second loops, going from 0.5 to 2.5 raises the count from 0 to 2 and fires
        // twice; going backwards fires nothing.
        for (int i = CompletedLoops(p0); i < CompletedLoops(p1) && !t.killed; ++i)
            Call(t.onStepComplete);
        if (t.killed) return;
    }
    if (!reached) {
        t.completed = false;
    } else if (!t.completed) {
        // Set before the callback, so that a Complete call made inside onComplete returns at once.
        t.completed = true;
        if (mode != RenderMode::Silent) Call(t.onComplete);
        // A nested tween is not killed on completion, because its sequence may rewind and play it
        // again.
        if (t.parent == kNoTween && t.autoKill && !t.killed) Kill(t, false);
    }
}

void TweenManager::Apply(TweenCore& t, double local) {
    if (!t.plugin) return;
    const LoopPoint p = PointAt(t, local, t.position >= t.TotalDuration());
    const float eased = Easing::Evaluate(t.ease, RawProgress(t, p.loop, p.pos, p.end));
    // An incremental tween from 0 to 10 with linear ease, halfway through loop 2, passes 0.5 and
    // 2, which ValuePlugin turns into 25.
    t.plugin->Apply(eased, t.loopType == LoopType::Incremental ? p.loop : 0);
}

void TweenManager::RenderSequence(TweenCore& s, double fromLocal, double toLocal, RenderMode mode) {
    const double d = s.duration;
    const double total = s.TotalDuration();
    const auto timeline = [&](int loop, double pos, bool end) {
        return d * Easing::Evaluate(s.ease, RawProgress(s, loop, pos, end));
    };
    const LoopPoint p0 = PointAt(s, fromLocal, s.completed);
    const LoopPoint p1 = PointAt(s, toLocal, s.position >= total);
    // Traverse leaves out items exactly at its starting point, so those at time 0 need this extra
    // flag on the first pass. Returning to 0 arms them again.
    const bool fresh = !s.startItemsDone && fromLocal <= 0.0;
    if (toLocal <= 0.0) s.startItemsDone = false;

    if (p1.loop <= p0.loop) {
        Traverse(s, timeline(p0.loop, p0.pos, p0.end), timeline(p1.loop, p1.pos, p1.end), fresh,
                 mode);
    } else {
        // A restarting linear sequence with d = 2 going from 1.5 to 4.5 walks 1.5 to 2, then 0 to
        // 2, then 0 to 0.5, with a silent rewind before each new loop.
        Traverse(s, timeline(p0.loop, p0.pos, p0.end), timeline(p0.loop, d, true), fresh, mode);
        const bool restart = s.loopType != LoopType::Yoyo;
        for (int loop = p0.loop + 1; loop <= p1.loop && !s.killed; ++loop) {
            // A restarting loop rewinds its tweens to their starts without firing anything.
            if (restart) Traverse(s, d, 0.0, false, RenderMode::Silent);
            const bool last = loop == p1.loop;
            // In an odd yoyo loop the timeline runs from d down to 0, so Traverse goes backwards.
            // Its start is not included there, or items at a turning point would fire twice.
            Traverse(s, timeline(loop, 0.0, false),
                     timeline(loop, last ? p1.pos : d, last ? p1.end : true), restart, mode);
        }
    }
    if (toLocal > 0.0 || fresh) s.startItemsDone = true;
}

void TweenManager::Traverse(TweenCore& s, double a, double b, bool includeStart, RenderMode mode) {
    const bool fire = mode == RenderMode::Update;
    const auto visitChild = [&](const SequenceItem& item, bool forward) {
        TweenCore& child = *slots_[item.child];
        if (child.killed || (child.hasTarget && !child.target)) return;
        // Children are placed by the end point b alone; Render clamps a time past the child's end,
        // which completes a child that was stepped over.
        const double local = b - item.at;
        if (forward) {
            if (local >= 0.0) Render(child, local, mode);
        } else if (child.position > std::max(local, 0.0)) {
            Render(child, std::max(local, 0.0), mode);
        }
    };
    // Forward fires callbacks in (a, b] and backward those in [b, a), so one at 1 fires on the
    // walk 0 to 1 but not again on 1 to 2.
    if (b >= a) {
        for (std::size_t i = 0; i < s.items.size() && !s.killed; ++i) {
            const SequenceItem& item = s.items[i];
            if (item.child != kNoTween) {
                visitChild(item, true);
            } else if (fire && ((item.at > a && item.at <= b) || (includeStart && item.at == a))) {
                Call(item.callback);
            }
        }
    } else {
        // Going back visits later items first, so where two children drive the same value the
        // earlier one writes last.
        for (std::size_t i = s.items.size(); i-- > 0 && !s.killed;) {
            const SequenceItem& item = s.items[i];
            if (item.child != kNoTween) {
                visitChild(item, false);
            } else if (fire && item.at >= b && item.at < a) {
                Call(item.callback);
            }
        }
    }
}

void TweenManager::Call(const std::function<void()>& callback) {
    if (!callback) return;
    // A copy: the callback may replace itself (or kill its tween) while it runs.
    const std::function<void()> call = callback;
    try {
        call();
    } catch (...) {
        Debug::LogException(std::current_exception());
    }
}

void TweenManager::Kill(TweenCore& t, bool complete) {
    if (t.killed) return;
    if (complete && !t.completed) {
        Complete(t);
        // Completing may already have killed the tween through autoKill, with onKill called; going
        // on would call it twice.
        if (t.killed) return;
    }
    KillSilently(t);
    Call(t.onKill);
}

void TweenManager::Complete(TweenCore& t) {
    if (t.killed || t.completed) return;
    if (t.loops < 0) {
        const LoopPoint p = PointAt(t, std::max(t.position - t.delay, 0.0), false);
        // An endless tween finishes at the end of its current loop: 2.3 seconds into one-second
        // loops is loop 2, so loops becomes 3.
        t.loops = p.loop + 1;
    }
    Render(t, t.TotalDuration(), RenderMode::Update);
}

void TweenManager::KillSilently(TweenCore& t) {
    if (t.killed) return;
    t.killed = true;
    for (const SequenceItem& item : t.items)
        if (item.child != kNoTween) KillSilently(*slots_[item.child]);
}

void TweenManager::Sweep() {
    std::size_t kept = 0;
    for (std::uint32_t index : order_) {
        TweenCore& core = *slots_[index];
        // Nested tweens leave the list; they are released with their sequence.
        if (!core.inUse || core.parent != kNoTween) continue;
        if (core.killed) {
            Release(index);
        } else {
            // kept does not pass the element being read, so the list is compacted in place with
            // its order intact.
            order_[kept++] = index;
        }
    }
    order_.resize(kept);
}

void TweenManager::Release(std::uint32_t index) {
    TweenCore& core = *slots_[index];
    // Children go first, since the assignment below wipes the item list that names them.
    for (const SequenceItem& item : core.items)
        if (item.child != kNoTween) Release(item.child);
    std::uint32_t generation = core.generation + 1;
    // Skips 0 when the counter wraps.
    if (generation == 0) generation = 1;
    core = TweenCore();
    core.generation = generation;
    free_.push_back(index);
}

void TweenManager::Reset() {
    // Release puts every slot on the free list again, so indices left in it would appear twice and
    // one slot could be given to two tweens.
    free_.clear();
    for (std::uint32_t i = 0; i < slots_.size(); ++i) {
        // Every slot is released on its own, so sequences forget their children first.
        slots_[i]->items.clear();
        Release(i);
    }
    order_.clear();
    // The same seed as the member's initial one, so each reset restarts the same random sequence.
    random_.InitState(0x7e3779b9u);
}

TweenCore* ResolveTween(std::uint32_t index, std::uint32_t generation) {
    return TweenManager::Get().Resolve(index, generation);
}

TweenId CreateTween(std::unique_ptr<TweenPlugin> plugin, float duration, bool isSequence) {
    return TweenManager::Get().Create(std::move(plugin), duration, isSequence);
}

} // namespace engine::detail
