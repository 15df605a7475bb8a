/*
 * Reads and edits transforms, keeping no state between calls. The one-axis setters read the whole
 * vector, replace one component and write the vector back. Both name searches run through
 * FindActive and differ only in the predicate they pass. Both scale functions run through
 * Counteract, which also reports the axes it could not undo. ScreenPosRate builds on ScreenPos and
 * so passes on its exception.
 */
#include "foundation/util/TransformExtensionMethods.h"

#include "engine/core/GameObject.h"
#include "engine/device/Screen.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"

#include <stdexcept>
#include <string>

namespace ZeltUtility {
namespace {

using engine::Transform;
using engine::Vector3;

// Tests t before its children, and a child's whole subtree before the next sibling. With A holding
// B and C, and B holding D, the order is A, B, D, C.
template <class Match>
Transform* FindActive(Transform* t, const Match& match) {
    // An inactive object makes everything under it inactive in the hierarchy, so the whole branch
    // can be cut here.
    if (!t->gameObject()->activeInHierarchy()) return nullptr;
    if (match(t->gameObject()->name())) return t;
    for (int i = 0; i < t->childCount(); ++i)
        if (Transform* found = FindActive(t->GetChild(i), match)) return found;
    return nullptr;
}

// Where blocked is set, scale holds the caller's input for that axis instead of a divided value.
struct Counteracted {
    Vector3 scale;
    bool blocked[3] = {false, false, false}; // an ancestor has scale 0 on that axis
};

// Walks from the parent up to the root; t's own scale is not read. Starting at 1 with a parent
// scale of 2 and a grandparent scale of 4, an axis ends at 1 / 2 / 4 = 0.125. A root transform
// gets its input back.
Counteracted Counteract(const Transform* t, Vector3 scale) {
    Counteracted result{scale};
    for (const Transform* p = t->parent(); p; p = p->parent()) {
        const Vector3 s = p->localScale();
        for (int axis = 0; axis < 3; ++axis) {
            // A division by 0 would yield infinity or NaN, so a zero marks the axis instead, and
            // ancestors further up no longer change it.
            if (s[axis] == 0.0f)
                result.blocked[axis] = true;
            else if (!result.blocked[axis])
                result.scale[axis] /= s[axis];
        }
    }
    // Ancestors nearer than the zero one may already have divided the axis. Given 1, a parent of 2
    // and a grandparent of 0, the 0.5 reached so far goes back to 1.
    for (int axis = 0; axis < 3; ++axis)
        if (result.blocked[axis]) result.scale[axis] = scale[axis];
    return result;
}

} // namespace

void TransformExtensionMethods::SetPositionX(Transform* t, float x) {
    Vector3 v = t->position();
    v.x = x;
    t->SetPosition(v);
}
void TransformExtensionMethods::SetPositionY(Transform* t, float y) {
    Vector3 v = t->position();
    v.y = y;
    t->SetPosition(v);
}
void TransformExtensionMethods::SetPositionZ(Transform* t, float z) {
    Vector3 v = t->position();
    v.z = z;
    t->SetPosition(v);
}

void TransformExtensionMethods::SetLocalPositionX(Transform* t, float x) {
    Vector3 v = t->localPosition();
    v.x = x;
    t->SetLocalPosition(v);
}
void TransformExtensionMethods::SetLocalPositionY(Transform* t, float y) {
    Vector3 v = t->localPosition();
    v.y = y;
    t->SetLocalPosition(v);
}
void TransformExtensionMethods::SetLocalPositionZ(Transform* t, float z) {
    Vector3 v = t->localPosition();
    v.z = z;
    t->SetLocalPosition(v);
}

void TransformExtensionMethods::SetEulerAngleX(Transform* t, float degrees) {
    Vector3 v = t->eulerAngles();
    v.x = degrees;
    t->SetEulerAngles(v);
}
void TransformExtensionMethods::SetEulerAngleY(Transform* t, float degrees) {
    Vector3 v = t->eulerAngles();
    v.y = degrees;
    t->SetEulerAngles(v);
}
void TransformExtensionMethods::SetEulerAngleZ(Transform* t, float degrees) {
    Vector3 v = t->eulerAngles();
    v.z = degrees;
    t->SetEulerAngles(v);
}

void TransformExtensionMethods::SetLocalEulerAngleX(Transform* t, float degrees) {
    Vector3 v = t->localEulerAngles();
    v.x = degrees;
    t->SetLocalEulerAngles(v);
}
void TransformExtensionMethods::SetLocalEulerAngleY(Transform* t, float degrees) {
    Vector3 v = t->localEulerAngles();
    v.y = degrees;
    t->SetLocalEulerAngles(v);
}
void TransformExtensionMethods::SetLocalEulerAngleZ(Transform* t, float degrees) {
    Vector3 v = t->localEulerAngles();
    v.z = degrees;
    t->SetLocalEulerAngles(v);
}

void TransformExtensionMethods::SetLocalScaleX(Transform* t, float x) {
    Vector3 v = t->localScale();
    v.x = x;
    t->SetLocalScale(v);
}
void TransformExtensionMethods::SetLocalScaleY(Transform* t, float y) {
    Vector3 v = t->localScale();
    v.y = y;
    t->SetLocalScale(v);
}
void TransformExtensionMethods::SetLocalScaleZ(Transform* t, float z) {
    Vector3 v = t->localScale();
    v.z = z;
    t->SetLocalScale(v);
}

void TransformExtensionMethods::SetUniformLocalScale(Transform* t, float s) {
    t->SetLocalScale(Vector3(s, s, s));
}

void TransformExtensionMethods::ResetLocal(Transform* t) {
    t->SetLocalPosition(Vector3::zero);
    t->SetLocalRotation(engine::Quaternion::identity);
    t->SetLocalScale(Vector3::one);
}

Transform* TransformExtensionMethods::FindInAllChild(Transform* t, std::string_view name) {
    return FindActive(t, [name](const std::string& n) { return n == name; });
}

Transform* TransformExtensionMethods::FindInAllChildFuzzy(Transform* t, std::string_view name) {
    // Every string contains the empty one, so an empty name returns t itself if t is active.
    return FindActive(t,
                      [name](const std::string& n) { return n.find(name) != std::string::npos; });
}

Transform* TransformExtensionMethods::FindOrCreate(Transform* t, std::string_view name) {
    if (Transform* child = t->Find(name)) return child;
    Transform* child = engine::GameObject::Create(std::string(name))->transform();
    // Parenting comes before the reset so that the local values are set relative to t.
    child->SetParent(t, false);
    ResetLocal(child);
    return child;
}

void TransformExtensionMethods::DestroyAllChildren(Transform* t) {
    // Destruction waits for the end of the frame, so the child indices hold still during the loop.
    // If children vanished at once, the rising index would skip every second one.
    for (int i = 0; i < t->childCount(); ++i)
        engine::Object::Destroy(t->GetChild(i)->gameObject());
}

Vector3 TransformExtensionMethods::CounteractLocalScale(Transform* t) {
    const Counteracted result = Counteract(t, Vector3::one);
    Vector3 local = t->localScale();
    // Counteract returns 1 on a blocked axis, not the present scale of t, so the flags decide
    // which axes are overwritten.
    for (int axis = 0; axis < 3; ++axis)
        if (!result.blocked[axis]) local[axis] = result.scale[axis];
    t->SetLocalScale(local);
    return local;
}

Vector3 TransformExtensionMethods::CounteractLocalScaleRecursion(Transform* t, Vector3 scale) {
    return Counteract(t, scale).scale;
}

engine::Vector2 TransformExtensionMethods::ScreenPos(Transform* t) {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) throw std::logic_error("ScreenPos needs a main camera, and there is none");
    const Vector3 screen = camera->WorldToScreenPoint(t->position());
    // The depth in screen.z is dropped.
    return {screen.x, screen.y};
}

engine::Vector2 TransformExtensionMethods::ScreenPosRate(Transform* t) {
    // Nothing is clamped: on a screen 1920 wide, x = 480 gives 0.25 and x = 2400 gives 1.25.
    const engine::Vector2 pos = ScreenPos(t);
    return {pos.x / static_cast<float>(engine::Screen::width()),
            pos.y / static_cast<float>(engine::Screen::height())};
}

} // namespace ZeltUtility
