/*
 * Looks sprites up by name with a linear scan, so the first added wins when names repeat.
 */
#include "engine/assets/SpriteAtlas.h"

namespace engine {

std::shared_ptr<Sprite> SpriteAtlas::GetSprite(std::string_view name) const {
    for (const auto& sprite : sprites_)
        if (sprite->name() == name) return sprite;
    return nullptr;
}

} // namespace engine
