/*
 * Decodes images through SDL2_image and gives pixel access to a tightly packed RGBA buffer. Decode
 * and LoadImage share DecodeImage, which fills a temporary image, so a failure never reaches an
 * existing texture. The buffer must stay at width * height * 4 bytes, since the pixel methods
 * index it from the stored size; the code that changes the size therefore replaces the pixels with
 * it. LoadImage and Reinitialize move the version on, while the pixel setters leave that to Apply.
 */
#include "engine/assets/Texture2D.h"

#include "engine/core/Debug.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace engine {
namespace {

// At this limit a square texture takes 16384 * 16384 * 4 bytes, which is 1 GiB.
constexpr int kMaxSide = 16384;

void CheckSize(int width, int height) {
    if (width < 1 || height < 1 || width > kMaxSide || height > kMaxSide)
        throw std::invalid_argument("Texture2D size " + std::to_string(width) + " x " +
                                    std::to_string(height) + " is outside 1 to 16384");
}

struct DecodedImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
};

// On failure this sets error and returns false with out untouched, because out is written only
// after the last check.
bool DecodeImage(std::span<const std::uint8_t> bytes, DecodedImage& out, std::string& error) {
    if (bytes.empty()) {
        error = "no data";
        return false;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) {
        error = SDL_GetError();
        return false;
    }
    // The 1 makes SDL_image close rw itself, on failure as well, so it must not be closed again
    // here.
    SDL_Surface* loaded = IMG_Load_RW(rw, 1);
    if (!loaded) {
        error = IMG_GetError();
        return false;
    }
    // ABGR8888 on a little-endian machine is the byte order R, G, B, A.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
    // The conversion made a separate surface, so the loaded one is freed before the result is
    // checked and neither outcome leaks it.
    SDL_FreeSurface(loaded);
    if (!rgba) {
        error = SDL_GetError();
        return false;
    }
    // These are the same limits as in CheckSize, so the constructor called by Decode does not
    // throw for a decoded image.
    if (rgba->w < 1 || rgba->h < 1 || rgba->w > kMaxSide || rgba->h > kMaxSide) {
        SDL_FreeSurface(rgba);
        error = "image size out of range";
        return false;
    }
    out.width = rgba->w;
    out.height = rgba->h;
    out.pixels.resize(static_cast<std::size_t>(out.width) * out.height * 4);
    SDL_LockSurface(rgba);
    // Rows are copied one at a time because the surface's pitch can be larger than width * 4,
    // while the output has no padding.
    for (int y = 0; y < out.height; ++y)
        std::memcpy(out.pixels.data() + static_cast<std::size_t>(y) * out.width * 4,
                    static_cast<const std::uint8_t*>(rgba->pixels) +
                        static_cast<std::size_t>(y) * rgba->pitch,
                    static_cast<std::size_t>(out.width) * 4);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return true;
}

} // namespace

Texture2D::Texture2D(int width, int height) {
    CheckSize(width, height);
    SetSize(width, height);
    pixels_.assign(static_cast<std::size_t>(width) * height * 4, 0);
}

std::shared_ptr<Texture2D> Texture2D::Decode(std::span<const std::uint8_t> bytes,
                                             const std::string& source) {
    DecodedImage image;
    std::string error;
    if (!DecodeImage(bytes, image, error)) {
        Debug::LogError("Could not decode the image " + source + ": " + error);
        return nullptr;
    }
    auto texture = std::make_shared<Texture2D>(image.width, image.height);
    texture->pixels_ = std::move(image.pixels);
    return texture;
}

bool Texture2D::LoadImage(std::span<const std::uint8_t> bytes) {
    DecodedImage image;
    std::string error;
    // Unlike Decode, this reports bad data only through its result and writes nothing to the log.
    if (!DecodeImage(bytes, image, error)) return false;
    SetSize(image.width, image.height);
    pixels_ = std::move(image.pixels);
    BumpVersion();
    return true;
}

Color32 Texture2D::GetPixel32(int x, int y) const {
    // Both sides are at least 1, so the clamp range is valid. In a 4 x 4 texture (5, 1) reads x =
    // 3, at byte (1 * 4 + 3) * 4 = 28.
    x = std::clamp(x, 0, width() - 1);
    y = std::clamp(y, 0, height() - 1);
    const std::uint8_t* p = pixels_.data() + (static_cast<std::size_t>(y) * width() + x) * 4;
    return Color32(p[0], p[1], p[2], p[3]);
}

Color Texture2D::GetPixel(int x, int y) const {
    return Color(GetPixel32(x, y));
}

// The version stays as it is, so a renderer that caches by version sees the write only after
// Apply.
void Texture2D::SetPixel32(int x, int y, Color32 color) {
    if (x < 0 || y < 0 || x >= width() || y >= height()) return;
    std::uint8_t* p = pixels_.data() + (static_cast<std::size_t>(y) * width() + x) * 4;
    p[0] = color.r;
    p[1] = color.g;
    p[2] = color.b;
    p[3] = color.a;
}

void Texture2D::SetPixel(int x, int y, Color color) {
    SetPixel32(x, y, Color32(color));
}

std::vector<Color32> Texture2D::GetPixels32() const {
    std::vector<Color32> out(static_cast<std::size_t>(width()) * height());
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] =
            Color32(pixels_[i * 4], pixels_[i * 4 + 1], pixels_[i * 4 + 2], pixels_[i * 4 + 3]);
    return out;
}

std::vector<Color> Texture2D::GetPixels() const {
    std::vector<Color32> raw = GetPixels32();
    // The range constructor converts each Color32 to a Color.
    return std::vector<Color>(raw.begin(), raw.end());
}

void Texture2D::SetPixels32(std::span<const Color32> colors) {
    // The length is checked before the first write, so a refused span leaves the image as it was.
    if (colors.size() != static_cast<std::size_t>(width()) * height())
        throw std::invalid_argument("SetPixels32 needs width * height colours");
    for (std::size_t i = 0; i < colors.size(); ++i) {
        pixels_[i * 4] = colors[i].r;
        pixels_[i * 4 + 1] = colors[i].g;
        pixels_[i * 4 + 2] = colors[i].b;
        pixels_[i * 4 + 3] = colors[i].a;
    }
}

void Texture2D::SetPixels(std::span<const Color> colors) {
    if (colors.size() != static_cast<std::size_t>(width()) * height())
        throw std::invalid_argument("SetPixels needs width * height colours");
    std::vector<Color32> raw(colors.begin(), colors.end());
    SetPixels32(raw);
}

void Texture2D::Reinitialize(int width, int height) {
    // A refused size throws here, before the old size or pixels are touched.
    CheckSize(width, height);
    SetSize(width, height);
    pixels_.assign(static_cast<std::size_t>(width) * height * 4, 0);
    BumpVersion();
}

} // namespace engine
