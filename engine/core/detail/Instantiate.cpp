/*
 * Copies a game object tree, or the tree around a component, and places the copy in the world.
 * First the objects and components are created and recorded in a map from source to copy. Then
 * field values are carried over, with references inside the tree redirected through that map. Last
 * the copy is linked to a parent or to the active scene, positioned and activated. The map has to
 * be complete before any field is copied, since a field may point to an object cloned later.
 */
#include "engine/core/Transform.h"
#include "engine/core/detail/World.h"

#include <stdexcept>
#include <unordered_map>

namespace engine::detail {
namespace {

using CloneMap = std::unordered_map<const Object*, Object*>;

// Redirects a reference to something inside the copied tree to its counterpart. A reference to an
// object outside the tree is not in the map and stays as it is, so the copy shares that target
// with the source. Lists are handled recursively.
void Remap(Value& value, const CloneMap& map) {
    if (const ObjectRef* ref = value.As<ObjectRef>()) {
        if (Object* target = ref->handle.Get()) {
            auto it = map.find(target);
            if (it != map.end()) value = Value(ObjectRef{Handle<Object>(it->second)});
        }
    } else if (const Value::List* list = value.As<Value::List>()) {
        // As gives const access, so the list is copied, its elements are remapped and the result
        // replaces the old value.
        Value::List copy = *list;
        for (Value& element : copy)
            Remap(element, map);
        value = Value(std::move(copy));
    }
}

} // namespace

// Copies are built detached from every scene, so nothing in them is active in the hierarchy
// and no message runs until the whole tree and its fields are in place. Then the copy is
// placed and activated: Awake and OnEnable in hierarchy order, Start with the next flush.
Object* World::Instantiate(Object* original, Transform* parent, bool worldPositionStays,
                           const Vector3* position, const Quaternion* rotation) {
    if (!original || !original->IsAlive())
        throw std::invalid_argument("The object to instantiate is null or destroyed");
    GameObject* sourceRoot = dynamic_cast<GameObject*>(original);
    if (!sourceRoot) {
        auto* component = dynamic_cast<Component*>(original);
        if (!component)
            throw std::invalid_argument("Instantiate copies game objects and components; " +
                                        original->GetType().name() + " is neither");
        // A component cannot exist without its object, so the whole object is copied and the
        // matching component is returned at the end.
        sourceRoot = component->gameObject();
    }

    CloneMap map;
    std::vector<std::pair<Component*, Component*>> pairs;
    // The lambda receives itself as an argument because a lambda stored in auto cannot name itself
    // for recursion.
    auto cloneTree = [&](auto& self, GameObject* source) -> GameObject* {
        // Creating from the runtime type keeps a Transform subclass as that subclass in the copy.
        const TypeInfo& transformType = source->transform_->GetType();
        std::unique_ptr<Object> t = transformType.Create();
        GameObject* copy = CreateGameObject(
            source->name(), std::unique_ptr<Transform>(static_cast<Transform*>(t.release())),
            nullptr);
        copy->layer_ = source->layer_;
        copy->activeSelf_ = source->activeSelf_;
        map[source] = copy;
        map[source->transform_] = copy->transform_;
        pairs.emplace_back(source->transform_, copy->transform_);
        for (const auto& c : source->components_) {
            // The transform was already created together with the object and is in the map, so
            // copying it here would give the object a second one.
            if (c.get() == source->transform_ || !c->IsAlive()) continue;
            std::unique_ptr<Object> made = c->GetType().Create();
            Component* added =
                copy->Attach(std::unique_ptr<Component>(static_cast<Component*>(made.release())));
            map[c.get()] = added;
            pairs.emplace_back(c.get(), added);
        }
        for (Transform* child : source->transform_->children_) {
            GameObject* childCopy = self(self, child->gameObject());
            // Parent and child are linked by hand in source order, which keeps sibling order and
            // sends no change notifications.
            childCopy->transform_->parent_ = copy->transform_;
            copy->transform_->children_.push_back(childCopy->transform_);
        }
        return copy;
    };
    GameObject* copy = cloneTree(cloneTree, sourceRoot);

    // Enabled flags go straight to the field: the copy is not active yet, so no message may run.
    for (auto& [source, target] : pairs) {
        if (auto* b = dynamic_cast<Behaviour*>(source))
            static_cast<Behaviour*>(target)->enabled_ = b->enabled_;
        for (const FieldInfo* field : source->GetType().AllFields()) {
            // Fields without a setter cannot be written, and "enabled" was copied above without
            // going through its setter.
            if (!field->set || field->name == "enabled") continue;
            // Guarded runs once per field, so an exception from one getter or setter does not keep
            // the remaining fields from being copied.
            Guarded([&] {
                Value value = field->get(*source);
                Remap(value, map);
                field->set(*target, value);
            });
        }
    }
    copy->SetName(sourceRoot->name() + "(Clone)");

    Transform* t = copy->transform_;
    const Vector3 worldPosition = sourceRoot->transform_->position();
    const Quaternion worldRotation = sourceRoot->transform_->rotation();
    const Vector3 worldScale = sourceRoot->transform_->lossyScale();
    // The tree was cloned completely before this link is made, so the parent may even lie inside
    // the source tree without the copy being cloned into itself.
    if (parent && parent->IsAlive()) {
        t->parent_ = parent;
        parent->children_.push_back(t);
        if (worldPositionStays) {
            t->SetPosition(worldPosition);
            t->SetRotation(worldRotation);
            // The local scale is the world scale divided by the parent's, per axis: a world scale
            // of 6 under a parent scale of 2 gives 3. A parent scale of 0 gives 0 instead of a
            // division by zero.
            const Vector3 ps = parent->lossyScale();
            t->localScale_ =
                Vector3(ps.x == 0 ? 0 : worldScale.x / ps.x, ps.y == 0 ? 0 : worldScale.y / ps.y,
                        ps.z == 0 ? 0 : worldScale.z / ps.z);
        }
    } else {
        LinkRoot(copy, activeScene);
        // A root has no parent to be relative to, so the world values are stored as local ones.
        t->localPosition_ = worldPosition;
        t->localRotation_ = worldRotation;
        t->localScale_ = worldScale;
    }
    // An explicit position or rotation is applied after linking, so it overrides the placement
    // chosen above and is taken in world space.
    if (position) t->SetPosition(*position);
    if (rotation) t->SetRotation(*rotation);
    // The copy was linked under its parent directly; a transform subclass that places itself
    // against its parent (RectTransform) needs to hear about it before activation.
    if (parent && parent->IsAlive()) t->OnParentChanged();

    // Activation runs Awake and OnEnable, which may destroy the copy. The handle shows whether it
    // survived before the parent is told about a new child.
    Handle<GameObject> handle(copy);
    RefreshActive(copy);
    if (parent && parent->IsAlive() && handle) NotifyChildrenChanged(parent);

    if (original == sourceRoot) return copy;
    auto it = map.find(original);
    return it == map.end() ? nullptr : it->second;
}

} // namespace engine::detail
