/*
 * Subscribes lambdas and object methods to events, raises them, and checks who was called and in
 * what order. Handlers may change the list while a raise is running: a removal counts at once, an
 * addition from the next raise on. Further tests cover a handler that throws, an owner that is
 * destroyed, and a subscription that outlives its event.
 */
#include "engine/core/Event.h"

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>
#include <string>
#include <vector>

namespace engine {
namespace {

using ::testing::ElementsAre;
using EventTest = test::EngineTest;

// A plain struct, not an engine Object. Both objects in the test write to one shared list, so the
// order between them can be seen.
struct Listener {
    std::vector<std::string>* calls;
    void OnA(int v) { calls->push_back("A" + std::to_string(v)); }
    void OnB(int v) { calls->push_back("B" + std::to_string(v)); }
};

TEST_F(EventTest, RaisesSnapshotInSubscriptionOrder) {
    Event<int> event;
    std::vector<std::string> calls;
    // Declared before the first handler because that lambda captures it by reference; it gets its
    // value before the first raise.
    EventToken second;
    EventToken first = event.Subscribe([&](int v) {
        calls.push_back("first" + std::to_string(v));
        event.Unsubscribe(second); // skipped this raise
        event.Subscribe([&](int w) { calls.push_back("added" + std::to_string(w)); }); // next raise
    });
    second = event.Subscribe([&](int v) { calls.push_back("second" + std::to_string(v)); });
    event.Raise(1);
    EXPECT_THAT(calls, ElementsAre("first1"));
    // Without this the second raise would run the first handler again and subscribe another
    // "added".
    event.Unsubscribe(first);
    event.Raise(2);
    EXPECT_THAT(calls, ElementsAre("first1", "added2"));
    event.Clear();
    EXPECT_TRUE(event.empty());
}

TEST_F(EventTest, OwnerMethodPairIsTheIdentity) {
    Event<int> event;
    std::vector<std::string> calls;
    Listener one{&calls}, two{&calls};
    event.Subscribe(&one, &Listener::OnA);
    event.Subscribe(&one, &Listener::OnB);
    event.Subscribe(&two, &Listener::OnA);
    // Removes just this pair: the same object's OnB and the other object's OnA stay, in their old
    // order.
    event.Unsubscribe(&one, &Listener::OnA);
    event.Raise(7);
    EXPECT_THAT(calls, ElementsAre("B7", "A7"));
}

TEST_F(EventTest, ExceptionStopsThatRaiseAndIsLogged) {
    Event<> event;
    int after = 0;
    event.Subscribe([] { throw std::runtime_error("handler failed"); });
    event.Subscribe([&] { ++after; });
    // The exception must not leave Raise, or the test would end here.
    event.Raise();
    EXPECT_EQ(after, 0);
    EXPECT_TRUE(log().contains(LogType::Exception, "handler failed"));
    Frame(); // the frame goes on
}

class Owner : public MonoBehaviour {
    ENGINE_TYPE(Owner, MonoBehaviour)

public:
    int heard = 0;
    void Hear() { ++heard; }
};

TEST_F(EventTest, DestroyedOwnerIsNotCalledAndScopedSubscriptionEnds) {
    Event<> event;
    Owner* owner = GameObject::Create("o")->AddComponent<Owner>();
    event.Subscribe(owner, &Owner::Hear);
    event.Raise();
    Object::DestroyImmediate(owner->gameObject());
    event.Raise();
    EXPECT_EQ(owner->heard, 1); // memory is still there until the end of the frame
    // The dead owner's entry is gone too, not just passed over.
    EXPECT_TRUE(event.empty());

    int scoped = 0;
    {
        ScopedSubscription s(event, event.Subscribe([&] { ++scoped; }));
        event.Raise();
    }
    event.Raise();
    EXPECT_EQ(scoped, 1);

    // On the heap so that the event can die before its subscription; as plain locals, the
    // subscription would go first.
    auto outlived = std::make_unique<Event<>>();
    ScopedSubscription late(*outlived, outlived->Subscribe([] {}));
    outlived.reset();
    late.Reset(); // the event is gone: nothing to do, nothing touched
}

} // namespace
} // namespace engine
