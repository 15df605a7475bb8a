/*
 * Pairs an SDL surface in memory with a software renderer that draws into it, and copies pixels
 * between that surface and RGBA images. Create builds both and records the pixel layout in
 * pixels_; Release undoes all of it, and Resize is one after the other. SDL may queue draw calls,
 * so the pixel transfers flush the renderer before they touch the surface directly.
 */
#include "engine/render/SoftwareRenderTarget.h"

#include "engine/core/Debug.h"
#include "engine/render/RenderTexture.h"

#include <SDL2/SDL.h>
#include <algorithm>
#include <stdexcept>
#include <string>

namespace engine {
namespace {

// SDL's blitters are fastest on this layout; images in memory are RGBA bytes.
constexpr Uint32 kSurfaceFormat = SDL_PIXELFORMAT_ARGB8888;

} // namespace

SoftwareRenderTarget::SoftwareRenderTarget(int width, int height) {
    Create(width, height);
}

SoftwareRenderTarget::~SoftwareRenderTarget() {
    Release();
}

int SoftwareRenderTarget::width() const {
    return surface_->w;
}

int SoftwareRenderTarget::height() const {
    return surface_->h;
}

void SoftwareRenderTarget::Create(int width, int height) {
    if (width < 1 || height < 1)
        throw std::invalid_argument("SoftwareRenderTarget: size " + std::to_string(width) + " x " +
                                    std::to_string(height) + " is not positive");
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, kSurfaceFormat);
    if (!surface_)
        throw std::runtime_error(std::string("SoftwareRenderTarget: no surface: ") +
                                 SDL_GetError());
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) {
        // Copied before Release, whose SDL calls could replace the message. Release is called by
        // hand because a constructor that throws never reaches the destructor, and the surface
        // would leak.
        const std::string error = SDL_GetError();
        Release();
        throw std::runtime_error("SoftwareRenderTarget: no renderer: " + error);
    }
    // A fresh surface without RLE needs no locking, and its rows are whole pixels apart.
    pixels_ = {static_cast<std::uint32_t*>(surface_->pixels), width, height, surface_->pitch / 4};
}

void SoftwareRenderTarget::Release() {
    // The renderer goes first because it draws into the surface. Clearing the members makes a
    // second call harmless.
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
    renderer_ = nullptr;
    surface_ = nullptr;
    pixels_ = {};
}

void SoftwareRenderTarget::Resize(int width, int height) {
    // An unchanged size keeps the renderer, and with it the textures made for it.
    if (width == surface_->w && height == surface_->h) return;
    Release();
    Create(width, height);
}

bool SoftwareRenderTarget::ReadPixels(RenderTexture& out) {
    // Without the flush, drawing that is still queued would be absent from the copy.
    SDL_RenderFlush(renderer_);
    out.Resize(surface_->w, surface_->h);
    if (SDL_ConvertPixels(surface_->w, surface_->h, kSurfaceFormat, surface_->pixels,
                          surface_->pitch, SDL_PIXELFORMAT_RGBA32, out.pixels().data(),
                          surface_->w * 4) != 0) {
        Debug::LogError(std::string("Reading the frame failed: ") + SDL_GetError());
        return false;
    }
    // The screen is opaque; SDL's blending leaves the alpha of blended pixels a little short.
    for (Color32& pixel : out.pixels())
        pixel.a = 255;
    return true;
}

bool SoftwareRenderTarget::WritePixels(const RenderTexture& image, int x, int y) {
    // Earlier drawing has to land first; if it stayed queued, it would later paint over the pixels
    // written here.
    SDL_RenderFlush(renderer_);
    const int left = std::max(x, 0);
    const int top = std::max(y, 0);
    const int right = std::min(x + image.width(), surface_->w);
    const int bottom = std::min(y + image.height(), surface_->h);
    // An image wholly outside the surface has nothing to copy, which counts as success.
    if (right <= left || bottom <= top) return true;
    // Skips the rows and columns cut off at the top and left. A 10 pixel wide image at x = -3, y =
    // -2 has left = 0 and top = 0, so reading starts 2 * 10 + 3 = 23 pixels in.
    const Color32* source = image.pixels().data() + (top - y) * image.width() + (left - x);
    auto* target = static_cast<Uint8*>(surface_->pixels) + top * surface_->pitch + left * 4;
    if (SDL_ConvertPixels(right - left, bottom - top, SDL_PIXELFORMAT_RGBA32, source,
                          image.width() * 4, kSurfaceFormat, target, surface_->pitch) != 0) {
        Debug::LogError(std::string("Writing the frame failed: ") + SDL_GetError());
        return false;
    }
    return true;
}

} // namespace engine
