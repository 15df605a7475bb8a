/*
 * Checks which lifecycle messages a component gets, and in what order, by recording them as text
 * and comparing whole sequences. Probe appends its object's name and the message to one list
 * shared by the tests, and Take() hands that list over and empties it, so an expectation made
 * through it covers only what happened since the last one. Some messages arrive inside the call
 * that causes them, such as AddComponent or SetActive; Start, the updates and deferred destruction
 * need a Frame().
 */
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Transform.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>
#include <string>
#include <vector>

namespace engine {
namespace {

// Global because the engine creates the behaviours through AddComponent and they hold no reference
// to the fixture.
std::vector<std::string> g_calls;

class Probe : public MonoBehaviour {
    ENGINE_TYPE(Probe, MonoBehaviour)

public:
    std::string tag() const { return gameObject()->name(); }

protected:
    void Awake() override { g_calls.push_back(tag() + ".Awake"); }
    void OnEnable() override { g_calls.push_back(tag() + ".OnEnable"); }
    void Start() override { g_calls.push_back(tag() + ".Start"); }
    void Update() override { g_calls.push_back(tag() + ".Update"); }
    void LateUpdate() override { g_calls.push_back(tag() + ".LateUpdate"); }
    void OnDisable() override { g_calls.push_back(tag() + ".OnDisable"); }
    void OnDestroy() override { g_calls.push_back(tag() + ".OnDestroy"); }
};

// Creates an object of its own in Start, once.
class Spawner : public MonoBehaviour {
    ENGINE_TYPE(Spawner, MonoBehaviour)

protected:
    void Start() override {
        g_calls.push_back("spawner.Start");
        // Adding the Probe runs its Awake and OnEnable at once, so both are recorded right after
        // "spawner.Start".
        GameObject::Create("late")->AddComponent<Probe>();
    }
};

class Thrower : public MonoBehaviour {
    ENGINE_TYPE(Thrower, MonoBehaviour)

protected:
    void Update() override { throw std::runtime_error("update failed"); }
};

class NoUpdate : public MonoBehaviour {
    ENGINE_TYPE(NoUpdate, MonoBehaviour)
};

class LifecycleTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Entries left by an earlier test would otherwise show up in the first Take().
        g_calls.clear();
    }
    // Returns the old entries and leaves an empty list in one step, so a second Take() with
    // nothing in between yields an empty vector.
    std::vector<std::string> Take() { return std::exchange(g_calls, {}); }
};

using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST_F(LifecycleTest, SmallTreeRunsMessagesInOrder) {
    GameObject* parent = GameObject::Create("parent");
    parent->AddComponent<Probe>();
    EXPECT_THAT(Take(), ElementsAre("parent.Awake", "parent.OnEnable"));

    GameObject* child = GameObject::Create("child");
    child->transform()->SetParent(parent->transform());
    child->AddComponent<Probe>();
    parent->AddComponent<Spawner>();
    GameObject* dormant = GameObject::Create("dormant");
    // Deactivated before the component is added, so the Probe does not even get Awake. In the
    // reverse order "dormant.Awake" and "dormant.OnEnable" would be recorded.
    dormant->SetActive(false);
    dormant->AddComponent<Probe>();
    EXPECT_THAT(Take(), ElementsAre("child.Awake", "child.OnEnable"));

    // Start before the first Update, in creation order; the object made during Start joins
    // the same flush.
    Frame();
    EXPECT_THAT(Take(), ElementsAre("parent.Start", "child.Start", "spawner.Start", "late.Awake",
                                    "late.OnEnable", "late.Start", "parent.Update", "child.Update",
                                    "late.Update", "parent.LateUpdate", "child.LateUpdate",
                                    "late.LateUpdate"));

    // Only the parent is switched off, yet the child's Probe is disabled too, because activity
    // depends on the ancestors as well. The child's own flag stays true, which is what brings it
    // back with the parent.
    parent->SetActive(false);
    EXPECT_THAT(Take(), ElementsAre("parent.OnDisable", "child.OnDisable"));
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_TRUE(child->activeSelf());
    Frame();
    EXPECT_THAT(Take(), ElementsAre("late.Update", "late.LateUpdate"));

    // Sends OnEnable again but no second Awake or Start. It also places both probes behind "late"
    // in the update order, as the last frame shows.
    parent->SetActive(true);
    EXPECT_THAT(Take(), ElementsAre("parent.OnEnable", "child.OnEnable"));

    // Updates run in the order the components were (last) enabled. Teardown: children first,
    // then the object's own components last first; the dormant component was never created,
    // so it gets no OnDestroy.
    Object::Destroy(parent);
    // Both calls only queue the objects: nothing is recorded until the frame, which still runs the
    // doomed components' updates before the teardown.
    Object::Destroy(dormant);
    EXPECT_THAT(Take(), IsEmpty());
    Frame();
    EXPECT_THAT(Take(),
                ElementsAre("late.Update", "parent.Update", "child.Update", "late.LateUpdate",
                            "parent.LateUpdate", "child.LateUpdate", "child.OnDisable",
                            "child.OnDestroy", "parent.OnDisable", "parent.OnDestroy"));
}

TEST_F(LifecycleTest, DisabledBehaviourWaitsForStartAndGetsNoUpdate) {
    GameObject* go = GameObject::Create("a");
    auto* probe = go->AddComponent<Probe>();
    // Disabled before any frame has run, so Start is still owed. It is held back until the
    // component is enabled again and then comes ahead of the first Update.
    probe->SetEnabled(false);
    EXPECT_THAT(Take(), ElementsAre("a.Awake", "a.OnEnable", "a.OnDisable"));
    RunFrames(2);
    EXPECT_THAT(Take(), IsEmpty());
    EXPECT_FALSE(probe->isActiveAndEnabled());

    probe->SetEnabled(true);
    Frame();
    EXPECT_THAT(Take(), ElementsAre("a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"));
}

TEST_F(LifecycleTest, InactiveObjectAwakesOnFirstActivation) {
    GameObject* go = GameObject::Create("a");
    go->SetActive(false);
    go->AddComponent<Probe>();
    EXPECT_THAT(Take(), IsEmpty());
    go->SetActive(true);
    EXPECT_THAT(Take(), ElementsAre("a.Awake", "a.OnEnable"));
    go->SetActive(false);
    go->SetActive(true);
    EXPECT_THAT(Take(), ElementsAre("a.OnDisable", "a.OnEnable"));
}

TEST_F(LifecycleTest, ExceptionInOneUpdateIsLoggedAndOthersStillRun) {
    GameObject::Create("bad")->AddComponent<Thrower>();
    GameObject::Create("good")->AddComponent<Probe>();
    RunFrames(2);
    // One entry per frame: a component that throws stays enabled and is called again in the next
    // frame.
    EXPECT_EQ(log().count(LogType::Exception), 2);
    EXPECT_TRUE(log().contains(LogType::Exception, "update failed"));
    EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "good.Update"), 2);
}

TEST_F(LifecycleTest, OnlyOverridersAreDispatched) {
    EXPECT_NE(TypeOf<Probe>().dispatchFlags() & detail::kDispatchUpdate, 0u);
    // NoUpdate inherits Update without overriding it, so its bit stays clear.
    EXPECT_EQ(TypeOf<NoUpdate>().dispatchFlags() & detail::kDispatchUpdate, 0u);
    EXPECT_EQ(TypeOf<Spawner>().dispatchFlags() & detail::kDispatchLateUpdate, 0u);
}

} // namespace
} // namespace engine
