/*
 * Builds a small template, an inactive "Enemy" with an "Eye" child, and copies it with
 * Object::Instantiate in several ways. References into the copied tree must point at the copy's
 * own parts, while references to outside objects stay the same. The components write their
 * callbacks to one global list, which shows that Awake and OnEnable run only once the object is
 * active, parent before child. The list outlives a single test, so SetUp clears it at the end.
 */
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Transform.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>
#include <string>
#include <vector>

namespace engine {
namespace {

std::vector<std::string> g_calls;

class Brain : public MonoBehaviour {
    ENGINE_TYPE(Brain, MonoBehaviour)

public:
    float speed = 1.0f;
    Handle<Transform> eye;         // inside the tree: remapped
    GameObject* outside = nullptr; // outside the tree: kept
    std::vector<Handle<GameObject>> parts;

    // Registers the fields by name and member pointer. The copy test expects all four in the
    // clone, so a new field that it should check belongs here too.
    static void Bind(TypeBuilder<Brain>& type) {
        type.Field("speed", &Brain::speed)
            .Field("eye", &Brain::eye)
            .Field("outside", &Brain::outside)
            .Field("parts", &Brain::parts);
    }

protected:
    // Writes speed and the eye's name into the entry, so a copy that woke before its fields were
    // set would show "speed=1" or "eye=none". The cast to int gives "7" where a float would print
    // "7.000000".
    void Awake() override {
        // Fields are in place and the whole copy exists before the first Awake.
        g_calls.push_back(name() + ".Awake speed=" + std::to_string(static_cast<int>(speed)) +
                          " eye=" + (eye ? eye->gameObject()->name() : "none"));
    }
    void OnEnable() override { g_calls.push_back(name() + ".OnEnable"); }
    void Start() override { g_calls.push_back(name() + ".Start"); }
};

// Has no Start, so the expected lists hold no "Eye.Start".
class Eye : public MonoBehaviour {
    ENGINE_TYPE(Eye, MonoBehaviour)

protected:
    void Awake() override { g_calls.push_back(name() + ".Awake"); }
    void OnEnable() override { g_calls.push_back(name() + ".OnEnable"); }
};

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class InstantiateTest : public test::EngineTest {
protected:
    GameObject* original = nullptr;
    GameObject* elsewhere = nullptr;
    Brain* brain = nullptr;

    void SetUp() override {
        EngineTest::SetUp();
        elsewhere = GameObject::Create("elsewhere");
        original = GameObject::Create("Enemy");
        // Must come before the components are added: on an active object they would wake with
        // their default values.
        original->SetActive(false); // a template: its own components never run
        original->SetLayer(5);
        original->transform()->SetPosition({1, 2, 3});
        GameObject* eye = GameObject::Create("Eye");
        // The child goes under the inactive parent before it gets its component, which keeps that
        // one asleep too.
        eye->transform()->SetParent(original->transform(), false);
        eye->AddComponent<Eye>();
        brain = original->AddComponent<Brain>();
        brain->speed = 7.0f;
        brain->eye = eye->transform();
        brain->outside = elsewhere;
        // One entry inside the tree and one outside, so a single list checks both remapping and
        // keeping.
        brain->parts = {eye, elsewhere};
        g_calls.clear();
    }
};

TEST_F(InstantiateTest, DeepCopyRemapsReferencesIntoTheCopy) {
    // A copy takes over the active state, so the original is switched on to see the copy wake
    // during Instantiate. That wakes the original too, and its entries are cleared next.
    original->SetActive(true);
    g_calls.clear();
    GameObject* copy = Object::Instantiate(original);
    ASSERT_NE(copy, original);
    EXPECT_EQ(copy->name(), "Enemy(Clone)");
    EXPECT_EQ(copy->layer(), 5);
    ASSERT_EQ(copy->transform()->childCount(), 1);
    GameObject* copyEye = copy->transform()->GetChild(0)->gameObject();
    // Only the root's name gets "(Clone)"; children keep theirs.
    EXPECT_EQ(copyEye->name(), "Eye");

    auto* copyBrain = copy->GetComponent<Brain>();
    ASSERT_NE(copyBrain, nullptr);
    EXPECT_NE(copyBrain, brain);
    EXPECT_EQ(copyBrain->speed, 7.0f);
    EXPECT_EQ(copyBrain->eye.Get(), copyEye->transform());
    EXPECT_EQ(copyBrain->outside, elsewhere);
    ASSERT_EQ(copyBrain->parts.size(), 2u);
    EXPECT_EQ(copyBrain->parts[0].Get(), copyEye);
    EXPECT_EQ(copyBrain->parts[1].Get(), elsewhere);
    EXPECT_EQ(copy->transform()->position(), Vector3(1, 2, 3));

    // Hierarchy order, after the whole copy is built; Start with the next frame.
    EXPECT_THAT(g_calls, ElementsAre("Enemy(Clone).Awake speed=7 eye=Eye", "Enemy(Clone).OnEnable",
                                     "Eye.Awake", "Eye.OnEnable"));
    g_calls.clear();
    Frame();
    // The original starts here as well, since it was first activated in this test and has not had
    // a frame yet.
    EXPECT_THAT(g_calls, ElementsAre("Enemy.Start", "Enemy(Clone).Start"));
}

TEST_F(InstantiateTest, InactiveOriginalGivesInactiveCopyThatAwakesOnActivation) {
    GameObject* copy = Object::Instantiate(original);
    EXPECT_FALSE(copy->activeSelf());
    EXPECT_THAT(g_calls, IsEmpty());
    // Activation gives the same calls in the same order as copying an active original.
    copy->SetActive(true);
    EXPECT_THAT(g_calls, ElementsAre("Enemy(Clone).Awake speed=7 eye=Eye", "Enemy(Clone).OnEnable",
                                     "Eye.Awake", "Eye.OnEnable"));
}

TEST_F(InstantiateTest, ComponentOriginalParentAndPlacement) {
    Transform* parent = GameObject::Create("parent")->transform();
    parent->SetPosition({10, 0, 0});

    // Passing a component copies its whole object and returns the matching component of the copy.
    Brain* copied = Object::Instantiate(brain, parent);
    EXPECT_EQ(copied->transform()->parent(), parent);
    EXPECT_EQ(copied->transform()->localPosition(), Vector3(1, 2, 3)); // local kept

    // With true the world position wins, so under a parent at (10, 0, 0) the local one becomes
    // (-9, 2, 3).
    GameObject* kept = Object::Instantiate(original, parent, true);
    EXPECT_EQ(kept->transform()->position(), Vector3(1, 2, 3)); // world kept

    // The given position and rotation replace the original's. The angle is compared with a
    // tolerance because it passes through a quaternion.
    GameObject* placed =
        Object::Instantiate(original, Vector3(0, 5, 0), Quaternion::Euler(0, 90, 0));
    EXPECT_EQ(placed->transform()->position(), Vector3(0, 5, 0));
    EXPECT_NEAR(placed->transform()->eulerAngles().y, 90.0f, 1e-3f);

    // The type is spelled out because it can not be deduced from nullptr.
    EXPECT_THROW(Object::Instantiate<GameObject>(nullptr), std::invalid_argument);
}

} // namespace
} // namespace engine
