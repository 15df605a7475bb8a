/*
 * Runs sequences and looping tweens in fixed frames and checks both the values they write and the
 * order of their callbacks. The tweens write into the fixture's floats and the callbacks append to
 * its log, so each test compares plain numbers and strings after a known number of frames. The
 * cases cover the timeline, loops, killing and the changes a sequence refuses.
 */
#include "engine/tween/Tweens.h"
#include "tests/support/EngineTest.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace engine {
namespace {

// Four frames make half a second, and the step is exact in binary, so callbacks land on the
// expected frame.
constexpr double kStep = 0.125;

class SequenceTest : public test::EngineTest {
protected:
    void Step(int frames = 1) { RunFrames(frames, kStep); }

    // The getter and setter hold a reference, so the float must outlive the tween; the tests pass
    // fixture members.
    Tweener Linear(float& value, float to, float duration) {
        return Tweens::To([&value] { return value; }, [&value](float v) { value = v; }, to,
                          duration)
            .SetEase(Ease::Linear);
    }

    float a = 0.0f, b = 0.0f, c = 0.0f;
    std::vector<std::string> log;
};

TEST_F(SequenceTest, TimelineOfAppendJoinInsertIntervalsAndCallbacks) {
    Sequence s = Tweens::Sequence()
                     .Append(Linear(a, 1.0f, 1.0f))
                     .Join(Linear(b, 1.0f, 0.5f))
                     .AppendInterval(0.5f)
                     .AppendCallback([&] { log.push_back("call"); })
                     .Insert(0.0f, Linear(c, 1.0f, 1.0f))
                     .PrependInterval(0.5f)
                     .OnComplete([&] { log.push_back("complete"); });
    // a and b at 0.5, c at 0.5 (inserted at 0 before the prepend), the call at 2.0.
    Step(4);
    EXPECT_FLOAT_EQ(a, 0.0f);
    EXPECT_FLOAT_EQ(c, 0.0f);
    // One second has passed. The 0.5 s prepended at the front shifted everything already placed,
    // so a and c are halfway through 0.5..1.5 and b has finished 0.5..1.0.
    Step(4);
    EXPECT_FLOAT_EQ(a, 0.5f);
    EXPECT_FLOAT_EQ(b, 1.0f);
    EXPECT_FLOAT_EQ(c, 0.5f);
    // This stops at 1.875 s, one frame before the callback at 2.0.
    Step(7);
    EXPECT_TRUE(log.empty());
    Step();
    // The callback at the very end still runs before the sequence reports completion.
    EXPECT_EQ(log, (std::vector<std::string>{"call", "complete"}));
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, NestedTweensReadTheirStartWhenReached) {
    // Two moves to the same place: the second starts where the first ended (a rest).
    Tweens::Sequence()
        .Append(Linear(a, 4.0f, 0.5f))
        .Append(Linear(a, 4.0f, 0.5f))
        .Append(Linear(a, 0.0f, 0.5f));
    Step(4);
    EXPECT_FLOAT_EQ(a, 4.0f);
    Step(4);
    EXPECT_FLOAT_EQ(a, 4.0f);
    // A quarter second into the third move a is halfway from 4 to 0. Had its start been read when
    // the sequence was built, it would have started at 0 and stayed there.
    Step(2);
    EXPECT_FLOAT_EQ(a, 2.0f);
}

TEST_F(SequenceTest, TweenerLoops) {
    struct Case {
        LoopType type;
        std::vector<float> values; // every quarter second over three one-second loops
    };
    // Restart jumps back to 0 and Yoyo runs back down, while Incremental starts each loop where
    // the last one ended, so three loops reach 3.
    const Case cases[] = {
        {LoopType::Restart, {0.5f, 1, 0.5f, 1, 0.5f, 1}},
        {LoopType::Yoyo, {0.5f, 1, 0.5f, 0, 0.5f, 1}},
        {LoopType::Incremental, {0.5f, 1, 1.5f, 2, 2.5f, 3}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(static_cast<int>(k.type));
        // The tween reads its start from a, so the value left by the previous case must be
        // cleared.
        a = 0.0f;
        Tweener t = Linear(a, 1.0f, 1.0f).SetLoops(3, k.type);
        std::vector<float> seen;
        for (int half = 0; half < 6; ++half) {
            Step(4);
            seen.push_back(a);
        }
        EXPECT_EQ(seen, k.values);
        EXPECT_FALSE(t.IsActive());
    }
}

TEST_F(SequenceTest, CallbackOrderOverLoops) {
    Linear(a, 1.0f, 0.25f)
        .SetLoops(2)
        .OnStart([&] { log.push_back("start"); })
        .OnUpdate([&] { log.push_back("update"); })
        .OnStepComplete([&] { log.push_back("step"); })
        .OnComplete([&] { log.push_back("complete"); })
        .OnKill([&] { log.push_back("kill"); });
    // Each loop lasts two frames, so four frames finish both. Start, complete and kill come once,
    // step once per loop, and the last step precedes complete.
    Step(4);
    EXPECT_EQ(log, (std::vector<std::string>{"start", "update", "update", "step", "update",
                                             "update", "step", "complete", "kill"}));
}

TEST_F(SequenceTest, SequenceLoopsRewindOrPlayBack) {
    // Restart: every loop starts the nested tweens from their starts and fires the calls again.
    Sequence restart = Tweens::Sequence()
                           .AppendCallback([&] { log.push_back("begin"); })
                           .Append(Linear(a, 1.0f, 0.5f))
                           .AppendCallback([&] { log.push_back("end"); })
                           .SetLoops(-1);
    // Six frames are 0.75 s, or one 0.5 s loop and half of the next. The second "begin" has
    // therefore been logged but not the second "end".
    Step(6);
    EXPECT_FLOAT_EQ(a, 0.5f); // a quarter second into the second loop
    EXPECT_EQ(log, (std::vector<std::string>{"begin", "end", "begin"}));
    // An endless sequence has to be killed; its values stay where they are.
    restart.Kill();
    Step(4);
    EXPECT_FLOAT_EQ(a, 0.5f);

    // Yoyo: the odd loops run the timeline backwards.
    Tweens::Sequence()
        .Append(Linear(b, 1.0f, 0.5f))
        .Append(Linear(c, 1.0f, 0.5f))
        .SetLoops(2, LoopType::Yoyo);
    Step(8);
    EXPECT_FLOAT_EQ(b, 1.0f);
    EXPECT_FLOAT_EQ(c, 1.0f);
    // The way back starts with the last tween, so c falls to 0.5 while b still waits at 1.
    Step(2);
    EXPECT_FLOAT_EQ(b, 1.0f);
    EXPECT_FLOAT_EQ(c, 0.5f);
    Step(6);
    EXPECT_FLOAT_EQ(b, 0.0f);
    EXPECT_FLOAT_EQ(c, 0.0f);
}

TEST_F(SequenceTest, KilledSequenceNeverRunsItsRest) {
    // A message shown again replaces the previous fade sequence before it ends.
    auto show = [&] {
        return Tweens::Sequence()
            .Append(Linear(a, 1.0f, 0.25f))
            .AppendInterval(0.5f)
            .Append(Linear(a, 0.0f, 0.25f))
            .AppendCallback([&] { log.push_back("hidden"); });
    };
    Sequence first = show();
    Step(4);
    first.Kill();
    // Kill leaves a at 1, so it is reset by hand for the new fade.
    a = 0.0f;
    show();
    // Eight frames have passed since the first sequence began, exactly when its "hidden" would
    // have come. The empty log shows the kill removed the rest of its timeline, not just the tween
    // in progress.
    Step(4);
    EXPECT_TRUE(log.empty());
    EXPECT_FLOAT_EQ(a, 1.0f);
    Step(4);
    EXPECT_EQ(log, (std::vector<std::string>{"hidden"}));
    EXPECT_FLOAT_EQ(a, 0.0f);
}

TEST_F(SequenceTest, RefusesChangesThatBreakTheTimeline) {
    Tweener nested = Linear(a, 1.0f, 1.0f);
    Sequence s = Tweens::Sequence().Append(nested);
    // A tween can have one owner only, and a sequence cannot contain itself.
    EXPECT_THROW(Tweens::Sequence().Append(nested), std::invalid_argument);
    EXPECT_THROW(s.Append(s), std::invalid_argument);
    nested.Kill(); // a nested tween belongs to its sequence
    EXPECT_TRUE(nested.IsActive());
    // Once the sequence has run a frame, its timeline is closed to additions.
    Step();
    EXPECT_THROW(s.AppendInterval(1.0f), std::invalid_argument);
    // Killing the sequence also ends the tweens in it, which their own Kill could not do.
    s.Kill();
    EXPECT_FALSE(nested.IsActive());
}

} // namespace
} // namespace engine
