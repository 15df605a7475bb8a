/*
 * Checks the order and lifetime of a callback-driven loop: ForEachAsync starts a step with one
 * item and a continuation, and calling the continuation starts the next item or, past the end, the
 * completion callback. The fixture's Deferred step parks the continuation in pending, so a test
 * decides when, how often or whether to call it, and log records the order. Once ForEachAsync has
 * returned, only the continuations keep a run alive.
 */
#include "foundation/util/AsyncExt.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>

namespace {

using KPlugin::AsyncExt;
using testing::ElementsAre;

class AsyncExtTest : public testing::Test {
protected:
    // A step that records its item and keeps the continuation for the test to call.
    AsyncExt::Step<int> Deferred() {
        return [this](int item, AsyncExt::Next next) {
            log.push_back("step " + std::to_string(item));
            pending = std::move(next);
        };
    }
    AsyncExt::Callback Done() {
        return [this] { log.push_back("done"); };
    }

    std::vector<std::string> log;
    // Holds just the latest continuation; overwriting or clearing it can free the run.
    AsyncExt::Next pending;
};

TEST_F(AsyncExtTest, EmptySequenceCompletesInsideTheCall) {
    AsyncExt::ForEachAsync<int>({}, Deferred(), Done());
    EXPECT_THAT(log, ElementsAre("done"));
}

TEST_F(AsyncExtTest, ImmediateContinuationsNestAndCompleteBeforeReturning) {
    int depth = 0;
    AsyncExt::ForEachAsync<int>(
        {1, 2, 3},
        [&](int item, AsyncExt::Next next) {
            log.push_back("step " + std::to_string(item) + " at depth " + std::to_string(depth));
            // next() runs the following step before it returns, so the stack grows by one level
            // per item when steps continue at once.
            ++depth;
            next();
            --depth;
        },
        Done());
    log.push_back("returned");
    EXPECT_THAT(log, ElementsAre("step 1 at depth 0", "step 2 at depth 1", "step 3 at depth 2",
                                 "done", "returned"));
}

TEST_F(AsyncExtTest, LateContinuationsKeepTheRunAlive) {
    {
        std::vector<int> items{1, 2};
        AsyncExt::ForEachAsync<int>(items, Deferred(), Done());
    }
    EXPECT_THAT(log, ElementsAre("step 1"));
    // The caller's sequence and every local are gone; only the continuation holds the run.
    auto next = std::move(pending);
    next();
    next = std::move(pending);
    next();
    EXPECT_THAT(log, ElementsAre("step 1", "step 2", "done"));
}

TEST_F(AsyncExtTest, EveryCallAdvancesTheOneSharedPosition) {
    AsyncExt::ForEachAsync<int>({1, 2, 3}, Deferred(), Done());
    // A copy shares the run's position with pending, so calling either moves the same run on.
    AsyncExt::Next first = pending;
    first(); // step 1 continues: starts 2
    first(); // step 1 continues again: starts 3 although step 2 never continued
    AsyncExt::Next last = pending;
    last(); // past the end: completion
    last(); // past the end again: completion again
    first();
    EXPECT_THAT(log, ElementsAre("step 1", "step 2", "step 3", "done", "done", "done"));
}

TEST_F(AsyncExtTest, ItemsAreReadOnlyAsTheRunReachesThem) {
    std::vector<int> source{10, 20, 30};
    int reads = 0;
    // Counts how often an item is taken from the view; 20 must not be read until step 10
    // continues.
    auto view = std::views::all(source) | std::views::transform([&](int v) {
                    ++reads;
                    return v;
                });
    AsyncExt::ForEachAsync<int>(view, Deferred(), Done());
    EXPECT_EQ(reads, 1);
    pending();
    EXPECT_EQ(reads, 2);
    EXPECT_THAT(log, ElementsAre("step 10", "step 20"));
}

TEST_F(AsyncExtTest, FailuresReachWhoeverCalledTheContinuation) {
    EXPECT_THROW(AsyncExt::ForEachAsync<int>(
                     {1}, [](int, AsyncExt::Next) { throw std::runtime_error("step"); }, Done()),
                 std::runtime_error);

    // Nothing throws yet: the callback runs inside pending(), so its exception comes out there.
    AsyncExt::ForEachAsync<int>({1}, Deferred(), [] { throw std::logic_error("cb"); });
    EXPECT_THROW(pending(), std::logic_error);
}

TEST_F(AsyncExtTest, AStepThatNeverContinuesStopsTheRunAndFreesIt) {
    auto token = std::make_shared<int>(0);
    AsyncExt::ForEachAsync<int>({1, 2}, Deferred(), [token] {});
    // One owner is token, the other is the callback's copy inside the run. Clearing pending frees
    // the run and with it that copy.
    EXPECT_EQ(token.use_count(), 2);
    pending = nullptr;
    EXPECT_EQ(token.use_count(), 1);
    EXPECT_THAT(log, ElementsAre("step 1"));
}

TEST_F(AsyncExtTest, AStepMayDropItsOwnContinuationWhileRunningIt) {
    AsyncExt::ForEachAsync<int>(
        {1, 2},
        [this](int item, AsyncExt::Next next) {
            log.push_back("step " + std::to_string(item));
            if (item == 1) {
                pending = std::move(next);
                return;
            }
            pending = nullptr; // destroys the continuation that is running this step
            // The step's own next still holds the run, so it can finish after pending is cleared.
            next();
        },
        Done());
    pending();
    EXPECT_THAT(log, ElementsAre("step 1", "step 2", "done"));
}

} // namespace
