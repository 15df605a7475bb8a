#include "foundation/util/LayerUtility.h"

#include "engine/core/Debug.h"
#include "engine/core/Transform.h"

namespace ZeltUtility {
namespace {

template <class F>
void ForSelfAndDescendants(engine::GameObject* g, const F& f) {
    f(g);
    engine::Transform* t = g->transform();
    for (int i = 0; i < t->childCount(); ++i)
        ForSelfAndDescendants(t->GetChild(i)->gameObject(), f);
}

} // namespace

int LayerUtility::GetLayerIndex(int mask) {
    // The shift extends the sign, so a mask with bit 31 never reaches 1.
    for (int i = 0; i < 32; ++i)
        if ((mask >> i) == 1) return i;
    engine::Debug::LogError("获取layermask的序号时出错");
    return -1;
}

int LayerUtility::GetLayerMaskFromIndex(int index) {
    return static_cast<int>(1u << (index & 31));
}

void LayerUtility::SetLayer(engine::GameObject* g, int mask) {
    const int index = GetLayerIndex(mask);
    if (index >= 0) g->SetLayer(index);
}

void LayerUtility::SetLayerRecursion(engine::GameObject* g, int mask) {
    ForSelfAndDescendants(g, [mask](engine::GameObject* go) { SetLayer(go, mask); });
}

void LayerUtility::SetLayerRecursionByIndex(engine::GameObject* g, int layer) {
    // g is set first, and its SetLayer throws for a bad layer before any descendant changes.
    ForSelfAndDescendants(g, [layer](engine::GameObject* go) { go->SetLayer(layer); });
}

} // namespace ZeltUtility
