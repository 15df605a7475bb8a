#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/RectBlitter.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/RenderTexture.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

struct SDL_Texture;
struct SDL_Vertex;

namespace engine {

class Camera;

// Draws frames into a render target: the cameras clear their rects, the draw list's meshes
// are drawn in order with alpha blending and clipping, and each camera's image effects run on
// the result. Textures are uploaded once per (texture, version) and dropped when they have not
// been drawn for a while.
class Renderer {
public:
    explicit Renderer(std::unique_ptr<RenderTarget> target);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // One frame at the current Screen size. Cameras clear in ascending depth (equal depths in
    // the given order); a frame without cameras is cleared to black. The screen is opaque, so
    // the background colour's alpha is ignored.
    void Render(const DrawList& list, const std::vector<Camera*>& cameras);
    // The same with every enabled camera.
    void Render(const DrawList& list);

    RenderTarget& target() { return *target_; }
    // The last drawn frame, row 0 at the top.
    bool ReadFrame(RenderTexture& out) { return target_->ReadPixels(out); }
    std::uint64_t frameCount() const { return frame_; }
    // Cached textures (the grey copies count on their own).
    int cachedTextureCount() const { return static_cast<int>(cache_.size()); }

    // Frames a texture stays cached without being drawn.
    static constexpr std::uint64_t kTextureKeepFrames = 120;

private:
    struct CacheKey {
        int id;
        DrawShader shader;
        bool operator==(const CacheKey&) const = default;
    };
    struct CacheKeyHash {
        std::size_t operator()(const CacheKey& key) const {
            return std::hash<int>()(key.id) * 31u + static_cast<std::size_t>(key.shader);
        }
    };
    struct CachedTexture {
        SDL_Texture* texture = nullptr;
        std::uint64_t version = 0;
        const std::uint8_t* pixels = nullptr;
        int width = 0;
        int height = 0;
        bool opaque = true;
        std::uint64_t lastUsed = 0;
        // The pixels as the blitter reads them, kept only for a target with direct pixels.
        std::vector<std::uint32_t> argb;
    };

    // One step of a frame's drawing. The draw list is turned into these before anything is
    // drawn, so that a target with direct pixels can draw the whole frame band by band, each
    // band staying in the cache while every step that reaches it is drawn there.
    struct DrawOp {
        enum class Kind : std::uint8_t { Fill, Copy, Mesh };
        Kind kind = Kind::Fill;
        bool blend = false;
        bool flipX = false;
        bool flipY = false;
        // Fill and Copy: the colour or tint.
        Color32 color;
        // Fill and Copy: where, in SDL's coordinates (origin top left).
        float x = 0, y = 0, w = 0, h = 0;
        // Copy: the texels.
        PixelRect source;
        // The whole target when `clipped` is false.
        PixelRect clip;
        bool clipped = false;
        CachedTexture* texture = nullptr;
        // Mesh: ranges of the frame's vertices_ and triangles_.
        int firstVertex = 0;
        int vertexCount = 0;
        int firstIndex = 0;
        int indexCount = 0;
        // Target rows the step may touch, [top, bottom).
        int top = 0;
        int bottom = 0;
    };

    // Rows drawn at once on a target with direct pixels.
    static constexpr int kBandRows = 64;

    void SyncTarget();
    void DropCache();
    void AddClearOps(const std::vector<Camera*>& cameras);
    void AddOps(const DrawList& list, const DrawCommand& command);
    void DrawWithSdl();
    void DrawMesh(const DrawOp& op);
    void DrawDirect();
    // Makes SDL draw what it has queued, so that the blitter draws over it.
    void FlushSdl();
    CachedTexture* Texture(const TextureView& view, DrawShader shader);
    void RunImageEffects(const std::vector<Camera*>& cameras);
    void EvictStale();

    std::unique_ptr<RenderTarget> target_;
    SDL_Renderer* sdl_ = nullptr;
    const ArgbPixels* direct_ = nullptr;
    RectBlitter blitter_;
    std::unordered_map<CacheKey, CachedTexture, CacheKeyHash> cache_;
    std::uint64_t frame_ = 0;
    std::vector<DrawOp> ops_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> triangles_;
    std::vector<std::uint32_t> upload_;
    std::vector<std::uint8_t> grey_;
    RenderTexture source_;
    RenderTexture destination_;
};

} // namespace engine
