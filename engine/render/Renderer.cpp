/*
 * Draws a frame in two stages: the cameras' clears and the draw list's commands become one ordered
 * list of steps, which is then carried out through SDL or, for a target that exposes its pixels,
 * band by band with the blitter, leaving meshes to SDL. Steps refer to the frame's shared vertex
 * and index buffers by offset and to cached textures by pointer, so entries in use must stay put
 * until drawing ends. Image effects then work on the finished pixels, stale textures are evicted
 * and the frame is presented.
 */
#include "engine/render/Renderer.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/device/Screen.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/render/IImageEffect.h"

#include <SDL2/SDL.h>
#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace engine {
namespace {

constexpr Uint32 kTextureFormat = SDL_PIXELFORMAT_ARGB8888;

// 0.299 r + 0.587 g + 0.114 b, rounded.
std::uint8_t Luminance(Color32 c) {
    // The weights are 16-bit fixed point and add up to 65536, so white stays exactly 255; 32768 is
    // the half that rounds. Pure red gives (19595 * 255 + 32768) >> 16 = 76.
    return static_cast<std::uint8_t>((19595 * c.r + 38470 * c.g + 7471 * c.b + 32768) >> 16);
}

Color32 Grey(Color32 c) {
    const std::uint8_t l = Luminance(c);
    return {l, l, l, c.a};
}

// Screen pixels (origin bottom left) to SDL's integer rect (origin top left); edges round to
// the nearest pixel so that abutting rects share no pixel and leave no gap.
SDL_Rect ToSdlRect(const Rect& rect, int targetHeight) {
    // Edges are rounded rather than position and size, so a shared edge lands on the same pixel
    // for both neighbours. With a target height of 100, yMin 10 and yMax 30 become y = 70 and h =
    // 20.
    const int left = Mathf::RoundToInt(rect.xMin());
    const int right = Mathf::RoundToInt(rect.xMax());
    const int bottom = Mathf::RoundToInt(rect.yMin());
    const int top = Mathf::RoundToInt(rect.yMax());
    return {left, targetHeight - top, right - left, top - bottom};
}

// Rects that do not overlap give a width or height of zero or less, which callers have to test: x
// 0, w 10 against x 20, w 5 gives w = 10 - 20 = -10.
PixelRect Intersect(PixelRect a, PixelRect b) {
    const int left = std::max(a.x, b.x), top = std::max(a.y, b.y);
    return {left, top, std::min(a.x + a.w, b.x + b.w) - left, std::min(a.y + a.h, b.y + b.h) - top};
}

// Takes the list by value, so the caller's order is untouched. The sort must be stable for cameras
// of equal depth to keep their given order.
std::vector<Camera*> ByDepth(std::vector<Camera*> cameras) {
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->depth() < b->depth(); });
    return cameras;
}

std::vector<IImageEffect*> ActiveEffects(const Camera& camera) {
    std::vector<IImageEffect*> effects;
    for (IImageEffect* effect : camera.gameObject()->GetComponents<IImageEffect>()) {
        // An effect that is not a Behaviour has no enabled state to ask for and counts as active.
        const auto* behaviour = dynamic_cast<const Behaviour*>(effect);
        if (!behaviour || behaviour->isActiveAndEnabled()) effects.push_back(effect);
    }
    return effects;
}

} // namespace

Renderer::Renderer(std::unique_ptr<RenderTarget> target) : target_(std::move(target)) {
    sdl_ = target_->sdlRenderer();
    direct_ = target_->directPixels();
}

// A failure is logged and the frame goes on.
void Renderer::FlushSdl() {
    if (SDL_RenderFlush(sdl_) != 0)
        Debug::LogError(std::string("Drawing queued meshes failed: ") + SDL_GetError());
}

// The cached textures belong to the target's SDL renderer. This body runs before the members are
// destroyed, so target_ is still alive here.
Renderer::~Renderer() {
    DropCache();
}

void Renderer::DropCache() {
    for (auto& [key, entry] : cache_)
        SDL_DestroyTexture(entry.texture);
    cache_.clear();
}

