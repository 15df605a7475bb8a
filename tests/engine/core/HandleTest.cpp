/*
 * Follows handles to objects and components through destruction. Destroy leaves the target alive
 * until the frame ends, while DestroyImmediate empties handles at once but keeps the memory until
 * then, which is why some tests read raw pointers after it. Other tests cover slot reuse, delayed
 * destruction and casts between handle types.
 */
#include "engine/core/Handle.h"

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Transform.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

class Marker : public MonoBehaviour {
    ENGINE_TYPE(Marker, MonoBehaviour)

public:
    // Counts the OnDestroy calls, so a test can tell one from two.
    int destroyed = 0;

protected:
    void OnDestroy() override { ++destroyed; }
};

using HandleTest = test::EngineTest;

TEST_F(HandleTest, DestroyTakesEffectAtEndOfFrame) {
    GameObject* go = GameObject::Create("a");
    Handle<GameObject> handle(go);
    // Destroying the object must empty this handle as well, though only the GameObject is passed
    // to Destroy.
    Handle<Transform> transform(go->transform());
    Object::Destroy(go);
    EXPECT_EQ(handle.Get(), go); // still there for the rest of the frame
    Frame();
    EXPECT_FALSE(handle);
    EXPECT_TRUE(handle == nullptr);
    EXPECT_FALSE(transform);
    // Access through an empty handle throws; it does not follow a stale pointer.
    EXPECT_THROW(handle->name(), MissingReferenceException);
}

// Runs no frame on purpose: after one, go and marker could no longer be read.
TEST_F(HandleTest, DestroyImmediateReadsNoneAtOnceButKeepsMemoryUntilFrameEnd) {
    GameObject* go = GameObject::Create("a");
    Marker* marker = go->AddComponent<Marker>();
    Handle<Marker> handle(marker);
    Object::DestroyImmediate(go);
    EXPECT_FALSE(handle);
    EXPECT_FALSE(go->IsAlive());
    EXPECT_EQ(marker->destroyed, 1); // memory still readable within the frame
    Object::DestroyImmediate(go);    // a second destroy is ignored
    EXPECT_EQ(marker->destroyed, 1);
    EXPECT_EQ(GameObject::Find("a"), nullptr);
}

TEST_F(HandleTest, ReusedSlotDoesNotRevive) {
    GameObject* first = GameObject::Create("first");
    Handle<GameObject> old(first);
    // Read before the destruction, to compare with the slots the next object gets.
    const auto index = first->handleIndex();
    Object::DestroyImmediate(first);
    GameObject* second = GameObject::Create("second");
    // The freed slot goes to one of the new object's parts; whichever, the old handle stays none.
    const bool reused =
        second->handleIndex() == index || second->transform()->handleIndex() == index;
    EXPECT_TRUE(reused);
    EXPECT_FALSE(old);
    // With the slot in use again, the index alone can not tell the objects apart, so a handle must
    // compare more than that.
    EXPECT_NE(old, Handle<GameObject>(second));
}

TEST_F(HandleTest, DestroyedComponentLeavesObject) {
    GameObject* go = GameObject::Create("a");
    Marker* marker = go->AddComponent<Marker>();
    Object::Destroy(marker);
    EXPECT_EQ(go->GetComponent<Marker>(), marker);
    Frame();
    EXPECT_EQ(go->GetComponent<Marker>(), nullptr);
    EXPECT_TRUE(go->IsAlive());
    // The Transform can not be removed alone: the request is logged as an error and the object
    // keeps it.
    Object::Destroy(go->transform());
    Frame();
    EXPECT_TRUE(log().contains(LogType::Error, "Cannot destroy the Transform"));
    EXPECT_TRUE(go->transform()->IsAlive());
}

TEST_F(HandleTest, DelayedDestroyWaitsForGameTime) {
    Handle<GameObject> handle(GameObject::Create("a"));
    Object::Destroy(handle.Get(), 0.5f);
    // Four frames make 0.4 s, short of the 0.5 s delay; the fifth reaches it.
    RunFrames(4, 0.1);
    EXPECT_TRUE(handle);
    RunFrames(1, 0.1);
    EXPECT_FALSE(handle);
}

TEST_F(HandleTest, UpcastAndDowncast) {
    Marker* marker = GameObject::Create("a")->AddComponent<Marker>();
    Handle<Marker> typed(marker);
    Handle<Component> base = typed;
    EXPECT_EQ(base.Get(), marker);
    EXPECT_EQ(base.As<Marker>().Get(), marker);
    // A cast to a type the object does not have gives an empty handle, not an exception.
    EXPECT_FALSE(base.As<Transform>());
}

} // namespace
} // namespace engine
