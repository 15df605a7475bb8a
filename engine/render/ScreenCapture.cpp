/*
 * Turns a drawn frame or an image in memory into a PNG file. The two screenshot calls copy the
 * frame into a RenderTexture through the renderer's ReadFrame and hand it to WritePNG, which also
 * accepts images from elsewhere. When the frame cannot be read, the && chain ends there and no
 * file is attempted.
 */
#include "engine/render/ScreenCapture.h"

#include "engine/core/Debug.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

namespace engine {

bool ScreenCapture::CaptureScreenshot(const std::string& path) {
    Renderer* renderer = RenderSystem::renderer();
    if (!renderer || renderer->frameCount() == 0) return RenderToPNG(path);
    RenderTexture frame;
    return renderer->ReadFrame(frame) && WritePNG(frame, path);
}

bool ScreenCapture::RenderToPNG(const std::string& path) {
    // Has to run before ReadFrame, so that the frame read back is the one just drawn.
    RenderSystem::RenderNow();
    RenderTexture frame;
    return RenderSystem::renderer()->ReadFrame(frame) && WritePNG(frame, path);
}

bool ScreenCapture::WritePNG(const RenderTexture& image, const std::string& path) {
    if (image.width() == 0 || image.height() == 0) {
        Debug::LogError("Screenshot " + path + " not written: the image is empty");
        return false;
    }
    // SDL only reads the pixels; the surface borrows them for this call.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<Color32*>(image.pixels().data()), image.width(), image.height(), 32,
        image.width() * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        Debug::LogError("Screenshot " + path + " not written: " + SDL_GetError());
        return false;
    }
    const bool written = IMG_SavePNG(surface, path.c_str()) == 0;
    if (!written) Debug::LogError("Screenshot " + path + " not written: " + SDL_GetError());
    // Comes after the logging, so the message is still that of the save. Only the surface is
    // freed; the pixels belong to the image.
    SDL_FreeSurface(surface);
    return written;
}

} // namespace engine
