#pragma once

#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <string_view>

namespace ZeltUtility {

// One-axis setters and tree helpers for transforms. Every operation takes a live transform
// first.
class TransformExtensionMethods {
public:
    // One axis of a placement; the other two keep what the transform reports now.
    static void SetPositionX(engine::Transform* t, float x);
    static void SetPositionY(engine::Transform* t, float y);
    static void SetPositionZ(engine::Transform* t, float z);
    static void SetLocalPositionX(engine::Transform* t, float x);
    static void SetLocalPositionY(engine::Transform* t, float y);
    static void SetLocalPositionZ(engine::Transform* t, float z);
    static void SetEulerAngleX(engine::Transform* t, float degrees);
    static void SetEulerAngleY(engine::Transform* t, float degrees);
    static void SetEulerAngleZ(engine::Transform* t, float degrees);
    static void SetLocalEulerAngleX(engine::Transform* t, float degrees);
    static void SetLocalEulerAngleY(engine::Transform* t, float degrees);
    static void SetLocalEulerAngleZ(engine::Transform* t, float degrees);
    static void SetLocalScaleX(engine::Transform* t, float x);
    static void SetLocalScaleY(engine::Transform* t, float y);
    static void SetLocalScaleZ(engine::Transform* t, float z);
    static void SetUniformLocalScale(engine::Transform* t, float s);
    // Local position 0, rotation identity, scale 1.
    static void ResetLocal(engine::Transform* t);

    // The first of t and its descendants, depth first, whose object name equals `name`;
    // objects inactive in the hierarchy are skipped with everything under them. nullptr if
    // none.
    static engine::Transform* FindInAllChild(engine::Transform* t, std::string_view name);
    // The same for the first name that contains `name` (byte-wise).
    static engine::Transform* FindInAllChildFuzzy(engine::Transform* t, std::string_view name);
    // The direct child of that name (or path), else a new empty child of that name with a
    // reset local placement.
    static engine::Transform* FindOrCreate(engine::Transform* t, std::string_view name);
    // Destroys the object of every direct child at the end of the frame.
    static void DestroyAllChildren(engine::Transform* t);

    // Gives t the local scale that makes its world scale 1 along each axis, and returns it.
    // An axis on which some ancestor has scale 0 cannot be counteracted and keeps its value.
    static engine::Vector3 CounteractLocalScale(engine::Transform* t);
    // `scale` divided axis by axis by the local scale of the parent, then the grandparent, up
    // to the root; an axis with a zero ancestor scale comes back as given.
    static engine::Vector3 CounteractLocalScaleRecursion(engine::Transform* t,
                                                         engine::Vector3 scale);

    // The world position seen by the main camera, in screen pixels from the bottom left.
    // Without a main camera this throws std::logic_error.
    static engine::Vector2 ScreenPos(engine::Transform* t);
    // ScreenPos as fractions of the screen's width and height (0 to 1 across the screen).
    static engine::Vector2 ScreenPosRate(engine::Transform* t);
};

} // namespace ZeltUtility
