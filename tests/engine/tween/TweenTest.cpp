/*
 * Covers single tweens: the value types and object properties they can drive, starts and relative
 * ends, time scale, killing, playback control and shaking. Most tests start a tween on a fixture
 * member or the Target object, run a known number of 0.125 s frames and compare the value.
 * Durations are mostly one second, so four frames mean halfway and eight mean done. Handles
 * returned by the calls are kept where a test must ask whether the tween is still alive.
 */
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/EngineTest.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
namespace {

// Frames of an eighth of a second keep every position exact in binary.
constexpr double kStep = 0.125;

// The members are targets for the getter and setter lambdas, which capture them by reference. They
// live as long as the fixture, so a tween still running at the end of a test body does not point
// at a dead local.
class TweenTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        go = GameObject::Create("Target");
        tr = go->transform();
    }
    void Step(int frames = 1) { RunFrames(frames, kStep); }

    GameObject* go = nullptr;
    Transform* tr = nullptr;
    float f = 0.0f;
    int i = 0;
    Vector2 v2;
    Vector3 v3;
    Vector4 v4;
    Color color = Color::clear;
};

void ExpectValues(const std::vector<float>& actual, const std::vector<float>& expected) {
    // A fatal check leaves only this helper, but it does so before the loop could read past the
    // end of expected.
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t k = 0; k < actual.size(); ++k)
        EXPECT_NEAR(actual[k], expected[k], 1e-4f);
}

