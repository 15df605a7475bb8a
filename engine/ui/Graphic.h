#pragma once

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Rect.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/UIBehaviour.h"
#include "engine/ui/UIVertex.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class Canvas;
class ICanvasCamera;
class Material;
class RectTransform;
class Texture2D;
class VertexHelper;

namespace detail {
class UISystem;
}

// Something drawn on a canvas. It builds its mesh in local space in OnPopulateMesh; mesh
// modifiers on the object then rewrite it in component order. The mesh is rebuilt only after
// SetVerticesDirty (every property change calls it), and moved to the screen only when the
// graphic or one of its parents moves.
class Graphic : public UIBehaviour {
    ENGINE_TYPE(Graphic, UIBehaviour)

public:
    Color color() const { return color_; }
    void SetColor(const Color& color);

    // The material set on this graphic, or nullptr for the default UI material.
    const std::shared_ptr<Material>& material() const { return material_; }
    void SetMaterial(std::shared_ptr<Material> material);
    // The material drawing uses: material() or, without one, defaultGraphicMaterial().
    virtual const Material* materialForRendering() const;
    // The shared material of the "UI/Default" shader (the renderer treats nullptr the same).
    static const std::shared_ptr<Material>& defaultGraphicMaterial();
    // The shared material of the "UI/Grey" shader, for graphics shown as disabled.
    static const std::shared_ptr<Material>& defaultGreyMaterial();
    // nullptr draws plain white.
    virtual const Texture2D* mainTexture() const { return nullptr; }

    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool value) { raycastTarget_ = value; }

    RectTransform* rectTransform() const;
    // The nearest enabled canvas above (this object included), or nullptr.
    Canvas* canvas() const;
    CanvasRenderer& canvasRenderer() { return canvasRenderer_; }
    const CanvasRenderer& canvasRenderer() const { return canvasRenderer_; }
    // Position in the last draw order (-1 when it was not drawn).
    int depth() const { return depth_; }

    void SetAllDirty();
    void SetVerticesDirty();
    void SetMaterialDirty();
    void SetLayoutDirty();

    // Rebuilds the mesh now when it is dirty.
    void Rebuild();
    // Whether a screen point (pixels) falls on the graphic; the rectangle test is done by the
    // raycaster first. Subclasses refine it (a ring that has a hole).
    virtual bool Raycast(const Vector2& screenPoint, const ICanvasCamera* eventCamera) const;

    // Fades the canvas renderer's colour (not color()) towards the target over a duration,
    // in unscaled time when ignoreTimeScale.
    void CrossFadeColor(const Color& targetColor, float duration, bool ignoreTimeScale,
                        bool useAlpha);
    void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);

    virtual void SetNativeSize() {}
    // The rectangle in local space (pixel snapping is not done: the canvas units are not
    // pixels on every screen).
    Rect GetPixelAdjustedRect() const;

    // The local-space mesh of the last rebuild.
    const std::vector<UIVertex>& meshVertices() const { return meshVertices_; }
    const std::vector<std::uint32_t>& meshIndices() const { return meshIndices_; }

    static void Bind(TypeBuilder<Graphic>& type);

protected:
    Graphic() = default;

    // Builds the mesh in local space. The default is one quad over the rectangle in color().
    virtual void OnPopulateMesh(VertexHelper& vh);
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnRectTransformDimensionsChange() override;
    void OnTransformParentChanged() override;

    Color color_ = Color::white;

private:
    friend class detail::UISystem;
    // False once the fade has ended.
    bool StepCrossFade(float unscaledDelta, float scaledDelta);

    std::shared_ptr<Material> material_;
    CanvasRenderer canvasRenderer_;
    bool raycastTarget_ = true;

    bool verticesDirty_ = true;
    std::vector<UIVertex> meshVertices_;
    std::vector<std::uint32_t> meshIndices_;
    std::uint64_t meshVersion_ = 1; // grows on every rebuild
    int depth_ = -1;

    // The mesh as last placed on the screen, with what it was computed from.
    std::vector<UIVertex> screenVertices_;
    Matrix4x4 screenMatrix_ = Matrix4x4::zero;
    Color screenTint_ = Color::clear;
    std::uint64_t screenMeshVersion_ = 0;

    struct CrossFade {
        Color from;
        Color to;
        float duration = 0;
        float elapsed = 0;
        bool ignoreTimeScale = true;
        bool active = false;
    } fade_;
};

} // namespace engine
