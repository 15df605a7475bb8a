/*
 * Setters that store a layout override and ask for a rebuild only when the stored value really
 * changes. The six size setters in the header funnel through Set, while the flag and the priority
 * repeat the same compare, store, SetDirty steps. SetDirty hands the object's rect to
 * LayoutRebuilder, which finds the root to lay out.
 */
#include "engine/ui/LayoutElement.h"

#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void LayoutElement::SetIgnoreLayout(bool value) {
    if (value == ignoreLayout_) return;
    ignoreLayout_ = value;
    SetDirty();
}

void LayoutElement::SetLayoutPriority(int v) {
    if (v == layoutPriority_) return;
    layoutPriority_ = v;
    SetDirty();
}

void LayoutElement::Set(float& field, float value) {
    if (field == value) return;
    field = value;
    SetDirty();
}

void LayoutElement::SetDirty() {
    // Without an object, or on an inactive one, there is nothing to lay out. A plain Transform
    // makes the cast null, which MarkLayoutForRebuild ignores.
    if (gameObject() && gameObject()->activeInHierarchy())
        LayoutRebuilder::MarkLayoutForRebuild(dynamic_cast<RectTransform*>(transform()));
}

void LayoutElement::Bind(TypeBuilder<LayoutElement>& type) {
    // Each property writes through its setter, so a value set by name also marks the layout.
    type.Property("ignoreLayout", &LayoutElement::ignoreLayout, &LayoutElement::SetIgnoreLayout)
        .Property("minWidth", &LayoutElement::minWidth, &LayoutElement::SetMinWidth)
        .Property("minHeight", &LayoutElement::minHeight, &LayoutElement::SetMinHeight)
        .Property("preferredWidth", &LayoutElement::preferredWidth,
                  &LayoutElement::SetPreferredWidth)
        .Property("preferredHeight", &LayoutElement::preferredHeight,
                  &LayoutElement::SetPreferredHeight)
        .Property("flexibleWidth", &LayoutElement::flexibleWidth, &LayoutElement::SetFlexibleWidth)
        .Property("flexibleHeight", &LayoutElement::flexibleHeight,
                  &LayoutElement::SetFlexibleHeight)
        .Property("layoutPriority", &LayoutElement::layoutPriority,
                  &LayoutElement::SetLayoutPriority);
}

} // namespace engine