void Renderer::SyncTarget() {
    const int width = Screen::width();
    const int height = Screen::height();
    if (target_->width() != width || target_->height() != height) {
        // Textures go first: a resize may take the SDL renderer that owns them with it.
        DropCache();
        target_->Resize(width, height);
    }
    // Read again every frame, as Resize may have replaced the SDL renderer or the pixel memory.
    sdl_ = target_->sdlRenderer();
    direct_ = target_->directPixels();
}

void Renderer::Render(const DrawList& list) {
    Render(list, Camera::allCameras());
}

// The step list is complete before the first step is drawn, which lets DrawDirect go over it once
// per band. Eviction waits until after drawing, because the steps hold pointers into the cache.
void Renderer::Render(const DrawList& list, const std::vector<Camera*>& cameras) {
    SyncTarget();
    ++frame_;
    const std::vector<Camera*> ordered = ByDepth(cameras);
    ops_.clear();
    vertices_.clear();
    triangles_.clear();
    AddClearOps(ordered);
    for (const DrawCommand& command : list.commands())
        AddOps(list, command);
    if (direct_)
        DrawDirect();
    else
        DrawWithSdl();
    // SDL keeps the clip rect of the last step until told otherwise; it must not cut off what is
    // drawn after the steps.
    SDL_RenderSetClipRect(sdl_, nullptr);
    RunImageEffects(ordered);
    EvictStale();
    target_->Present();
}

// The fills keep blend at false and so overwrite what is there. They come first in ops_, beneath
// all draw commands. A camera with other clear flags adds no step and leaves its area as it is.
void Renderer::AddClearOps(const std::vector<Camera*>& cameras) {
    const PixelRect screen{0, 0, target_->width(), target_->height()};
    auto fill = [&](PixelRect rect, Color32 c) {
        DrawOp op;
        op.color = {c.r, c.g, c.b, 255};
        op.x = static_cast<float>(rect.x);
        op.y = static_cast<float>(rect.y);
        op.w = static_cast<float>(rect.w);
        op.h = static_cast<float>(rect.h);
        op.clip = screen;
        op.top = rect.y;
        op.bottom = rect.y + rect.h;
        ops_.push_back(op);
    };
    if (cameras.empty()) {
        fill(screen, Color32(0, 0, 0, 255));
        return;
    }
    for (const Camera* camera : cameras) {
        const CameraClearFlags flags = camera->clearFlags();
        if (flags != CameraClearFlags::Skybox && flags != CameraClearFlags::SolidColor) continue;
        const SDL_Rect rect = ToSdlRect(camera->pixelRect(), screen.h);
        fill({rect.x, rect.y, rect.w, rect.h}, camera->backgroundColor());
    }
}

