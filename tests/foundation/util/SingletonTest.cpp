/*
 * Checks how Singleton keeps its static record: creation of a component writes it, a later
 * instance replaces it, and only the destruction of the recorded one clears it. Asking for the
 * instance never creates one.
 */
#include "foundation/util/Singleton.h"

#include "engine/core/GameObject.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

namespace {

using engine::GameObject;
using engine::Object;

class Manager : public Singleton<Manager> {
    ENGINE_TYPE(Manager, Singleton<Manager>)

public:
    Manager* insDuringAwake = nullptr;

protected:
    // The base call writes the record, so it has to come first for Ins() to return this object on
    // the next line.
    void Awake() override {
        Singleton::Awake();
        insDuringAwake = Ins();
    }
};

// Claims Manager's record without being a Manager.
class Impostor : public Singleton<Manager> {
    ENGINE_TYPE(Impostor, Singleton<Manager>)
};

using SingletonTest = engine::test::EngineTest;

TEST_F(SingletonTest, InsBeforeAnyInstanceIsNoneAndCreatesNothing) {
    EXPECT_EQ(Manager::Ins(), nullptr);
    EXPECT_TRUE(Object::FindObjectsOfType<Manager>(true).empty());
}

TEST_F(SingletonTest, LastCreatedWinsAndOnlyItsOwnDestructionClearsTheRecord) {
    auto* first = GameObject::Create("first")->AddComponent<Manager>();
    EXPECT_EQ(first->insDuringAwake, first);
    auto* second = GameObject::Create("second")->AddComponent<Manager>();
    EXPECT_EQ(Manager::Ins(), second);
    EXPECT_TRUE(first->gameObject()->IsAlive()); // the older one is neither destroyed...
    EXPECT_EQ(log().count(engine::LogType::Error), 0);

    // The record already points to second, so destroying first must leave it alone.
    Object::Destroy(first->gameObject());
    Frame();
    EXPECT_EQ(Manager::Ins(), second);

    Object::Destroy(second->gameObject());
    Frame();
    EXPECT_EQ(Manager::Ins(), nullptr);
}

TEST_F(SingletonTest, RecordsOnlyWhenCreationRuns) {
    GameObject* go = GameObject::Create("dormant");
    // Deactivated before the component is added, which holds Awake back until the object is
    // activated.
    go->SetActive(false);
    auto* manager = go->AddComponent<Manager>();
    EXPECT_EQ(Manager::Ins(), nullptr);
    go->SetActive(true);
    EXPECT_EQ(Manager::Ins(), manager);
}

TEST_F(SingletonTest, AComponentThatIsNotTFailsItsCreation) {
    // The record's type is Manager, which Impostor does not derive from, so creation logs an error
    // and records nothing.
    GameObject::Create("impostor")->AddComponent<Impostor>();
    EXPECT_EQ(Manager::Ins(), nullptr);
    EXPECT_TRUE(log().contains("which is not a Manager"));
}

} // namespace
