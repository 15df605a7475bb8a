/*
 * Builds the mesh and reports the preferred size of a sprite drawn in a rectangle. Setters store a
 * value and mark the graphic dirty; OnPopulateMesh later picks a generator by type, which appends
 * vertices and triangles to the VertexHelper. Everything reads the sprite through overrideSprite,
 * so the override wins wherever one is set, and pixelsPerUnit converts sprite pixels to local
 * units. Radial fills are built from a pivot and the outline that SweepOutline traces round the
 * rectangle.
 */
#include "engine/ui/Image.h"

#include "engine/assets/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VertexHelper.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {

namespace {

// The reference exists for its initializer, which registers the type during static initialisation.
[[maybe_unused]] const TypeInfo& kImageType = TypeRegistry::Register<Image>();

// Vertices go bottom left, top left, top right, bottom right, and both triangles wind clockwise
// with y up. Indices count from the vertices already in the helper, so quads can be appended one
// after another.
void AddQuad(VertexHelper& vh, Vector2 posMin, Vector2 posMax, Color32 c, Vector2 uvMin,
             Vector2 uvMax) {
    const int start = vh.currentVertCount();
    vh.AddVert(Vector3(posMin.x, posMin.y, 0), c, Vector2(uvMin.x, uvMin.y));
    vh.AddVert(Vector3(posMin.x, posMax.y, 0), c, Vector2(uvMin.x, uvMax.y));
    vh.AddVert(Vector3(posMax.x, posMax.y, 0), c, Vector2(uvMax.x, uvMax.y));
    vh.AddVert(Vector3(posMax.x, posMin.y, 0), c, Vector2(uvMax.x, uvMin.y));
    vh.AddTriangle(start, start + 1, start + 2);
    vh.AddTriangle(start + 2, start + 3, start);
}

// Where a ray from p (inside or on the rectangle) at `degrees` leaves the rectangle.
Vector2 BoundaryPoint(const Rect& r, Vector2 p, float degrees) {
    const float rad = degrees * Mathf::Deg2Rad;
    const Vector2 u(std::cos(rad), std::sin(rad));
    // Ignores a direction component that is zero but for rounding. For a pivot on the left edge at
    // 90 degrees, cos gives about -4e-8; a plain `< 0` test would then find the left side at
    // distance 0 and collapse the ray onto the pivot.
    constexpr float kEps = 1e-6f;
    float t = Mathf::Infinity;
    if (u.x > kEps) t = std::min(t, (r.xMax() - p.x) / u.x);
    if (u.x < -kEps) t = std::min(t, (r.xMin() - p.x) / u.x);
    if (u.y > kEps) t = std::min(t, (r.yMax() - p.y) / u.y);
    if (u.y < -kEps) t = std::min(t, (r.yMin() - p.y) / u.y);
    if (!std::isfinite(t)) t = 0.0f;
    return p + u * t;
}

float Wrap360(float degrees) {
    // fmod keeps the sign of its argument: -90 stays -90 and needs the added turn to become 270.
    float d = std::fmod(degrees, 360.0f);
    return d < 0 ? d + 360.0f : d;
}

// The part of the rectangle swept by a ray turning about p from `start` by `sweep` degrees
// (negative: clockwise), as a fan of boundary points with the rectangle's corners in between.
std::vector<Vector2> SweepOutline(const Rect& r, Vector2 p, float start, float sweep) {
    std::vector<Vector2> outline{BoundaryPoint(r, p, start)};
    struct Corner {
        float along;
        Vector2 point;
    };
    std::vector<Corner> corners;
    const Vector2 all[4] = {r.min(), Vector2(r.xMin(), r.yMax()), r.max(),
                            Vector2(r.xMax(), r.yMin())};
    for (const Vector2& c : all) {
        const Vector2 d = c - p;
        // A corner that is the pivot itself, as in Radial90, has no direction to measure.
        if (d.sqrMagnitude() < 1e-8f) continue;
        const float angle = std::atan2(d.y, d.x) * Mathf::Rad2Deg;
        // Distance turned from the start, measured in the direction of the sweep, so it can be
        // compared with the size of the sweep. Going clockwise from -90 about the centre of a
        // square, the bottom left corner (-135) lies at 45 and the top left (135) at 135; a half
        // turn takes in both and leaves out the right corners at 225 and 315.
        const float along = sweep >= 0 ? Wrap360(angle - start) : Wrap360(start - angle);
        // Corners at either end of the sweep are left out because the boundary points already
        // stand there; keeping them would add empty triangles.
        if (along > 1e-4f && along < std::abs(sweep) - 1e-4f) corners.push_back({along, c});
    }
    // The corners were gathered in a fixed order; the fan needs them in the order the ray passes
    // them.
    std::sort(corners.begin(), corners.end(),
              [](const Corner& a, const Corner& b) { return a.along < b.along; });
    for (const Corner& c : corners)
        outline.push_back(c.point);
    outline.push_back(BoundaryPoint(r, p, start + sweep));
    return outline;
}

} // namespace

