#pragma once

#include "game/board/GridColor.h"

#include <cstdint>

namespace UIScripts::Game {

// One tray slot as saved with a running game; the field order is part of the saved form.
struct BlockData {
    GridColor Color = GridColor::Empty;
    bool IsDark = false;
    std::int32_t Index = 0; // shape template index

    bool operator==(const BlockData&) const = default;
};

} // namespace UIScripts::Game
