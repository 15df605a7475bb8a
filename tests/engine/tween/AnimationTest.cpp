/*
 * Plays clips with linear curves on a small two-object tree and checks the poses, first by direct
 * sampling, then through Animation and Animator. MakeClip supplies the same one-second curves to
 * the tests, and X() reads the child's position as the main measure of how far a clip has run.
 * Frames have a fixed length, so each expected value follows from a frame count.
 */
#include "engine/tween/Animation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Animator.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/EngineTest.h"

#include <memory>
#include <stdexcept>
#include <vector>

namespace engine {
namespace {

// Eight frames make one second, and 0.125 is exact in binary, so the times add up without
// rounding.
constexpr double kStep = 0.125;

class AnimationTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        root = GameObject::Create("Cup");
        child = GameObject::CreateWith<RectTransform>("Shine");
        // The name of this child is the path used in the clip's curves; the empty path means the
        // object the clip is played on.
        child->transform()->SetParent(root->transform(), false);
        image = child->AddComponent<Image>();
        group = root->AddComponent<CanvasGroup>();
    }
    void Step(int frames = 1) { RunFrames(frames, kStep); }

    // x of the child goes 0 -> 4 over one second; the object's alpha 1 -> 0.
    std::shared_ptr<AnimationClip> MakeClip(const char* name, WrapMode mode) {
        // Each curve is a path, a property and a line from (time, value) to (time, value). The
        // position, image alpha, group alpha and angle therefore all move within the same second.
        auto clip = std::make_shared<AnimationClip>(name);
        clip->SetCurve("Shine", "localPosition.x", AnimationCurve::Linear(0, 0, 1, 4));
        clip->SetCurve("Shine", "color.a", AnimationCurve::Linear(0, 1, 1, 0.5f));
        clip->SetCurve("", "alpha", AnimationCurve::Linear(0, 1, 1, 0));
        clip->SetCurve("", "localEulerAngles.z", AnimationCurve::Linear(0, 0, 1, 90));
        clip->SetWrapMode(mode);
        return clip;
    }
    float X() const { return child->transform()->localPosition().x; }

    GameObject* root = nullptr;
    GameObject* child = nullptr;
    Image* image = nullptr;
    CanvasGroup* group = nullptr;
};

TEST_F(AnimationTest, SamplesEveryKindOfProperty) {
    auto clip = MakeClip("Spin", WrapMode::Once);
    // Sampling needs no player or frame. Halfway, x is 2, the image alpha is 1 - 0.25 = 0.75 and
    // the angle is 45.
    clip->SampleAnimation(root, 0.5f);
    EXPECT_FLOAT_EQ(X(), 2.0f);
    EXPECT_FLOAT_EQ(image->color().a, 0.75f);
    EXPECT_FLOAT_EQ(group->alpha(), 0.5f);
    EXPECT_NEAR(root->transform()->localEulerAngles().z, 45.0f, 1e-3f);
    // An unknown property is refused when the curve is set, not when the clip is played.
    EXPECT_THROW(clip->SetCurve("", "position.w", AnimationCurve()), std::invalid_argument);
}

