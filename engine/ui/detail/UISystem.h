#pragma once

// Internal to engine/ui: the per-world state of the UI (enabled canvases, pending layout
// rebuilds, cross-fades) and the ordered list of what the canvases draw, which drawing and the
// pointer raycast both read.

#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Rect.h"
#include "engine/ui/UIVertex.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace engine {
class Canvas;
class Graphic;
class RectTransform;
class GraphicRaycaster;
struct RaycastResult;
} // namespace engine

namespace engine::detail {

struct UIEntry {
    Graphic* graphic = nullptr;
    Canvas* canvas = nullptr;   // nearest enabled canvas
    Canvas* sortRoot = nullptr; // the canvas whose place in the order it takes
    Matrix4x4 localToWorld;     // world space is screen pixels for screen-space canvases
    std::optional<Rect> clip;   // screen pixels
    float groupAlpha = 1.0f;
    bool blocksRaycasts = true;
    bool interactable = true;
    bool visible = true; // false for a mask's hidden graphic: it still takes the pointer
};

class UISystem {
public:
    // The state of the running world; installs the per-frame step on first use.
    static UISystem& Get();

    void AddCanvas(Canvas* canvas);
    void RemoveCanvas(Canvas* canvas);
    void AddFade(Graphic* graphic);
    // Queues a layout rebuild from this rectangle (the topmost layout controller above it is
    // found at rebuild time).
    void MarkLayoutForRebuild(RectTransform* rect);

    // Places root canvases, runs scalers, fades and layout, rebuilds dirty meshes and walks the
    // canvases into entries. Cheap when nothing changed.
    void Update();
    const std::vector<UIEntry>& entries() const { return entries_; }
    // Whether a screen point hits the entry's graphic (ignoring which raycaster may ask).
    static bool HitTest(const UIEntry& e, const Vector2& point, RaycastResult& result);
    // The enabled raycaster of the entry's canvas, or nullptr.
    static GraphicRaycaster* RaycasterOf(const UIEntry& e);
    static const std::vector<UIVertex>& ScreenVertices(Graphic& g, const Matrix4x4& m,
                                                       const Color& tint);

    // Unscaled / scaled time of the last fade step, so a frame steps fades once.
    int lastFadeFrame = -1;

private:
    void Reset();
    void PlaceCanvases();
    void StepFades();
    void RebuildLayouts();
    void Walk();

    std::vector<Handle<Canvas>> canvases_;
    std::vector<Handle<Graphic>> fades_;
    std::vector<Handle<RectTransform>> layoutQueue_;
    std::vector<UIEntry> entries_;
    bool installed_ = false;
    bool updating_ = false;
};

} // namespace engine::detail
