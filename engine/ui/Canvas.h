#pragma once

#include "engine/math/Rect.h"
#include "engine/ui/UIBehaviour.h"

#include <string>

namespace engine {

class ICanvasCamera;
class RectTransform;

namespace detail {
class UISystem;
}

enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

// The root of a tree of UI elements. A root canvas in an overlay mode spans the screen: its
// RectTransform is sized to the screen divided by scaleFactor and scaled by scaleFactor, so its
// world space is the screen in pixels (origin bottom left). Canvases draw, and receive the
// pointer, by sorting layer, then sortingOrder, then hierarchy order; a nested canvas draws
// inside its parent's order unless it overrides sorting.
//
// ScreenSpaceCamera with a worldCamera is laid out like an overlay canvas; only the
// conversions between screen and world go through the camera. Without a camera it is an
// overlay canvas. WorldSpace is not driven by the screen.
class Canvas : public UIBehaviour {
    ENGINE_TYPE(Canvas, UIBehaviour)

public:
    RenderMode renderMode() const { return renderMode_; }
    void SetRenderMode(RenderMode mode);

    bool isRootCanvas() const;
    // The topmost enabled canvas above (or this one).
    Canvas* rootCanvas() const;
    RectTransform* rectTransform() const;

    // Screen pixels per canvas unit of a root canvas; a nested canvas reads its root's.
    float scaleFactor() const;
    // Values not above zero are ignored.
    void SetScaleFactor(float factor);
    float referencePixelsPerUnit() const { return referencePixelsPerUnit_; }
    void SetReferencePixelsPerUnit(float value) { referencePixelsPerUnit_ = value; }

    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    bool overrideSorting() const { return overrideSorting_; }
    void SetOverrideSorting(bool value) { overrideSorting_ = value; }
    int sortingLayerID() const { return sortingLayerID_; }
    void SetSortingLayerID(int id);
    std::string sortingLayerName() const;
    void SetSortingLayerName(const std::string& name);
    // What sorting uses: the canvas's own layer and order when it is a root or overrides
    // sorting, else its parent canvas's.
    int effectiveSortingLayerValue() const;
    int effectiveSortingOrder() const;

    // The camera is not owned: it must outlive its use by the canvas or be cleared first.
    ICanvasCamera* worldCamera() const { return worldCamera_; }
    void SetWorldCamera(ICanvasCamera* camera) { worldCamera_ = camera; }
    // The camera pointer events go through: none for overlay canvases.
    ICanvasCamera* eventCamera() const;
    float planeDistance() const { return planeDistance_; }
    void SetPlaneDistance(float distance) { planeDistance_ = distance; }

    // The screen rectangle a root canvas covers, in pixels.
    Rect pixelRect() const;
    // Position of the canvas in the last draw order (-1 before it was drawn).
    int renderOrder() const { return renderOrder_; }

    // Lays out every canvas and rebuilds dirty layouts and meshes now.
    static void ForceUpdateCanvases();

    static void Bind(TypeBuilder<Canvas>& type);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnTransformParentChanged() override;

private:
    friend class detail::UISystem;
    // Drives the RectTransform of a root screen-space canvas from the screen.
    void UpdateRootPlacement();

    RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
    float scaleFactor_ = 1.0f;
    float referencePixelsPerUnit_ = 100.0f;
    int sortingOrder_ = 0;
    int sortingLayerID_ = 0;
    bool overrideSorting_ = false;
    float planeDistance_ = 100.0f;
    ICanvasCamera* worldCamera_ = nullptr;
    int renderOrder_ = -1;
};

} // namespace engine