TEST_F(AnimationTest, WrapModes) {
    struct Case {
        WrapMode mode;
        std::vector<float> xs; // every half second
        bool playingAfter;
    };
    // The samples fall at 0.5, 1.0 and 1.5 seconds. At 1.0 Loop has wrapped to x = 0 while
    // PingPong stands at 4 and then turns back. Once and ClampForever give the same poses and
    // differ only in whether they still count as playing.
    const Case cases[] = {
        {WrapMode::Once, {2, 4, 4}, false},
        {WrapMode::Loop, {2, 0, 2}, true},
        {WrapMode::PingPong, {2, 4, 2}, true},
        {WrapMode::ClampForever, {2, 4, 4}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        auto* animation = root->AddComponent<Animation>();
        // Automatic play is off, so the explicit Play call decides when the clip starts.
        animation->SetPlayAutomatically(false);
        animation->SetClip(MakeClip("Spin", c.mode));
        ASSERT_TRUE(animation->Play());
        std::vector<float> xs;
        for (int k = 0; k < 3; ++k) {
            Step(4);
            xs.push_back(X());
        }
        EXPECT_EQ(xs, c.xs);
        EXPECT_EQ(animation->isPlaying(), c.playingAfter);
        // The component is removed before the next case adds its own, otherwise two players would
        // drive the same child.
        Object::DestroyImmediate(animation);
        Step();
    }
}

TEST_F(AnimationTest, PlayingAPlayingClipDoesNotRewind) {
    auto* animation = root->AddComponent<Animation>();
    animation->SetClip(MakeClip("Spin", WrapMode::Once));
    animation->AddClip(MakeClip("Other", WrapMode::Once), "Other");
    Step(4); // plays automatically from its first frame
    EXPECT_TRUE(animation->IsPlaying("Spin"));
    EXPECT_TRUE(animation->Play("Spin"));
    // Six frames in all give 0.75 s and x = 3. Had the second Play rewound the clip, x would be
    // only 1.
    Step(2);
    EXPECT_FLOAT_EQ(X(), 3.0f);
    EXPECT_TRUE(animation->Play("Other")); // another clip starts from its beginning
    // Play applies the first pose at once, with no frame in between.
    EXPECT_FLOAT_EQ(X(), 0.0f);
    animation->Stop();
    Step(2);
    EXPECT_FALSE(animation->isPlaying());
    // After Stop two more frames leave x at 0; a running clip would have reached 1.
    EXPECT_FLOAT_EQ(X(), 0.0f);
    EXPECT_FALSE(animation->Play("Missing"));
}

TEST_F(AnimationTest, AnimatorReportsNormalisedTime) {
    auto* animator = root->AddComponent<Animator>();
    animator->AddState("Idle", MakeClip("Idle", WrapMode::Loop));
    animator->AddState("Pop", MakeClip("Pop", WrapMode::Once), 2.0f);
    // Ten frames are 1.25 s, or 1.25 passes of the clip. The normalised time keeps the whole
    // passes, while the pose uses the remaining 0.25, so x = 1.
    Step(10);
    AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(info.IsName("Idle"));
    EXPECT_TRUE(info.loop);
    EXPECT_FLOAT_EQ(info.normalizedTime, 1.25f);
    EXPECT_FLOAT_EQ(X(), 1.0f); // the pose loops
    animator->Play("Idle");     // the current state goes on
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.25f);

    animator->Play("Pop");
    animator->SetSpeed(0.5f); // with the state's own speed 2: one pass per second
    // Speeds multiply: 2 * 0.5 = 1, so twelve frames make 1.5 passes.
    Step(12);
    // Layer -1 is accepted like layer 0, while layer 1 throws below.
    info = animator->GetCurrentAnimatorStateInfo(-1);
    EXPECT_TRUE(info.IsName("Pop"));
    EXPECT_FLOAT_EQ(info.normalizedTime, 1.5f); // counts on past the end
    EXPECT_FLOAT_EQ(X(), 4.0f);                 // holding the last pose
    ASSERT_EQ(animator->GetCurrentAnimatorClipInfo(0).size(), 1u);
    EXPECT_EQ(animator->GetCurrentAnimatorClipInfo(0)[0].clip->name(), "Pop");

    // An explicit start time restarts even a state by name, and its pose shows without a frame:
    // half of 4 is 2.
    animator->Play("Idle", 0, 0.5f);
    EXPECT_FLOAT_EQ(X(), 2.0f);
    EXPECT_THROW(animator->GetCurrentAnimatorStateInfo(1), std::out_of_range);
    // A missing state logs an error instead of throwing.
    animator->Play("Missing");
    EXPECT_TRUE(log().contains(LogType::Error, "Missing"));
}

} // namespace
} // namespace engine