namespace {

// Two triangles that make an axis-aligned rectangle of one colour, with a texture mapping that
// runs along the axes: SDL copies these as a (possibly flipped) rectangle, far faster and more
// exactly than it fills triangles.
struct RectQuad {
    SDL_FRect destination;
    SDL_FRect source; // in 0..1 texture space, top left origin
    SDL_RendererFlip flip;
    SDL_Color color;
};

// Reports whether six indices form such a rectangle, and writes `out` only then; otherwise the
// caller draws them as triangles. Corners are matched by exact position, so it makes no difference
// whether the triangles share vertices or repeat them.
bool FindRectQuad(const SDL_Vertex* v, const int* six, RectQuad& out) {
    const SDL_Vertex* corners[4];
    int count = 0;
    for (int i = 0; i < 6; ++i) {
        const SDL_Vertex& vertex = v[six[i]];
        bool seen = false;
        for (int c = 0; c < count && !seen; ++c)
            seen = corners[c]->position.x == vertex.position.x &&
                   corners[c]->position.y == vertex.position.y;
        if (seen) continue;
        // A fifth distinct position cannot belong to a rectangle.
        if (count == 4) return false;
        corners[count++] = &vertex;
    }
    if (count != 4) return false;
    // The two triangles must be the rectangle's halves: they share exactly the diagonal.
    const SDL_FPoint& first = v[six[0]].position;
    float x0 = first.x, x1 = first.x, y0 = first.y, y1 = first.y;
    for (const SDL_Vertex* c : corners) {
        x0 = std::min(x0, c->position.x);
        x1 = std::max(x1, c->position.x);
        y0 = std::min(y0, c->position.y);
        y1 = std::max(y1, c->position.y);
    }
    // A rectangle without width or height would also make the left/right and top/bottom tests
    // below ambiguous.
    if (x0 == x1 || y0 == y1) return false;
    const SDL_Vertex* at[2][2] = {}; // [right][bottom]
    for (const SDL_Vertex* c : corners) {
        const bool onX = c->position.x == x0 || c->position.x == x1;
        const bool onY = c->position.y == y0 || c->position.y == y1;
        if (!onX || !onY) return false;
        const SDL_Vertex*& slot = at[c->position.x == x1][c->position.y == y1];
        // Four distinct positions that each take a slot of their own fill all four, so none of the
        // pointers read from `at` below is null.
        if (slot) return false;
        slot = c;
    }
    for (int t = 0; t < 2; ++t) {
        const SDL_Vertex* a = &v[six[3 * t]];
        const SDL_Vertex* b = &v[six[3 * t + 1]];
        const SDL_Vertex* c = &v[six[3 * t + 2]];
        if (a == b || b == c || a == c) return false;
        // The cross product is width times height for three different corners and 0 when two
        // coincide: 40 or 0 for a 10 x 4 rectangle. This catches separate vertices at one
        // position, which the pointer test above lets through.
        const float area = (b->position.x - a->position.x) * (c->position.y - a->position.y) -
                           (c->position.x - a->position.x) * (b->position.y - a->position.y);
        if (std::abs(area) * 2.0f < (x1 - x0) * (y1 - y0) * 0.999f) return false;
    }
    // A copy or fill takes a single colour, so a gradient across the corners has to stay a mesh.
    const SDL_Color color = corners[0]->color;
    for (const SDL_Vertex* c : corners)
        if (c->color.r != color.r || c->color.g != color.g || c->color.b != color.b ||
            c->color.a != color.a)
            return false;
    const SDL_FPoint tl = at[0][0]->tex_coord, tr = at[1][0]->tex_coord;
    const SDL_FPoint bl = at[0][1]->tex_coord, br = at[1][1]->tex_coord;
    // u may change only from left to right and v only from top to bottom. A mapping turned by 90
    // degrees fails here and is drawn as triangles.
    if (tl.x != bl.x || tr.x != br.x || tl.y != tr.y || bl.y != br.y) return false;
    int flip = SDL_FLIP_NONE;
    if (tr.x < tl.x) flip |= SDL_FLIP_HORIZONTAL;
    if (bl.y < tl.y) flip |= SDL_FLIP_VERTICAL;
    out.destination = {x0, y0, x1 - x0, y1 - y0};
    // The source is stored with positive extents and the direction kept in the flip flags: u
    // running from 0.75 at the left to 0.25 at the right gives x 0.25, w 0.5 and a horizontal
    // flip.
    out.source = {std::min(tl.x, tr.x), std::min(tl.y, bl.y), std::abs(tr.x - tl.x),
                  std::abs(bl.y - tl.y)};
    out.flip = static_cast<SDL_RendererFlip>(flip);
    out.color = color;
    return true;
}

} // namespace

