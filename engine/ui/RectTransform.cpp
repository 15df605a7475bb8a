/*
 * Keeps an element's anchor settings, its local rectangle and the Transform's localPosition in
 * step. The setters store a value and call Refresh(), which recomputes the rectangle from the
 * parent's, writes localPosition and, if the rectangle changed, notifies the object's UIBehaviours
 * and then refreshes the children. Moves made through the base Transform travel the other way:
 * OnLocalPlacementChanged() and OnParentChanged() turn them into a new anchoredPosition. The
 * syncing_ flag marks the class's own writes so that they are not read back as outside moves, and
 * all instances share one placement version.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UIBehaviour.h"

#include <vector>

namespace engine {

namespace {

// Exact, with no tolerance: a change of any size counts as a new rectangle and reaches the
// handlers and children.
bool SameRect(const Rect& a, const Rect& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

bool SameVector(const Vector3& a, const Vector3& b) {
    return a.x == b.x && a.y == b.y && a.z == b.z;
}

} // namespace

Rect RectTransform::ParentRect() const {
    if (const auto* p = dynamic_cast<const RectTransform*>(parent())) return p->rect_;
    return Rect();
}

void RectTransform::SetAnchorMin(const Vector2& value) {
    anchorMin_ = value;
    Refresh();
}

void RectTransform::SetAnchorMax(const Vector2& value) {
    anchorMax_ = value;
    Refresh();
}

void RectTransform::SetPivot(const Vector2& value) {
    pivot_ = value;
    Refresh();
}

void RectTransform::SetAnchoredPosition(const Vector2& value) {
    anchoredPosition_ = value;
    Refresh();
}

Vector3 RectTransform::anchoredPosition3D() const {
    return Vector3(anchoredPosition_.x, anchoredPosition_.y, localPosition().z);
}

void RectTransform::SetAnchoredPosition3D(const Vector3& value) {
    anchoredPosition_ = Vector2(value.x, value.y);
    const Vector3 local = localPosition();
    if (local.z != value.z) {
        // Without the flag, OnLocalPlacementChanged() would derive anchoredPosition from the old x
        // and y and overwrite the value stored above.
        syncing_ = true;
        Transform::SetLocalPosition(Vector3(local.x, local.y, value.z));
        syncing_ = false;
    }
    Refresh();
}

void RectTransform::SetSizeDelta(const Vector2& value) {
    sizeDelta_ = value;
    Refresh();
}

Vector2 RectTransform::offsetMin() const {
    return anchoredPosition_ - Vector2::Scale(sizeDelta_, pivot_);
}

void RectTransform::SetOffsetMin(const Vector2& value) {
    const Vector2 offset = value - offsetMin();
    // Moves the lower-left corner and leaves the upper-right where it was. With pivot 0.5, size
    // 100 and position 0, moving offsetMin from -50 to -30 gives size 80 and position 10, so
    // offsetMax stays at 50.
    sizeDelta_ -= offset;
    anchoredPosition_ += Vector2::Scale(offset, Vector2::one - pivot_);
    Refresh();
}

Vector2 RectTransform::offsetMax() const {
    return anchoredPosition_ + Vector2::Scale(sizeDelta_, Vector2::one - pivot_);
}

void RectTransform::SetOffsetMax(const Vector2& value) {
    const Vector2 offset = value - offsetMax();
    // The mirror case: the size grows by the offset and the pivot point moves by its own fraction
    // of it, which keeps offsetMin in place.
    sizeDelta_ += offset;
    anchoredPosition_ += Vector2::Scale(offset, pivot_);
    Refresh();
}

void RectTransform::GetLocalCorners(std::span<Vector3, 4> corners) const {
    const Rect r = rect_;
    corners[0] = Vector3(r.xMin(), r.yMin(), 0.0f);
    corners[1] = Vector3(r.xMin(), r.yMax(), 0.0f);
    corners[2] = Vector3(r.xMax(), r.yMax(), 0.0f);
    corners[3] = Vector3(r.xMax(), r.yMin(), 0.0f);
}

void RectTransform::GetWorldCorners(std::span<Vector3, 4> corners) const {
    GetLocalCorners(corners);
    const Matrix4x4 m = localToWorldMatrix();
    for (Vector3& c : corners)
        c = m.MultiplyPoint3x4(c);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const int i = static_cast<int>(axis);
    const Vector2 parentSize = ParentRect().size();
    // The anchor box already supplies part of the size. With a parent 400 wide, anchors at 0.25
    // and 0.75 and a wanted size of 300, sizeDelta becomes 300 - 200 = 100.
    sizeDelta_[i] = size - parentSize[i] * (anchorMax_[i] - anchorMin_[i]);
    Refresh();
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    const int axis = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
    const bool end = edge == Edge::Top || edge == Edge::Right;
    const float anchor = end ? 1.0f : 0.0f;
    anchorMin_[axis] = anchor;
    anchorMax_[axis] = anchor;
    sizeDelta_[axis] = size;
    // The position is the pivot's distance from the edge, negative when measured from the top or
    // right. Inset 10, size 100 and pivot 0.5 give 60 from the left edge and -60 from the right.
    anchoredPosition_[axis] =
        end ? -inset - size * (1.0f - pivot_[axis]) : inset + size * pivot_[axis];
    Refresh();
}

void RectTransform::ForceUpdateRectTransforms() {
    Refresh();
}

void RectTransform::SyncLocalPosition(const Rect& parentRect) {
    const Vector2 anchorMinPoint = parentRect.min() + Vector2::Scale(parentRect.size(), anchorMin_);
    const Vector2 anchorMaxPoint = parentRect.min() + Vector2::Scale(parentRect.size(), anchorMax_);
    // With a parent spanning -200 to 200, anchors 0 and 1 and pivot 0.25, the reference is -100;
    // an anchoredPosition of 10 then puts localPosition at -90.
    const Vector2 reference =
        anchorMinPoint + Vector2::Scale(anchorMaxPoint - anchorMinPoint, pivot_);
    const Vector2 xy = reference + anchoredPosition_;
    const Vector3 current = localPosition();
    const Vector3 wanted(xy.x, xy.y, current.z);
    if (!SameVector(current, wanted)) {
        syncing_ = true;
        Transform::SetLocalPosition(wanted);
        syncing_ = false;
        ++s_placementVersion;
    }
    // Recorded even when nothing was written: OnParentChanged() compares with these to tell a kept
    // local placement from a kept world placement.
    syncedLocalPosition_ = wanted;
    syncedParent_ = parent();
}

void RectTransform::Refresh() {
    ++s_placementVersion;
    const Rect parentRect = ParentRect();
    const Vector2 size = Vector2::Scale(parentRect.size(), anchorMax_ - anchorMin_) + sizeDelta_;
    // The pivot is the origin of local space, so a size of 100 with pivot 0.25 spans -25 to 75.
    const Rect next(-Vector2::Scale(pivot_, size), size);
    // Comes before the early return because the position can change while the rectangle does not,
    // as when only anchoredPosition is set. Children need no refresh then, since they depend on
    // this rectangle and not on where it stands.
    SyncLocalPosition(parentRect);
    if (SameRect(next, rect_)) return;
    // Stored before the notification and the children's refresh, which read it through rect() and
    // ParentRect().
    rect_ = next;
    NotifyDimensionsChanged();
    // Children place themselves against this rectangle; only those whose own rectangle
    // follows it hear a dimension change.
    for (int i = 0; i < childCount(); ++i)
        if (auto* child = dynamic_cast<RectTransform*>(GetChild(i))) child->Refresh();
}

void RectTransform::NotifyDimensionsChanged() {
    GameObject* go = gameObject();
    if (!go || !go->activeInHierarchy()) return;
    // A snapshot with handles: a handler may add, remove or destroy components.
    std::vector<Handle<UIBehaviour>> targets;
    for (UIBehaviour* b : go->GetComponents<UIBehaviour>())
        if (b->isActiveAndEnabled()) targets.emplace_back(b);
    for (const auto& h : targets) {
        // An earlier handler may have destroyed this component; its handle then gives null and it
        // is skipped.
        if (UIBehaviour* b = h.Get()) {
            try {
                b->OnRectTransformDimensionsChange();
            } catch (...) {
                // Containing the exception here lets the remaining handlers run and Refresh() go
                // on to the children.
                Debug::LogException(std::current_exception());
            }
        }
    }
}

void RectTransform::OnParentChanged() {
    if (parent() == syncedParent_) return; // a descendant of the moved object
    // With the local placement kept (SetParent(p, false)), the anchors decide where the element
    // goes in its new parent; with the world placement kept, anchoredPosition follows it.
    if (SameVector(localPosition(), syncedLocalPosition_)) {
        Refresh();
        return;
    }
    const Vector3 local = localPosition();
    syncedParent_ = parent();
    const Rect parentRect = ParentRect();
    const Vector2 anchorMinPoint = parentRect.min() + Vector2::Scale(parentRect.size(), anchorMin_);
    const Vector2 anchorMaxPoint = parentRect.min() + Vector2::Scale(parentRect.size(), anchorMax_);
    const Vector2 reference =
        anchorMinPoint + Vector2::Scale(anchorMaxPoint - anchorMinPoint, pivot_);
    // SyncLocalPosition() solved for anchoredPosition: a local x of 30 with the reference at -100
    // gives 130. Refresh() then arrives at the same position, while the rectangle takes its size
    // from the new parent.
    anchoredPosition_ = Vector2(local.x, local.y) - reference;
    Refresh();
}

void RectTransform::OnLocalPlacementChanged() {
    // Counted before the syncing_ test, so the class's own writes also make matrices cached under
    // the old version stale.
    ++s_placementVersion;
    if (syncing_) return;
    const Vector3 local = localPosition();
    if (SameVector(local, syncedLocalPosition_) && parent() == syncedParent_) return;
    const Rect parentRect = ParentRect();
    const Vector2 anchorMinPoint = parentRect.min() + Vector2::Scale(parentRect.size(), anchorMin_);
    const Vector2 anchorMaxPoint = parentRect.min() + Vector2::Scale(parentRect.size(), anchorMax_);
    const Vector2 reference =
        anchorMinPoint + Vector2::Scale(anchorMaxPoint - anchorMinPoint, pivot_);
    anchoredPosition_ = Vector2(local.x, local.y) - reference;
    // The class's own record is brought up to date here, so a repeated call with the same position
    // and parent returns early.
    syncedLocalPosition_ = local;
    syncedParent_ = parent();
}

void RectTransform::CopyPlacementFrom(const Transform& other) {
    Transform::CopyPlacementFrom(other);
    if (const auto* r = dynamic_cast<const RectTransform*>(&other)) {
        // Assigned directly, not through the setters, so that half-copied settings are never used
        // to place the element.
        anchorMin_ = r->anchorMin_;
        anchorMax_ = r->anchorMax_;
        pivot_ = r->pivot_;
        anchoredPosition_ = r->anchoredPosition_;
        sizeDelta_ = r->sizeDelta_;
        rect_ = r->rect_;
        syncedLocalPosition_ = r->syncedLocalPosition_;
        syncedParent_ = r->syncedParent_;
        return;
    }
    // A plain transform becomes a rectangle of the default size at the same local position.
    syncedParent_ = nullptr;
    // Infinity equals no finite position, so the comparisons in OnParentChanged() and
    // OnLocalPlacementChanged() see an outside move and derive anchoredPosition from the copied
    // position.
    syncedLocalPosition_ = Vector3(Mathf::Infinity, 0.0f, 0.0f);
}

void RectTransform::Bind(TypeBuilder<RectTransform>& type) {
    // Anchors and pivot before the position: each write places the element at once.
    type.Property("anchorMin", &RectTransform::anchorMin, &RectTransform::SetAnchorMin)
        .Property("anchorMax", &RectTransform::anchorMax, &RectTransform::SetAnchorMax)
        .Property("pivot", &RectTransform::pivot, &RectTransform::SetPivot)
        .Property("sizeDelta", &RectTransform::sizeDelta, &RectTransform::SetSizeDelta)
        .Property("anchoredPosition", &RectTransform::anchoredPosition,
                  &RectTransform::SetAnchoredPosition)
        .Property("anchoredPosition3D", &RectTransform::anchoredPosition3D,
                  &RectTransform::SetAnchoredPosition3D)
        .Property("offsetMin", &RectTransform::offsetMin, &RectTransform::SetOffsetMin)
        .Property("offsetMax", &RectTransform::offsetMax, &RectTransform::SetOffsetMax);
}

} // namespace engine
