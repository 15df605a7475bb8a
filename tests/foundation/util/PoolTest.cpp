/*
 * Exercises the object pool through its whole cycle: Spawn hands out a copy of a prefab, Despawn
 * parks it inactive, and the next Spawn of the same prefab returns the parked copy. The remaining
 * tests cover misuse, such as null, foreign, doubly parked or externally destroyed instances, and
 * the bulk calls DespawnAll and Clean. Destruction completes in Frame(), so tests call it before
 * they look at what is left. Handles are used where an object may be gone by then.
 */
#include "foundation/util/Pool.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "foundation/util/ArgumentNullException.h"
#include "foundation/util/IPoolObject.h"
#include "foundation/util/UtilTypes.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using engine::GameObject;
using engine::Object;
using engine::Quaternion;
using engine::Value;
using engine::Vector3;
using ZeltUtility::ArgumentNullException;
using ZeltUtility::Pool;

// Sits on the prefab, so each spawned copy carries its own counters and shows whether the pool
// called it.
class PoolProbe : public engine::MonoBehaviour, public ZeltUtility::IPoolObject {
    ENGINE_TYPE(PoolProbe, engine::MonoBehaviour)

public:
    int spawns = 0;
    int despawns = 0;
    void OnPoolSpawn() override { ++spawns; }
    void OnPoolDespawn() override { ++despawns; }
};

// Passes itself as the template argument, which gives it a typed Ins() record of its own for the
// record test below.
class BulletPool : public Pool<BulletPool> {
    ENGINE_TYPE(BulletPool, Pool<BulletPool>)
};

class PoolTest : public engine::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        pool = GameObject::Create("pool")->AddComponent<Pool<>>();
        prefab = GameObject::Create("Bullet");
        prefab->AddComponent<PoolProbe>();
    }

    // Writes the pool's editor fields by name through its type information, as no setter is used
    // for them here.
    void SetFlag(const char* field, bool value) { pool->GetType().SetField(*pool, field, value); }

    Pool<>* pool = nullptr;
    GameObject* prefab = nullptr;
};

TEST_F(PoolTest, SpawnAfterDespawnReturnsTheParkedInstanceMovedAndActive) {
    GameObject* a = pool->Spawn(prefab, Vector3(1, 2, 3));
    EXPECT_NE(a, prefab);
    EXPECT_TRUE(a->activeSelf());
    EXPECT_EQ(a->transform()->parent(), pool->transform());
    EXPECT_EQ(a->transform()->position(), Vector3(1, 2, 3));

    // Despawn only deactivates the object. With the default flags it stays a child of the pool.
    pool->Despawn(a);
    EXPECT_FALSE(a->activeSelf());
    EXPECT_EQ(a->transform()->parent(), pool->transform());

    const Quaternion turn = Quaternion::Euler(0, 90, 0);
    GameObject* b = pool->Spawn(prefab, Vector3(4, 5, 6), turn);
    EXPECT_EQ(b, a);
    EXPECT_TRUE(b->activeInHierarchy());
    EXPECT_EQ(b->transform()->position(), Vector3(4, 5, 6));
    EXPECT_EQ(b->transform()->rotation(), turn);

    // The only parked copy is out again as b, so this call has to create a new one. Without a
    // position argument it lands at zero.
    GameObject* c = pool->Spawn(prefab);
    EXPECT_NE(c, a);
    EXPECT_EQ(c->transform()->position(), Vector3::zero);
    EXPECT_EQ(log().count(engine::LogType::Error), 0);
}

TEST_F(PoolTest, EditorFlagsSteerParentingAndMessages) {
    SetFlag("_asParentWhenSpawn", false);
    SetFlag("_asParentAfterDespawn", false);
    GameObject* silent = pool->Spawn(prefab);
    EXPECT_EQ(silent->transform()->parent(), nullptr);
    pool->Despawn(silent);
    EXPECT_EQ(silent->transform()->parent(), nullptr);
    // Message sending is off by default, so the spawn and despawn above left the counters
    // untouched.
    EXPECT_EQ(silent->GetComponent<PoolProbe>()->spawns, 0);

    SetFlag("_sendPoolMsg", true);
    GameObject* told = pool->Spawn(prefab);
    // It must be the same instance, because the counts below continue from the zero checked above.
    ASSERT_EQ(told, silent);
    auto* probe = told->GetComponent<PoolProbe>();
    EXPECT_EQ(probe->spawns, 1);
    pool->Despawn(told);
    EXPECT_EQ(probe->despawns, 1);
}

TEST_F(PoolTest, DespawnOfAMissingInstanceThrowsWithTheParameterText) {
    try {
        pool->Despawn(nullptr);
        FAIL() << "no exception";
    } catch (const ArgumentNullException& e) {
        EXPECT_EQ(e.paramName(), "ins回收实例不能为空");
    }
}

TEST_F(PoolTest, DespawnOfAnInstanceNotFromThePoolDestroysItWithAnError) {
    GameObject* stranger = GameObject::Create("stranger");
    // The handle turns false once its object is destroyed, so it can still be tested after
    // Frame().
    const engine::Handle<GameObject> handle(stranger);
    // Read while the object is alive, as the expected message ends with this id.
    const std::string id = std::to_string(stranger->GetInstanceID());
    pool->Despawn(stranger);
    EXPECT_TRUE(
        log().contains(engine::LogType::Error, "stranger (GameObject) 没有找到回收实例对应的列表,"
                                               "将会直接销毁该物体" +
                                                   id));
    Frame();
    EXPECT_FALSE(handle);
}