// Converts one command into steps: pairs of triangles that form rectangles become fills or copies,
// and everything between them is gathered into meshes. Nothing is drawn yet; vertices and indices
// go into the frame's shared buffers.
void Renderer::AddOps(const DrawList& list, const DrawCommand& command) {
    const int height = target_->height();
    DrawOp base;
    base.clip = {0, 0, target_->width(), height};
    if (command.clipRect) {
        const SDL_Rect clip = ToSdlRect(*command.clipRect, height);
        // SDL reads an empty clip rect as no clipping at all.
        if (clip.w <= 0 || clip.h <= 0) return;
        base.clip = {clip.x, clip.y, clip.w, clip.h};
        base.clipped = true;
    }

    const bool grey = command.shader == DrawShader::Grey;
    bool opaque = true;
    // An offset and not a pointer, because later commands append to vertices_ and may move its
    // storage.
    const int firstVertex = static_cast<int>(vertices_.size());
    float minY = std::numeric_limits<float>::max(), maxY = std::numeric_limits<float>::lowest();
    const DrawVertex* source = list.vertices().data() + command.firstVertex;
    for (int i = 0; i < command.vertexCount; ++i) {
        const DrawVertex& v = source[i];
        // The vertex colour is greyed here and the texels in Texture, so their product is grey as
        // well.
        const Color32 c = grey ? Grey(v.color) : v.color;
        opaque = opaque && c.a == 255;
        // Flips y from bottom-up to SDL's top-down, as the 1 - v below does for the texture: at
        // height 600, y = 10 becomes 590.
        const float y = static_cast<float>(height) - v.position.y;
        minY = std::min(minY, y);
        maxY = std::max(maxY, y);
        vertices_.push_back(
            SDL_Vertex{{v.position.x, y}, {c.r, c.g, c.b, c.a}, {v.uv.x, 1.0f - v.uv.y}});
    }
    // Taken after the last push_back of this command, which could have moved the storage. The
    // command's indices count from this vertex.
    const SDL_Vertex* vertices = vertices_.data() + firstVertex;

    int textureWidth = 1, textureHeight = 1;
    if (command.texture) {
        base.texture = Texture(*command.texture, command.shader);
        // Without a texture the whole command is dropped; its vertices stay in the buffer with no
        // step referring to them.
        if (!base.texture) return;
        textureWidth = base.texture->width;
        textureHeight = base.texture->height;
        opaque = opaque && base.texture->opaque;
    }
    // Opaque pixels look the same copied as blended, and copying is faster.
    base.blend = !opaque;

    // Rows a step covers, for skipping the bands it cannot reach.
    auto rows = [&](DrawOp& op, float top, float bottom) {
        // One spare row on each side allows for rounding in the rasterizers, and the clip then
        // limits the range. Rows 10.4 to 20.2 become [9, 22). Too wide a range costs a little
        // time, too narrow a one would lose pixels.
        op.top = std::max(static_cast<int>(std::floor(top)) - 1, base.clip.y);
        op.bottom = std::min(static_cast<int>(std::ceil(bottom)) + 1, base.clip.y + base.clip.h);
    };
    const int* indices = list.indices().data() + command.firstIndex;
    int pendingFirst = static_cast<int>(triangles_.size());
    // Closes the run of triangles gathered since pendingFirst into one mesh step; an empty run
    // adds nothing.
    auto flushTriangles = [&] {
        const int count = static_cast<int>(triangles_.size()) - pendingFirst;
        if (count == 0) return;
        DrawOp op = base;
        op.kind = DrawOp::Kind::Mesh;
        op.firstVertex = firstVertex;
        op.vertexCount = command.vertexCount;
        op.firstIndex = pendingFirst;
        op.indexCount = count;
        // Uses the extent of the whole command, which is at least as large as that of these
        // triangles.
        rows(op, minY, maxY);
        ops_.push_back(op);
        pendingFirst = static_cast<int>(triangles_.size());
    };
    auto addTriangles = [&](int from, int to) {
        triangles_.insert(triangles_.end(), indices + from, indices + to);
    };
    // The blitter reads only texels inside the texture. SDL cuts a source rect that reaches
    // past the texture down to the part inside and stretches that over the whole destination;
    // so does this.
    auto clipToTexture = [&](DrawOp& op) {
        const PixelRect s = op.source;
        // For a 64 texel wide texture, x = -4 and w = 20 become x = 0 and w = 16. False means that
        // no texel is left.
        const int left = std::max(s.x, 0), right = std::min(s.x + s.w, textureWidth);
        const int top = std::max(s.y, 0), bottom = std::min(s.y + s.h, textureHeight);
        op.source = {left, top, right - left, bottom - top};
        return op.source.w > 0 && op.source.h > 0;
    };
    int i = 0;
    // Pairs are looked for only at multiples of six from the command's start. A rectangle that
    // straddles two groups is still drawn, as triangles.
    for (; i + 6 <= command.indexCount; i += 6) {
        RectQuad quad;
        if (!FindRectQuad(vertices, indices + i, quad)) {
            addTriangles(i, i + 6);
            continue;
        }
        DrawOp op = base;
        op.color = {quad.color.r, quad.color.g, quad.color.b, quad.color.a};
        op.x = quad.destination.x;
        op.y = quad.destination.y;
        op.w = quad.destination.w;
        op.h = quad.destination.h;
        if (base.texture) {
            op.kind = DrawOp::Kind::Copy;
            // Texture space to whole texels: x 0.25 and w 0.5 on a 64 texel wide texture give 16
            // and 32.
            op.source = {Mathf::RoundToInt(quad.source.x * textureWidth),
                         Mathf::RoundToInt(quad.source.y * textureHeight),
                         Mathf::RoundToInt(quad.source.w * textureWidth),
                         Mathf::RoundToInt(quad.source.h * textureHeight)};
            op.flipX = quad.flip & SDL_FLIP_HORIZONTAL;
            op.flipY = quad.flip & SDL_FLIP_VERTICAL;
            // A source that rounds to no texels, such as a rectangle showing one point of the
            // texture, cannot be copied, but triangles can still sample it.
            if (op.source.w <= 0 || op.source.h <= 0 || (direct_ && !clipToTexture(op))) {
                addTriangles(i, i + 6);
                continue;
            }
        }
        // Triangles gathered before this rectangle must be drawn before it, or the overlap order
        // within the command would change.
        flushTriangles();
        rows(op, op.y, op.y + op.h);
        ops_.push_back(op);
    }
    // Fewer than six indices can be left, for instance a single triangle.
    addTriangles(i, command.indexCount);
    flushTriangles();
}

