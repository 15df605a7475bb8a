#pragma once

#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"

#include <cstdint>

namespace engine {

enum class FilterMode { Point = 0, Bilinear = 1, Trilinear = 2 };
enum class TextureWrapMode { Repeat = 0, Clamp = 1, Mirror = 2, MirrorOnce = 3 };

// The sampling settings every texture carries. The renderer reads them; nothing here samples.
class Texture : public Object {
    ENGINE_TYPE(Texture, Object)

public:
    int width() const { return width_; }
    int height() const { return height_; }
    FilterMode filterMode() const { return filterMode_; }
    void SetFilterMode(FilterMode mode) { filterMode_ = mode; }
    TextureWrapMode wrapMode() const { return wrapMode_; }
    void SetWrapMode(TextureWrapMode mode) { wrapMode_ = mode; }

    // Moves on with every change a renderer must upload again (Apply, a new image, a resize),
    // so that caches keyed by (texture, version) know when to refresh.
    std::uint64_t version() const { return version_; }

protected:
    Texture() = default;
    Texture(int width, int height) : width_(width), height_(height) {}
    void SetSize(int width, int height) {
        width_ = width;
        height_ = height;
    }
    void BumpVersion() { ++version_; }

private:
    int width_ = 0;
    int height_ = 0;
    FilterMode filterMode_ = FilterMode::Bilinear;
    TextureWrapMode wrapMode_ = TextureWrapMode::Clamp;
    std::uint64_t version_ = 1;
};

} // namespace engine
