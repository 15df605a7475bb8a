/*
 * Implements the typed component lookups on game objects, on components and across all loaded
 * scenes. Downward searches share one depth-first walk that takes a visitor, and the visitor's
 * return value decides whether the walk goes on. Upward searches follow parent links from the
 * object's own transform. Component versions forward to their game object, and the scene-wide ones
 * run the downward search on one root after another.
 */
#pragma once

// Template members of GameObject and Component that walk the transform tree; included at the
// end of Transform.h, where GameObject, Component and Transform are all complete.

namespace engine {

template <class TTransform>
GameObject* GameObject::CreateWith(std::string name) {
    static_assert(std::is_base_of_v<Transform, TTransform>, "CreateWith takes a Transform class");
    GameObject* go = Create(std::move(name));
    // The plain Transform case needs no further step. For a subclass, AddComponent swaps the
    // existing transform for one of the requested type, so the object still ends up with a single
    // transform.
    if constexpr (!std::is_same_v<TTransform, Transform>) go->AddComponent<TTransform>();
    return go;
}

template <class T>
T* GameObject::AddComponent() {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent takes a Component class");
    return static_cast<T*>(AddComponent(TypeOf<T>()));
}

// Returns the first match in the order of components_. The dynamic_cast lets a base class find
// derived components, and dead components are passed over.
template <class T>
T* GameObject::GetComponent() const {
    for (const auto& c : components_)
        if (c->IsAlive())
            if (T* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> result;
    for (const auto& c : components_)
        if (c->IsAlive())
            if (T* t = dynamic_cast<T*>(c.get())) result.push_back(t);
    return result;
}

// Returns false once the visitor has asked to stop, and that result travels up through the
// recursion to end the whole walk. An object's own components come before those of its children,
// and children go in sibling order.
template <class T, class F>
bool GameObject::VisitDepthFirst(const GameObject* go, bool includeInactive, F& visit) {
    // An inactive object hides its whole subtree, but the result is true so that the walk carries
    // on with its siblings.
    if (!includeInactive && !go->activeInHierarchy_) return true;
    for (const auto& c : go->components_)
        if (c->IsAlive())
            if (T* t = dynamic_cast<T*>(c.get()))
                if (!visit(t)) return false;
    const Transform* tr = go->transform_;
    for (int i = 0; i < tr->childCount(); ++i)
        if (!VisitDepthFirst<T>(tr->GetChild(i)->gameObject(), includeInactive, visit))
            return false;
    return true;
}

// The visitor returns false at the first match, so the search costs no more than the walk up to
// that component. The object itself is searched before its children.
template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    T* found = nullptr;
    auto visit = [&](T* t) {
        found = t;
        return false;
    };
    VisitDepthFirst<T>(this, includeInactive, visit);
    return found;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> result;
    auto visit = [&](T* t) {
        result.push_back(t);
        return true;
    };
    VisitDepthFirst<T>(this, includeInactive, visit);
    return result;
}

template <class T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
    // The search starts at this object, not at its parent, so a component on the object itself
    // wins.
    for (const Transform* t = transform_; t; t = t->parent()) {
        const GameObject* go = t->gameObject();
        // Skips the inactive object but keeps climbing.
        if (!includeInactive && !go->activeInHierarchy_) continue;
        if (T* found = go->GetComponent<T>()) return found;
    }
    return nullptr;
}

// Results run from this object upward, with the components of one object in their stored order.
template <class T>
std::vector<T*> GameObject::GetComponentsInParent(bool includeInactive) const {
    std::vector<T*> result;
    for (const Transform* t = transform_; t; t = t->parent()) {
        const GameObject* go = t->gameObject();
        if (!includeInactive && !go->activeInHierarchy_) continue;
        for (T* found : go->GetComponents<T>())
            result.push_back(found);
    }
    return result;
}

template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}
template <class T>
std::vector<T*> Component::GetComponents() const {
    return gameObject_->GetComponents<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return gameObject_->GetComponentsInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return gameObject_->GetComponentInParent<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponentsInParent(bool includeInactive) const {
    return gameObject_->GetComponentsInParent<T>(includeInactive);
}

namespace detail {
// Roots of the loaded scenes in order, the persistent scene last.
std::vector<GameObject*> LoadedRoots();
} // namespace detail

// The order of LoadedRoots decides the winner when several objects match, so a component in the
// persistent scene is found after those in other scenes.
template <class T>
T* Object::FindObjectOfType(bool includeInactive) {
    for (GameObject* root : detail::LoadedRoots())
        if (T* t = root->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

template <class T>
std::vector<T*> Object::FindObjectsOfType(bool includeInactive) {
    std::vector<T*> result;
    for (GameObject* root : detail::LoadedRoots())
        for (T* t : root->GetComponentsInChildren<T>(includeInactive))
            result.push_back(t);
    return result;
}

} // namespace engine