void Renderer::DrawWithSdl() {
    for (const DrawOp& op : ops_) {
        const SDL_Rect clip{op.clip.x, op.clip.y, op.clip.w, op.clip.h};
        // Set for every step, since SDL would otherwise go on using the clip of the step before.
        SDL_RenderSetClipRect(sdl_, op.clipped ? &clip : nullptr);
        const SDL_BlendMode blend = op.blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE;
        SDL_Texture* texture = op.texture ? op.texture->texture : nullptr;
        const SDL_FRect destination{op.x, op.y, op.w, op.h};
        switch (op.kind) {
        case DrawOp::Kind::Fill:
            SDL_SetRenderDrawBlendMode(sdl_, blend);
            SDL_SetRenderDrawColor(sdl_, op.color.r, op.color.g, op.color.b, op.color.a);
            SDL_RenderFillRectF(sdl_, &destination);
            break;
        case DrawOp::Kind::Copy: {
            const SDL_Rect from{op.source.x, op.source.y, op.source.w, op.source.h};
            int flip = SDL_FLIP_NONE;
            if (op.flipX) flip |= SDL_FLIP_HORIZONTAL;
            if (op.flipY) flip |= SDL_FLIP_VERTICAL;
            // Blend mode and tint are state of the SDL texture, which several steps may share, so
            // they are set again for each copy.
            SDL_SetTextureBlendMode(texture, blend);
            SDL_SetTextureColorMod(texture, op.color.r, op.color.g, op.color.b);
            SDL_SetTextureAlphaMod(texture, op.color.a);
            SDL_RenderCopyExF(sdl_, texture, &from, &destination, 0.0, nullptr,
                              static_cast<SDL_RendererFlip>(flip));
            break;
        }
        case DrawOp::Kind::Mesh:
            DrawMesh(op);
            break;
        }
    }
}

void Renderer::DrawMesh(const DrawOp& op) {
    const SDL_BlendMode blend = op.blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE;
    SDL_Texture* texture = op.texture ? op.texture->texture : nullptr;
    if (texture) {
        SDL_SetTextureBlendMode(texture, blend);
        // Undoes the tint an earlier copy may have left on the texture; a mesh carries its colours
        // in the vertices.
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
    } else {
        // Geometry without a texture blends by the renderer's draw blend mode.
        SDL_SetRenderDrawBlendMode(sdl_, blend);
    }
    if (SDL_RenderGeometry(sdl_, texture, vertices_.data() + op.firstVertex, op.vertexCount,
                           triangles_.data() + op.firstIndex, op.indexCount) != 0)
        Debug::LogError(std::string("Drawing a mesh failed: ") + SDL_GetError());
}

