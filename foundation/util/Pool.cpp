/*
 * Hands out instances of templates and takes them back for reuse. _templateToList owns one
 * PoolObjList per template, and _insToList points from each instance that is out to its list, so
 * Despawn needs no template. Spawn adds that second entry and Despawn removes it; the lists do the
 * parking, while this class handles parenting, activation and the optional messages.
 */
#include "foundation/util/Pool.h"

#include "engine/core/Debug.h"
#include "engine/core/Transform.h"
#include "foundation/util/ArgumentNullException.h"
#include "foundation/util/IPoolObject.h"

#include <string>
#include <vector>

namespace ZeltUtility {
namespace {

// How an object reads in the pool's messages: its name and its type.
std::string TextOf(const engine::Object& object) {
    return object.name() + " (" + object.GetType().name() + ")";
}

bool IsLive(const engine::GameObject* go) {
    return go && go->IsAlive();
}

} // namespace

engine::GameObject* Pool<void>::Spawn(engine::GameObject* prefab) {
    return Spawn(prefab, engine::Vector3::zero, engine::Quaternion::identity);
}

engine::GameObject* Pool<void>::Spawn(engine::GameObject* prefab, const engine::Vector3& position) {
    return Spawn(prefab, position, engine::Quaternion::identity);
}

engine::GameObject* Pool<void>::Spawn(engine::GameObject* prefab, const engine::Vector3& position,
                                      const engine::Quaternion& rotation) {
    if (!IsLive(prefab)) throw ArgumentNullException("prefab");
    // The first spawn of a template inserts an empty pointer here, which the next line fills.
    std::unique_ptr<PoolObjList>& list = _templateToList[Key(prefab)];
    if (!list) list = std::make_unique<PoolObjList>();

    engine::GameObject* instance = list->Spawn(prefab, position, rotation);
    // The raw pointer stays valid while the map grows, because the list is a separate heap object
    // owned by _templateToList.
    _insToList[Key(instance)] = list.get();
    if (_asParentWhenSpawn) instance->transform()->SetParent(transform(), true);
    // Activation waits until the instance is placed and parented, and OnPoolSpawn runs after it.
    instance->SetActive(true);
    if (_sendPoolMsg)
        if (auto* poolObject = instance->GetComponent<IPoolObject>()) poolObject->OnPoolSpawn();
    return instance;
}

void Pool<void>::Despawn(engine::GameObject* instance) {
    if (!IsLive(instance)) throw ArgumentNullException("ins回收实例不能为空");
    const auto found = _insToList.find(Key(instance));
    if (found == _insToList.end()) {
        // Parking twice must not cost the pool its instance.
        if (IsParked(instance)) {
            engine::Debug::LogError(TextOf(*instance) + " is already parked in the pool");
            return;
        }
        engine::Debug::LogError(TextOf(*instance) +
                                " 没有找到回收实例对应的列表,将会直接销毁该物体" +
                                std::to_string(instance->GetInstanceID()));
        engine::Object::Destroy(instance);
        return;
    }

    // The list deactivates the instance, so OnPoolDespawn runs on one that is already inactive and
    // parked.
    found->second->Despawn(instance);
    if (_sendPoolMsg)
        if (auto* poolObject = instance->GetComponent<IPoolObject>()) poolObject->OnPoolDespawn();
    _insToList.erase(Key(instance));
    if (_asParentAfterDespawn) instance->transform()->SetParent(transform(), true);
}

void Pool<void>::DespawnAll(engine::GameObject* prefab) {
    const auto found = prefab ? _templateToList.find(Key(prefab)) : _templateToList.end();
    if (found == _templateToList.end()) {
        throw ArgumentNullException("没有找到prefab对应的实例池" +
                                    (prefab ? TextOf(*prefab) : std::string("null")));
    }
    PoolObjList& list = *found->second;
    // Despawn removes entries from list.Spawned, so the loop walks a copy; iterating the set
    // itself would break on the erased element.
    const std::vector<Key> out(list.Spawned.begin(), list.Spawned.end());
    for (const Key& instance : out) {
        // Instances destroyed while out of the pool cannot be parked; they are only forgotten.
        if (!instance) {
            list.Spawned.erase(instance);
            _insToList.erase(instance);
            continue;
        }
        Despawn(instance.Get());
    }
}

// Both maps must be emptied together, since _insToList points into lists that the first clear
// frees. After Clean(false), an instance still alive is unknown here, so passing it to Despawn
// destroys it, unless it has been spawned through the pool again.
void Pool<void>::Clean(bool destroy) {
    for (auto& [prefab, list] : _templateToList)
        list->Clean(destroy);
    _templateToList.clear();
    _insToList.clear();
}

// Parked instances have no entry in _insToList, so every template's list is searched; Despawn
// needs this only when its lookup fails.
bool Pool<void>::IsParked(engine::GameObject* instance) const {
    const Key key(instance);
    for (const auto& [prefab, list] : _templateToList)
        if (list->Despawned.count(key)) return true;
    return false;
}

} // namespace ZeltUtility
