#pragma once

#include "engine/core/Component.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <string_view>
#include <vector>

namespace engine {

// Placement of an object and its place in the tree. Subclasses (RectTransform) may replace it
// on an object; they hear about tree changes through OnParentChanged/OnChildrenChanged.
// World values are computed from the parents on each read.
class Transform : public Component {
    ENGINE_TYPE(Transform, Component)

public:
    Transform() = default;

    // Tree.
    Transform* parent() const { return parent_; }
    // Keeps the world placement when worldPositionStays, else the local one. Parenting under
    // oneself or a descendant, or changing the tree of an object that is being destroyed, is
    // refused with a logged error.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* root() const;
    bool IsChildOf(const Transform* parent) const; // true for itself too
    int childCount() const { return static_cast<int>(children_.size()); }
    // Throws std::out_of_range outside 0..childCount()-1.
    Transform* GetChild(int index) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // A direct child by name, or a path of names ("a/b/c"); inactive children included.
    Transform* Find(std::string_view nameOrPath) const;
    void DetachChildren();

    // Local placement.
    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(const Vector3& position);
    Quaternion localRotation() const { return localRotation_; }
    void SetLocalRotation(const Quaternion& rotation);
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(const Vector3& scale);
    // Degrees; rotations apply about Z, then X, then Y; read back in [0, 360).
    Vector3 localEulerAngles() const;
    void SetLocalEulerAngles(const Vector3& euler);

    // World placement.
    Vector3 position() const;
    void SetPosition(const Vector3& position);
    Quaternion rotation() const;
    void SetRotation(const Quaternion& rotation);
    Vector3 eulerAngles() const;
    void SetEulerAngles(const Vector3& euler);
    // The world scale as far as a scale vector can say it (exact without rotated, non-uniform
    // parents).
    Vector3 lossyScale() const;
    void SetPositionAndRotation(const Vector3& position, const Quaternion& rotation);

    Vector3 right() const;
    Vector3 up() const;
    Vector3 forward() const;

    Matrix4x4 localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const;
    Vector3 TransformPoint(const Vector3& point) const;
    Vector3 InverseTransformPoint(const Vector3& point) const;
    // Rotation only.
    Vector3 TransformDirection(const Vector3& direction) const;
    Vector3 InverseTransformDirection(const Vector3& direction) const;
    // Rotation and scale, no translation.
    Vector3 TransformVector(const Vector3& vector) const;
    Vector3 InverseTransformVector(const Vector3& vector) const;

    enum class Space { Self, World };
    void Translate(const Vector3& translation, Space relativeTo = Space::Self);
    void Rotate(const Vector3& eulers, Space relativeTo = Space::Self);
    void Rotate(const Vector3& axis, float angle, Space relativeTo = Space::Self);

    static void Bind(TypeBuilder<Transform>& type);

protected:
    // Tree-change hooks for subclasses; the components of the object hear the same through
    // MonoBehaviour::OnTransformParentChanged/OnTransformChildrenChanged.
    virtual void OnParentChanged() {}
    virtual void OnChildrenChanged() {}
    virtual void OnLocalPlacementChanged() {}
    // When a subclass replaces a plain transform (or the other way round), it takes over the
    // placement here.
    virtual void CopyPlacementFrom(const Transform& other);

private:
    friend class GameObject;
    friend class detail::World;

    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vector3 localPosition_;
    Quaternion localRotation_ = Quaternion::identity;
    Vector3 localScale_ = Vector3(1.0f, 1.0f, 1.0f);
};

} // namespace engine

#include "engine/core/detail/GameObjectTemplates.h"
