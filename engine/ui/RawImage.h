#pragma once

#include "engine/math/Rect.h"
#include "engine/ui/MaskableGraphic.h"

#include <memory>

namespace engine {

// Shows a whole texture (or the part uvRect names, in UV space with (0, 0) at the bottom
// left) stretched over its rectangle: for pictures made at run time, such as QR codes.
class RawImage : public MaskableGraphic {
    ENGINE_TYPE(RawImage, MaskableGraphic)

public:
    const std::shared_ptr<Texture2D>& texture() const { return texture_; }
    void SetTexture(std::shared_ptr<Texture2D> texture);
    Rect uvRect() const { return uvRect_; }
    void SetUvRect(const Rect& rect);

    const Texture2D* mainTexture() const override { return texture_.get(); }
    // Sizes the rectangle to the texture's pixels times the uvRect's share of them.
    void SetNativeSize() override;

    static void Bind(TypeBuilder<RawImage>& type);

protected:
    void OnPopulateMesh(VertexHelper& vh) override;

private:
    std::shared_ptr<Texture2D> texture_;
    Rect uvRect_{0.0f, 0.0f, 1.0f, 1.0f};
};

} // namespace engine
