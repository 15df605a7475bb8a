/*
 * Holds the settings and shared routines for groups that line children up along one axis. A
 * derived class supplies the direction: it forwards its layout passes to CalcAlongAxis or
 * SetChildrenAlongAxis. The constructor is protected, so the class serves as a base, and setters
 * mark the layout dirty only when a value really changes.
 */
#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine {

// Children in a row or a column.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
    ENGINE_TYPE(HorizontalOrVerticalLayoutGroup, LayoutGroup)

public:
    float spacing() const { return spacing_; }
    void SetSpacing(float v) { Set(spacing_, v); }
    bool childForceExpandWidth() const { return childForceExpandWidth_; }
    void SetChildForceExpandWidth(bool v) { Set(childForceExpandWidth_, v); }
    bool childForceExpandHeight() const { return childForceExpandHeight_; }
    void SetChildForceExpandHeight(bool v) { Set(childForceExpandHeight_, v); }
    bool childControlWidth() const { return childControlWidth_; }
    void SetChildControlWidth(bool v) { Set(childControlWidth_, v); }
    bool childControlHeight() const { return childControlHeight_; }
    void SetChildControlHeight(bool v) { Set(childControlHeight_, v); }
    bool reverseArrangement() const { return reverseArrangement_; }
    void SetReverseArrangement(bool v) { Set(reverseArrangement_, v); }

    static void Bind(TypeBuilder<HorizontalOrVerticalLayoutGroup>& type);

protected:
    HorizontalOrVerticalLayoutGroup() = default;
    // `axis` is the one being measured (0 horizontal, 1 vertical) and `isVertical` the direction
    // of stacking. When they disagree, as in (1, false) for a row, the pass runs across the
    // children instead of along them.
    void CalcAlongAxis(int axis, bool isVertical);
    void SetChildrenAlongAxis(int axis, bool isVertical);

private:
    template <class T>
    void Set(T& field, T value) {
        if (field == value) return;
        field = value;
        SetDirty();
    }
    void GetChildSizes(RectTransform* child, int axis, bool controlSize, bool forceExpand,
                       float& min, float& preferred, float& flexible) const;

    float spacing_ = 0;
    bool childForceExpandWidth_ = true;
    bool childForceExpandHeight_ = true;
    bool childControlWidth_ = false;
    bool childControlHeight_ = false;
    bool reverseArrangement_ = false;
};

} // namespace engine