void Image::SetSprite(std::shared_ptr<Sprite> sprite) {
    if (sprite == sprite_) return;
    sprite_ = std::move(sprite);
    SetAllDirty();
}

// Returns a reference to the member itself, so it follows later changes to that member. It is an
// empty pointer when neither sprite is set, and callers have to check.
const std::shared_ptr<Sprite>& Image::overrideSprite() const {
    return overrideSprite_ ? overrideSprite_ : sprite_;
}

void Image::SetOverrideSprite(std::shared_ptr<Sprite> sprite) {
    if (sprite == overrideSprite_) return;
    overrideSprite_ = std::move(sprite);
    SetAllDirty();
}

// The type decides which size PreferredSize reports as well as how the mesh is built, so more than
// the vertices is marked dirty.
void Image::SetType(Type type) {
    if (type == type_) return;
    type_ = type;
    SetAllDirty();
}

void Image::SetPreserveAspect(bool value) {
    if (value == preserveAspect_) return;
    preserveAspect_ = value;
    SetVerticesDirty();
}

void Image::SetFillCenter(bool value) {
    if (value == fillCenter_) return;
    fillCenter_ = value;
    SetVerticesDirty();
}

void Image::SetFillMethod(FillMethod method) {
    if (method == fillMethod_) return;
    fillMethod_ = method;
    // An origin means different sides under different methods: 3 is the left for Radial360 but the
    // right for Radial180. Callers must therefore set the origin after the method.
    fillOrigin_ = 0;
    SetVerticesDirty();
}

void Image::SetFillAmount(float amount) {
    // Clamped before the comparison, so 1.5 on an already full image is no change.
    amount = Mathf::Clamp01(amount);
    if (amount == fillAmount_) return;
    fillAmount_ = amount;
    SetVerticesDirty();
}

void Image::SetFillClockwise(bool value) {
    if (value == fillClockwise_) return;
    fillClockwise_ = value;
    SetVerticesDirty();
}

void Image::SetFillOrigin(int origin) {
    if (origin == fillOrigin_) return;
    fillOrigin_ = origin;
    SetVerticesDirty();
}

void Image::SetPixelsPerUnitMultiplier(float value) {
    // The floor keeps the multiplier from making pixelsPerUnit zero, which the size and border
    // code divides by.
    pixelsPerUnitMultiplier_ = std::max(0.01f, value);
    SetVerticesDirty();
}

// Sprite pixels per local unit. A sprite at 200 on a canvas with reference 100 and multiplier 1
// gives 2, so 64 sprite pixels cover 32 units. A missing sprite or canvas counts as 100.
float Image::pixelsPerUnit() const {
    const float spritePpu = overrideSprite() ? overrideSprite()->pixelsPerUnit() : 100.0f;
    const Canvas* c = canvas();
    const float reference = c ? c->referencePixelsPerUnit() : 100.0f;
    return spritePpu / reference * pixelsPerUnitMultiplier_;
}

bool Image::hasBorder() const {
    const auto& s = overrideSprite();
    if (!s) return false;
    const Vector4 b = s->border();
    return b.x > 0 || b.y > 0 || b.z > 0 || b.w > 0;
}

const Texture2D* Image::mainTexture() const {
    const auto& s = overrideSprite();
    return s ? s->texture().get() : nullptr;
}

void Image::SetNativeSize() {
    const auto& s = overrideSprite();
    RectTransform* rt = rectTransform();
    if (!s || !rt) return;
    const float ppu = pixelsPerUnit();
    // Bringing the anchors together first makes the size delta the size itself, not an amount
    // added to a stretched anchor span.
    rt->SetAnchorMax(rt->anchorMin());
    rt->SetSizeDelta(Vector2(s->rect().width / ppu, s->rect().height / ppu));
    SetAllDirty();
}

float Image::PreferredSize(int axis) const {
    const auto& s = overrideSprite();
    if (!s) return 0.0f;
    const float ppu = pixelsPerUnit();
    // A stretchable image needs no more than its borders: 10 on each side at 2 pixels per unit
    // asks for 10 units, and a sprite without borders asks for 0.
    if (type_ == Type::Sliced || type_ == Type::Tiled) {
        const Vector4 b = s->border();
        return (axis == 0 ? b.x + b.z : b.y + b.w) / ppu;
    }
    return (axis == 0 ? s->rect().width : s->rect().height) / ppu;
}

