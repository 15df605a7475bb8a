#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace engine {

class MonoBehaviour;
class IEnumerator;

// The interface of waits that finish on their own terms (resource loads, web requests): the
// routine resumes on the first frame on which keepWaiting() is false.
class CustomYieldInstruction {
public:
    virtual ~CustomYieldInstruction() = default;
    virtual bool keepWaiting() = 0;
};

// Game time: stands still while the time scale is 0.
struct WaitForSeconds {
    explicit WaitForSeconds(float s) : seconds(s) {}
    float seconds;
};
struct WaitForSecondsRealtime {
    explicit WaitForSecondsRealtime(float s) : seconds(s) {}
    float seconds;
};
struct WaitForFrames {
    explicit WaitForFrames(int n) : frames(n) {}
    int frames;
};
// One frame.
struct NextFrame {};
// Resumes after rendering, before the frame's destructions take effect.
struct WaitForEndOfFrame {};
// GCC 12 destroys a lambda that is a temporary of a co_await expression twice (once more with
// the coroutine frame), so `co_await WaitUntil([shared] {...})` would release its captures
// twice. A condition given as a temporary must therefore be trivially destructible (captures
// by reference, `this`, plain values); name any other condition before the co_await.
template <class F>
concept WaitCondition = std::is_invocable_r_v<bool, F&> &&
                        (std::is_lvalue_reference_v<F> ||
                         std::is_trivially_destructible_v<std::remove_cvref_t<F>>);

struct WaitUntil {
    template <class F>
    requires WaitCondition<F>
    explicit WaitUntil(F&& p) : predicate(std::forward<F>(p)) {}
    std::function<bool()> predicate;
};
struct WaitWhile {
    template <class F>
    requires WaitCondition<F>
    explicit WaitWhile(F&& p) : predicate(std::forward<F>(p)) {}
    std::function<bool()> predicate;
};

namespace detail {

struct RoutineRecord;

struct CoroutineState {
    bool done = false;
    RoutineRecord* record = nullptr; // cleared when the routine ends
};

struct RoutineWait {
    enum class Kind { None, Frames, GameTime, RealTime, Until, While, Custom, Routine, EndOfFrame };
    Kind kind = Kind::None;
    int startFrame = 0;
    int targetFrame = 0;
    double due = 0.0;
    std::function<bool()> predicate;
    CustomYieldInstruction* custom = nullptr;
    std::shared_ptr<CustomYieldInstruction> customOwned;
    std::shared_ptr<CoroutineState> other;
};

// Fills a wait with the current frame and time; defined with the scheduler.
RoutineWait MakeWait(RoutineWait::Kind kind);
void SetWait(RoutineRecord* record, RoutineWait wait);
void MarkFailed(RoutineRecord* record);
void MarkFinished(RoutineRecord* record);
bool RecordIsEnding(RoutineRecord* record);
void SetCurrent(RoutineRecord* record, std::coroutine_handle<> handle);

struct RoutinePromise;
using RoutineHandle = std::coroutine_handle<RoutinePromise>;

struct WaitAwaiter {
    RoutineWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(RoutineHandle h) noexcept;
    void await_resume() const noexcept {}
};

} // namespace detail

// A running routine, as StartCoroutine returns it: stoppable and awaitable.
class Coroutine {
public:
    Coroutine() = default;
    explicit Coroutine(std::shared_ptr<detail::CoroutineState> state) : state_(std::move(state)) {}
    bool done() const { return !state_ || state_->done; }
    explicit operator bool() const { return static_cast<bool>(state_); }
    const std::shared_ptr<detail::CoroutineState>& state() const { return state_; }

private:
    std::shared_ptr<detail::CoroutineState> state_;
};

// The return type of routine functions. Calling the function only creates the routine; it runs
// once started with StartCoroutine or awaited by another routine.
class IEnumerator {
public:
    using promise_type = detail::RoutinePromise;

    IEnumerator() = default;
    explicit IEnumerator(detail::RoutineHandle h) : handle_(h) {}
    IEnumerator(IEnumerator&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    IEnumerator& operator=(IEnumerator&& other) noexcept {
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    ~IEnumerator() { Reset(); }

    explicit operator bool() const { return static_cast<bool>(handle_); }
    detail::RoutineHandle handle() const { return handle_; }

private:
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    detail::RoutineHandle handle_;
};

namespace detail {

struct NestedAwaiter {
    IEnumerator child;
    bool await_ready() const noexcept { return !child; }
    std::coroutine_handle<> await_suspend(RoutineHandle parent) noexcept;
    void await_resume() const noexcept {}
};

struct RoutinePromise {
    RoutineRecord* record = nullptr;
    RoutineHandle parent;

    IEnumerator get_return_object() { return IEnumerator(RoutineHandle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(RoutineHandle h) noexcept {
            RoutinePromise& p = h.promise();
            // A nested routine hands control straight back to the one awaiting it, unless the
            // routine as a whole is ending.
            if (p.parent && !RecordIsEnding(p.record)) {
                SetCurrent(p.record, p.parent);
                return p.parent;
            }
            if (!p.parent) MarkFinished(p.record);
            return std::noop_coroutine();
        }
        void await_resume() const noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    // Logged; ends the whole routine, nested callers included.
    void unhandled_exception();

    WaitAwaiter await_transform(WaitForSeconds w);
    WaitAwaiter await_transform(WaitForSecondsRealtime w);
    WaitAwaiter await_transform(WaitForFrames w);
    WaitAwaiter await_transform(NextFrame);
    WaitAwaiter await_transform(WaitForEndOfFrame);
    // Operands are taken by reference and emptied, for the GCC 12 double destruction noted
    // at WaitUntil.
    WaitAwaiter await_transform(WaitUntil&& w);
    WaitAwaiter await_transform(WaitWhile&& w);
    WaitAwaiter await_transform(const WaitUntil& w) { return await_transform(WaitUntil(w)); }
    WaitAwaiter await_transform(const WaitWhile& w) { return await_transform(WaitWhile(w)); }
    // The instruction must outlive the wait.
    WaitAwaiter await_transform(CustomYieldInstruction& instruction);
    template <class T>
    requires std::is_base_of_v<CustomYieldInstruction, T>
        WaitAwaiter await_transform(std::shared_ptr<T>&& instruction) {
        return AwaitShared(
            std::static_pointer_cast<CustomYieldInstruction>(std::move(instruction)));
    }
    template <class T>
    requires std::is_base_of_v<CustomYieldInstruction, T>
        WaitAwaiter await_transform(const std::shared_ptr<T>& instruction) {
        return AwaitShared(std::static_pointer_cast<CustomYieldInstruction>(instruction));
    }
    WaitAwaiter await_transform(const Coroutine& coroutine);
    NestedAwaiter await_transform(IEnumerator&& child) {
        return NestedAwaiter{std::move(child)};
    }

private:
    WaitAwaiter AwaitShared(std::shared_ptr<CustomYieldInstruction> instruction);
};

} // namespace detail
} // namespace engine
