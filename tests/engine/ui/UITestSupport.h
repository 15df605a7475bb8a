/*
 * Builds small UI hierarchies for tests and compares the geometry that comes out of them.
 * MakeCanvas gives a root to hang objects under, MakeRect creates an object and writes its layout
 * values, and MakeFill is a preset on top of MakeRect. The builders return raw component pointers
 * and do not destroy what they create.
 */
#pragma once

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>
#include <string>

namespace engine::test {

// A UI object under `parent` (none: a root) with its rectangle set up in one call.
inline RectTransform* MakeRect(const std::string& name, Transform* parent,
                               Vector2 anchorMin = {0.5f, 0.5f}, Vector2 anchorMax = {0.5f, 0.5f},
                               Vector2 sizeDelta = {100.0f, 100.0f},
                               Vector2 anchoredPosition = {0.0f, 0.0f},
                               Vector2 pivot = {0.5f, 0.5f}) {
    // The object is created with a RectTransform as its transform, which is what makes the
    // unchecked cast below valid.
    GameObject* go = GameObject::CreateWith<RectTransform>(name);
    auto* rt = static_cast<RectTransform*>(go->transform());
    // Parenting comes before the layout values, so the values written below have the last word on
    // the rectangle.
    if (parent) rt->SetParent(parent, false);
    rt->SetAnchorMin(anchorMin);
    rt->SetAnchorMax(anchorMax);
    rt->SetPivot(pivot);
    rt->SetSizeDelta(sizeDelta);
    rt->SetAnchoredPosition(anchoredPosition);
    return rt;
}

inline void ExpectRect(const Rect& actual, const Rect& expected) {
    EXPECT_FLOAT_EQ(actual.x, expected.x);
    EXPECT_FLOAT_EQ(actual.y, expected.y);
    EXPECT_FLOAT_EQ(actual.width, expected.width);
    EXPECT_FLOAT_EQ(actual.height, expected.height);
}

// The tolerance is absolute, 0.001 per axis, so 99.9995 passes for 100; ExpectRect uses gtest's
// much tighter relative float comparison.
inline void ExpectVec(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

} // namespace engine::test

#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"

namespace engine::test {

// A root screen-space canvas that takes the pointer.
inline Canvas* MakeCanvas(const std::string& name, int sortingOrder = 0,
                          const std::string& layer = "Default") {
    GameObject* go = GameObject::CreateWith<RectTransform>(name);
    auto* canvas = go->AddComponent<Canvas>();
    canvas->SetSortingOrder(sortingOrder);
    canvas->SetSortingLayerName(layer);
    go->AddComponent<GraphicRaycaster>();
    return canvas;
}

// A stretched child that fills its parent.
inline RectTransform* MakeFill(const std::string& name, Transform* parent) {
    return MakeRect(name, parent, {0, 0}, {1, 1}, {0, 0});
}

} // namespace engine::test