float Image::preferredWidth() const {
    return PreferredSize(0);
}

float Image::preferredHeight() const {
    return PreferredSize(1);
}

Rect Image::DrawingRect() const {
    Rect r = GetPixelAdjustedRect();
    const auto& s = overrideSprite();
    // The height checks also guard the two divisions below.
    if (!preserveAspect_ || !s || s->rect().height <= 0 || r.height <= 0) return r;
    const float spriteRatio = s->rect().width / s->rect().height;
    const float rectRatio = r.width / r.height;
    const Vector2 pivot = rectTransform()->pivot();
    // The sprite is relatively wider, so the width is kept and the height shrinks. A 200 by 100
    // sprite in a 100 by 100 rectangle gets height 50, and a pivot of 0.5 moves it up by 25; the
    // pivot decides how the spare space is shared.
    if (spriteRatio > rectRatio) {
        const float h = r.width / spriteRatio;
        r.y += (r.height - h) * pivot.y;
        r.height = h;
    } else {
        const float w = r.height * spriteRatio;
        r.x += (r.width - w) * pivot.x;
        r.width = w;
    }
    return r;
}

void Image::OnPopulateMesh(VertexHelper& vh) {
    switch (type_) {
    case Type::Simple:
        GenerateSimple(vh);
        break;
    case Type::Sliced:
    case Type::Tiled:
        // hasBorder is false without a sprite, which is what lets GenerateSliced use the sprite
        // without a check.
        if (hasBorder())
            GenerateSliced(vh);
        else
            GenerateSimple(vh);
        break;
    case Type::Filled:
        GenerateFilled(vh);
        break;
    }
}

void Image::GenerateSimple(VertexHelper& vh) const {
    const Rect r = DrawingRect();
    const auto& s = overrideSprite();
    // x and y hold the lower UV corner, z and w the upper one. Without a sprite the full 0 to 1
    // range is used.
    const Vector4 uv = s ? s->outerUV() : Vector4(0, 0, 1, 1);
    AddQuad(vh, r.min(), r.max(), color_, Vector2(uv.x, uv.y), Vector2(uv.z, uv.w));
}

void Image::GenerateSliced(VertexHelper& vh) const {
    const auto& s = overrideSprite();
    const Rect r = GetPixelAdjustedRect();
    const Vector4 outer = s->outerUV();
    const Vector4 inner = s->innerUV();
    Vector4 border = s->border() / pixelsPerUnit(); // left, bottom, right, top
    // A rectangle smaller than its borders shrinks them in proportion.
    const float horizontal = border.x + border.z;
    // Borders of 30 and 10 in a width of 20 give k = 0.5 and become 15 and 5. The middle column is
    // then 0 wide, and the cut lines below never cross.
    if (horizontal > r.width && horizontal > 0) {
        const float k = r.width / horizontal;
        border.x *= k;
        border.z *= k;
    }
    const float vertical = border.y + border.w;
    if (vertical > r.height && vertical > 0) {
        const float k = r.height / vertical;
        border.y *= k;
        border.w *= k;
    }
    // Four cut lines per axis make a grid of 3 by 3 quads. Positions keep the borders at their own
    // size while UVs switch at the inner rectangle, so only the middle row and column stretch.
    const float xs[4] = {r.xMin(), r.xMin() + border.x, r.xMax() - border.z, r.xMax()};
    const float ys[4] = {r.yMin(), r.yMin() + border.y, r.yMax() - border.w, r.yMax()};
    const float us[4] = {outer.x, inner.x, inner.z, outer.z};
    const float vs[4] = {outer.y, inner.y, inner.w, outer.w};
    for (int x = 0; x < 3; ++x) {
        for (int y = 0; y < 3; ++y) {
            if (!fillCenter_ && x == 1 && y == 1) continue;
            AddQuad(vh, Vector2(xs[x], ys[y]), Vector2(xs[x + 1], ys[y + 1]), color_,
                    Vector2(us[x], vs[y]), Vector2(us[x + 1], vs[y + 1]));
        }
    }
}

