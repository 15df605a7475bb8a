#pragma once

#include "engine/core/MonoBehaviour.h"

namespace UIScripts::Game {

// Marks the cells of a shape template.
class BlockItem : public engine::MonoBehaviour {
    ENGINE_TYPE(BlockItem, engine::MonoBehaviour)
};

} // namespace UIScripts::Game