TEST_F(TweenTest, EveryKindMovesFromItsStartToItsEnd) {
    Transform* parent = GameObject::Create("Parent")->transform();
    // The offset of 10 makes world and local x differ, which the world move below depends on.
    parent->SetPosition(Vector3(10.0f, 0.0f, 0.0f));
    GameObject* ui = GameObject::CreateWith<RectTransform>("Panel");
    auto* rect = static_cast<RectTransform*>(ui->transform());
    auto* image = ui->AddComponent<Image>();
    auto* group = ui->AddComponent<CanvasGroup>();
    // One row of the table: setStart puts the target in a known state, make starts the tween, and
    // read returns the numbers to compare at the start, halfway and at the end. The lambdas
    // capture locals by reference and are called only inside this test.
    struct Kind {
        std::string name;
        std::function<void()> setStart;
        std::function<Tweener()> make;
        std::function<std::vector<float>()> read;
        std::vector<float> half, end;
    };
    const Kind kinds[] = {
        {"float",
         [&] { f = 2.0f; },
         [&] { return Tweens::To([&] { return f; }, [&](float v) { f = v; }, 4.0f, 1.0f); },
         [&] { return std::vector<float>{f}; },
         {3.0f},
         {4.0f}},
        {"int",
         [&] { i = 10; },
         [&] { return Tweens::To([&] { return i; }, [&](int v) { i = v; }, 0, 1.0f); },
         [&] { return std::vector<float>{float(i)}; },
         {5.0f},
         {0.0f}},
        {"Vector2",
         [&] { v2 = Vector2(0, 2); },
         [&] {
             return Tweens::To([&] { return v2; }, [&](Vector2 v) { v2 = v; }, Vector2(2, 0), 1.0f);
         },
         [&] {
             return std::vector<float>{v2.x, v2.y};
         },
         {1, 1},
         {2, 0}},
        {"Vector3",
         [&] { v3 = Vector3(1, 1, 1); },
         [&] {
             return Tweens::To([&] { return v3; }, [&](Vector3 v) { v3 = v; }, Vector3(3, 1, -1),
                               1.0f);
         },
         [&] {
             return std::vector<float>{v3.x, v3.y, v3.z};
         },
         {2, 1, 0},
         {3, 1, -1}},
        {"Vector4",
         [&] { v4 = Vector4(0, 0, 0, 4); },
         [&] {
             return Tweens::To([&] { return v4; }, [&](Vector4 v) { v4 = v; }, Vector4(2, 2, 2, 0),
                               1.0f);
         },
         [&] {
             // Only x and w are read: x stands for the three components that rise from 0 to 2, and
             // w falls from 4 to 0.
             return std::vector<float>{v4.x, v4.w};
         },
         {1, 2},
         {2, 0}},
        {"Color",
         [&] { color = Color(1, 0, 0, 0); },
         [&] {
             return Tweens::To([&] { return color; }, [&](Color c) { color = c; },
                               Color(0, 0, 1, 1), 1.0f);
         },
         [&] {
             // Green is 0 at both ends, so it is left out.
             return std::vector<float>{color.r, color.b, color.a};
         },
         {0.5f, 0.5f, 0.5f},
         {0, 1, 1}},
        {"DoMove (world)",
         [&] {
             tr->SetParent(parent);
             // Local zero under the parent is world x = 10. The world target of 12 is then local
             // 2, and halfway gives 11 and 1. Later rows keep this parent, which does not matter
             // to them because they read local values.
             tr->SetLocalPosition(Vector3::zero);
         },
         [&] { return DoMove(tr, Vector3(12, 2, 0), 1.0f); },
         [&] {
             return std::vector<float>{tr->position().x, tr->localPosition().x, tr->position().y};
         },
         {11, 1, 1},
         {12, 2, 2}},
        {"DoLocalMove",
         [&] { tr->SetLocalPosition(Vector3(0, 0, 0)); },
         [&] { return DoLocalMove(tr, Vector3(2, 4, 0), 1.0f); },
         [&] {
             return std::vector<float>{tr->localPosition().x, tr->localPosition().y};
         },
         {1, 2},
         {2, 4}},
        {"DoLocalMoveY",
         [&] { tr->SetLocalPosition(Vector3(5, 0, 7)); },
         [&] { return DoLocalMoveY(tr, 300.0f, 1.0f); },
         [&] {
             // All three axes are read to show that moving y leaves x at 5 and z at 7.
             auto p = tr->localPosition();
             return std::vector<float>{p.x, p.y, p.z};
         },
         {5, 150, 7},
         {5, 300, 7}},
        {"DoScale",
         [&] { tr->SetLocalScale(Vector3::one); },
         [&] { return DoScale(tr, Vector3(3, 1, 2), 1.0f); },
         [&] {
             // The axes scale independently: y stays at 1 while z goes from 1 through 1.5 to 2.
             auto s = tr->localScale();
             return std::vector<float>{s.x, s.y, s.z};
         },
         {2, 1, 1.5f},
         {3, 1, 2}},
        {"DoScale uniform",
         [&] { tr->SetLocalScale(Vector3(0.5f, 0.5f, 0.5f)); },
         [&] { return DoScale(tr, 1.0f, 1.0f); },
         [&] {
             auto s = tr->localScale();
             return std::vector<float>{s.x, s.z};
         },
         {0.75f, 0.75f},
         {1, 1}},
        {"DoAnchorPos",
         [&] { rect->SetAnchoredPosition(Vector2(0, 100)); },
         [&] { return DoAnchorPos(rect, Vector2(50, 0), 1.0f); },
         [&] {
             auto p = rect->anchoredPosition();
             return std::vector<float>{p.x, p.y};
         },
         {25, 50},
         {50, 0}},
        {"DoFade graphic",
         [&] { image->SetColor(Color(0.2f, 0.4f, 0.6f, 1.0f)); },
         [&] { return DoFade(image, 0.0f, 1.0f); },
         [&] {
             // The colour channels are read as well, since a fade may change alpha only.
             auto c = image->color();
             return std::vector<float>{c.r, c.g, c.b, c.a};
         },
         {0.2f, 0.4f, 0.6f, 0.5f},
         {0.2f, 0.4f, 0.6f, 0.0f}},
        {"DoFade canvas group",
         [&] { group->SetAlpha(0.0f); },
         [&] { return DoFade(group, 1.0f, 1.0f); },
         [&] { return std::vector<float>{group->alpha()}; },
         {0.5f},
         {1.0f}},
    };
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.name);
        // The start must be set before the tween is made, because the tween takes its start from
        // the target's current value.
        kind.setStart();
        const std::vector<float> start = kind.read();
        // Linear makes the halfway value the plain midpoint; with the default ease it would lie at
        // three quarters of the way.
        Tweener t = kind.make().SetEase(Ease::Linear);
        ExpectValues(kind.read(), start); // nothing moves before the first frame
        Step(4);
        ExpectValues(kind.read(), kind.half);
        Step(4);
        ExpectValues(kind.read(), kind.end);
        // A tween that has reached its end releases itself, so its handle turns inactive without a
        // Kill.
        EXPECT_FALSE(t.IsActive());
    }
}