void Image::GenerateFilled(VertexHelper& vh) const {
    if (fillAmount_ <= 0.0f) return;
    const Rect r = DrawingRect();
    const auto& s = overrideSprite();
    const Vector4 uv = s ? s->outerUV() : Vector4(0, 0, 1, 1);
    // Maps a position to its UV over the whole drawing rectangle, so a partial fill uncovers the
    // picture instead of squeezing it. A zero extent maps to the lower UV edge rather than
    // dividing by zero.
    auto uvAt = [&](Vector2 p) {
        const float tx = r.width != 0 ? (p.x - r.xMin()) / r.width : 0.0f;
        const float ty = r.height != 0 ? (p.y - r.yMin()) / r.height : 0.0f;
        return Vector2(uv.x + (uv.z - uv.x) * tx, uv.y + (uv.w - uv.y) * ty);
    };
    const Color32 c = color_;
    if (fillMethod_ == FillMethod::Horizontal || fillMethod_ == FillMethod::Vertical) {
        Vector2 lo = r.min(), hi = r.max();
        const int axis = fillMethod_ == FillMethod::Horizontal ? 0 : 1;
        const float extent = (hi[axis] - lo[axis]) * fillAmount_;
        // Origin 1 fills from the right or top; other values fill from the left or bottom. A
        // quarter fill of a width of 200 from the right keeps the last 50 units.
        if (fillOrigin_ == 1)
            lo[axis] = hi[axis] - extent;
        else
            hi[axis] = lo[axis] + extent;
        AddQuad(vh, lo, hi, c, uvAt(lo), uvAt(hi));
        return;
    }
    // Radial fills: a fan about the centre (360), an edge midpoint (180) or a corner (90).
    Vector2 centre;
    float start = 0;
    float range = 360;
    // SetFillOrigin stores any integer, and this one indexes the four-entry tables below.
    const int origin = std::clamp(fillOrigin_, 0, 3);
    if (fillMethod_ == FillMethod::Radial360) {
        static constexpr float kStart[4] = {-90, 0, 90, 180}; // bottom, right, top, left
        centre = r.center();
        start = kStart[origin];
    } else if (fillMethod_ == FillMethod::Radial180) {
        // The lowest angle of the half turn that faces into the rectangle. A clockwise fill starts
        // at its other end and sweeps back: from the bottom, half filled, it runs from 180 to 90
        // and covers the left half.
        static constexpr float kLow[4] = {0, -90, 180, 90}; // bottom, left, top, right
        const Vector2 mids[4] = {Vector2(r.center().x, r.yMin()), Vector2(r.xMin(), r.center().y),
                                 Vector2(r.center().x, r.yMax()), Vector2(r.xMax(), r.center().y)};
        centre = mids[origin];
        range = 180;
        start = fillClockwise_ ? kLow[origin] + 180 : kLow[origin];
    } else {
        // The same scheme with quarter turns: the bottom left corner spans 0 to 90, the top left
        // -90 to 0.
        static constexpr float kLow[4] = {0, -90, 180, 90}; // BL, TL, TR, BR
        const Vector2 corners[4] = {r.min(), Vector2(r.xMin(), r.yMax()), r.max(),
                                    Vector2(r.xMax(), r.yMin())};
        centre = corners[origin];
        range = 90;
        start = fillClockwise_ ? kLow[origin] + 90 : kLow[origin];
    }
    const float sweep = (fillClockwise_ ? -range : range) * fillAmount_;
    const std::vector<Vector2> outline = SweepOutline(r, centre, start, sweep);
    // The pivot takes index `first` and the outline follows it, so n outline points give n - 1
    // triangles and the highest index used is first + n.
    const int first = vh.currentVertCount();
    vh.AddVert(Vector3(centre.x, centre.y, 0), c, uvAt(centre));
    for (const Vector2& p : outline)
        vh.AddVert(Vector3(p.x, p.y, 0), c, uvAt(p));
    // Clockwise sweeps wind the other way; keep every triangle facing the same side.
    for (int i = 1; i < static_cast<int>(outline.size()); ++i) {
        if (fillClockwise_)
            vh.AddTriangle(first, first + i, first + i + 1);
        else
            vh.AddTriangle(first, first + i + 1, first + i);
    }
}

// fillMethod is listed before fillOrigin; applied the other way round, a change of method would
// reset the origin.
void Image::Bind(TypeBuilder<Image>& type) {
    type.Property("sprite", &Image::sprite, &Image::SetSprite)
        .Property("overrideSprite", &Image::overrideSprite, &Image::SetOverrideSprite)
        .Property("type", &Image::type, &Image::SetType)
        .Property("preserveAspect", &Image::preserveAspect, &Image::SetPreserveAspect)
        .Property("fillCenter", &Image::fillCenter, &Image::SetFillCenter)
        .Property("fillMethod", &Image::fillMethod, &Image::SetFillMethod)
        .Property("fillAmount", &Image::fillAmount, &Image::SetFillAmount)
        .Property("fillClockwise", &Image::fillClockwise, &Image::SetFillClockwise)
        .Property("fillOrigin", &Image::fillOrigin, &Image::SetFillOrigin)
        .Property("pixelsPerUnitMultiplier", &Image::pixelsPerUnitMultiplier,
                  &Image::SetPixelsPerUnitMultiplier);
}

} // namespace engine