TEST_F(PoolTest, DespawnOfAParkedInstanceLogsAndKeepsIt) {
    GameObject* a = pool->Spawn(prefab);
    const engine::Handle<GameObject> handle(a);
    pool->Despawn(a);
    // The second call finds the instance already parked. It logs an error and must not treat it as
    // a stranger, which would destroy it.
    pool->Despawn(a);
    EXPECT_TRUE(log().contains(engine::LogType::Error, "already parked"));
    Frame();
    ASSERT_TRUE(handle);
    // Still parked and usable after the double call.
    EXPECT_EQ(pool->Spawn(prefab), a);
}

TEST_F(PoolTest, ParkedInstanceDestroyedByOthersIsSkippedWithAnError) {
    GameObject* a = pool->Spawn(prefab);
    pool->Despawn(a);
    // Destroys the copy behind the pool's back while the pool still lists it as parked.
    Object::Destroy(a);
    Frame();
    // Spawn meets the dead entry, reports it and still delivers a live object.
    GameObject* b = pool->Spawn(prefab);
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(b->IsAlive());
    EXPECT_TRUE(
        log().contains(engine::LogType::Error,
                       "生成物体:Bullet时出错，回收池中的一个实例为空，你是否手动的销毁了该物体"));
}

TEST_F(PoolTest, DespawnAllParksEveryInstanceOutAndForgetsDestroyedOnes) {
    GameObject* a = pool->Spawn(prefab);
    GameObject* b = pool->Spawn(prefab);
    GameObject* gone = pool->Spawn(prefab);
    // Destroyed while out, so DespawnAll finds a dead entry among the instances it has to park.
    Object::Destroy(gone);
    Frame();

    pool->DespawnAll(prefab);
    EXPECT_FALSE(a->activeSelf());
    EXPECT_FALSE(b->activeSelf());
    GameObject* again[] = {pool->Spawn(prefab), pool->Spawn(prefab)};
    // Both copies must come back, but the order in which parked ones are reused is left open.
    EXPECT_TRUE((again[0] == a && again[1] == b) || (again[0] == b && again[1] == a));
}

TEST_F(PoolTest, DespawnAllOfAnUnknownTemplateThrows) {
    try {
        // Nothing was ever spawned from this prefab, so the pool has no list for it.
        pool->DespawnAll(prefab);
        FAIL() << "no exception";
    } catch (const ArgumentNullException& e) {
        EXPECT_EQ(e.paramName(), "没有找到prefab对应的实例池Bullet (GameObject)");
    }
}

class PoolCleanTest : public PoolTest, public ::testing::WithParamInterface<bool> {};

// Runs once with true and once with false. One instance is out and one is parked, because Clean
// has to treat both groups alike.
TEST_P(PoolCleanTest, CleanForgetsEverythingAndDestroysOnlyWhenAsked) {
    const bool destroy = GetParam();
    GameObject* out = pool->Spawn(prefab);
    GameObject* parked = pool->Spawn(prefab);
    pool->Despawn(parked);
    const engine::Handle<GameObject> outHandle(out), parkedHandle(parked);

    pool->Clean(destroy);
    Frame();
    EXPECT_EQ(static_cast<bool>(outHandle), !destroy);
    EXPECT_EQ(static_cast<bool>(parkedHandle), !destroy);
    if (!destroy) {
        // Untracked now: a fresh spawn makes a new instance, and the old ones are strangers.
        GameObject* fresh = pool->Spawn(prefab);
        EXPECT_NE(fresh, parked);
        // The pool no longer knows this instance, so Despawn takes the branch for strangers and
        // logs its error.
        pool->Despawn(out);
        EXPECT_TRUE(log().contains(engine::LogType::Error, "没有找到回收实例对应的列表"));
    }
}

INSTANTIATE_TEST_SUITE_P(DestroyOrKeep, PoolCleanTest, ::testing::Bool());

TEST_F(PoolTest, TypedPoolRecordSurvivesTheDestructionOfAnOlderPool) {
    EXPECT_EQ(BulletPool::Ins(), nullptr);
    auto* older = GameObject::Create("older")->AddComponent<BulletPool>();
    auto* newer = GameObject::Create("newer")->AddComponent<BulletPool>();
    EXPECT_EQ(BulletPool::Ins(), newer);

    // The record names the newer pool by now, so the end of the older one must not clear it.
    Object::Destroy(older->gameObject());
    Frame();
    EXPECT_EQ(BulletPool::Ins(), newer);
    Object::Destroy(newer->gameObject());
    Frame();
    EXPECT_EQ(BulletPool::Ins(), nullptr);
}

TEST_F(PoolTest, RegisteredByNameWithItsEditorFieldDefaults) {
    ZeltUtility::RegisterUtilTypes();
    const engine::TypeInfo* type = engine::TypeRegistry::Find("Pool");
    ASSERT_NE(type, nullptr);
    auto* byName = GameObject::Create("byName")->AddComponent("Pool");
    // Creation by name returns a base pointer. The cast proves that "Pool" stands for the default
    // Pool<> type.
    ASSERT_NE(dynamic_cast<Pool<>*>(byName), nullptr);
    EXPECT_EQ(type->GetField(*byName, "_asParentWhenSpawn"), Value(true));
    EXPECT_EQ(type->GetField(*byName, "_asParentAfterDespawn"), Value(true));
    EXPECT_EQ(type->GetField(*byName, "_sendPoolMsg"), Value(false));
}

} // namespace