// Goes through the target in bands of kBandRows rows and draws, in order, the part of each step
// that falls into the band. A target 150 rows high gives bands of 64, 64 and 22 rows.
void Renderer::DrawDirect() {
    // Where SDL's software renderer would draw: x, y, w and h each truncated on its own, and a
    // fill at least one pixel each way.
    auto destination = [](const DrawOp& op) {
        // Position and size are cut separately, not the far edge: x 10.6 and w 5.7 give x 10 and w
        // 5.
        PixelRect rect{static_cast<int>(op.x), static_cast<int>(op.y), static_cast<int>(op.w),
                       static_cast<int>(op.h)};
        if (op.kind == DrawOp::Kind::Fill) {
            rect.w = std::max(rect.w, 1);
            rect.h = std::max(rect.h, 1);
        }
        return rect;
    };
    const ArgbPixels& pixels = *direct_;
    for (int top = 0; top < pixels.height; top += kBandRows) {
        const PixelRect band{0, top, pixels.width, std::min(kBandRows, pixels.height - top)};
        // Whatever lies under the last step that paints the whole band opaque (a camera's
        // clear under a full-screen background) is never seen.
        std::size_t first = ops_.size();
        // Searches backwards for the last step that hides the band. If there is none, `first` ends
        // at 0 and every step is considered.
        while (first > 0) {
            const DrawOp& op = ops_[--first];
            // A mesh may leave gaps, and a blended step lets what is beneath show through.
            if (op.kind == DrawOp::Kind::Mesh || op.blend) continue;
            const PixelRect covered = Intersect(Intersect(destination(op), op.clip), band);
            if (covered.x == band.x && covered.y == band.y && covered.w == band.w &&
                covered.h == band.h)
                break;
        }
        for (std::size_t i = first; i < ops_.size(); ++i) {
            const DrawOp& op = ops_[i];
            if (op.bottom <= band.y || op.top >= band.y + band.h) continue;
            // Limiting the step to the band keeps its parts disjoint. A blended step that spans
            // several bands therefore still blends just once per pixel.
            const PixelRect clip = Intersect(op.clip, band);
            if (clip.w <= 0 || clip.h <= 0) continue;
            switch (op.kind) {
            case DrawOp::Kind::Fill:
                blitter_.Fill(pixels, destination(op), clip, op.color);
                break;
            case DrawOp::Kind::Copy:
                blitter_.Copy(pixels,
                              {op.texture->argb.data(), op.texture->width, op.texture->height},
                              op.source, destination(op), op.flipX, op.flipY, op.color, clip,
                              op.texture->opaque);
                break;
            case DrawOp::Kind::Mesh: {
                // SDL draws the band's part of the mesh, under what follows in the band.
                const SDL_Rect rect{clip.x, clip.y, clip.w, clip.h};
                SDL_RenderSetClipRect(sdl_, &rect);
                DrawMesh(op);
                // SDL may only have queued the mesh. It must be in the pixels before the blitter
                // draws the next step over it or the next band starts.
                FlushSdl();
                break;
            }
            }
        }
    }
}

// Finds or makes the cached upload for a texture and shader, converting the pixels again only when
// something has changed. Returns null when SDL cannot create the texture. The returned pointer
// survives insertions, because std::unordered_map does not move its elements.
Renderer::CachedTexture* Renderer::Texture(const TextureView& view, DrawShader shader) {
    CachedTexture& entry = cache_[CacheKey{view.id, shader}];
    // Steps made earlier in this frame point at the entry, so it stays as it is until the
    // frame is drawn: one texture drawn with two sets of pixels in one frame shows the first.
    if (entry.texture && entry.lastUsed == frame_) return &entry;
    entry.lastUsed = frame_;
    const bool sameSize = entry.texture && entry.width == view.width && entry.height == view.height;
    // A target with direct pixels needs the converted copy too; an entry that has none is filled
    // again.
    const bool haveArgb = !direct_ || !entry.argb.empty();
    // The pixel pointer is compared besides the version, so a texture whose data sits elsewhere is
    // uploaded again even under an equal version.
    if (sameSize && haveArgb && entry.version == view.version && entry.pixels == view.rgba)
        return &entry;

    // The size of an SDL texture is fixed, so a new size needs a new texture; with equal size only
    // the content is replaced below.
    if (!sameSize) {
        if (entry.texture) SDL_DestroyTexture(entry.texture);
        entry.texture = SDL_CreateTexture(sdl_, kTextureFormat, SDL_TEXTUREACCESS_STATIC,
                                          view.width, view.height);
        if (!entry.texture) {
            Debug::LogError("Uploading a " + std::to_string(view.width) + " x " +
                            std::to_string(view.height) + " texture failed: " + SDL_GetError());
            // Ends the life of `entry`, which must not be used after this. No step points at it,
            // since an entry already in use this frame was returned above. With the entry gone,
            // the next draw tries again.
            cache_.erase(CacheKey{view.id, shader});
            return nullptr;
        }
        entry.width = view.width;
        entry.height = view.height;
    }

    const std::size_t count = static_cast<std::size_t>(view.width) * view.height;
    const std::uint8_t* pixels = view.rgba;
    if (shader == DrawShader::Grey) {
        // Greys a scratch copy and leaves the texture's own pixels alone. The alpha bytes stay as
        // they are.
        grey_.assign(pixels, pixels + count * 4);
        for (std::size_t i = 0; i < grey_.size(); i += 4) {
            const std::uint8_t l = Luminance({grey_[i], grey_[i + 1], grey_[i + 2], 255});
            grey_[i] = grey_[i + 1] = grey_[i + 2] = l;
        }
        pixels = grey_.data();
    }
    entry.opaque = true;
    // Looks at the alpha bytes (3, 7, 11 and so on) and stops at the first that is not 255. AddOps
    // uses the result to choose copying over blending.
    for (std::size_t i = 3; i < count * 4 && entry.opaque; i += 4)
        entry.opaque = pixels[i] == 255;
    // The blitter reads the converted pixels later; otherwise they are only passed through.
    std::vector<std::uint32_t>& converted = direct_ ? entry.argb : upload_;
    if (!direct_) entry.argb.clear();
    converted.resize(count);
    SDL_ConvertPixels(view.width, view.height, SDL_PIXELFORMAT_RGBA32, pixels, view.width * 4,
                      kTextureFormat, converted.data(), view.width * 4);
    // The row length is given in bytes, four per pixel.
    SDL_UpdateTexture(entry.texture, nullptr, converted.data(), view.width * 4);
    entry.version = view.version;
    entry.pixels = view.rgba;
    return &entry;
}

