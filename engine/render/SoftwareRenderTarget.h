#pragma once

#include "engine/render/RectBlitter.h"
#include "engine/render/RenderTarget.h"

struct SDL_Surface;

namespace engine {

// Draws into a surface in memory with SDL's software renderer: no window and no video driver
// needed, so headless runs and tests can render and read back every pixel.
class SoftwareRenderTarget final : public RenderTarget {
public:
    // Throws std::runtime_error with SDL's message when SDL cannot make the surface or the
    // renderer; sizes below 1 throw std::invalid_argument.
    SoftwareRenderTarget(int width, int height);
    ~SoftwareRenderTarget() override;
    SoftwareRenderTarget(const SoftwareRenderTarget&) = delete;
    SoftwareRenderTarget& operator=(const SoftwareRenderTarget&) = delete;

    SDL_Renderer* sdlRenderer() override { return renderer_; }
    int width() const override;
    int height() const override;
    // A new size makes a new surface and renderer: textures made for the old renderer are
    // invalid afterwards (the Renderer drops its cache when sdlRenderer() changes).
    void Resize(int width, int height) override;
    void Present() override {}
    bool ReadPixels(RenderTexture& out) override;
    bool WritePixels(const RenderTexture& image, int x, int y) override;
    const ArgbPixels* directPixels() override { return &pixels_; }

    SDL_Surface* surface() const { return surface_; }

private:
    void Create(int width, int height);
    void Release();

    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    ArgbPixels pixels_;
};

} // namespace engine
