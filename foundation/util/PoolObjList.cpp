/*
 * Moves one template's instances between the Spawned and Despawned sets, creating one when none is
 * parked. It does not activate what it hands out; Pool does that after Spawn returns.
 */
#include "foundation/util/PoolObjList.h"

#include "engine/core/Debug.h"

#include <string>

namespace ZeltUtility {

engine::GameObject* PoolObjList::Spawn(engine::GameObject* prefab, const engine::Vector3& position,
                                       const engine::Quaternion& rotation) {
    // Each pass removes one parked handle, so the loop ends at the first live instance or with the
    // set empty, and then a new one is made.
    while (!Despawned.empty()) {
        // Copied, because the erase below destroys the set's own element.
        const Instance parked = *Despawned.begin();
        Despawned.erase(Despawned.begin());
        if (engine::GameObject* go = parked.Get()) {
            go->transform()->SetPositionAndRotation(position, rotation);
            Spawned.insert(parked);
            return go;
        }
        engine::Debug::LogError("生成物体:" + prefab->name() +
                                "时出错，回收池中的一个实例为空，你是否手动的销毁了该物体");
    }
    engine::GameObject* go = engine::Object::Instantiate(prefab, position, rotation);
    Spawned.insert(Instance(go));
    return go;
}

void PoolObjList::Despawn(engine::GameObject* instance) {
    const Instance handle(instance);
    // Leaving one set before joining the other keeps an instance from being in both.
    Spawned.erase(handle);
    Despawned.insert(handle);
    instance->SetActive(false);
}

void PoolObjList::Clean(bool destroy) {
    if (destroy) {
        for (const Instance& go : Spawned)
            engine::Object::Destroy(go.Get());
        for (const Instance& go : Despawned)
            engine::Object::Destroy(go.Get());
    }
    Spawned.clear();
    Despawned.clear();
}

} // namespace ZeltUtility
