#pragma once

#include "engine/math/Vector2.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class Canvas;

// Sets the scale factor of the root canvas on its object from the screen size.
// ScaleWithScreenSize is the default here (the game lays everything out for a 1080 x 1920
// portrait reference); matchWidthOrHeight 0 follows the width, 1 the height, in between a
// logarithmic blend.
class CanvasScaler : public UIBehaviour {
    ENGINE_TYPE(CanvasScaler, UIBehaviour)

public:
    enum class ScaleMode {
        ConstantPixelSize = 0,
        ScaleWithScreenSize = 1,
        ConstantPhysicalSize = 2
    };
    enum class ScreenMatchMode { MatchWidthOrHeight = 0, Expand = 1, Shrink = 2 };

    ScaleMode uiScaleMode() const { return uiScaleMode_; }
    void SetUiScaleMode(ScaleMode mode) { uiScaleMode_ = mode; }
    Vector2 referenceResolution() const { return referenceResolution_; }
    // Components below 1e-5 are raised to it so the scale stays finite.
    void SetReferenceResolution(const Vector2& resolution);
    ScreenMatchMode screenMatchMode() const { return screenMatchMode_; }
    void SetScreenMatchMode(ScreenMatchMode mode) { screenMatchMode_ = mode; }
    float matchWidthOrHeight() const { return matchWidthOrHeight_; }
    // Clamped to [0, 1].
    void SetMatchWidthOrHeight(float value);
    // The factor used in ConstantPixelSize mode.
    float scaleFactor() const { return scaleFactor_; }
    void SetScaleFactor(float value);
    float referencePixelsPerUnit() const { return referencePixelsPerUnit_; }
    void SetReferencePixelsPerUnit(float value) { referencePixelsPerUnit_ = value; }
    // Dots per inch assumed when the screen reports none (ConstantPhysicalSize).
    float fallbackScreenDPI() const { return fallbackScreenDPI_; }
    void SetFallbackScreenDPI(float value) { fallbackScreenDPI_ = value; }

    // The factor for a screen of the given size in pixels.
    float ComputeScaleFactor(float screenWidth, float screenHeight) const;
    // Applies the factor for the current screen to the canvas; the UI runs it every frame.
    void Handle();

    static void Bind(TypeBuilder<CanvasScaler>& type);

protected:
    void OnEnable() override { Handle(); }

private:
    ScaleMode uiScaleMode_ = ScaleMode::ScaleWithScreenSize;
    Vector2 referenceResolution_{1080.0f, 1920.0f};
    ScreenMatchMode screenMatchMode_ = ScreenMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight_ = 0.0f;
    float scaleFactor_ = 1.0f;
    float referencePixelsPerUnit_ = 100.0f;
    float fallbackScreenDPI_ = 96.0f;
};

} // namespace engine
