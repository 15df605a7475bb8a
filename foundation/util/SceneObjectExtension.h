#pragma once

#include "engine/core/GameObject.h"

namespace ZeltUtility {

class SceneObjectExtension {
public:
    // The object's T, added first when it has none.
    template <class T>
    static T* GetOrAddComponent(engine::GameObject* obj) {
        if (T* existing = obj->GetComponent<T>()) return existing;
        return obj->AddComponent<T>();
    }
};

} // namespace ZeltUtility
