/*
 * Exercises coroutines on a MonoBehaviour: when they start, what they can wait for, what ends
 * them, and delayed calls by name. Host supplies small routines that append to its own log vector,
 * which is separate from the fixture's log() of engine messages. StartCoroutine runs a body at
 * once up to its first wait; after that, Frame() and RunFrames() with a chosen frame length decide
 * what resumes. The stop cases share one endless routine whose local guard makes the destruction
 * of the coroutine frame visible in a counter.
 */
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Time.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace engine {
namespace {

class Host : public MonoBehaviour {
    ENGINE_TYPE(Host, MonoBehaviour)

public:
    std::vector<std::string> log;
    int repeats = 0;

    IEnumerator Steps() {
        log.push_back("begin");
        co_await NextFrame{};
        log.push_back("frame");
        co_await WaitForSeconds(0.25f);
        log.push_back("seconds");
    }
    // Both parameters are taken by value so that they live in the coroutine frame across the wait;
    // a reference to a caller's temporary would dangle after the first suspension. The auto
    // parameter lets one routine await durations, conditions, handles and custom instructions.
    IEnumerator Wait(std::string name, auto wait) {
        co_await wait;
        log.push_back(name);
    }
    // A condition that owns what it captures is named before the co_await (see WaitCondition).
    IEnumerator UntilShared(std::shared_ptr<int> counter) {
        // Counts its own polls: from 0 the checks give false, false, true, so the wait ends on the
        // third.
        auto reached = [counter] { return ++*counter >= 3; };
        co_await WaitUntil(reached);
        log.push_back("until shared");
    }
    IEnumerator Inner() {
        log.push_back("inner begin");
        co_await NextFrame{};
        log.push_back("inner end");
    }
    IEnumerator Outer() {
        co_await Inner();
        log.push_back("outer after inner");
    }
    IEnumerator Throws() {
        co_await NextFrame{};
        throw std::runtime_error("routine failed");
    }
    IEnumerator Forever(int* counter) {
        // The loop has no exit, so the destructor runs only when the frame itself is destroyed.
        // Adding 100 keeps that apart from the steps: 102 means two steps and one destruction.
        struct Guard {
            int* c;
            ~Guard() { *c += 100; } // frame destroyed: locals go away
        } guard{counter};
        for (;;) {
            ++*counter;
            co_await NextFrame{};
        }
    }
    void Tick() { ++repeats; }

    // Makes Tick reachable by its string name, which Invoke and InvokeRepeating depend on.
    static void Bind(TypeBuilder<Host>& type) { type.Method("Tick", &Host::Tick); }
};

class RoutineTest : public test::EngineTest {
protected:
    Host* host = nullptr;
    void SetUp() override {
        EngineTest::SetUp();
        host = GameObject::Create("host")->AddComponent<Host>();
    }
};

using ::testing::ElementsAre;
using ::testing::UnorderedElementsAre;

TEST_F(RoutineTest, RunsSynchronouslyToFirstWaitThenResumes) {
    host->StartCoroutine(host->Steps());
    EXPECT_THAT(host->log, ElementsAre("begin"));
    // Ends the NextFrame wait; the 0.25 s wait begins within this frame and counts from the next
    // one.
    Frame(0.1);
    EXPECT_THAT(host->log, ElementsAre("begin", "frame"));
    // 0.1 + 0.1 = 0.2 s is still short of 0.25 s; the frame after these brings it to 0.3 s.
    RunFrames(2, 0.1);
    EXPECT_THAT(host->log, ElementsAre("begin", "frame"));
    Frame(0.1);
    EXPECT_THAT(host->log, ElementsAre("begin", "frame", "seconds"));
}

TEST_F(RoutineTest, TimeScaleZeroHoldsGameTimeWaitsOnly) {
    Time::SetTimeScale(0.0f);
    host->StartCoroutine(host->Wait("game", WaitForSeconds(0.1f)));
    host->StartCoroutine(host->Wait("real", WaitForSecondsRealtime(0.1f)));
    host->StartCoroutine(host->Wait("frames", WaitForFrames(3)));
    RunFrames(3, 0.05);
    EXPECT_EQ(Time::deltaTime(), 0.0f);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.05f);
    // Three frames of 0.05 s give 0.15 s of unscaled time, enough for the 0.1 s real-time wait.
    // The order of the two entries is left open.
    EXPECT_THAT(host->log, UnorderedElementsAre("real", "frames"));
    Time::SetTimeScale(1.0f);
    // Nothing was credited to "game" while the scale was 0, so it needs these two frames of 0.05 s
    // to reach 0.1 s.
    RunFrames(2, 0.05);
    ASSERT_EQ(host->log.size(), 3u);
    EXPECT_EQ(host->log.back(), "game");
    EXPECT_THROW(Time::SetTimeScale(-1.0f), std::invalid_argument);
}

TEST_F(RoutineTest, ConditionWaitsAndCoroutineHandles) {
    bool flag = false;
    // Both lambdas refer to the local flag, so the routines have to finish before the test
    // returns; setting flag below sees to that.
    host->StartCoroutine(host->Wait("until", WaitUntil([&] { return flag; })));
    host->StartCoroutine(host->Wait("while", WaitWhile([&] { return !flag; })));
    Coroutine first = host->StartCoroutine(host->Wait("first", WaitForFrames(2)));
    // A Coroutine handle can itself be awaited: this routine resumes once "first" has finished.
    host->StartCoroutine(host->Wait("after first", first));
    RunFrames(3);
    EXPECT_THAT(host->log, ElementsAre("first", "after first"));
    flag = true;
    Frame();
    EXPECT_THAT(host->log, ElementsAre("first", "after first", "until", "while"));
    EXPECT_TRUE(first.done());
}

// The lambda's type is not a reference, so the trait asks about construction from a temporary. A
// named lambda, as in UntilShared, is an lvalue and is accepted.
static_assert(!std::is_constructible_v<WaitUntil, decltype([p = std::make_shared<int>()] {
                  return *p > 0;
              })>,
              "a temporary condition that owns its captures is refused");

TEST_F(RoutineTest, ConditionKeepsItsCapturesAliveAcrossFrames) {
    auto counter = std::make_shared<int>(0);
    host->StartCoroutine(host->UntilShared(counter));
    // Drops the test's reference, leaving the routine's own copies to keep the integer alive.
    counter.reset();
    RunFrames(4);
    EXPECT_THAT(host->log, ElementsAre("until shared"));
}

TEST_F(RoutineTest, NestedRoutineResumesItsCaller) {
    host->StartCoroutine(host->Outer());
    EXPECT_THAT(host->log, ElementsAre("inner begin"));
    // One frame is enough for both: when Inner ends, Outer continues at once instead of waiting
    // for another frame.
    Frame();
    EXPECT_THAT(host->log, ElementsAre("inner begin", "inner end", "outer after inner"));
}

struct StopCase {
    const char* name;
    // A plain function pointer, so the lambdas in the table cannot capture and get the host and
    // the handle as arguments.
    void (*stop)(Host*, const Coroutine&);
    bool stops;
};

class RoutineStopTest : public RoutineTest, public ::testing::WithParamInterface<StopCase> {
protected:
    int counter = 0; // outlives the routine, which may run until the world shuts down
};

TEST_P(RoutineStopTest, StopsAndDestroysTheFrame) {
    Coroutine c = host->StartCoroutine(host->Forever(&counter));
    Frame();
    // One step ran inside StartCoroutine and one in the frame.
    EXPECT_EQ(counter, 2);
    // May destroy the host, so the code below looks only at the counter and the handle.
    GetParam().stop(host, c);
    RunFrames(2);
    if (GetParam().stops) {
        EXPECT_EQ(counter, 102); // stopped after 2 steps, guard ran once
        EXPECT_TRUE(c.done());
    } else {
        // Disabling the component alone does not stop its routines: 2 steps before and 2 after,
        // with the guard still alive.
        EXPECT_EQ(counter, 4);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Routines, RoutineStopTest,
    ::testing::Values(
        StopCase{"StopCoroutine", [](Host* h, const Coroutine& c) { h->StopCoroutine(c); }, true},
        StopCase{"StopAll", [](Host* h, const Coroutine&) { h->StopAllCoroutines(); }, true},
        StopCase{"Deactivate", [](Host* h, const Coroutine&) { h->gameObject()->SetActive(false); },
                 true},
        StopCase{"DestroyObject", [](Host* h, const Coroutine&) { Object::DestroyImmediate(h); },
                 true},
        StopCase{"DisableOnly", [](Host* h, const Coroutine&) { h->SetEnabled(false); }, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RoutineTest, ExceptionEndsOnlyThatRoutine) {
    host->StartCoroutine(host->Throws());
    host->StartCoroutine(host->Wait("other", WaitForFrames(2)));
    // The throw comes in the first frame and "other" needs two, so it has to survive the failure.
    RunFrames(2);
    EXPECT_TRUE(log().contains(LogType::Exception, "routine failed"));
    EXPECT_THAT(host->log, ElementsAre("other"));
}

TEST_F(RoutineTest, StartOnInactiveObjectIsRefused) {
    host->gameObject()->SetActive(false);
    Coroutine c = host->StartCoroutine(host->Steps());
    // The returned handle is empty. Steps would log "begin" synchronously, so the empty log proves
    // that the body never ran.
    EXPECT_FALSE(c);
    EXPECT_TRUE(host->log.empty());
    EXPECT_TRUE(log().contains(LogType::Error, "inactive"));
}

TEST_F(RoutineTest, CustomInstructionAndEndOfFrame) {
    struct Flag : CustomYieldInstruction {
        bool wait = true;
        bool keepWaiting() override { return wait; }
    };
    auto flag = std::make_shared<Flag>();
    // The test keeps its own shared_ptr so that it can end the wait from outside by clearing the
    // flag.
    host->StartCoroutine(host->Wait("custom", flag));
    host->StartCoroutine(host->Wait("end of frame", WaitForEndOfFrame{}));
    Frame();
    EXPECT_THAT(host->log, ElementsAre("end of frame"));
    flag->wait = false;
    Frame();
    EXPECT_THAT(host->log, ElementsAre("end of frame", "custom"));
}

TEST_F(RoutineTest, InvokeAndInvokeRepeatingWithCancel) {
    host->Invoke("Tick", 0.2f);
    EXPECT_TRUE(host->IsInvoking("Tick"));
    RunFrames(3, 0.1);
    EXPECT_EQ(host->repeats, 1);
    EXPECT_FALSE(host->IsInvoking());

    host->InvokeRepeating("Tick", 0.1f, 0.2f);
    RunFrames(6, 0.1); // at 0.1, 0.3, 0.5
    // One call from Invoke plus the three repeats.
    EXPECT_EQ(host->repeats, 4);
    host->CancelInvoke("Tick");
    RunFrames(4, 0.1);
    EXPECT_EQ(host->repeats, 4);

    int calls = 0;
    host->InvokeRepeating(
        "lambda", [&] { ++calls; }, 0.0f, 0.1f);
    host->Invoke("Tick", 0.1f);
    Frame(0.1);
    // Without a name it drops everything pending, including the repeating lambda, which would
    // otherwise raise calls above 1 in the next three frames.
    host->CancelInvoke();
    RunFrames(3, 0.1);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(host->repeats, 5);

    // The name is looked up in the call itself, so the error is logged without a frame.
    host->Invoke("Missing", 0.0f);
    EXPECT_TRUE(log().contains(LogType::Error, "Host.Missing"));
}

} // namespace
} // namespace engine
