#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <set>

namespace ZeltUtility {

// The instances of one template: those out of the pool and those parked in it. An instance is
// in at most one of the two sets.
class PoolObjList {
public:
    using Instance = engine::Handle<engine::GameObject>;

    std::set<Instance> Spawned;
    std::set<Instance> Despawned;

    // Takes a parked instance (placed at the world position and rotation) or makes a new one
    // there. Parked instances destroyed by someone else are dropped with a logged error.
    engine::GameObject* Spawn(engine::GameObject* prefab, const engine::Vector3& position,
                              const engine::Quaternion& rotation);
    // Parks the instance and deactivates it.
    void Despawn(engine::GameObject* instance);
    // Forgets every instance, destroying them first when asked.
    void Clean(bool destroy);
};

} // namespace ZeltUtility
