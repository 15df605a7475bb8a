/*
 * Declares a layout controller that resizes its own rectangle one axis at a time, with a separate
 * fit mode for each axis, and calls SetDirty when it is enabled, disabled or its rectangle changes
 * dimensions.
 */
#pragma once

#include "engine/ui/ILayoutElement.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

// Sizes its own rectangle to the min or preferred size its layout elements report.
class ContentSizeFitter : public UIBehaviour, public ILayoutSelfController {
    ENGINE_TYPE(ContentSizeFitter, UIBehaviour)

public:
    enum class FitMode { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };

    FitMode horizontalFit() const { return horizontalFit_; }
    void SetHorizontalFit(FitMode mode);
    FitMode verticalFit() const { return verticalFit_; }
    void SetVerticalFit(FitMode mode);

    // Both layout passes share Fit; axis 0 is horizontal and 1 is vertical.
    void SetLayoutHorizontal() override { Fit(0); }
    void SetLayoutVertical() override { Fit(1); }

    static void Bind(TypeBuilder<ContentSizeFitter>& type);

protected:
    void OnEnable() override { SetDirty(); }
    void OnDisable() override { SetDirty(); }
    void OnRectTransformDimensionsChange() override { SetDirty(); }

private:
    void Fit(int axis);
    void SetDirty();

    FitMode horizontalFit_ = FitMode::Unconstrained;
    FitMode verticalFit_ = FitMode::Unconstrained;
};

} // namespace engine