TEST_F(TweenTest, DefaultEaseIsOutQuad) {
    Tweens::To([&] { return f; }, [&](float v) { f = v; }, 1.0f, 1.0f);
    Step(4);
    // OutQuad at half time is 1 - 0.5 * 0.5 = 0.75.
    EXPECT_FLOAT_EQ(f, 0.75f);
}

TEST_F(TweenTest, IntTweensRoundHalvesToEven) {
    Tweens::To([&] { return i; }, [&](int v) { i = v; }, 4, 1.0f).SetEase(Ease::Linear);
    std::vector<int> seen;
    // The exact values rise by 0.5 per frame. Halves go to the even neighbour, so 0.5 becomes 0,
    // 1.5 and 2.5 both become 2, and 3.5 becomes 4. Rounding halves up would give 1, 1, 2, 2, 3,
    // 3, 4, 4.
    for (int k = 0; k < 8; ++k) {
        Step();
        seen.push_back(i);
    }
    // 0.5, 1, 1.5, 2, 2.5, 3, 3.5, 4
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 2, 2, 3, 4, 4}));
}

TEST_F(TweenTest, FromAndRelative) {
    tr->SetLocalPosition(Vector3(10, 0, 0));
    // From turns the tween round: the given 0 is the start and the current 10 becomes the end.
    DoLocalMoveX(tr, 0.0f, 1.0f).From().SetEase(Ease::Linear);
    EXPECT_FLOAT_EQ(tr->localPosition().x, 0.0f); // the start shows at once
    Step(4);
    EXPECT_FLOAT_EQ(tr->localPosition().x, 5.0f);
    Step(4);
    EXPECT_FLOAT_EQ(tr->localPosition().x, 10.0f);

    // With true the given value is an offset from the current one, so the tween starts at 10 + 100
    // = 110 and returns to 10.
    DoLocalMoveX(tr, 100.0f, 1.0f).From(true).SetEase(Ease::Linear);
    EXPECT_FLOAT_EQ(tr->localPosition().x, 110.0f);
    Step(8);
    EXPECT_FLOAT_EQ(tr->localPosition().x, 10.0f);

    // Relative ends count from the value read when the delay is over.
    DoLocalMoveX(tr, 5.0f, 1.0f).SetRelative().SetDelay(0.5f).SetEase(Ease::Linear);
    Step(2);
    // Only half of the 0.5 s delay has passed, so this move still counts as the start.
    tr->SetLocalPosition(Vector3(20, 0, 0));
    // Ten frames are the remaining 0.25 s of delay plus the full second. The end is 20 + 5 = 25; a
    // start read at creation would give 15.
    Step(10);
    EXPECT_FLOAT_EQ(tr->localPosition().x, 25.0f);
}

TEST_F(TweenTest, GameTimeStandsStillAtTimeScaleZeroUnscaledGoesOn) {
    // Both tweens are alike except for SetUpdate(true), so any difference comes from the time
    // scale.
    float scaled = 0.0f, unscaled = 0.0f;
    Tweens::To([&] { return scaled; }, [&](float v) { scaled = v; }, 1.0f, 1.0f)
        .SetEase(Ease::Linear);
    Tweens::To([&] { return unscaled; }, [&](float v) { unscaled = v; }, 1.0f, 1.0f)
        .SetEase(Ease::Linear)
        .SetUpdate(true);
    Step(2);
    Time::SetTimeScale(0.0f);
    // Four frames at scale 0 add half a second to the unscaled tween only: 0.25 + 0.5 = 0.75.
    Step(4);
    EXPECT_FLOAT_EQ(scaled, 0.25f);
    EXPECT_FLOAT_EQ(unscaled, 0.75f);
    Time::SetTimeScale(1.0f);
    // Back at normal scale the first tween resumes from 0.25 without catching up on the time it
    // missed.
    Step(2);
    EXPECT_FLOAT_EQ(scaled, 0.5f);
    EXPECT_FLOAT_EQ(unscaled, 1.0f);
}

