#pragma once

struct SDL_Renderer;

namespace engine {

class RenderTexture;
struct ArgbPixels;

// Where frames are drawn: an SDL renderer and the pixels behind it. The software target draws
// into memory; a window target presents to the screen. The renderer's drawing code only talks
// to SDL_Renderer, so it serves both.
class RenderTarget {
public:
    virtual ~RenderTarget() = default;

    virtual SDL_Renderer* sdlRenderer() = 0;
    virtual int width() const = 0;
    virtual int height() const = 0;
    // Called before each frame with the screen size; a target that cannot change its size (a
    // window sized by the user) may ignore it.
    virtual void Resize(int width, int height) = 0;
    // Makes the drawn frame visible. The pixels stay readable until the next frame is drawn.
    virtual void Present() = 0;

    // The drawn pixels, row 0 at the top; false (with SDL's error logged) when they cannot be
    // read.
    virtual bool ReadPixels(RenderTexture& out) = 0;
    // Replaces a part of the drawn pixels (x, y from the top left) with an image.
    virtual bool WritePixels(const RenderTexture& image, int x, int y) = 0;

    // The drawn pixels in memory, for a target whose SDL renderer draws on the CPU: the
    // Renderer then fills and copies axis-aligned rectangles there itself, flushing SDL's queued
    // drawing first. Null (the default) leaves all drawing to SDL, as a renderer on the GPU
    // needs. Valid until the next Resize.
    virtual const ArgbPixels* directPixels() { return nullptr; }
};

} // namespace engine
