/*
 * Maintains the transform tree and converts between local and world placement. Only local values
 * are stored; world values are worked out through the chain of parents on each read, so moving a
 * parent needs no update of its children. World setters convert to local space and end in the
 * local setters, which report the change. An object without a parent is listed among its scene's
 * roots instead, and SetParent moves it between the two kinds of list before sending any notices.
 */
#include "engine/core/Transform.h"

#include "engine/core/detail/World.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace engine {

using detail::World;

namespace {

// A parent axis scaled to 0 cannot be undone, so the local scale becomes 0 there instead of
// infinity or NaN.
float SafeDivide(float a, float b) {
    return b == 0.0f ? 0.0f : a / b;
}

} // namespace

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    World& world = World::Get();
    GameObject* go = gameObject();
    if (parent == parent_) return;
    if (go->destroying_ || (parent && parent->gameObject()->destroying_)) {
        Debug::LogError("Cannot change the parent of '" + go->name() +
                        "' while it or its new parent is being destroyed; change it before "
                        "destroying, or from OnDestroy of another object");
        return;
    }
    // IsChildOf also counts the transform itself. A cycle would keep every walk up the parents
    // from ending.
    if (parent && parent->IsChildOf(this)) {
        Debug::LogError("Cannot make '" + parent->gameObject()->name() + "' the parent of '" +
                        go->name() + "': it is the object itself or one of its children");
        return;
    }
    // These are computed through the current parent, so they must be read before parent_ changes.
    const Vector3 worldPosition = position();
    const Quaternion worldRotation = rotation();
    const Vector3 worldScale = lossyScale();

    // Looked up while the object is still linked. A child that becomes a root stays in this scene;
    // the active scene is only the fallback.
    detail::SceneData* scene = world.SceneOf(go);
    Transform* old = parent_;
    if (old)
        std::erase(old->children_, this);
    else
        world.UnlinkRoot(go);
    parent_ = parent;
    if (parent)
        parent->children_.push_back(this);
    else
        world.LinkRoot(go, scene ? scene : world.activeScene);

    // With an unrotated, unscaled parent at x = 10, an object at world x = 12 gets local x = 2 and
    // stays put. When the flag is false, local x stays 12 and the object lands at 22.
    if (worldPositionStays) {
        if (parent) {
            localRotation_ = Quaternion::Inverse(parent->rotation()) * worldRotation;
            localPosition_ = parent->InverseTransformPoint(worldPosition);
            // Undoes the per-axis product in lossyScale: world scale 6 under a parent scale of 2
            // gives local 3.
            const Vector3 ps = parent->lossyScale();
            localScale_ = Vector3(SafeDivide(worldScale.x, ps.x), SafeDivide(worldScale.y, ps.y),
                                  SafeDivide(worldScale.z, ps.z));
        } else {
            localRotation_ = worldRotation;
            localPosition_ = worldPosition;
            localScale_ = worldScale;
        }
    }

    // The refresh may end with the object destroyed, so the handle is checked before anything is
    // announced about it.
    Handle<GameObject> self(go);
    world.RefreshActive(go);
    if (!self) return;
    world.NotifyParentChanged(this);
    // Earlier notices can destroy either parent, hence the checks. Reading a destroyed one is
    // still possible because its memory stays until the end of the frame.
    if (old && old->IsAlive() && !old->gameObject()->destroying_) world.NotifyChildrenChanged(old);
    if (parent && parent->IsAlive()) world.NotifyChildrenChanged(parent);
}

Transform* Transform::root() const {
    const Transform* t = this;
    while (t->parent_)
        t = t->parent_;
    return const_cast<Transform*>(t);
}

bool Transform::IsChildOf(const Transform* parent) const {
    if (!parent) return false;
    // Starts at this transform, so a transform counts as a child of itself.
    for (const Transform* t = this; t; t = t->parent_)
        if (t == parent) return true;
    return false;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount())
        throw std::out_of_range("Transform child out of bounds: " + std::to_string(index));
    return children_[static_cast<std::size_t>(index)];
}

int Transform::GetSiblingIndex() const {
    if (parent_) {
        auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
        return static_cast<int>(it - parent_->children_.begin());
    }
    // Roots take their index from the scene's list; without a scene the answer is 0.
    const detail::SceneData* scene = gameObject()->scene_;
    if (!scene) return 0;
    auto it = std::find(scene->roots.begin(), scene->roots.end(), gameObject());
    return static_cast<int>(it - scene->roots.begin());
}

void Transform::SetSiblingIndex(int index) {
    GameObject* go = gameObject();
    if (parent_) {
        auto& list = parent_->children_;
        std::erase(list, this);
        // The index is the final position, counted after removal. In [A, B, C], moving A to 1
        // gives [B, A, C], and moving it to 9 is clamped to 2 and gives [B, C, A].
        index = std::clamp(index, 0, static_cast<int>(list.size()));
        list.insert(list.begin() + index, this);
        World::Get().NotifyChildrenChanged(parent_);
    } else if (detail::SceneData* scene = go->scene_) {
        auto& list = scene->roots;
        std::erase(list, go);
        index = std::clamp(index, 0, static_cast<int>(list.size()));
        list.insert(list.begin() + index, go);
    }
}

void Transform::SetAsLastSibling() {
    SetSiblingIndex(std::numeric_limits<int>::max());
}

Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (current) {
        // For "Arm/Hand" the first pass looks for Arm and the second for Hand below it. The first
        // child with a matching name is taken, and a later one of the same name is not tried if
        // the rest of the path fails.
        const std::size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        const Transform* next = nullptr;
        for (const Transform* child : current->children_) {
            if (child->gameObject()->name() == name) {
                next = child;
                break;
            }
        }
        if (!next || slash == std::string_view::npos) return const_cast<Transform*>(next);
        current = next;
        path.remove_prefix(slash + 1);
    }
    return nullptr;
}

