#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "foundation/util/PoolObjList.h"

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace ZeltUtility {

// `Pool<>` is the pool component; `Pool<T>` is its variant that records its latest instance as
// T, like Singleton<T>. (C++ cannot give a class and a class template the same name, so the
// plain pool is the template's `void` case.)
template <class T = void>
class Pool;

// Keeps instances of templates for reuse: Spawn takes a parked instance of the same template
// or makes a new one; Despawn parks it again, inactive. Instances parented under the pool's
// object go with it when it is destroyed.
template <>
class Pool<void> : public engine::MonoBehaviour {
    ENGINE_TYPE(Pool, engine::MonoBehaviour)

public:
    engine::GameObject* Spawn(engine::GameObject* prefab);
    engine::GameObject* Spawn(engine::GameObject* prefab, const engine::Vector3& position);
    // World position and rotation. A null template throws ArgumentNullException.
    engine::GameObject* Spawn(engine::GameObject* prefab, const engine::Vector3& position,
                              const engine::Quaternion& rotation);

    // Parks an instance this pool spawned. A missing (or destroyed) instance throws
    // ArgumentNullException; one this pool does not know is destroyed with a logged error; one
    // already parked is left alone with a logged error.
    void Despawn(engine::GameObject* instance);
    // Parks every instance of the template that is out. A template never spawned throws
    // ArgumentNullException.
    void DespawnAll(engine::GameObject* prefab);
    // Stops tracking everything; with `destroy`, every tracked instance is destroyed first.
    // Instances left alive stay where they are.
    void Clean(bool destroy);

    static void Bind(engine::TypeBuilder<Pool>& type) {
        type.Field("_asParentWhenSpawn", &Pool::_asParentWhenSpawn)
            .Field("_asParentAfterDespawn", &Pool::_asParentAfterDespawn)
            .Field("_sendPoolMsg", &Pool::_sendPoolMsg);
    }

private:
    using Key = engine::Handle<engine::GameObject>;

    bool IsParked(engine::GameObject* instance) const;

    bool _asParentWhenSpawn = true;
    bool _asParentAfterDespawn = true;
    bool _sendPoolMsg = false;
    std::map<Key, std::unique_ptr<PoolObjList>> _templateToList;
    std::map<Key, PoolObjList*> _insToList;
};

template <class T>
class Pool : public Pool<void> {
    ENGINE_TYPE_NAMED(Pool, Pool<void>, RegisteredName())

public:
    static T* Ins() { return _instance().Get(); }

protected:
    Pool() = default;

    void Awake() override {
        T* self = dynamic_cast<T*>(this);
        if (!self) {
            throw std::logic_error(std::string("Pool<") + T::StaticTypeName() +
                                   "> on a component of type " + GetType().name() +
                                   ", which is not a " + T::StaticTypeName());
        }
        _instance() = self;
        Pool<void>::Awake();
    }

    // Only while the record still names this pool: a newer pool keeps its record.
    void OnDestroy() override {
        if (_instance().Get() == this) _instance() = nullptr;
        Pool<void>::OnDestroy();
    }

private:
    static const char* RegisteredName() {
        static_assert(std::is_same_v<typename T::ThisType, T>,
                      "T must declare itself with ENGINE_TYPE(T, ZeltUtility::Pool<T>)");
        static const std::string name = std::string("Pool<") + T::StaticTypeName() + ">";
        return name.c_str();
    }

    // A handle, so the record reads as none once the instance is gone; made on first use,
    // where T is complete.
    static engine::Handle<T>& _instance() {
        static engine::Handle<T> record;
        return record;
    }
};

} // namespace ZeltUtility
