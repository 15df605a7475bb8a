/*
 * Draws a texture as a single quad over the pixel-adjusted rectangle, and marks the graphic dirty
 * only when the texture or the UV rectangle really changes. Bind() exposes both through the same
 * setters, so bound writes mark it dirty too.
 */
#include "engine/ui/RawImage.h"

#include "engine/assets/Texture2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VertexHelper.h"

#include <cmath>

namespace engine {

namespace {
[[maybe_unused]] const TypeInfo& kRawImageType = TypeRegistry::Register<RawImage>();
}

void RawImage::SetTexture(std::shared_ptr<Texture2D> texture) {
    if (texture == texture_) return;
    texture_ = std::move(texture);
    SetAllDirty();
}

void RawImage::SetUvRect(const Rect& rect) {
    if (rect == uvRect_) return;
    uvRect_ = rect;
    SetVerticesDirty();
}

void RawImage::SetNativeSize() {
    RectTransform* rt = rectTransform();
    if (!texture_ || !rt) return;
    const float w = std::round(static_cast<float>(texture_->width()) * uvRect_.width);
    const float h = std::round(static_cast<float>(texture_->height()) * uvRect_.height);
    // With both anchors on one point the parent's size adds nothing, so sizeDelta is the whole
    // size. A 256 by 128 texture with a uvRect 0.5 wide and 1 high gives 128 by 128.
    rt->SetAnchorMax(rt->anchorMin());
    rt->SetSizeDelta(Vector2(w, h));
}

void RawImage::OnPopulateMesh(VertexHelper& vh) {
    const Rect r = GetPixelAdjustedRect();
    const Color32 c = color_;
    const Rect& uv = uvRect_;
    vh.AddVert(Vector3(r.xMin(), r.yMin(), 0.0f), c, Vector2(uv.xMin(), uv.yMin()));
    vh.AddVert(Vector3(r.xMin(), r.yMax(), 0.0f), c, Vector2(uv.xMin(), uv.yMax()));
    vh.AddVert(Vector3(r.xMax(), r.yMax(), 0.0f), c, Vector2(uv.xMax(), uv.yMax()));
    vh.AddVert(Vector3(r.xMax(), r.yMin(), 0.0f), c, Vector2(uv.xMax(), uv.yMin()));
    // The two triangles share the bottom-left to top-right diagonal; their indices follow the
    // order of the AddVert calls.
    vh.AddTriangle(0, 1, 2);
    vh.AddTriangle(2, 3, 0);
}

void RawImage::Bind(TypeBuilder<RawImage>& type) {
    type.Property("texture", &RawImage::texture, &RawImage::SetTexture)
        .Property("uvRect", &RawImage::uvRect, &RawImage::SetUvRect);
}

} // namespace engine
