/*
 * Gathers the queued UI meshes into a draw list once a frame and passes it to the installed
 * renderer, either from the engine's render phase or on direct request. Renderer, draw list,
 * scratch buffers and event tokens live in one static state shared by the functions here.
 * Installing hooks into the player loop and watches for a new world, whose start takes the whole
 * system down again.
 */
#include "engine/render/RenderSystem.h"

#include "engine/assets/Material.h"
#include "engine/assets/Texture2D.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/device/Screen.h"
#include "engine/render/SoftwareRenderTarget.h"
#include "engine/ui/UIRenderQueue.h"

#include <vector>

namespace engine {
namespace {

// A token means something only while the flag declared after it is true. The vectors are members
// so that their storage is reused from frame to frame.
struct State {
    std::unique_ptr<Renderer> renderer;
    DrawList list;
    std::vector<UIDrawItem> uiItems;
    std::vector<DrawVertex> vertices;
    EventToken loopToken{};
    bool inLoop = false;
    EventToken worldToken{};
    bool watchingWorlds = false;
};

State& state() {
    static State s;
    return s;
}

DrawShader ShaderOf(const Material* material) {
    if (material && material->shader() && material->shader()->name() == Shader::kUIGrey)
        return DrawShader::Grey;
    return DrawShader::Default;
}

void CollectDrawList(DrawList& list) {
    State& s = state();
    list.Clear();
    UIRenderQueue::Collect(s.uiItems);
    for (const UIDrawItem& item : s.uiItems) {
        s.vertices.resize(item.vertices.size());
        for (std::size_t i = 0; i < item.vertices.size(); ++i) {
            const UIVertex& v = item.vertices[i];
            s.vertices[i] = DrawVertex{Vector2(v.position.x, v.position.y), v.color, v.uv0};
        }
        std::optional<TextureView> texture;
        // The view carries a bare pointer to the texture's pixels; id and version let the
        // renderer's cache tell whether its copy is still current.
        if (const Texture2D* t = item.texture)
            texture = TextureView{t->GetInstanceID(), t->version(), t->width(), t->height(),
                                  t->rawData().data()};
        try {
            list.Add(s.vertices, item.indices, texture, ShaderOf(item.material), item.clipRect);
        } catch (const std::exception& e) {
            // One broken mesh must not take the frame with it.
            Debug::LogException(e);
        }
    }
}

void RenderFrame() {
    State& s = state();
    CollectDrawList(s.list);
    s.renderer->Render(s.list);
}

} // namespace

void RenderSystem::Install(std::unique_ptr<RenderTarget> target) {
    // Must come first: the tokens below overwrite the old ones, and an earlier subscription could
    // then no longer be removed.
    Uninstall();
    State& s = state();
    if (!target) target = std::make_unique<SoftwareRenderTarget>(Screen::width(), Screen::height());
    s.renderer = std::make_unique<Renderer>(std::move(target));
    // Without an initialized engine no loop entry is made, and frames come from RenderNow.
    if (Engine::IsInitialized()) {
        s.loopToken = Engine::AddToPlayerLoop(PlayerLoopPhase::Render, RenderFrame);
        s.inLoop = true;
    }
    // The loop registration dies with its world, and the system with it. The new world's
    // tokens may equal the old one, so nothing is removed from it.
    s.worldToken = Engine::initialized().Subscribe([] {
        // Cleared before the call, because Uninstall tests this flag to decide whether to remove
        // the loop token.
        state().inLoop = false;
        RenderSystem::Uninstall();
    });
    s.watchingWorlds = true;
}

void RenderSystem::Uninstall() {
    State& s = state();
    if (s.inLoop && Engine::IsInitialized())
        Engine::RemoveFromPlayerLoop(PlayerLoopPhase::Render, s.loopToken);
    s.inLoop = false;
    if (s.watchingWorlds) Engine::initialized().Unsubscribe(s.worldToken);
    s.watchingWorlds = false;
    s.renderer.reset();
    s.list.Clear();
}

Renderer* RenderSystem::renderer() {
    return state().renderer.get();
}

void RenderSystem::RenderNow() {
    if (!state().renderer) Install();
    RenderFrame();
}

const DrawList& RenderSystem::drawList() {
    return state().list;
}

} // namespace engine
