/*
 * Turns pointer presses and drags into a value within a range and shows that value by moving the
 * anchors of a fill and a handle. A pointer position becomes a fraction of the clickable area in
 * UpdateDrag, then a value in SetNormalizedValue, and ends in Set, which clamps, stores, redraws
 * and notifies. UpdateVisuals goes the other way, from value to fraction to anchors. Direction is
 * reduced to an axis and a reverse flag, which both paths must apply alike.
 */
#include "engine/ui/Slider.h"

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

#include <cmath>

namespace engine {

namespace {

[[maybe_unused]] const TypeInfo& kSliderType = TypeRegistry::Register<Slider>();

// Screen-space canvases have the screen as their world space.
Vector2 ScreenToLocal(const RectTransform& rect, const Vector2& screen) {
    const Vector3 p = rect.InverseTransformPoint(Vector3(screen.x, screen.y, 0.0f));
    return Vector2(p.x, p.y);
}

// All four edges count as inside.
bool Contains(const Rect& r, const Vector2& p) {
    return p.x >= r.xMin() && p.x <= r.xMax() && p.y >= r.yMin() && p.y <= r.yMax();
}

} // namespace

void Slider::SetMinValue(float value) {
    if (value == minValue_) return;
    minValue_ = value;
    // Clamps the stored value to the new range, notifying if that changes it. Set returns early
    // when it does not, yet the fraction has still moved: 5 in 0 to 10 is 0.5, but in 2 to 10 it
    // is 0.375. Hence the separate UpdateVisuals.
    Set(value_, true);
    UpdateVisuals();
}

void Slider::SetMaxValue(float value) {
    if (value == maxValue_) return;
    maxValue_ = value;
    Set(value_, true);
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool value) {
    if (value == wholeNumbers_) return;
    wholeNumbers_ = value;
    Set(value_, true);
    UpdateVisuals();
}

float Slider::value() const {
    return wholeNumbers_ ? std::round(value_) : value_;
}

void Slider::SetValue(float value) {
    Set(value, true);
}

void Slider::SetValueWithoutNotify(float value) {
    Set(value, false);
}

float Slider::normalizedValue() const {
    // Equal ends leave no span to divide by, so the fraction is defined as 0.
    if (Mathf::Approximately(minValue_, maxValue_)) return 0.0f;
    return Mathf::InverseLerp(minValue_, maxValue_, value());
}

void Slider::SetNormalizedValue(float value) {
    SetValue(Mathf::Lerp(minValue_, maxValue_, value));
}

void Slider::SetDirection(Direction direction) {
    if (direction == direction_) return;
    direction_ = direction;
    UpdateVisuals();
}

void Slider::SetFillRect(RectTransform* rect) {
    fillRect_ = rect;
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* rect) {
    handleRect_ = rect;
    UpdateVisuals();
}

float Slider::ClampValue(float value) const {
    // The ends may be given in reverse, with the minimum above the maximum, so they are sorted
    // before clamping.
    const float lo = std::min(minValue_, maxValue_);
    const float hi = std::max(minValue_, maxValue_);
    float v = Mathf::Clamp(value, lo, hi);
    if (wholeNumbers_) v = std::round(v);
    return v;
}

void Slider::Set(float value, bool sendCallback) {
    const float v = ClampValue(value);
    // An unchanged value raises no event, so a listener that writes the same value back does not
    // cause a loop.
    if (v == value_) return;
    value_ = v;
    // The value and the visuals are up to date before listeners run, so they can read the slider
    // or set it again.
    UpdateVisuals();
    if (sendCallback) onValueChanged_.Raise(v);
}

int Slider::axis() const {
    return direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? 0 : 1;
}

bool Slider::reverse() const {
    return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom;
}

void Slider::UpdateVisuals() {
    const int a = axis();
    const float n = normalizedValue();
    if (RectTransform* fill = fillRect_.Get()) {
        // The fill spans the whole parent except along the axis, where it covers the fraction. At
        // 0.25 it runs from 0 to 0.25, or from 0.75 to 1 when reversed.
        Vector2 min = Vector2::zero, max = Vector2::one;
        if (reverse())
            min[a] = 1.0f - n;
        else
            max[a] = n;
        fill->SetAnchorMin(min);
        fill->SetAnchorMax(max);
    }
    if (RectTransform* handle = handleRect_.Get()) {
        Vector2 min = Vector2::zero, max = Vector2::one;
        // Both anchors meet at one point along the axis, so the handle keeps its own size there;
        // across the axis it stretches with the parent.
        min[a] = max[a] = reverse() ? 1.0f - n : n;
        handle->SetAnchorMin(min);
        handle->SetAnchorMax(max);
    }
}

// Anchors are fractions of the parent's rectangle, so the pointer has to be measured in that same
// rectangle. The handle's parent is preferred, and the fill's is used when there is none.
RectTransform* Slider::ClickRect() const {
    if (RectTransform* handle = handleRect_.Get())
        if (auto* parent = dynamic_cast<RectTransform*>(handle->parent())) return parent;
    if (RectTransform* fill = fillRect_.Get())
        if (auto* parent = dynamic_cast<RectTransform*>(fill->parent())) return parent;
    return nullptr;
}

void Slider::UpdateDrag(const PointerEventData& eventData) {
    RectTransform* area = ClickRect();
    if (!area) return;
    const Rect r = area->rect();
    const int a = axis();
    // An area without extent along the axis would mean a division by zero.
    if (r.size()[a] <= 0.0f) return;
    const Vector2 local = ScreenToLocal(*area, eventData.position) - offset_;
    // For an area 200 wide starting at -100, a local x of 50 gives 150 / 200 = 0.75, or 0.25 once
    // reversed. Positions past the ends are held at 0 or 1.
    float t = Mathf::Clamp01((local[a] - r.min()[a]) / r.size()[a]);
    if (reverse()) t = 1.0f - t;
    SetNormalizedValue(t);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    if (!IsActive() || !IsInteractable() || eventData.button != PointerEventData::InputButton::Left)
        return;
    Selectable::OnPointerDown(eventData);
    // Forgets the grab point of an earlier press, which would otherwise shift a click on the
    // track.
    offset_ = Vector2::zero;
    RectTransform* handle = handleRect_.Get();
    if (handle && Contains(handle->rect(), ScreenToLocal(*handle, eventData.position))) {
        // Pressing the handle grabs it where it was pressed.
        const Vector2 inHandle = ScreenToLocal(*handle, eventData.position);
        // Only the offset is recorded and the value stays put, so the handle does not jump to
        // centre itself on the pointer. UpdateDrag subtracts the offset for the rest of the drag.
        offset_ = inHandle - handle->rect().center();
    } else {
        UpdateDrag(eventData);
    }
}

void Slider::OnDrag(PointerEventData& eventData) {
    if (!IsActive() || !IsInteractable() || eventData.button != PointerEventData::InputButton::Left)
        return;
    UpdateDrag(eventData);
}

void Slider::OnInitializePotentialDrag(PointerEventData& eventData) {
    // The handle follows the pointer from the first pixel.
    eventData.useDragThreshold = false;
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    // Brings the stored value into range without telling listeners. UpdateVisuals follows because
    // Set skips it when the value was already valid.
    Set(value_, false);
    UpdateVisuals();
}

void Slider::OnRectTransformDimensionsChange() {
    if (IsActive()) UpdateVisuals();
}

void Slider::Bind(TypeBuilder<Slider>& type) {
    // Values are clamped to the range in force when they are set: writing 50 while the range is 0
    // to 1 stores 1, and widening the range later does not bring 50 back.
    type.Property("minValue", &Slider::minValue, &Slider::SetMinValue)
        .Property("maxValue", &Slider::maxValue, &Slider::SetMaxValue)
        .Property("wholeNumbers", &Slider::wholeNumbers, &Slider::SetWholeNumbers)
        .Property("value", &Slider::value, &Slider::SetValue)
        .Property("normalizedValue", &Slider::normalizedValue, &Slider::SetNormalizedValue)
        .Property("direction", &Slider::direction, &Slider::SetDirection)
        .Property("fillRect", &Slider::fillRect, &Slider::SetFillRect)
        .Property("handleRect", &Slider::handleRect, &Slider::SetHandleRect);
}

} // namespace engine