TEST_F(TweenTest, KillWithAndWithoutCompletion) {
    std::vector<std::string> log;
    // The callbacks copy the name, since the parameter is gone when they run, but refer to the
    // log, which outlives them.
    const auto make = [&](std::string name) {
        return Tweens::To([&] { return f; }, [&](float v) { f = v; }, 8.0f, 1.0f)
            .SetEase(Ease::Linear)
            .OnComplete([&log, name] { log.push_back(name + " complete"); })
            .OnKill([&log, name] { log.push_back(name + " kill"); });
    };
    Tweener a = make("a");
    Step(2);
    a.Kill();
    // A quarter of the way from 0 to 8 is 2, and the next tween starts from there.
    EXPECT_FLOAT_EQ(f, 2.0f); // stays where it was
    EXPECT_FALSE(a.IsActive());
    Tweener b = make("b");
    Step(2);
    // Killing with completion jumps to the end value and calls OnComplete before OnKill. The plain
    // kill of the first tween calls OnKill alone.
    b.Kill(true);
    EXPECT_FLOAT_EQ(f, 8.0f);
    a.Kill(true); // a dead handle does nothing
    // Running a full second more shows that neither dead tween moves or logs again.
    Step(8);
    EXPECT_EQ(log, (std::vector<std::string>{"a kill", "b complete", "b kill"}));

    // The slot of a released tween is reused; old handles still read as inactive.
    Tweener c = make("c");
    EXPECT_TRUE(c.IsActive());
    EXPECT_FALSE(a.IsActive());
    EXPECT_FALSE(b.IsActive());
}

TEST_F(TweenTest, KillsByTargetIdAndAll) {
    Transform* other = GameObject::Create("Other")->transform();
    Tweener moveA = DoLocalMoveX(tr, 1.0f, 1.0f);
    Tweener scaleA = DoScale(tr, 2.0f, 1.0f);
    Tweener moveB = DoLocalMoveX(other, 1.0f, 1.0f);
    Tweener byId =
        Tweens::To([&] { return f; }, [&](float v) { f = v; }, 1.0f, 1.0f).SetId("count");
    // Both tweens on this transform match, whatever property they drive. The true completes them,
    // so the scale lands on 2; the tween on the other transform is untouched.
    Tweens::Kill(tr, true);
    EXPECT_FALSE(moveA.IsActive());
    EXPECT_FALSE(scaleA.IsActive());
    EXPECT_FLOAT_EQ(tr->localScale().x, 2.0f);
    EXPECT_TRUE(moveB.IsActive());
    // An id matches only the tween that was given it.
    Tweens::Kill("count");
    EXPECT_FALSE(byId.IsActive());
    EXPECT_TRUE(moveB.IsActive());
    Tweens::KillAll();
    EXPECT_FALSE(moveB.IsActive());
}

TEST_F(TweenTest, KillingInsideACallbackOnlyMarks) {
    float g = 0.0f;
    // Declared before the killer because its callback refers to this handle. The tween is assigned
    // later, and no callback runs before the first Step.
    Tweener victim;
    Tweener killer =
        Tweens::To([&] { return f; }, [&](float v) { f = v; }, 1.0f, 1.0f).OnUpdate([&] {
            // The callback ends its own tween and a later one while the update is still going
            // through the list. It also adds a tween, so the list has to stand up to changes
            // during the walk. Ending itself also keeps the callback from adding another tween on
            // the next frame.
            killer.Kill();
            victim.Kill();
            Tweens::To([&] { return f; }, [&](float v) { f = v; }, 5.0f, 0.25f);
        });
    victim = Tweens::To([&] { return g; }, [&](float v) { g = v; }, 1.0f, 1.0f);
    Step();
    EXPECT_FALSE(killer.IsActive());
    EXPECT_FALSE(victim.IsActive());
    EXPECT_EQ(g, 0.0f); // the victim came after the killer in the list and never moved
    // Two frames cover the whole 0.25 s of the tween started in the callback.
    Step(2);
    EXPECT_FLOAT_EQ(f, 5.0f); // the tween made inside the callback ran
}

