#pragma once

#include "game/board/GridColor.h"

#include <cstdint>

namespace UIScripts::Game {

// One cell as saved with a running game; the field order is part of the saved form.
struct GridData {
    GridColor Color = GridColor::Empty;
    bool IsUse = false;
    bool IsDark = false;
    std::int32_t Bomb = 0;
    bool IsTip = false;

    bool operator==(const GridData&) const = default;
};

} // namespace UIScripts::Game