// Reads the frame back at most once, and not at all when no camera has an active effect. Each
// camera's area is cut out, passed through its effects in turn and written back.
void Renderer::RunImageEffects(const std::vector<Camera*>& cameras) {
    RenderTexture frame;
    bool frameRead = false;
    for (const Camera* camera : cameras) {
        const std::vector<IImageEffect*> effects = ActiveEffects(*camera);
        if (effects.empty()) continue;
        // When the pixels cannot be read, the effects of all cameras are skipped and the frame
        // stays as drawn.
        if (!frameRead && !target_->ReadPixels(frame)) return;
        frameRead = true;

        const SDL_Rect area = ToSdlRect(camera->pixelRect(), target_->height());
        if (area.w <= 0 || area.h <= 0) continue;
        source_.Resize(area.w, area.h);
        for (int row = 0; row < area.h; ++row) {
            const Color32* from = frame.pixels().data() + (area.y + row) * frame.width() + area.x;
            std::copy(from, from + area.w, source_.pixels().begin() + row * area.w);
        }
        for (IImageEffect* effect : effects) {
            // Starting from a copy of the input means that an effect which writes nothing, or only
            // some pixels, passes the rest through unchanged.
            destination_ = source_;
            try {
                effect->OnRenderImage(source_, destination_);
            } catch (const std::exception& e) {
                Debug::LogException(e);
                // Skips the swap, so the next effect gets the same input and a half-written output
                // is discarded.
                continue;
            }
            // An effect that resized its output is not trusted with the next one's input.
            if (destination_.width() == area.w && destination_.height() == area.h)
                std::swap(source_, destination_);
        }
        target_->WritePixels(source_, area.x, area.y);
        // A later camera's effects see this camera's result.
        for (int row = 0; row < area.h; ++row)
            std::copy(source_.pixels().begin() + row * area.w,
                      source_.pixels().begin() + (row + 1) * area.w,
                      frame.pixels().begin() + (area.y + row) * frame.width() + area.x);
    }
}

void Renderer::EvictStale() {
    for (auto it = cache_.begin(); it != cache_.end();) {
        // lastUsed never runs ahead of frame_, so the unsigned difference cannot wrap. A texture
        // last drawn in frame 10 is kept through frame 130 and dropped in frame 131.
        if (frame_ - it->second.lastUsed > kTextureKeepFrames) {
            SDL_DestroyTexture(it->second.texture);
            // erase returns the entry after the removed one, so the loop advances by hand only
            // when it keeps an entry.
            it = cache_.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace engine