TEST_F(TweenTest, DestroyedTargetStopsSilently) {
    bool called = false;
    Tweener t = DoLocalMove(tr, Vector3(5, 5, 5), 1.0f)
                    .OnUpdate([&] { called = true; })
                    .OnComplete([&] { called = true; })
                    .OnKill([&] { called = true; });
    // The object goes before the first frame, so a tween that kept running would have to write to
    // a destroyed transform.
    Object::DestroyImmediate(go);
    Step(10);
    // Unlike an ordinary kill, losing the target calls none of the callbacks, not even OnKill, and
    // nothing is logged.
    EXPECT_FALSE(called);
    EXPECT_FALSE(t.IsActive());
    EXPECT_TRUE(log().entries().empty());
}

TEST_F(TweenTest, PlaybackControls) {
    Tweener t = Tweens::To([&] { return f; }, [&](float v) { f = v; }, 1.0f, 1.0f)
                    .SetEase(Ease::Linear)
                    .SetAutoKill(false);
    Step(2);
    t.Pause();
    EXPECT_FALSE(t.IsPlaying());
    // Paused frames do not count, so f stays at 0.25 and six more frames after Play complete the
    // second.
    Step(2);
    EXPECT_FLOAT_EQ(f, 0.25f);
    t.Play();
    Step(6);
    EXPECT_FLOAT_EQ(f, 1.0f);
    EXPECT_TRUE(t.IsActive()); // no auto-kill: it stays, complete
    EXPECT_FALSE(t.IsPlaying());
    // Restart writes the start value at once and sets the tween playing again.
    t.Restart();
    EXPECT_FLOAT_EQ(f, 0.0f);
    Step(2);
    EXPECT_FLOAT_EQ(f, 0.25f);
    // The argument is a time in seconds; with a one-second linear tween 0.75 s is also the value
    // 0.75.
    t.Goto(0.75f);
    EXPECT_FLOAT_EQ(f, 0.75f);
    Step(2);
    EXPECT_FLOAT_EQ(f, 0.75f); // Goto pauses
    bool completed = false;
    // Complete works on a paused tween too, moving it to its end and firing the callback just
    // attached.
    t.OnComplete([&] { completed = true; }).Complete();
    EXPECT_FLOAT_EQ(f, 1.0f);
    EXPECT_TRUE(completed);
}

TEST_F(TweenTest, ShakeMovesAroundAndReturnsToStart) {
    const Vector3 start(4, 5, 6);
    tr->SetLocalPosition(start);
    Tweener t = DoShakePosition(tr, 0.5f, Vector3(3, 3, 0), 10, 90.0f, true);
    float farthest = 0.0f;
    // The shake lasts 0.5 s, or four frames. These three fall before its end, and the fourth is
    // checked on its own below.
    for (int k = 0; k < 3; ++k) {
        Step();
        const Vector3 offset = tr->localPosition() - start;
        // The strength on z is 0, so that axis must not move at all.
        EXPECT_EQ(offset.z, 0.0f);
        // The offset is limited by its length, not per axis: 3 on both x and y would already be
        // about 4.24. The small factor allows for rounding.
        EXPECT_LE(offset.magnitude(), 3.0f * 1.0001f);
        farthest = std::max(farthest, offset.magnitude());
    }
    // Without this lower bound a shake that never moved would pass.
    EXPECT_GT(farthest, 0.1f);
    Step();
    // Compared exactly, so repeated shakes cannot make the object drift from its place.
    EXPECT_EQ(tr->localPosition(), start);
    EXPECT_FALSE(t.IsActive());
}

} // namespace
} // namespace engine
