/*
 * Declares a layout group that works one axis at a time: two passes calculate the input sizes, and
 * two place the cells through SetCells, with 0 for horizontal and 1 for vertical. The setters go
 * through Set, so a real change marks the layout dirty while assigning an equal value does
 * nothing.
 */
#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine {

// Children in cells of one size, filled row by row (or column by column) from a corner.
class GridLayoutGroup : public LayoutGroup {
    ENGINE_TYPE(GridLayoutGroup, LayoutGroup)

public:
    enum class Corner { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Constraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

    Corner startCorner() const { return startCorner_; }
    void SetStartCorner(Corner v) { Set(startCorner_, v); }
    Axis startAxis() const { return startAxis_; }
    void SetStartAxis(Axis v) { Set(startAxis_, v); }
    Vector2 cellSize() const { return cellSize_; }
    void SetCellSize(Vector2 v) { Set(cellSize_, v); }
    Vector2 spacing() const { return spacing_; }
    void SetSpacing(Vector2 v) { Set(spacing_, v); }
    Constraint constraint() const { return constraint_; }
    void SetConstraint(Constraint v) { Set(constraint_, v); }
    int constraintCount() const { return constraintCount_; }
    // At least 1.
    void SetConstraintCount(int v) { Set(constraintCount_, v < 1 ? 1 : v); }

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override { SetCells(0); }
    void SetLayoutVertical() override { SetCells(1); }

    static void Bind(TypeBuilder<GridLayoutGroup>& type);

private:
    // T is deduced from both arguments, so field and value must have exactly the same type, and
    // that type needs operator==.
    template <class T>
    void Set(T& field, T value) {
        if (field == value) return;
        field = value;
        SetDirty();
    }
    void SetCells(int axis);

    Corner startCorner_ = Corner::UpperLeft;
    Axis startAxis_ = Axis::Horizontal;
    Vector2 cellSize_{100, 100};
    Vector2 spacing_;
    Constraint constraint_ = Constraint::Flexible;
    // SetConstraintCount clamps before it compares, so passing 0 while 1 is stored changes
    // nothing.
    int constraintCount_ = 2;
};

} // namespace engine