void Transform::DetachChildren() {
    // SetParent erases the child from this list, so the last entry is read afresh each round
    // instead of iterating.
    while (!children_.empty()) {
        Transform* child = children_.back();
        const std::size_t before = children_.size();
        child->SetParent(nullptr, true);
        if (children_.size() == before) break; // refused; the error is logged
    }
}

void Transform::SetLocalPosition(const Vector3& position) {
    localPosition_ = position;
    OnLocalPlacementChanged();
}

void Transform::SetLocalRotation(const Quaternion& rotation) {
    // Normalizing keeps rounding errors from building up over repeated turns.
    localRotation_ = rotation.normalized();
    OnLocalPlacementChanged();
}

void Transform::SetLocalScale(const Vector3& scale) {
    localScale_ = scale;
    OnLocalPlacementChanged();
}

Vector3 Transform::localEulerAngles() const {
    return localRotation_.eulerAngles();
}

void Transform::SetLocalEulerAngles(const Vector3& euler) {
    SetLocalRotation(Quaternion::Euler(euler));
}

Vector3 Transform::position() const {
    return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(const Vector3& position) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(position) : position);
}

Quaternion Transform::rotation() const {
    return parent_ ? parent_->rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(const Quaternion& rotation) {
    // Solves parent rotation * local = world for the local rotation.
    SetLocalRotation(parent_ ? Quaternion::Inverse(parent_->rotation()) * rotation : rotation);
}

Vector3 Transform::eulerAngles() const {
    return rotation().eulerAngles();
}

void Transform::SetEulerAngles(const Vector3& euler) {
    SetRotation(Quaternion::Euler(euler));
}

// Multiplies axis by axis and ignores rotation, so under a rotated parent with uneven scale it is
// only an approximation.
Vector3 Transform::lossyScale() const {
    return parent_ ? Vector3::Scale(parent_->lossyScale(), localScale_) : localScale_;
}

// The order is free, since each world value depends on the parents and not on the other. The
// change is reported twice.
void Transform::SetPositionAndRotation(const Vector3& position, const Quaternion& rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

Vector3 Transform::right() const {
    return rotation() * Vector3::right;
}
Vector3 Transform::up() const {
    return rotation() * Vector3::up;
}
Vector3 Transform::forward() const {
    return rotation() * Vector3::forward;
}

Matrix4x4 Transform::localToWorldMatrix() const {
    // The parent's matrix stands on the left, so a point passes through the local placement first
    // and then outwards through each parent.
    const Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
    return parent_ ? parent_->localToWorldMatrix() * local : local;
}

Matrix4x4 Transform::worldToLocalMatrix() const {
    return localToWorldMatrix().inverse();
}

Vector3 Transform::TransformPoint(const Vector3& point) const {
    return localToWorldMatrix().MultiplyPoint3x4(point);
}

Vector3 Transform::InverseTransformPoint(const Vector3& point) const {
    return worldToLocalMatrix().MultiplyPoint3x4(point);
}

Vector3 Transform::TransformDirection(const Vector3& direction) const {
    // Applies rotation only, so length is kept. At scale 2 without rotation, (1, 0, 0) stays as it
    // is here, while TransformVector makes it (2, 0, 0).
    return rotation() * direction;
}

Vector3 Transform::InverseTransformDirection(const Vector3& direction) const {
    return Quaternion::Inverse(rotation()) * direction;
}

Vector3 Transform::TransformVector(const Vector3& vector) const {
    return localToWorldMatrix().MultiplyVector(vector);
}

Vector3 Transform::InverseTransformVector(const Vector3& vector) const {
    return worldToLocalMatrix().MultiplyVector(vector);
}

void Transform::Translate(const Vector3& translation, Space relativeTo) {
    // Self follows the object's own axes but not its scale: a step of 1 moves 1 world unit even at
    // scale 2.
    SetPosition(position() +
                (relativeTo == Space::Self ? TransformDirection(translation) : translation));
}

void Transform::Rotate(const Vector3& eulers, Space relativeTo) {
    const Quaternion turn = Quaternion::Euler(eulers);
    // A turn multiplied on the right is about the object's own axes, one on the left about the
    // world's.
    if (relativeTo == Space::Self)
        SetLocalRotation(localRotation_ * turn);
    else
        SetRotation(turn * rotation());
}

void Transform::Rotate(const Vector3& axis, float angle, Space relativeTo) {
    const Quaternion turn = Quaternion::AngleAxis(angle, axis);
    if (relativeTo == Space::Self)
        SetLocalRotation(localRotation_ * turn);
    else
        SetRotation(turn * rotation());
}

// Writes the fields directly, so OnLocalPlacementChanged does not run and the parent stays as it
// is.
void Transform::CopyPlacementFrom(const Transform& other) {
    localPosition_ = other.localPosition_;
    localRotation_ = other.localRotation_;
    localScale_ = other.localScale_;
}

void Transform::Bind(TypeBuilder<Transform>& type) {
    // Both localRotation and localEulerAngles write the same stored rotation, so the one set last
    // wins.
    type.Property("localPosition", &Transform::localPosition, &Transform::SetLocalPosition)
        .Property("localRotation", &Transform::localRotation, &Transform::SetLocalRotation)
        .Property("localEulerAngles", &Transform::localEulerAngles,
                  &Transform::SetLocalEulerAngles)
        .Property("localScale", &Transform::localScale, &Transform::SetLocalScale);
}

} // namespace engine
