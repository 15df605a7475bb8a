#include "engine/render/RenderSystem.h"

#include "engine/core/Engine.h"
#include "engine/device/Screen.h"
#include "engine/render/SoftwareRenderTarget.h"

namespace engine {
namespace {

struct State {
    std::unique_ptr<Renderer> renderer;
    DrawList list;
    EventToken loopToken{};
    bool inLoop = false;
    EventToken worldToken{};
    bool watchingWorlds = false;
};

State& state() {
    static State s;
    return s;
}

void CollectDrawList(DrawList& list) {
    list.Clear();
}

void RenderFrame() {
    State& s = state();
    CollectDrawList(s.list);
    s.renderer->Render(s.list);
}

} // namespace

void RenderSystem::Install(std::unique_ptr<RenderTarget> target) {
    Uninstall();
    State& s = state();
    if (!target) target = std::make_unique<SoftwareRenderTarget>(Screen::width(), Screen::height());
    s.renderer = std::make_unique<Renderer>(std::move(target));
    if (Engine::IsInitialized()) {
        s.loopToken = Engine::AddToPlayerLoop(PlayerLoopPhase::Render, RenderFrame);
        s.inLoop = true;
    }
    // The loop registration dies with its world, and the system with it. The new world's
    // tokens may equal the old one, so nothing is removed from it.
    s.worldToken = Engine::initialized().Subscribe([] {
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
