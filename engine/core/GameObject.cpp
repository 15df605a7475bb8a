/*
 * Implements scene objects: creation, component storage and lookup, and search by name or path.
 * Creation, activation, adding components and destruction are handed to the world, while component
 * lookup reads the object's own list. Find starts from the loaded roots and walks down through
 * transforms.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Transform.h"
#include "engine/core/detail/World.h"

#include <stdexcept>

namespace engine {

GameObject::GameObject(std::string name) : Object(std::move(name)) {}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name) {
    auto& world = detail::World::Get();
    return world.CreateGameObject(std::move(name), std::make_unique<Transform>(),
                                  world.activeScene);
}

Component* GameObject::Attach(std::unique_ptr<Component> component) {
    // The back pointer is set before the list takes ownership. Components live on the heap, so the
    // returned pointer survives growth of the list.
    component->gameObject_ = this;
    components_.push_back(std::move(component));
    return components_.back().get();
}

Scene GameObject::scene() const {
    const detail::SceneData* data = detail::World::Get().SceneOf(this);
    return data ? Scene(data->handle) : Scene();
}

void GameObject::SetActive(bool active) {
    detail::World::Get().SetActive(this, active);
}

void GameObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31)
        throw std::out_of_range("A layer is 0 to 31; " + std::to_string(layer) + " is not");
    layer_ = layer;
}

Component* GameObject::AddComponent(const TypeInfo& type) {
    return detail::World::Get().AddComponent(this, type);
}

Component* GameObject::AddComponent(std::string_view typeName) {
    return AddComponent(TypeRegistry::Get(typeName));
}

Component* GameObject::GetComponent(const TypeInfo& type) const {
    // A destroyed component can still be in the list, so it is skipped; the first live match in
    // list order wins.
    for (const auto& c : components_)
        if (c->IsAlive() && c->GetType().Is(type)) return c.get();
    return nullptr;
}

Component* GameObject::GetComponentAtIndex(int index) const {
    if (index < 0 || index >= componentCount())
        throw std::out_of_range("component index " + std::to_string(index) + " out of range");
    // The index counts every stored component, as componentCount does, with no check that it is
    // alive.
    return components_[static_cast<std::size_t>(index)].get();
}

void GameObject::DestroyNow() {
    detail::World::Get().DestroyGameObjectNow(this);
}

namespace {

GameObject* FindByName(GameObject* go, std::string_view name) {
    // Nothing below an inactive object is active in the hierarchy, so the whole subtree is
    // skipped. Otherwise a parent is tested before its children, and children in sibling order.
    if (!go->activeInHierarchy()) return nullptr;
    if (go->name() == name) return go;
    Transform* t = go->transform();
    for (int i = 0; i < t->childCount(); ++i)
        if (GameObject* found = FindByName(t->GetChild(i)->gameObject(), name)) return found;
    return nullptr;
}

} // namespace

GameObject* GameObject::Find(std::string_view nameOrPath) {
    const auto roots = detail::LoadedRoots();
    const std::size_t slash = nameOrPath.find('/');
    // A name without a slash matches at any depth, whereas a path must begin at a root.
    if (slash == std::string_view::npos) {
        for (GameObject* root : roots)
            if (GameObject* found = FindByName(root, nameOrPath)) return found;
        return nullptr;
    }
    std::string_view path = nameOrPath;
    // The path holds at least one slash here, so front() is valid. "/Canvas/Main/Title" splits
    // into "Canvas" and "Main/Title"; "/Canvas" leaves the rest empty and so matches roots only.
    if (path.front() == '/') path.remove_prefix(1);
    const std::size_t split = path.find('/');
    const std::string_view first = path.substr(0, split);
    const std::string_view rest =
        split == std::string_view::npos ? std::string_view() : path.substr(split + 1);
    for (GameObject* root : roots) {
        if (root->name() != first || !root->activeInHierarchy()) continue;
        if (rest.empty()) return root;
        // Roots may share a name, so a missing or inactive target under one root moves the search
        // on to the next.
        if (Transform* t = root->transform()->Find(rest); t && t->gameObject()->activeInHierarchy())
            return t->gameObject();
    }
    return nullptr;
}

void GameObject::Bind(TypeBuilder<GameObject>& type) {
    // Writes through the property go to SetLayer, so its range check applies to them as well.
    type.Property("layer", &GameObject::layer, &GameObject::SetLayer);
}

} // namespace engine
