#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeRegistry.h"

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

class Transform;

// A node of the scene: a name, a layer, an active flag, a transform and ordered components.
// Objects are owned by the engine; GameObject::Create hands out a pointer for immediate use.
class GameObject final : public Object {
    ENGINE_TYPE(GameObject, Object)

public:
    ~GameObject() override;

    // A new active object at the root of the active scene, with a plain Transform.
    static GameObject* Create(std::string name = "New Game Object");
    // The same with a Transform subclass (a RectTransform for UI objects).
    template <class TTransform>
    static GameObject* CreateWith(std::string name = "New Game Object");

    Transform* transform() const { return transform_; }
    Scene scene() const;

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    int layer() const { return layer_; }
    // Layers are 0 to 31; others throw std::out_of_range.
    void SetLayer(int layer);

    // Adds a component. On an object active in the hierarchy Awake and OnEnable run inside this
    // call. Adding a Transform subclass replaces the current transform, keeping its placement,
    // parent and children.
    template <class T>
    T* AddComponent();
    Component* AddComponent(const TypeInfo& type);
    Component* AddComponent(std::string_view typeName);

    // By class or by any C++ base (interfaces included): own components in order, then the
    // children depth first.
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
    Component* GetComponent(const TypeInfo& type) const;

    int componentCount() const { return static_cast<int>(components_.size()); }
    Component* GetComponentAtIndex(int index) const;

    // The first object active in the hierarchy with this name, or with this path from a root
    // ("Canvas/Main/Title"; a leading "/" is allowed), across the loaded scenes.
    static GameObject* Find(std::string_view nameOrPath);

    static void Bind(TypeBuilder<GameObject>& type);

private:
    friend class detail::World;
    friend class Transform;
    explicit GameObject(std::string name);
    Component* Attach(std::unique_ptr<Component> component);
    void DestroyNow() override;

    template <class T, class F>
    static bool VisitDepthFirst(const GameObject* go, bool includeInactive, F& visit);

    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    detail::SceneData* scene_ = nullptr; // set on roots only
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool destroying_ = false;
    std::size_t ownerIndex_ = 0;
};

} // namespace engine

#include "engine/core/Transform.h"
