/*
 * Keeps the picture in a frame texture and shows it by copying that texture to the window.
 * CreateFrame binds the texture as the render target, and Present unbinds it only while it copies,
 * so between calls all drawing, reading and writing goes to the frame. The methods rely on that
 * binding and do not set it themselves. The target owns the renderer and the frame texture, but
 * not the window.
 */
#include "engine/render/WindowRenderTarget.h"

#include "engine/core/Debug.h"
#include "engine/render/RenderTexture.h"

#include <SDL2/SDL.h>
#include <algorithm>
#include <stdexcept>

namespace engine {
namespace {

constexpr Uint32 kFrameFormat = SDL_PIXELFORMAT_ARGB8888;

} // namespace

WindowRenderTarget::WindowRenderTarget(SDL_Window* window) : window_(window) {
    renderer_ =
        SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    if (!renderer_) {
        Debug::LogWarning(std::string("No accelerated renderer (") + SDL_GetError() +
                          "); drawing with the software renderer");
        renderer_ = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!renderer_)
        throw std::runtime_error(std::string("WindowRenderTarget: no renderer: ") + SDL_GetError());
    // If the query fails, the name stays empty and accelerated_ stays false; drawing does not
    // depend on either.
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer_, &info) == 0) {
        rendererName_ = info.name ? info.name : "";
        accelerated_ = (info.flags & SDL_RENDERER_ACCELERATED) != 0;
    }
    // CreateFrame rejects sizes below 1, so a window that reports no area starts with a frame one
    // pixel wide or high.
    const PixelSize size = drawableSize();
    CreateFrame(std::max(size.width, 1), std::max(size.height, 1));
}

WindowRenderTarget::~WindowRenderTarget() {
    // Before the renderer, because destroying a renderer also frees its textures and would leave
    // frame_ dangling.
    if (frame_) SDL_DestroyTexture(frame_);
    SDL_DestroyRenderer(renderer_);
}

WindowRenderTarget::PixelSize WindowRenderTarget::drawableSize() const {
    // Not SDL_GetRendererOutputSize: with the frame texture bound it reports the texture.
    PixelSize size;
    SDL_GetWindowSizeInPixels(window_, &size.width, &size.height);
    return size;
}

void WindowRenderTarget::CreateFrame(int width, int height) {
    if (width < 1 || height < 1)
        throw std::invalid_argument("WindowRenderTarget: size " + std::to_string(width) + " x " +
                                    std::to_string(height) + " is not positive");
    // The old frame is unbound before it is destroyed, so the renderer is not left drawing into a
    // texture that is gone.
    SDL_SetRenderTarget(renderer_, nullptr);
    if (frame_) SDL_DestroyTexture(frame_);
    frame_ = SDL_CreateTexture(renderer_, kFrameFormat, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!frame_ || SDL_SetRenderTarget(renderer_, frame_) != 0)
        throw std::runtime_error(std::string("WindowRenderTarget: no frame texture: ") +
                                 SDL_GetError());
    // Present then copies the pixels as they are; with blending, leftover alpha in the frame would
    // let the black clear colour show through.
    SDL_SetTextureBlendMode(frame_, SDL_BLENDMODE_NONE);
    width_ = width;
    height_ = height;
}

void WindowRenderTarget::Resize(int width, int height) {
    // A frame of the right size is kept with its picture. A new one starts with undefined contents
    // and has to be drawn before it is read or shown.
    if (width == width_ && height == height_) return;
    CreateFrame(width, height);
}

void WindowRenderTarget::Present() {
    // With no target set, the clear and the copy go to the window instead of the frame.
    SDL_SetRenderTarget(renderer_, nullptr);
    // The draw colour belongs to the renderer and stays black after Present, so later drawing has
    // to set its own.
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    // The frame matches the drawable size except for the frame in which the window changed
    // size; stretching it then is better than a black border.
    SDL_RenderCopy(renderer_, frame_, nullptr, nullptr);
    SDL_RenderPresent(renderer_);
    // Rebinding sends the next frame's drawing to the texture and lets ReadPixels still find the
    // frame just shown.
    SDL_SetRenderTarget(renderer_, frame_);
}

bool WindowRenderTarget::ReadPixels(RenderTexture& out) {
    // SDL writes height_ rows of width_ * 4 bytes straight into this buffer, so it must have the
    // frame's size first.
    out.Resize(width_, height_);
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, out.pixels().data(),
                             width_ * 4) != 0) {
        Debug::LogError(std::string("Reading the frame failed: ") + SDL_GetError());
        return false;
    }
    // The screen is opaque, whatever blending left in the alpha channel.
    for (Color32& pixel : out.pixels())
        pixel.a = 255;
    return true;
}

// Goes through a temporary texture, since the frame lives with the renderer and is not written
// directly here. Parts of the image beyond the frame's edges are cut off by SDL.
bool WindowRenderTarget::WritePixels(const RenderTexture& image, int x, int y) {
    if (image.width() == 0 || image.height() == 0) return true;
    SDL_Texture* texture = SDL_CreateTexture(
        renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, image.width(), image.height());
    bool written = texture != nullptr;
    if (written) {
        // The image replaces what is there, including where it is transparent.
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
        const SDL_Rect target{x, y, image.width(), image.height()};
        // Each step runs only if the one before succeeded. The clip rectangle is lifted because it
        // would crop the copy, and it is not restored afterwards.
        written =
            SDL_UpdateTexture(texture, nullptr, image.pixels().data(), image.width() * 4) == 0 &&
            SDL_RenderSetClipRect(renderer_, nullptr) == 0 &&
            SDL_RenderCopy(renderer_, texture, nullptr, &target) == 0;
        SDL_DestroyTexture(texture);
    }
    if (!written) Debug::LogError(std::string("Writing the frame failed: ") + SDL_GetError());
    return written;
}

} // namespace engine
