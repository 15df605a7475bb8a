#pragma once

#include "engine/core/Transform.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <cstdint>
#include <span>

namespace engine {

namespace detail {
struct UIWalkAccess;
}

// The placement of a UI element: a rectangle anchored to its parent's rectangle.
//
// The anchors are fractions of the parent's rectangle; the element's rectangle spans the
// anchor box grown by sizeDelta, placed so that the pivot sits at anchoredPosition from the
// anchor reference point (the anchor box point at the pivot's fraction). localPosition always
// follows: setting it moves anchoredPosition. A parent without a RectTransform counts as a
// zero-size rectangle at its origin.
class RectTransform : public Transform {
    ENGINE_TYPE(RectTransform, Transform)

public:
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Edge { Left = 0, Right = 1, Top = 2, Bottom = 3 };

    RectTransform() = default;

    Vector2 anchorMin() const { return anchorMin_; }
    void SetAnchorMin(const Vector2& value);
    Vector2 anchorMax() const { return anchorMax_; }
    void SetAnchorMax(const Vector2& value);
    Vector2 pivot() const { return pivot_; }
    // Keeps anchoredPosition, so the rectangle moves around the pivot.
    void SetPivot(const Vector2& value);
    Vector2 anchoredPosition() const { return anchoredPosition_; }
    void SetAnchoredPosition(const Vector2& value);
    Vector3 anchoredPosition3D() const;
    void SetAnchoredPosition3D(const Vector3& value);
    Vector2 sizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(const Vector2& value);
    // Lower-left and upper-right corners relative to the anchors.
    Vector2 offsetMin() const;
    void SetOffsetMin(const Vector2& value);
    Vector2 offsetMax() const;
    void SetOffsetMax(const Vector2& value);

    // In local space, relative to the pivot.
    Rect rect() const { return rect_; }
    // Corners in order bottom-left, top-left, top-right, bottom-right.
    void GetLocalCorners(std::span<Vector3, 4> corners) const;
    void GetWorldCorners(std::span<Vector3, 4> corners) const;

    // Sets the size along an axis for the current anchors (sizeDelta takes the difference).
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors that axis to one parent edge and places the element inset from it.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);
    // Recomputes from the parent (cheap when nothing moved); the UI calls it before drawing.
    void ForceUpdateRectTransforms();

    // Grows on every change of any RectTransform's placement; lets the UI skip work when
    // nothing moved.
    static std::uint64_t placementVersion() { return s_placementVersion; }

    static void Bind(TypeBuilder<RectTransform>& type);

protected:
    void OnParentChanged() override;
    void OnLocalPlacementChanged() override;
    void CopyPlacementFrom(const Transform& other) override;

private:
    friend struct detail::UIWalkAccess;
    Rect ParentRect() const;
    // Recomputes the rectangle and localPosition from the anchors; sends the dimension-change
    // call and updates the children when the rectangle changed.
    void Refresh();
    void SyncLocalPosition(const Rect& parentRect);
    void NotifyDimensionsChanged();

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 anchoredPosition_;
    Vector2 sizeDelta_{100.0f, 100.0f};
    Rect rect_{-50.0f, -50.0f, 100.0f, 100.0f};
    Vector3 syncedLocalPosition_;
    const Transform* syncedParent_ = nullptr;
    bool syncing_ = false;
    // The world matrix the UI walk computed, valid while placementVersion() is walkVersion_.
    Matrix4x4 walkMatrix_;
    std::uint64_t walkVersion_ = 0;

    static inline std::uint64_t s_placementVersion = 1;
};

} // namespace engine
