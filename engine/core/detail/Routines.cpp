/*
 * Runs coroutines and timed calls on the frame clock. Each co_await is turned into a RoutineWait
 * that notes its kind, its start frame and what it waits for, and the awaiter stores it in the
 * routine's record. Once per frame the scheduler tests those waits, collects the ready routines
 * and resumes them; waits for the end of the frame have their own pass. Ending a routine destroys
 * its frames at once but leaves its record in the list until the frame ends, which keeps raw
 * record pointers valid during a pass. Timed calls live in a separate list and use the same game
 * time.
 */
#include <utility>
#include "engine/core/detail/World.h"

#include <algorithm>

namespace engine::detail {

// ---- awaitables ------------------------------------------------------------------------------

RoutineWait MakeWait(RoutineWait::Kind kind) {
    RoutineWait wait;
    wait.kind = kind;
    // Ready compares this with the current frame to keep a wait from finishing in the frame it
    // began.
    wait.startFrame = World::Get().frameCount;
    return wait;
}

void SetWait(RoutineRecord* record, RoutineWait wait) {
    record->wait = std::move(wait);
}
void MarkFailed(RoutineRecord* record) {
    record->failed = true;
}
void MarkFinished(RoutineRecord* record) {
    record->finished = true;
}
bool RecordIsEnding(RoutineRecord* record) {
    return record->failed || record->stopped || record->ended;
}
void SetCurrent(RoutineRecord* record, std::coroutine_handle<> handle) {
    record->current = handle;
}

// Control returns to whoever resumed the routine, and the stored wait decides when the scheduler
// resumes it again.
void WaitAwaiter::await_suspend(RoutineHandle h) noexcept {
    SetWait(h.promise().record, wait);
}

// The nested routine shares its parent's record, so both count as one routine for stopping and
// waiting. Making the child current lets the scheduler resume the innermost frame directly.
// Returning its handle starts it at once, within the same step and without waiting for a frame.
std::coroutine_handle<> NestedAwaiter::await_suspend(RoutineHandle parent) noexcept {
    RoutinePromise& child_promise = child.handle().promise();
    child_promise.record = parent.promise().record;
    child_promise.parent = parent;
    SetCurrent(child_promise.record, child.handle());
    return child.handle();
}

// The exception is logged here and does not reach Resume. The failed flag makes Resume end the
// whole routine, including any outer frames.
void RoutinePromise::unhandled_exception() {
    Debug::LogException(std::current_exception());
    MarkFailed(record);
}

WaitAwaiter RoutinePromise::await_transform(WaitForSeconds w) {
    RoutineWait wait = MakeWait(RoutineWait::Kind::GameTime);
    // The due time is fixed when the wait begins and follows scaled game time, so a timeScale of 0
    // holds this wait back.
    wait.due = World::Get().time + w.seconds;
    return {std::move(wait)};
}

WaitAwaiter RoutinePromise::await_transform(WaitForSecondsRealtime w) {
    RoutineWait wait = MakeWait(RoutineWait::Kind::RealTime);
    wait.due = World::Get().Realtime() + w.seconds;
    return {std::move(wait)};
}

WaitAwaiter RoutinePromise::await_transform(WaitForFrames w) {
    RoutineWait wait = MakeWait(RoutineWait::Kind::Frames);
    // Started in frame 10, a wait of 3 frames is due in frame 13. Zero or a negative count is
    // raised to 1 and is due in frame 11.
    wait.targetFrame = wait.startFrame + std::max(1, w.frames);
    return {std::move(wait)};
}

WaitAwaiter RoutinePromise::await_transform(NextFrame) {
    return await_transform(WaitForFrames(1));
}

WaitAwaiter RoutinePromise::await_transform(WaitForEndOfFrame) {
    return {MakeWait(RoutineWait::Kind::EndOfFrame)};
}

WaitAwaiter RoutinePromise::await_transform(WaitUntil&& w) {
    RoutineWait wait = MakeWait(RoutineWait::Kind::Until);
    // The predicate is moved into the wait and the source is left empty, so it lives as long as
    // the record's wait does.
    wait.predicate = std::exchange(w.predicate, nullptr);
    return {std::move(wait)};
}

WaitAwaiter RoutinePromise::await_transform(WaitWhile&& w) {
    RoutineWait wait = MakeWait(RoutineWait::Kind::While);
    wait.predicate = std::exchange(w.predicate, nullptr);
    return {std::move(wait)};
}

WaitAwaiter RoutinePromise::await_transform(CustomYieldInstruction& instruction) {
    RoutineWait wait = MakeWait(RoutineWait::Kind::Custom);
    // This is a plain pointer to the caller's object, which must outlive the wait. AwaitShared
    // covers the case where the wait has to keep the instruction alive.
    wait.custom = &instruction;
    return {std::move(wait)};
}

WaitAwaiter RoutinePromise::AwaitShared(std::shared_ptr<CustomYieldInstruction> instruction) {
    RoutineWait wait = MakeWait(RoutineWait::Kind::Custom);
    wait.custom = instruction.get();
    wait.customOwned = std::move(instruction);
    return {std::move(wait)};
}

WaitAwaiter RoutinePromise::await_transform(const Coroutine& coroutine) {
    RoutineWait wait = MakeWait(RoutineWait::Kind::Routine);
    // Holding the shared state rather than the record lets this wait see that the other routine is
    // done even after its record has been erased.
    wait.other = coroutine.state();
    return {std::move(wait)};
}

// ---- scheduler -------------------------------------------------------------------------------

Coroutine World::StartRoutine(MonoBehaviour* owner, IEnumerator routine) {
    if (!routine) return {};
    if (!owner->gameObject()->activeInHierarchy()) {
        Debug::LogError("Coroutine couldn't be started because the game object '" + owner->name() +
                        "' is inactive");
        return {};
    }
    auto record = std::make_unique<RoutineRecord>();
    RoutineRecord* r = record.get();
    r->owner = owner;
    r->state = std::make_shared<CoroutineState>();
    r->state->record = r;
    r->sequence = sequence++;
    r->top = std::move(routine);
    // The awaiters find the record through the promise, so this must be set before the first
    // resume.
    r->top.handle().promise().record = r;
    r->current = r->top.handle();
    routines.push_back(std::move(record));
    ++owner->routineCount_;
    // The first step may finish the routine and clear r->state->record, but the returned Coroutine
    // shares the state and can still report that it is done.
    Coroutine result(r->state);
    Resume(r); // runs up to its first wait now
    return result;
}

// Clearing the old wait first means that a routine which suspends without setting a new one is
// ready again in the next frame. While running is set, StopRoutine marks the routine but leaves
// its frames alone, since destroying a coroutine that is executing is undefined behaviour.
void World::Resume(RoutineRecord* r) {
    r->wait = RoutineWait{};
    r->running = true;
    r->current.resume();
    r->running = false;
    if (r->finished || r->failed || r->stopped) EndRoutine(r);
}

// Safe to call repeatedly, as the ended flag makes later calls return at once. The owner must
// still be allocated, because its routine count is lowered here.
void World::EndRoutine(RoutineRecord* r) {
    if (r->ended) return;
    r->ended = true;
    r->stopped = true;
    r->state->done = true;
    r->state->record = nullptr;
    --r->owner->routineCount_;
    r->wait = RoutineWait{};
    // Destroying the outermost frame destroys the nested ones it is awaiting.
    IEnumerator frames = std::move(r->top);
}

void World::StopRoutine(RoutineRecord* r) {
    if (r->ended) return;
    r->stopped = true;
    if (!r->running) EndRoutine(r); // a running one ends when its step returns
}

void World::StopRoutines(MonoBehaviour* owner) {
    if (owner->routineCount_ == 0) return;
    // Walks by index because destroying frames runs destructors, which may start a routine and
    // make the vector reallocate.
    for (std::size_t i = 0; i < routines.size(); ++i)
        if (routines[i]->owner == owner && !routines[i]->ended) StopRoutine(routines[i].get());
}

// Evaluating a wait can run user code through a predicate or keepWaiting, and that code may throw;
// StepRoutines catches it.
bool World::Ready(RoutineRecord* r) {
    const RoutineWait& w = r->wait;
    if (w.kind == RoutineWait::Kind::EndOfFrame) return false;
    if (frameCount <= w.startFrame) return false; // every wait lasts at least into the next frame
    switch (w.kind) {
    case RoutineWait::Kind::None:
        return true;
    case RoutineWait::Kind::Frames:
        return frameCount >= w.targetFrame;
    case RoutineWait::Kind::GameTime:
        // The tolerance lets a wait finish in a frame whose summed delta times land just short of
        // the due time through rounding.
        return time + kDueTolerance >= w.due;
    case RoutineWait::Kind::RealTime:
        return Realtime() + kDueTolerance >= w.due;
    case RoutineWait::Kind::Until:
        return w.predicate();
    case RoutineWait::Kind::While:
        return !w.predicate();
    case RoutineWait::Kind::Custom:
        return !w.custom->keepWaiting();
    case RoutineWait::Kind::Routine:
        // A wait on an empty Coroutine has no state and counts as already done.
        return !w.other || w.other->done;
    case RoutineWait::Kind::EndOfFrame:
        return false;
    }
    return false;
}

void World::StepRoutines() {
    // Order of resumption: frame, condition and operation waits in start order, then game-time
    // waits by due time, then real-time waits by due time; equal due times keep start order.
    struct Due {
        double due;
        RoutineRecord* record;
    };
    std::vector<RoutineRecord*> polled;
    std::vector<Due> gameTime;
    std::vector<Due> realTime;
    // Fixing the count leaves routines started by a predicate during this scan for a later frame.
    // Readiness is decided for all of them before any is resumed.
    const std::size_t count = routines.size();
    for (std::size_t i = 0; i < count; ++i) {
        RoutineRecord* r = routines[i].get();
        if (r->ended || r->running) continue;
        bool ready = false;
        try {
            ready = Ready(r);
        } catch (...) {
            Debug::LogException(std::current_exception());
            // A condition that throws ends its own routine, and the scan goes on with the others.
            EndRoutine(r);
            continue;
        }
        if (!ready) continue;
        if (r->wait.kind == RoutineWait::Kind::GameTime)
            gameTime.push_back({r->wait.due, r});
        else if (r->wait.kind == RoutineWait::Kind::RealTime)
            realTime.push_back({r->wait.due, r});
        else
            polled.push_back(r);
    }
    auto byDue = [](const Due& a, const Due& b) { return a.due < b.due; };
    // Records were collected in list order, so a stable sort leaves equal due times in start
    // order.
    std::stable_sort(gameTime.begin(), gameTime.end(), byDue);
    std::stable_sort(realTime.begin(), realTime.end(), byDue);
    // A routine resumed earlier in this pass may stop one that is ready; ended records stay
    // allocated until the end of the frame, so the pointers below remain valid.
    for (RoutineRecord* r : polled)
        if (!r->ended) Resume(r);
    for (const Due& d : gameTime)
        if (!d.record->ended) Resume(d.record);
    for (const Due& d : realTime)
        if (!d.record->ended) Resume(d.record);
}

void World::StepEndOfFrameRoutines() {
    const std::size_t count = routines.size();
    std::vector<RoutineRecord*> ready;
    for (std::size_t i = 0; i < count; ++i) {
        RoutineRecord* r = routines[i].get();
        if (!r->ended && !r->running && r->wait.kind == RoutineWait::Kind::EndOfFrame)
            ready.push_back(r);
    }
    // The ready list was built beforehand, so a routine that awaits the end of the frame again
    // here is not resumed twice in one frame.
    for (RoutineRecord* r : ready)
        if (!r->ended) Resume(r);
}

// ---- timed calls -----------------------------------------------------------------------------

void World::AddInvoke(MonoBehaviour* owner, std::string name, std::function<void()> call,
                      float delay, float rate) {
    // A negative delay counts as zero. The handle is stored beside the raw pointer: the pointer
    // identifies the owner in comparisons, the handle tells whether it still exists.
    invokes.push_back({owner, Handle<MonoBehaviour>(owner), std::move(name), std::move(call),
                       time + std::max(0.0f, delay), rate, sequence++});
}

// A null name matches every call of the owner. Entries are marked and not erased, because
// StepInvokes may be holding indices into this list; EndOfFrame removes them.
void World::CancelInvokes(MonoBehaviour* owner, const std::string* name) {
    for (InvokeEntry& e : invokes)
        if (e.owner == owner && (!name || e.name == *name)) e.cancelled = true;
}

bool World::IsInvoking(const MonoBehaviour* owner, const std::string* name) const {
    return std::any_of(invokes.begin(), invokes.end(), [&](const InvokeEntry& e) {
        return !e.cancelled && e.owner == owner && (!name || e.name == *name);
    });
}

void World::StepInvokes() {
    // Indices stay valid when a call adds new entries and the vector reallocates, where pointers
    // or iterators would not.
    std::vector<std::size_t> due;
    for (std::size_t i = 0; i < invokes.size(); ++i)
        if (!invokes[i].cancelled && invokes[i].due <= time + kDueTolerance) due.push_back(i);
    std::stable_sort(due.begin(), due.end(), [this](std::size_t a, std::size_t b) {
        return invokes[a].due < invokes[b].due;
    });
    for (std::size_t index : due) {
        // An earlier call in this pass may have cancelled this one.
        if (invokes[index].cancelled) continue;
        if (!invokes[index].liveness) {
            invokes[index].cancelled = true;
            continue;
        }
        // The entry is updated before its call, so a cancel made inside the call is not
        // overwritten. A rate of zero or less means a single call. A repeating entry runs at most
        // once per pass: due at 2.0 with rate 0.5, it moves to 2.5 even if the time is already
        // 4.0, and catches up over the following frames.
        if (invokes[index].rate <= 0.0)
            invokes[index].cancelled = true;
        else
            invokes[index].due += invokes[index].rate;
        auto call = invokes[index].call; // the list may grow during the call
        Guarded(call);
    }
}

} // namespace engine::detail
