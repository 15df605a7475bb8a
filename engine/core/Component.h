#pragma once

#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"

#include <vector>

namespace engine {

class GameObject;
class Transform;

// Something attached to a game object. The object owns it; code that keeps one across frames
// holds a Handle.
class Component : public Object {
    ENGINE_TYPE(Component, Object)

public:
    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;
    // A component goes by its object's name.
    const std::string& name() const override;
    void SetName(std::string name) override;

    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInParent(bool includeInactive = false) const;

protected:
    Component() = default;
    void DestroyNow() override;

private:
    friend class GameObject;
    friend class detail::World;
    GameObject* gameObject_ = nullptr;
};

} // namespace engine

#include "engine/core/GameObject.h"
