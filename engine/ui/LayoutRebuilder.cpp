#include "engine/ui/LayoutRebuilder.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/detail/UISystem.h"

namespace engine {

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform* rect) {
    if (rect) detail::UISystem::Get().MarkLayoutForRebuild(rect);
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* layoutRoot) {
    (void)layoutRoot;
}

void LayoutRebuilder::RebuildQueued(const std::vector<Handle<RectTransform>>& queue) {
    for (const auto& h : queue)
        if (RectTransform* rt = h.Get()) ForceRebuildLayoutImmediate(rt);
}

} // namespace engine
