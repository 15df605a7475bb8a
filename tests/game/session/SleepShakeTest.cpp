/*
 * Runs SleepShake through simulated frames and touches, and reads the Animation on the same object
 * to tell whether the idle shake is playing. The fixture builds that object once the engine is up,
 * and steps of 0.1 s cover long waits quickly.
 */
#include "game/session/SleepShake.h"

#include "engine/assets/AnimationCurve.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/InputTesting.h"
#include "engine/tween/Animation.h"
#include "engine/tween/AnimationClip.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>
#include <memory>

namespace UIScripts::Game {
namespace {

class SleepShakeTest : public engine::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::InputTesting::Reset();
        object = engine::GameObject::Create("Board");
        animation = object->AddComponent<engine::Animation>();
        // With automatic play off, isPlaying() turns true only once something starts the clip.
        animation->SetPlayAutomatically(false);
        auto clip = std::make_shared<engine::AnimationClip>("shake");
        clip->SetCurve("", "localEulerAngles.z", engine::AnimationCurve::Linear(0, 0, 1, 10));
        animation->SetClip(clip);
        sleep = object->AddComponent<SleepShake>();
    }
    void TearDown() override {
        engine::InputTesting::Reset();
        EngineTest::TearDown();
    }

    engine::GameObject* object = nullptr;
    engine::Animation* animation = nullptr;
    SleepShake* sleep = nullptr;
};

TEST_F(SleepShakeTest, ShakesAfterFifteenIdleSecondsAndStopsOnATouch) {
    RunFrames(140, 0.1f); // 14 s
    EXPECT_FALSE(animation->isPlaying());
    // 14 s + 1.1 s = 15.1 s, just past the threshold.
    RunFrames(11, 0.1f);
    EXPECT_TRUE(animation->isPlaying());

    engine::InputTesting::TouchDown(1, {10, 10});
    RunFrames(2, 0.1f);
    EXPECT_FALSE(animation->isPlaying());
    EXPECT_EQ(sleep->timer, 0.0f);
    // The clip tilts z by up to 10 degrees, so stopping it midway is not enough; the rotation must
    // also be put back.
    EXPECT_TRUE(object->transform()->localRotation() == engine::Quaternion::identity);

    engine::InputTesting::TouchUp(1);
    // 10 s more stays below fifteen only if counting restarted from zero.
    RunFrames(100, 0.1f);
    EXPECT_FALSE(animation->isPlaying()) << "the idle time starts again from the touch";
}

TEST_F(SleepShakeTest, IdleTimeIsGameTime) {
    engine::Time::SetTimeScale(0.0f);
    // 20 s on the clock, but at scale 0 no game time passes.
    RunFrames(200, 0.1f);
    EXPECT_FALSE(animation->isPlaying());
    engine::Time::SetTimeScale(1.0f);
}

} // namespace
} // namespace UIScripts::Game
