/*
 * Holds per-object layout values that the layout code reads through ILayoutElement and
 * ILayoutIgnorer. Every setter and the enable, disable and reparent hooks end in SetDirty, so a
 * change reaches the layout at the next rebuild and not at once.
 */
#pragma once

#include "engine/ui/ILayoutElement.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

// Overrides the sizes layout groups see for its object, or takes it out of layout. Values
// below zero are unset.
class LayoutElement : public UIBehaviour, public ILayoutElement, public ILayoutIgnorer {
    ENGINE_TYPE(LayoutElement, UIBehaviour)

public:
    // LayoutGroup reads this while gathering its children, and only from an enabled component, so
    // disabling this one puts the object back into layout.
    bool ignoreLayout() const override { return ignoreLayout_; }
    void SetIgnoreLayout(bool value);
    float minWidth() const override { return minWidth_; }
    void SetMinWidth(float v) { Set(minWidth_, v); }
    float minHeight() const override { return minHeight_; }
    void SetMinHeight(float v) { Set(minHeight_, v); }
    float preferredWidth() const override { return preferredWidth_; }
    void SetPreferredWidth(float v) { Set(preferredWidth_, v); }
    float preferredHeight() const override { return preferredHeight_; }
    void SetPreferredHeight(float v) { Set(preferredHeight_, v); }
    float flexibleWidth() const override { return flexibleWidth_; }
    void SetFlexibleWidth(float v) { Set(flexibleWidth_, v); }
    float flexibleHeight() const override { return flexibleHeight_; }
    void SetFlexibleHeight(float v) { Set(flexibleHeight_, v); }
    int layoutPriority() const override { return layoutPriority_; }
    void SetLayoutPriority(int v);

    static void Bind(TypeBuilder<LayoutElement>& type);

protected:
    void OnEnable() override { SetDirty(); }
    void OnDisable() override { SetDirty(); }
    void OnTransformParentChanged() override { SetDirty(); }

private:
    // The field is a reference to one of the six size members, so one function does the compare,
    // store and mark for all of them.
    void Set(float& field, float value);
    void SetDirty();

    bool ignoreLayout_ = false;
    // A negative start value leaves a size unset; 0 would be a real size of zero.
    float minWidth_ = -1;
    float minHeight_ = -1;
    float preferredWidth_ = -1;
    float preferredHeight_ = -1;
    float flexibleWidth_ = -1;
    float flexibleHeight_ = -1;
    // Above the 0 that LayoutGroup reports, which ranks the sizes set here over a group's own
    // totals on the same object.
    int layoutPriority_ = 1;
};

} // namespace engine
