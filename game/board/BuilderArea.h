#pragma once

#include "engine/core/MonoBehaviour.h"

namespace UIScripts::Game {

// Marks where the shapes' templates are laid out in the editor; it does nothing at run time.
class BuilderArea : public engine::MonoBehaviour {
    ENGINE_TYPE(BuilderArea, engine::MonoBehaviour)
};

} // namespace UIScripts::Game
