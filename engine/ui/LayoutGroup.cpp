/*
 * Measures and places the children of row, column and grid groups, and resizes objects to fit
 * their content. For each axis a group first sums its children into minimum, preferred and
 * flexible totals, then shares its actual size out among them. The horizontal input step also
 * collects rectChildren_, which the later steps reuse, so it has to run first. Widths must be
 * applied before heights are measured, since a grid derives its row count from its width. Setters
 * that change something call SetDirty, which queues a rebuild through LayoutRebuilder.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "engine/ui/detail/InterfaceCast.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// One enabled ignorer that answers true is enough to take the object out. Disabled behaviours are
// skipped, so they have no say; a component that is not a Behaviour always counts.
bool IgnoresLayout(const GameObject* go) {
    for (int i = 0; i < go->componentCount(); ++i) {
        Component* c = go->GetComponentAtIndex(i);
        auto* ignorer = detail::InterfaceOf<ILayoutIgnorer>(c);
        if (!ignorer || !c->IsAlive()) continue;
        if (auto* b = detail::InterfaceOf<Behaviour>(c); b && !b->isActiveAndEnabled()) continue;
        if (ignorer->ignoreLayout()) return true;
    }
    return false;
}

} // namespace

// ---- LayoutGroup ------------------------------------------------------------------------------

void LayoutGroup::SetPadding(const RectOffset& padding) {
    if (padding == padding_) return;
    padding_ = padding;
    SetDirty();
}

void LayoutGroup::SetChildAlignment(TextAnchor alignment) {
    if (alignment == childAlignment_) return;
    childAlignment_ = alignment;
    SetDirty();
}

RectTransform* LayoutGroup::rectTransform() const {
    return detail::InterfaceOf<RectTransform>(transform());
}

// Rebuilds the child list from scratch in hierarchy order. This is the only place that fills it,
// so derived groups call it before measuring, and the vertical steps work on the same list.
// Children without a RectTransform, inactive ones and ignoring ones are left where they are.
void LayoutGroup::CalculateLayoutInputHorizontal() {
    rectChildren_.clear();
    Transform* t = transform();
    for (int i = 0; i < t->childCount(); ++i) {
        auto* child = detail::InterfaceOf<RectTransform>(t->GetChild(i));
        if (!child || !child->gameObject()->activeInHierarchy()) continue;
        if (IgnoresLayout(child->gameObject())) continue;
        rectChildren_.push_back(child);
    }
}

void LayoutGroup::SetLayoutInputForAxis(float min, float preferred, float flexible, int axis) {
    totalMin_[axis] = min;
    totalPreferred_[axis] = preferred;
    totalFlexible_[axis] = flexible;
}

// The anchor values run row by row, three to a row, so the remainder gives the column and the
// quotient the row. Value 5 gives 5 % 3 = 2, or 1.0 across, and 5 / 3 = 1, or 0.5 down.
float LayoutGroup::GetAlignmentOnAxis(int axis) const {
    const int a = static_cast<int>(childAlignment_);
    return axis == 0 ? (a % 3) * 0.5f : (a / 3) * 0.5f;
}

// The space left over is split by the alignment. With a width of 200, padding of 10 on both sides
// and a block of 80, the surplus is 200 - 100 = 100, so centring starts at 10 + 50 = 60. A block
// that is too large gives a negative surplus, and a centred one then sticks out evenly past the
// padding on both sides.
float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    const float required =
        requiredSpaceWithoutPadding + (axis == 0 ? padding_.horizontal() : padding_.vertical());
    const float available = rectTransform()->rect().size()[axis];
    const float surplus = available - required;
    return (axis == 0 ? padding_.left : padding_.top) + surplus * GetAlignmentOnAxis(axis);
}

// The edge call needs a size as well as a position, so the child's own sizeDelta is passed back
// in.
void LayoutGroup::SetChildAlongAxis(RectTransform* rect, int axis, float pos) {
    SetChildAlongAxis(rect, axis, pos, rect->sizeDelta()[axis]);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* rect, int axis, float pos, float size) {
    rect->SetInsetAndSizeFromParentEdge(
        axis == 0 ? RectTransform::Edge::Left : RectTransform::Edge::Top, pos, size);
}

// A group's own size decides how its children are spread, so a resize needs a new layout. Resizes
// made by a running rebuild are dropped in MarkLayoutForRebuild, which keeps this from queueing
// itself forever.
void LayoutGroup::OnRectTransformDimensionsChange() {
    SetDirty();
}

void LayoutGroup::SetDirty() {
    if (gameObject() && gameObject()->activeInHierarchy())
        LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

void LayoutGroup::Bind(TypeBuilder<LayoutGroup>& type) {
    type.Property("childAlignment", &LayoutGroup::childAlignment, &LayoutGroup::SetChildAlignment)
        .Property(
            "padding",
            [](const LayoutGroup& g) {
                // Packed as left, right, top, bottom in x, y, z, w; the setter must read the same
                // order.
                const RectOffset& p = g.padding_;
                return Vector4(static_cast<float>(p.left), static_cast<float>(p.right),
                               static_cast<float>(p.top), static_cast<float>(p.bottom));
            },
            [](LayoutGroup& g, Vector4 v) {
                // Padding is whole units, so the casts drop fractions: 2.9 becomes 2.
                g.SetPadding({static_cast<int>(v.x), static_cast<int>(v.y), static_cast<int>(v.z),
                              static_cast<int>(v.w)});
            });
}

// ---- rows and columns -----------------------------------------------------------------------

void HorizontalOrVerticalLayoutGroup::GetChildSizes(RectTransform* child, int axis,
                                                    bool controlSize, bool forceExpand, float& min,
                                                    float& preferred, float& flexible) const {
    // A child whose size is not controlled counts with the size it has now, as both minimum and
    // preferred, so it is never squeezed or stretched.
    if (!controlSize) {
        min = child->sizeDelta()[axis];
        preferred = min;
        flexible = 0;
    } else {
        min = LayoutUtility::GetMinSize(child, axis);
        preferred = LayoutUtility::GetPreferredSize(child, axis);
        flexible = LayoutUtility::GetFlexibleSize(child, axis);
    }
    // Expansion applies to uncontrolled children too: their cell grows while they keep their size
    // and are aligned inside it.
    if (forceExpand) flexible = std::max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
    const float combinedPadding = axis == 0 ? padding().horizontal() : padding().vertical();
    const bool controlSize = axis == 0 ? childControlWidth_ : childControlHeight_;
    const bool forceExpand = axis == 0 ? childForceExpandWidth_ : childForceExpandHeight_;
    float totalMin = combinedPadding;
    float totalPreferred = combinedPadding;
    float totalFlexible = 0;
    // True when measuring across the direction of the children, such as the width of a column.
    // Sizes then combine by the largest child; along the direction they add up.
    const bool alongOtherAxis = isVertical != (axis == 1);
    for (RectTransform* child : rectChildren_) {
        float min, preferred, flexible;
        GetChildSizes(child, axis, controlSize, forceExpand, min, preferred, flexible);
        if (alongOtherAxis) {
            totalMin = std::max(min + combinedPadding, totalMin);
            totalPreferred = std::max(preferred + combinedPadding, totalPreferred);
            totalFlexible = std::max(flexible, totalFlexible);
        } else {
            totalMin += min + spacing_;
            totalPreferred += preferred + spacing_;
            totalFlexible += flexible;
        }
    }
    // The loop adds a gap after every child, so the last one is taken off again. Three children of
    // 50 with a spacing of 10 make 180 - 10 = 170 plus padding. With no children no gap was added,
    // hence the empty check.
    if (!alongOtherAxis && !rectChildren_.empty()) {
        totalMin -= spacing_;
        totalPreferred -= spacing_;
    }
    // Keeps preferred at or above minimum, so the range that SetChildrenAlongAxis interpolates
    // over is never negative.
    totalPreferred = std::max(totalMin, totalPreferred);
    SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

// Applies one axis from the totals that CalcAlongAxis stored, so that must have run for the same
// axis first. Across the direction each child is placed by itself; along it, the children share
// the space in turn.
void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    const float size = rectTransform()->rect().size()[axis];
    const bool controlSize = axis == 0 ? childControlWidth_ : childControlHeight_;
    const bool forceExpand = axis == 0 ? childForceExpandWidth_ : childForceExpandHeight_;
    const float alignment = GetAlignmentOnAxis(axis);
    const bool alongOtherAxis = isVertical != (axis == 1);
    // Reversing a copy leaves rectChildren_ in hierarchy order for the steps that follow.
    std::vector<RectTransform*> children = rectChildren_;
    if (reverseArrangement_) std::reverse(children.begin(), children.end());

    if (alongOtherAxis) {
        const float inner = size - (axis == 0 ? padding().horizontal() : padding().vertical());
        for (RectTransform* child : children) {
            float min, preferred, flexible;
            GetChildSizes(child, axis, controlSize, forceExpand, min, preferred, flexible);
            const float required = std::clamp(inner, min, flexible > 0 ? size : preferred);
            const float start = GetStartOffset(axis, required);
            if (controlSize) {
                SetChildAlongAxis(child, axis, start, required);
            } else {
                // An uncontrolled child keeps its size and is aligned within its cell: 60 wide in
                // a cell of 100, centred, it moves in by 20.
                const float offsetInCell = (required - child->sizeDelta()[axis]) * alignment;
                SetChildAlongAxis(child, axis, start + offsetInCell);
            }
        }
        return;
    }

    float pos = axis == 0 ? padding().left : padding().top;
    float flexibleMultiplier = 0;
    // Spare space goes to the flexible children if there are any; otherwise the whole block is
    // moved by the alignment. With 60 to spare and a flexible total of 3, each unit of flexible
    // size is worth 20. GetStartOffset adds the padding itself, so it is taken out of the total
    // passed in.
    const float surplus = size - GetTotalPreferredSize(axis);
    if (surplus > 0) {
        if (GetTotalFlexibleSize(axis) == 0)
            pos = GetStartOffset(axis,
                                 GetTotalPreferredSize(axis) -
                                     (axis == 0 ? padding().horizontal() : padding().vertical()));
        else
            flexibleMultiplier = surplus / GetTotalFlexibleSize(axis);
    }
    // How far the children grow from minimum to preferred. With totals of 50 and 150 and a size of
    // 100 it is 0.5, so each child gets half of its own range. Below the minimum it stays 0 and
    // the children overflow; above the preferred size it stays 1. Equal totals skip the division
    // by zero.
    float minMaxLerp = 0;
    if (GetTotalMinSize(axis) != GetTotalPreferredSize(axis))
        minMaxLerp = Mathf::Clamp01((size - GetTotalMinSize(axis)) /
                                    (GetTotalPreferredSize(axis) - GetTotalMinSize(axis)));
    for (RectTransform* child : children) {
        float min, preferred, flexible;
        GetChildSizes(child, axis, controlSize, forceExpand, min, preferred, flexible);
        const float childSize =
            min + (preferred - min) * minMaxLerp + flexible * flexibleMultiplier;
        if (controlSize) {
            SetChildAlongAxis(child, axis, pos, childSize);
        } else {
            const float offsetInCell = (childSize - child->sizeDelta()[axis]) * alignment;
            SetChildAlongAxis(child, axis, pos + offsetInCell);
        }
        // Advances by the cell and not by the child's own size, so uncontrolled children don't
        // shift their neighbours.
        pos += childSize + spacing_;
    }
}

void HorizontalOrVerticalLayoutGroup::Bind(TypeBuilder<HorizontalOrVerticalLayoutGroup>& type) {
    using G = HorizontalOrVerticalLayoutGroup;
    type.Property("spacing", &G::spacing, &G::SetSpacing)
        .Property("childForceExpandWidth", &G::childForceExpandWidth, &G::SetChildForceExpandWidth)
        .Property("childForceExpandHeight", &G::childForceExpandHeight,
                  &G::SetChildForceExpandHeight)
        .Property("childControlWidth", &G::childControlWidth, &G::SetChildControlWidth)
        .Property("childControlHeight", &G::childControlHeight, &G::SetChildControlHeight)
        .Property("reverseArrangement", &G::reverseArrangement, &G::SetReverseArrangement);
}

// The base call gathers the children that CalcAlongAxis loops over, so it comes first. Width is
// the main axis here, so child widths add up.
void HorizontalLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0, false);
}

// Width runs across a column, so the widest child sets it.
void VerticalLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0, true);
}

// ---- grid -----------------------------------------------------------------------------------

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    const int n = static_cast<int>(rectChildren_.size());
    int minColumns = 0, preferredColumns = 0;
    if (constraint_ == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = constraintCount_;
    } else if (constraint_ == Constraint::FixedRowCount) {
        // Rounds up in whole numbers: 7 children in 3 rows need (7 + 2) / 3 = 3 columns.
        minColumns = preferredColumns = (n + constraintCount_ - 1) / constraintCount_;
    } else {
        // Free columns may shrink to one, while the preferred count aims at a square: 10 children
        // give 4 columns, the root 3.16 rounded up.
        minColumns = 1;
        preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
    }
    const float pad = static_cast<float>(padding().horizontal());
    // Each column brings a gap, and the last one is taken off: 3 columns of 100 with a spacing of
    // 10 make 330 - 10 = 320 plus padding.
    SetLayoutInputForAxis(pad + (cellSize_.x + spacing_.x) * minColumns - spacing_.x,
                          pad + (cellSize_.x + spacing_.x) * preferredColumns - spacing_.x, -1, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    const int n = static_cast<int>(rectChildren_.size());
    int minRows = 0;
    if (constraint_ == Constraint::FixedColumnCount) {
        minRows = (n + constraintCount_ - 1) / constraintCount_;
    } else if (constraint_ == Constraint::FixedRowCount) {
        minRows = constraintCount_;
    } else {
        // Reads the width this rebuild has already applied. The extra spacing makes up for the
        // last column having no gap, so 320 inside the padding holds (320 + 10) / 110 = 3 columns.
        // The 0.001 stops float rounding from losing a column that fits exactly.
        const float width = rectTransform()->rect().width;
        const int columns = std::max(
            1, static_cast<int>(std::floor((width - padding().horizontal() + spacing_.x + 0.001f) /
                                           (cellSize_.x + spacing_.x))));
        minRows = (n + columns - 1) / columns;
    }
    const float min = padding().vertical() + (cellSize_.y + spacing_.y) * minRows - spacing_.y;
    // Minimum and preferred are the same: once the columns are known, the height is fixed.
    SetLayoutInputForAxis(min, min, -1, 1);
}

// The axis 0 call sets only anchors and sizes. Positions on both axes wait for the axis 1 call,
// because the cell counts can depend on the final width and height.
void GridLayoutGroup::SetCells(int axis) {
    const int n = static_cast<int>(rectChildren_.size());
    if (axis == 0) {
        // Sizes first, so that children laid out inside the cells see them.
        for (RectTransform* child : rectChildren_) {
            child->SetAnchorMin(Vector2(0, 1));
            child->SetAnchorMax(Vector2(0, 1));
            child->SetSizeDelta(cellSize_);
        }
        return;
    }
    // Past this point n is at least 1, which the clamps below need as their upper bound.
    if (n == 0) return;
    const Rect r = rectTransform()->rect();
    int cellsX = 1, cellsY = 1;
    if (constraint_ == Constraint::FixedColumnCount) {
        cellsX = constraintCount_;
        cellsY = (n + cellsX - 1) / cellsX;
    } else if (constraint_ == Constraint::FixedRowCount) {
        cellsY = constraintCount_;
        cellsX = (n + cellsY - 1) / cellsY;
    } else {
        cellsX = cellSize_.x + spacing_.x <= 0
                     ? n
                     : std::max(1, static_cast<int>(std::floor(
                                       (r.width - padding().horizontal() + spacing_.x + 0.001f) /
                                       (cellSize_.x + spacing_.x))));
        cellsY = cellSize_.y + spacing_.y <= 0
                     ? n
                     : std::max(1, static_cast<int>(std::floor(
                                       (r.height - padding().vertical() + spacing_.y + 0.001f) /
                                       (cellSize_.y + spacing_.y))));
    }
    // The corner value holds two flags, the remainder for right and the quotient for bottom, so 3
    // starts at the bottom right.
    const int cornerX = static_cast<int>(startCorner_) % 2;
    const int cornerY = static_cast<int>(startCorner_) / 2;
    int perMainAxis, actualX, actualY;
    if (startAxis_ == Axis::Horizontal) {
        perMainAxis = cellsX;
        // Counts the cells really used, so that a partly filled grid is aligned by its contents.
        // Where 4 columns fit but there are 3 children, the block is 3 wide and 1 high.
        actualX = std::clamp(cellsX, 1, n);
        actualY = std::clamp(cellsY, 1, (n + perMainAxis - 1) / perMainAxis);
    } else {
        perMainAxis = cellsY;
        actualY = std::clamp(cellsY, 1, n);
        actualX = std::clamp(cellsX, 1, (n + perMainAxis - 1) / perMainAxis);
    }
    const Vector2 required(actualX * cellSize_.x + (actualX - 1) * spacing_.x,
                           actualY * cellSize_.y + (actualY - 1) * spacing_.y);
    const Vector2 start(GetStartOffset(0, required.x), GetStartOffset(1, required.y));
    for (int i = 0; i < n; ++i) {
        // The remainder runs along the start axis and the quotient counts full lines. With 3 per
        // row, child 3 lands at x 0, y 1; starting from the right, its x becomes 3 - 1 - 0 = 2,
        // which is 220 from the start for cells of 100 and a spacing of 10.
        int x = startAxis_ == Axis::Horizontal ? i % perMainAxis : i / perMainAxis;
        int y = startAxis_ == Axis::Horizontal ? i / perMainAxis : i % perMainAxis;
        if (cornerX == 1) x = actualX - 1 - x;
        if (cornerY == 1) y = actualY - 1 - y;
        SetChildAlongAxis(rectChildren_[i], 0, start.x + (cellSize_.x + spacing_.x) * x,
                          cellSize_.x);
        SetChildAlongAxis(rectChildren_[i], 1, start.y + (cellSize_.y + spacing_.y) * y,
                          cellSize_.y);
    }
}

void GridLayoutGroup::Bind(TypeBuilder<GridLayoutGroup>& type) {
    using G = GridLayoutGroup;
    type.Property("startCorner", &G::startCorner, &G::SetStartCorner)
        .Property("startAxis", &G::startAxis, &G::SetStartAxis)
        .Property("cellSize", &G::cellSize, &G::SetCellSize)
        .Property("spacing", &G::spacing, &G::SetSpacing)
        .Property("constraint", &G::constraint, &G::SetConstraint)
        .Property("constraintCount", &G::constraintCount, &G::SetConstraintCount);
}

// ---- content size fitter --------------------------------------------------------------------

void ContentSizeFitter::SetHorizontalFit(FitMode mode) {
    if (mode == horizontalFit_) return;
    horizontalFit_ = mode;
    SetDirty();
}

void ContentSizeFitter::SetVerticalFit(FitMode mode) {
    if (mode == verticalFit_) return;
    verticalFit_ = mode;
    SetDirty();
}

// Sizes the object itself from its measured content, so the inputs for this axis must be
// calculated before. An unconstrained axis keeps the size it has.
void ContentSizeFitter::Fit(int axis) {
    const FitMode mode = axis == 0 ? horizontalFit_ : verticalFit_;
    auto* rt = dynamic_cast<RectTransform*>(transform());
    if (mode == FitMode::Unconstrained || !rt) return;
    const float size = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(rt, axis)
                                                : LayoutUtility::GetPreferredSize(rt, axis);
    rt->SetSizeWithCurrentAnchors(
        axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical, size);
}

void ContentSizeFitter::SetDirty() {
    if (gameObject() && gameObject()->activeInHierarchy())
        LayoutRebuilder::MarkLayoutForRebuild(dynamic_cast<RectTransform*>(transform()));
}

void ContentSizeFitter::Bind(TypeBuilder<ContentSizeFitter>& type) {
    type.Property("horizontalFit", &ContentSizeFitter::horizontalFit,
                  &ContentSizeFitter::SetHorizontalFit)
        .Property("verticalFit", &ContentSizeFitter::verticalFit,
                  &ContentSizeFitter::SetVerticalFit);
}

} // namespace engine
