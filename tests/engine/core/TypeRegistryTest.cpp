/*
 * Checks access by name to component types, their fields and their methods. Counter lists its
 * members in Bind, and the tests then reach them through its TypeInfo with strings and Value
 * arguments, the way data-driven code would. Bad names and values of the wrong type must raise
 * exceptions instead of being ignored or converted. SpecialCounter adds nothing of its own and
 * shows what a derived type takes over from its base.
 */
#include "engine/core/TypeRegistry.h"

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Transform.h"
#include "tests/support/EngineTest.h"

#include <stdexcept>

namespace engine {
namespace {

enum class Mode { Classic = 0, Bomb = 2 };

struct IScorer {
    virtual ~IScorer() = default;
    virtual int Score() const = 0;
};

// IScorer is a plain interface outside the registered types, there to show that GetComponent can
// also search by such a base.
class Counter : public MonoBehaviour, public IScorer {
    ENGINE_TYPE(Counter, MonoBehaviour)

public:
    int count = 0;
    Mode mode = Mode::Classic;
    std::string label;

    int limit() const { return limit_; }
    // Keeps the limit positive: every by-name write goes through here.
    void SetLimit(int limit) {
        // Throws before the assignment, so a refused value leaves the old limit in place.
        if (limit <= 0) throw std::invalid_argument("limit must be positive");
        limit_ = limit;
    }
    void Add(int amount, std::string why) {
        count += amount;
        label = std::move(why);
    }
    float Half() const { return static_cast<float>(count) / 2.0f; }
    int Score() const override { return count; }

    static void Bind(TypeBuilder<Counter>& type) {
        type.Field("count", &Counter::count)
            .Field("mode", &Counter::mode)
            .Field("label", &Counter::label)
            .Property("limit", &Counter::limit, &Counter::SetLimit)
            .Method("Add", &Counter::Add)
            .Method("Half", &Counter::Half);
    }

private:
    int limit_ = 10;
};

class SpecialCounter : public Counter {
    ENGINE_TYPE(SpecialCounter, Counter)
};

using TypeRegistryTest = test::EngineTest;

TEST_F(TypeRegistryTest, TypesByNameWithBasesFirst) {
    const TypeInfo& special = TypeRegistry::Register<SpecialCounter>();
    EXPECT_EQ(TypeRegistry::Find("SpecialCounter"), &special);
    // Only SpecialCounter is registered explicitly; its base is found by name as well.
    EXPECT_EQ(special.base(), TypeRegistry::Find("Counter"));
    EXPECT_TRUE(special.IsSubclassOf(TypeOf<MonoBehaviour>()));
    // The relation is strict: a type is not a subclass of itself.
    EXPECT_FALSE(special.IsSubclassOf(special));
    EXPECT_TRUE(TypeOf<Transform>().IsSubclassOf(TypeOf<Component>()));
    EXPECT_NE(TypeRegistry::Find("Transform"), nullptr);
    // Find answers an unknown name with null, Get with an exception.
    EXPECT_EQ(TypeRegistry::Find("Nope"), nullptr);
    EXPECT_THROW(TypeRegistry::Get("Nope"), UnknownMemberException);
    EXPECT_FALSE(TypeOf<MonoBehaviour>().canCreate());
    EXPECT_NE(special.FindField("count"), nullptr); // inherited

    auto* added = GameObject::Create("g")->AddComponent("SpecialCounter");
    EXPECT_NE(dynamic_cast<SpecialCounter*>(added), nullptr);
    // Counter has two bases, so the interface pointer can differ in address from the component
    // pointer; the cast makes the two sides comparable.
    EXPECT_EQ(added->gameObject()->GetComponent<IScorer>(), dynamic_cast<IScorer*>(added));
}

TEST_F(TypeRegistryTest, FieldsByName) {
    Counter* c = GameObject::Create("g")->AddComponent<Counter>();
    const TypeInfo& type = c->GetType();
    type.SetField(*c, "count", 3);
    // An enum field accepts its underlying number: 2 is Mode::Bomb.
    type.SetField(*c, "mode", 2);
    type.SetField(*c, "label", "hi");
    EXPECT_EQ(c->count, 3);
    EXPECT_EQ(c->mode, Mode::Bomb);
    EXPECT_EQ(type.GetField(*c, "label"), Value("hi"));
    // "enabled" is not in Counter's Bind; it comes from a base type.
    EXPECT_EQ(type.GetField(*c, "enabled"), Value(true));

    type.SetField(*c, "limit", 4);
    EXPECT_EQ(c->limit(), 4);
    // The setter's own exception reaches the caller with its type unchanged.
    EXPECT_THROW(type.SetField(*c, "limit", 0), std::invalid_argument);
    EXPECT_EQ(c->limit(), 4);

    EXPECT_THROW(type.SetField(*c, "count", "three"), ArgumentMismatchException);
    EXPECT_THROW(type.SetField(*c, "missing", 1), UnknownMemberException);
    EXPECT_THROW(type.GetField(*c, "missing"), UnknownMemberException);
}

struct CallCase {
    const char* method;
    std::vector<Value> args;
    // Otherwise a piece of text that the exception's message must contain.
    const char* error; // nullptr: succeeds
};

class MethodCallTest : public TypeRegistryTest, public ::testing::WithParamInterface<CallCase> {};

TEST_P(MethodCallTest, ChecksArguments) {
    Counter* c = GameObject::Create("g")->AddComponent<Counter>();
    const CallCase& row = GetParam();
    if (!row.error) {
        EXPECT_NO_THROW(c->GetType().InvokeMethod(*c, row.method, row.args));
        return;
    }
    try {
        c->GetType().InvokeMethod(*c, row.method, row.args);
        // Without this a call that wrongly succeeds would let the row pass.
        ADD_FAILURE() << "no error";
    } catch (const std::exception& e) {
        EXPECT_NE(std::string(e.what()).find(row.error), std::string::npos) << e.what();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Calls, MethodCallTest,
    ::testing::Values(CallCase{"Add", {2, "why"}, nullptr},
                      CallCase{"Add", {2}, "argument mismatch calling Counter.Add: expected 2"},
                      CallCase{"Add", {"2", "why"}, "Counter.Add: argument 1 expects int"},
                      CallCase{"Half", {}, nullptr}, CallCase{"Gone", {}, "no method 'Gone'"}));

TEST_F(TypeRegistryTest, MethodResultComesBackAsValue) {
    Counter* c = GameObject::Create("g")->AddComponent<Counter>();
    std::vector<Value> args{Value(5), Value("x")};
    c->GetType().InvokeMethod(*c, "Add", args);
    EXPECT_EQ(c->label, "x");
    // 5 / 2 as a float is 2.5, so the result is not cut to an integer on its way into the Value.
    EXPECT_EQ(c->GetType().InvokeMethod(*c, "Half", {}), Value(2.5f));
    const MethodInfo* add = c->GetType().FindMethod("Add");
    // The parameter types are derived from the C++ signature, in order; a void return leaves
    // returnsValue false.
    EXPECT_EQ(add->parameters, (std::vector<ValueType>{ValueType::Int, ValueType::String}));
    EXPECT_FALSE(add->returnsValue);
}

} // namespace
} // namespace engine
