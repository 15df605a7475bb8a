/*
 * Turns the screen size into one scale factor and pushes it to the canvas on the same object.
 * Handle is the entry point: it picks out a root canvas outside world space and passes the current
 * screen size to ComputeScaleFactor, which reads the stored settings and changes nothing. The
 * setters only store their values, so a new setting reaches the canvas at the next Handle.
 */
#include "engine/ui/CanvasScaler.h"

#include "engine/core/GameObject.h"
#include "engine/device/Screen.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

namespace engine {

void CanvasScaler::SetReferenceResolution(const Vector2& resolution) {
    constexpr float kMin = 0.00001f;
    referenceResolution_ = Vector2(std::max(resolution.x, kMin), std::max(resolution.y, kMin));
}

void CanvasScaler::SetMatchWidthOrHeight(float value) {
    matchWidthOrHeight_ = Mathf::Clamp01(value);
}

void CanvasScaler::SetScaleFactor(float value) {
    // Zero and negative factors become 0.01, so ConstantPixelSize cannot collapse or mirror the
    // UI.
    scaleFactor_ = std::max(0.01f, value);
}

float CanvasScaler::ComputeScaleFactor(float width, float height) const {
    switch (uiScaleMode_) {
    case ScaleMode::ConstantPixelSize:
        return scaleFactor_;
    case ScaleMode::ConstantPhysicalSize: {
        const float dpi = Screen::dpi() > 0 ? Screen::dpi() : fallbackScreenDPI_;
        // 96 dots per inch counts as scale 1, so a 192 dpi screen gets 2.
        return dpi / 96.0f;
    }
    case ScaleMode::ScaleWithScreenSize:
        break;
    }
    // With a 1080 x 1920 reference, a 2160 x 1920 screen gives ratios 2 and 1: Expand returns 1,
    // Shrink 2, and a match of 0.5 about 1.41.
    const float wRatio = width / referenceResolution_.x;
    const float hRatio = height / referenceResolution_.y;
    switch (screenMatchMode_) {
    case ScreenMatchMode::Expand:
        return std::min(wRatio, hRatio);
    case ScreenMatchMode::Shrink:
        return std::max(wRatio, hRatio);
    case ScreenMatchMode::MatchWidthOrHeight:
        break;
    }
    // Blending in log space makes 0.5 treat a screen twice as wide and half as tall the same
    // as the reference.
    const float logW = std::log2(wRatio);
    const float logH = std::log2(hRatio);
    // Ratios 2 and 0.5 have logs 1 and -1; a match of 0.5 blends them to 0, which is factor 1.
    return std::exp2(logW + (logH - logW) * matchWidthOrHeight_);
}

void CanvasScaler::Handle() {
    Canvas* canvas = GetComponent<Canvas>();
    if (!canvas || !canvas->isRootCanvas() || canvas->renderMode() == RenderMode::WorldSpace)
        return;
    canvas->SetScaleFactor(ComputeScaleFactor(static_cast<float>(Screen::width()),
                                              static_cast<float>(Screen::height())));
    canvas->SetReferencePixelsPerUnit(referencePixelsPerUnit_);
}

void CanvasScaler::Bind(TypeBuilder<CanvasScaler>& type) {
    type.Property("uiScaleMode", &CanvasScaler::uiScaleMode, &CanvasScaler::SetUiScaleMode)
        .Property("referenceResolution", &CanvasScaler::referenceResolution,
                  &CanvasScaler::SetReferenceResolution)
        .Property("screenMatchMode", &CanvasScaler::screenMatchMode,
                  &CanvasScaler::SetScreenMatchMode)
        .Property("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight,
                  &CanvasScaler::SetMatchWidthOrHeight)
        .Property("scaleFactor", &CanvasScaler::scaleFactor, &CanvasScaler::SetScaleFactor)
        .Property("referencePixelsPerUnit", &CanvasScaler::referencePixelsPerUnit,
                  &CanvasScaler::SetReferencePixelsPerUnit)
        .Property("fallbackScreenDPI", &CanvasScaler::fallbackScreenDPI,
                  &CanvasScaler::SetFallbackScreenDPI);
}

} // namespace engine
