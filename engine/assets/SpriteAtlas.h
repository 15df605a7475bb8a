#pragma once

#include "engine/assets/Sprite.h"
#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Named sprites cut from one texture. On disk "<name>.atlas.json":
//   {"texture": "Sprites/icons", "sprites": [{"name": "star", "rect": [x, y, w, h],
//     "pivot": [0.5, 0.5], "border": [l, b, r, t], "pixelsPerUnit": 100}, ...]}
// where "texture" is a resource path (default: the atlas's own path) and rects are in
// pixels from the texture's bottom-left.
class SpriteAtlas : public Object {
    ENGINE_TYPE(SpriteAtlas, Object)

public:
    SpriteAtlas() = default;

    // nullptr for an unknown name.
    std::shared_ptr<Sprite> GetSprite(std::string_view name) const;
    const std::vector<std::shared_ptr<Sprite>>& GetSprites() const { return sprites_; }
    int spriteCount() const { return static_cast<int>(sprites_.size()); }

    void Add(std::shared_ptr<Sprite> sprite) { sprites_.push_back(std::move(sprite)); }

private:
    std::vector<std::shared_ptr<Sprite>> sprites_;
};

} // namespace engine
