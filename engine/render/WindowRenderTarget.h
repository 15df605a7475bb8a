#pragma once

#include "engine/render/RenderTarget.h"

#include <string>

struct SDL_Texture;
struct SDL_Window;

namespace engine {

// Draws for a window: an accelerated SDL renderer when the system has one, else SDL's software
// renderer on the window. Frames are drawn into an off-screen texture of the window's drawable
// size and copied to the window on Present, so the last frame stays readable after it was
// shown (the window's back buffer is undefined once presented).
class WindowRenderTarget final : public RenderTarget {
public:
    // The window is not owned and must outlive the target. Throws std::runtime_error with SDL's
    // message when neither renderer can be made.
    explicit WindowRenderTarget(SDL_Window* window);
    ~WindowRenderTarget() override;
    WindowRenderTarget(const WindowRenderTarget&) = delete;
    WindowRenderTarget& operator=(const WindowRenderTarget&) = delete;

    SDL_Renderer* sdlRenderer() override { return renderer_; }
    int width() const override { return width_; }
    int height() const override { return height_; }
    // The frame texture follows the screen size; the window's size is the user's.
    void Resize(int width, int height) override;
    void Present() override;
    bool ReadPixels(RenderTexture& out) override;
    bool WritePixels(const RenderTexture& image, int x, int y) override;

    struct PixelSize {
        int width = 0;
        int height = 0;
    };
    // The window's size in pixels (not in window units, which differ on high-density screens).
    PixelSize drawableSize() const;
    // SDL's name of the renderer in use ("opengl", "software", ...).
    const std::string& rendererName() const { return rendererName_; }
    bool accelerated() const { return accelerated_; }

private:
    void CreateFrame(int width, int height);

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* frame_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    std::string rendererName_;
    bool accelerated_ = false;
};

} // namespace engine
