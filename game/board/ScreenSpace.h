#pragma once

#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace UIScripts::Game {

// The board and the tray live on screen-space canvases, whose world space is the screen in
// pixels (origin bottom left), so the main camera's conversion between the two is the
// identity. These helpers keep that assumption in one place.
inline engine::Vector2 ScreenToLocal(const engine::Transform* t, engine::Vector2 screen) {
    const engine::Vector3 local = t->InverseTransformPoint(engine::Vector3(screen.x, screen.y, 0));
    return engine::Vector2(local.x, local.y);
}

inline engine::Vector2 ScreenPointOf(const engine::Transform* t) {
    const engine::Vector3 world = t->position();
    return engine::Vector2(world.x, world.y);
}

} // namespace UIScripts::Game
