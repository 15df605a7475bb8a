/*
 * Builds sprites from a checked texture rectangle and derives their world size and UVs. Create is
 * where the values are validated, and the accessors rely on that when they divide. UVs are worked
 * out on each call from the shared texture's current size.
 */
#include "engine/assets/Sprite.h"

#include <stdexcept>

namespace engine {

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot,
                                       float pixelsPerUnit, Vector4 border) {
    if (!texture) throw std::invalid_argument("Sprite::Create needs a texture");
    if (rect.width <= 0 || rect.height <= 0 || rect.x < 0 || rect.y < 0 ||
        rect.xMax() > texture->width() || rect.yMax() > texture->height())
        throw std::invalid_argument("Sprite rect lies outside its texture");
    // Written as a negated > so that NaN is refused along with zero and negative values.
    if (!(pixelsPerUnit > 0)) throw std::invalid_argument("Sprite pixelsPerUnit must be > 0");
    // Opposite borders may meet but not overlap, which keeps the centre cell's size from going
    // negative.
    if (border.x < 0 || border.y < 0 || border.z < 0 || border.w < 0 ||
        border.x + border.z > rect.width || border.y + border.w > rect.height)
        throw std::invalid_argument("Sprite border does not fit its rect");
    auto sprite = std::make_shared<Sprite>();
    // The name has to be read before the pointer is moved from on the next line.
    sprite->SetName(texture->name());
    sprite->texture_ = std::move(texture);
    sprite->rect_ = rect;
    // Turns the normalised pivot into pixels: (0.5, 0.5) in a 64 x 32 rect is stored as (32, 16).
    sprite->pivot_ = Vector2(pivot.x * rect.width, pivot.y * rect.height);
    sprite->pixelsPerUnit_ = pixelsPerUnit;
    sprite->border_ = border;
    return sprite;
}

Vector2 Sprite::boundsSize() const {
    return Vector2(rect_.width / pixelsPerUnit_, rect_.height / pixelsPerUnit_);
}

Vector4 Sprite::outerUV() const {
    // A default-constructed sprite has no texture, so there is no size to divide by.
    if (!texture_) return Vector4(0, 0, 0, 0);
    const float w = static_cast<float>(texture_->width());
    const float h = static_cast<float>(texture_->height());
    return Vector4(rect_.xMin() / w, rect_.yMin() / h, rect_.xMax() / w, rect_.yMax() / h);
}

Vector4 Sprite::innerUV() const {
    if (!texture_) return Vector4(0, 0, 0, 0);
    const float w = static_cast<float>(texture_->width());
    const float h = static_cast<float>(texture_->height());
    // With x 32, width 32, a left border of 8 and a texture 128 wide, the inner left edge is 40 /
    // 128 = 0.3125.
    return Vector4((rect_.xMin() + border_.x) / w, (rect_.yMin() + border_.y) / h,
                   (rect_.xMax() - border_.z) / w, (rect_.yMax() - border_.w) / h);
}

} // namespace engine
