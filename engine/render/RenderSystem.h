#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Renderer.h"

#include <memory>

namespace engine {

// The frame's rendering in the player loop: in the render phase it gathers the draw list and
// has the renderer draw it with every enabled camera.
class RenderSystem {
public:
    // Joins the current world's render phase with the given target, or a software target of
    // the Screen's size (headless) when none is given. Replaces an installed system. A new
    // world (Engine::Initialize) starts without one.
    static void Install(std::unique_ptr<RenderTarget> target = nullptr);
    static void Uninstall();
    // None before Install.
    static Renderer* renderer();

    // Draws a frame now, outside the loop: what the render phase does. Installs the headless
    // system first when none is installed.
    static void RenderNow();

    // The draw list of the frame being drawn (empty before the first).
    static const DrawList& drawList();
};

} // namespace engine
