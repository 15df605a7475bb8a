/*
 * Scrolls a content rectangle inside a view by moving the content's anchoredPosition. Drag and
 * wheel events move it as they arrive; LateUpdate() adds the elastic return and the inertia, and
 * samples the velocity while a drag lasts. Both rely on CalculateOffset(), which compares content
 * and view in the view's local space to find how far an edge has come inside. NotifyIfMoved() runs
 * at the end of LateUpdate(), so several moves between two updates raise one event. OnDrag() does
 * nothing until OnBeginDrag() has stored the start points.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

#include <array>
#include <cmath>

namespace engine {

namespace {

[[maybe_unused]] const TypeInfo& kScrollRectType = TypeRegistry::Register<ScrollRect>();

// Screen-space canvases have the screen as their world space.
Vector2 ScreenToLocal(const RectTransform& rect, const Vector2& screen) {
    const Vector3 p = rect.InverseTransformPoint(Vector3(screen.x, screen.y, 0.0f));
    return Vector2(p.x, p.y);
}

// Pulling past an edge moves the content less and less the further it goes.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0.0f) return 0.0f;
    // For a view of 100 and an overstretch of 50, k is 1 - 1 / 1.275, about 0.216, so the content
    // goes about 21.6 past the edge. However long the pull, the distance stays within viewSize.
    const float k = 1.0f - 1.0f / (std::abs(overStretching) * 0.55f / viewSize + 1.0f);
    return k * viewSize * (overStretching < 0.0f ? -1.0f : 1.0f);
}

} // namespace

RectTransform* ScrollRect::viewRect() const {
    // With no viewport, or once it is destroyed, the component's own rectangle serves as the view.
    if (RectTransform* v = viewport_.Get()) return v;
    return dynamic_cast<RectTransform*>(transform());
}

Rect ScrollRect::ViewBounds() const {
    RectTransform* view = viewRect();
    return view ? view->rect() : Rect();
}

Rect ScrollRect::ContentBounds() const {
    RectTransform* content = content_.Get();
    RectTransform* view = viewRect();
    if (!content || !view) return Rect();
    std::array<Vector3, 4> corners;
    // Going through world corners makes the content's scale and rotation count; the result is the
    // upright box around them in view space.
    content->GetWorldCorners(corners);
    Vector2 min(Mathf::Infinity, Mathf::Infinity), max(-Mathf::Infinity, -Mathf::Infinity);
    for (const Vector3& c : corners) {
        const Vector3 p = view->InverseTransformPoint(c);
        min = Vector2::Min(min, Vector2(p.x, p.y));
        max = Vector2::Max(max, Vector2(p.x, p.y));
    }
    // Content smaller than the view counts as view-sized, placed by its pivot.
    const Rect viewBounds = view->rect();
    const Vector2 pivot = content->pivot();
    for (int a = 0; a < 2; ++a) {
        // A view of 200, content of 120 and pivot 0.25 leave an excess of 80: 20 is added on the
        // low side and 60 on the high side. Without this, smaller content would show a gap
        // wherever it stood, and CalculateOffset() could never come to rest at zero.
        const float excess = viewBounds.size()[a] - (max[a] - min[a]);
        if (excess > 0.0f) {
            min[a] -= excess * pivot[a];
            max[a] += excess * (1.0f - pivot[a]);
        }
    }
    return Rect::MinMaxRect(min.x, min.y, max.x, max.y);
}

// Returns the correction to add to a move of delta so that the view stays covered, or zero if it
// already would. With the view at 0 to 100 and content at -20 to 130, a delta.x of 30 brings the
// left edge to 10, so offset.x is -10.
Vector2 ScrollRect::CalculateOffset(const Vector2& delta) const {
    Vector2 offset;
    if (movementType_ == MovementType::Unrestricted || !content_) return offset;
    const Rect cb = ContentBounds();
    const Rect vb = ViewBounds();
    if (horizontal_) {
        const float min = cb.xMin() + delta.x, max = cb.xMax() + delta.x;
        if (min > vb.xMin())
            offset.x = vb.xMin() - min;
        else if (max < vb.xMax())
            offset.x = vb.xMax() - max;
    }
    if (vertical_) {
        const float min = cb.yMin() + delta.y, max = cb.yMax() + delta.y;
        if (max < vb.yMax())
            offset.y = vb.yMax() - max;
        else if (min > vb.yMin())
            offset.y = vb.yMin() - min;
    }
    return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* content = content_.Get();
    if (!content) return;
    const Vector2 current = content->anchoredPosition();
    // An axis switched off keeps its current coordinate, so callers may pass a position that moves
    // on both.
    if (!horizontal_) position.x = current.x;
    if (!vertical_) position.y = current.y;
    if (position != current) content->SetAnchoredPosition(position);
}

Vector2 ScrollRect::normalizedPosition() const {
    const Rect cb = ContentBounds();
    const Rect vb = ViewBounds();
    Vector2 result;
    for (int a = 0; a < 2; ++a) {
        const float hidden = cb.size()[a] - vb.size()[a];
        // With nothing hidden the division would be by zero or nearly so, and the answer is just 0
        // or 1. Otherwise content from -50 to 250 in a view from 0 to 100 gives 50 / 200 = 0.25.
        if (hidden <= 1e-4f)
            result[a] = vb.min()[a] > cb.min()[a] + 1e-4f ? 1.0f : 0.0f;
        else
            result[a] = (vb.min()[a] - cb.min()[a]) / hidden;
    }
    return result;
}

void ScrollRect::SetNormalizedPosition(const Vector2& value) {
    SetNormalizedPosition(value.x, 0);
    SetNormalizedPosition(value.y, 1);
}

void ScrollRect::SetNormalizedPosition(float value, int axis) {
    RectTransform* content = content_.Get();
    if (!content) return;
    const Rect cb = ContentBounds();
    const Rect vb = ViewBounds();
    const float hidden = cb.size()[axis] - vb.size()[axis];
    // The inverse of normalizedPosition(): 0.25 of a hidden 200 puts the content's low edge 50
    // below the view's. The value is not clamped, so one outside 0 to 1 goes past an end.
    const float wantedMin = vb.min()[axis] - value * hidden;
    Vector2 position = content->anchoredPosition();
    const float moved = wantedMin - cb.min()[axis];
    if (std::abs(moved) <= 0.01f) return;
    position[axis] += moved;
    content->SetAnchoredPosition(position);
    velocity_[axis] = 0.0f;
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    // Stops coasting content as soon as a drag may begin, without waiting for the drag itself.
    velocity_ = Vector2::zero;
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    RectTransform* view = viewRect();
    if (eventData.button != PointerEventData::InputButton::Left || !IsActive() || !view ||
        !content_)
        return;
    // OnDrag() places the content from the total travel since these two points, so edge resistance
    // and rounding do not add up from event to event.
    pointerStartLocal_ = ScreenToLocal(*view, eventData.position);
    contentStartPosition_ = content_->anchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    RectTransform* view = viewRect();
    RectTransform* content = content_.Get();
    if (!dragging_ || eventData.button != PointerEventData::InputButton::Left || !IsActive() ||
        !view || !content)
        return;
    const Vector2 delta = ScreenToLocal(*view, eventData.position) - pointerStartLocal_;
    Vector2 position = contentStartPosition_ + delta;
    // CalculateOffset() measures from where the content stands now, so it is given the step from
    // the current position, not the travel since the drag began.
    const Vector2 offset = CalculateOffset(position - content->anchoredPosition());
    position += offset;
    if (movementType_ == MovementType::Elastic) {
        const Rect vb = ViewBounds();
        // The offset has already put the content at the edge; this lets part of the pull through
        // again. An offset of -50 in a view of 100 gives a RubberDelta of about -21.6, so the
        // content rests 21.6 past the edge.
        for (int a = 0; a < 2; ++a)
            if (offset[a] != 0.0f) position[a] -= RubberDelta(offset[a], vb.size()[a]);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData& eventData) {
    RectTransform* content = content_.Get();
    if (!IsActive() || !content) return;
    Vector2 delta = eventData.scrollDelta;
    // Wheel deltas grow downwards; the UI's y grows upwards.
    delta.y *= -1.0f;
    if (vertical_ && !horizontal_) {
        // With a single scrolling axis the stronger wheel direction drives it, so a sideways wheel
        // can scroll a vertical list: (3, -1) becomes (0, 3).
        if (std::abs(delta.x) > std::abs(delta.y)) delta.y = delta.x;
        delta.x = 0.0f;
    }
    if (horizontal_ && !vertical_) {
        if (std::abs(delta.y) > std::abs(delta.x)) delta.x = delta.y;
        delta.y = 0.0f;
    }
    Vector2 position = content->anchoredPosition() + delta * scrollSensitivity_;
    // Only clamped content is held at the edge here. Elastic content may be pushed past it, and
    // LateUpdate() pulls it back.
    if (movementType_ == MovementType::Clamped)
        position += CalculateOffset(position - content->anchoredPosition());
    SetContentAnchoredPosition(position);
}

void ScrollRect::LateUpdate() {
    RectTransform* content = content_.Get();
    if (!content) return;
    const float dt = Time::unscaledDeltaTime();
    const Vector2 offset = CalculateOffset(Vector2::zero);
    if (!dragging_ && (offset != Vector2::zero || velocity_ != Vector2::zero) && dt > 0.0f) {
        Vector2 position = content->anchoredPosition();
        for (int a = 0; a < 2; ++a) {
            if (movementType_ == MovementType::Elastic && offset[a] != 0.0f) {
                float speed = velocity_[a];
                // Damping starts from the current velocity, so content that coasts past an edge
                // slows down and turns back without a jump.
                position[a] = Mathf::SmoothDamp(position[a], position[a] + offset[a], speed,
                                                elasticity_, Mathf::Infinity, dt);
                if (std::abs(speed) < 1.0f) speed = 0.0f;
                velocity_[a] = speed;
            } else if (inertia_) {
                // The power of dt makes the decay independent of the frame rate: at a rate of 0.1,
                // a speed of 1000 falls to 100 in one second however many frames that takes. The
                // cut below 1 ends the long tail.
                velocity_[a] *= std::pow(decelerationRate_, dt);
                if (std::abs(velocity_[a]) < 1.0f) velocity_[a] = 0.0f;
                position[a] += velocity_[a] * dt;
            } else {
                velocity_[a] = 0.0f;
            }
        }
        // A single step of inertia can overshoot, so clamped content is brought back before the
        // position is applied.
        if (movementType_ == MovementType::Clamped)
            position += CalculateOffset(position - content->anchoredPosition());
        SetContentAnchoredPosition(position);
    }
    if (dragging_ && inertia_ && dt > 0.0f && hasPrevPosition_) {
        const Vector2 newVelocity = (content->anchoredPosition() - prevPosition_) / dt;
        // Blending evens out jerky pointer input: at a dt of 0.02 each frame contributes a fifth
        // of its velocity, and the blend is what inertia continues with after release.
        velocity_ = Vector2::Lerp(velocity_, newVelocity, dt * 10.0f);
    }
    // Has to follow the velocity sampling, because it replaces the prevPosition_ that the sampling
    // measures from.
    NotifyIfMoved();
}

void ScrollRect::NotifyIfMoved() {
    RectTransform* content = content_.Get();
    if (!content) return;
    const Vector2 position = content->anchoredPosition();
    const bool moved = hasPrevPosition_ && position != prevPosition_;
    // Stored before the event is raised, so if a handler moves the content, the next LateUpdate()
    // sees that as a new movement.
    prevPosition_ = position;
    hasPrevPosition_ = true;
    if (moved) onValueChanged_.Raise(normalizedPosition());
}

void ScrollRect::OnEnable() {
    dragging_ = false;
    // The first LateUpdate() after enabling then only records the position, so a move made while
    // disabled raises no event and gives no false velocity.
    hasPrevPosition_ = false;
}

void ScrollRect::OnDisable() {
    dragging_ = false;
    velocity_ = Vector2::zero;
}

void ScrollRect::Bind(TypeBuilder<ScrollRect>& type) {
    // The cast on normalizedPosition below picks the Vector2 overload; SetNormalizedPosition also
    // has a form taking a value and an axis.
    type.Property("content", &ScrollRect::content, &ScrollRect::SetContent)
        .Property("viewport", &ScrollRect::viewport, &ScrollRect::SetViewport)
        .Property("horizontal", &ScrollRect::horizontal, &ScrollRect::SetHorizontal)
        .Property("vertical", &ScrollRect::vertical, &ScrollRect::SetVertical)
        .Property("movementType", &ScrollRect::movementType, &ScrollRect::SetMovementType)
        .Property("elasticity", &ScrollRect::elasticity, &ScrollRect::SetElasticity)
        .Property("inertia", &ScrollRect::inertia, &ScrollRect::SetInertia)
        .Property("decelerationRate", &ScrollRect::decelerationRate,
                  &ScrollRect::SetDecelerationRate)
        .Property("scrollSensitivity", &ScrollRect::scrollSensitivity,
                  &ScrollRect::SetScrollSensitivity)
        .Property("velocity", &ScrollRect::velocity, &ScrollRect::SetVelocity)
        .Property(
            "normalizedPosition", &ScrollRect::normalizedPosition,
            static_cast<void (ScrollRect::*)(const Vector2&)>(&ScrollRect::SetNormalizedPosition))
        .Property("horizontalNormalizedPosition", &ScrollRect::horizontalNormalizedPosition,
                  &ScrollRect::SetHorizontalNormalizedPosition)
        .Property("verticalNormalizedPosition", &ScrollRect::verticalNormalizedPosition,
                  &ScrollRect::SetVerticalNormalizedPosition)
        .Method("StopMovement", &ScrollRect::StopMovement);
}

} // namespace engine
