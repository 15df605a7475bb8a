#pragma once

#include <cstdint>

namespace UIScripts::Game {

// What a cell shows. 1 to 6 are the shape colours; Gray and Magma only colour a board whose
// game has ended. The values are stored in saved games.
enum class GridColor : std::int32_t {
    Empty = 0,
    Blue = 1,
    Green = 2,
    Orange = 3,
    Pink = 4,
    Purple = 5,
    Red = 6,
    Gray = 7,
    Magma = 8,
};

inline constexpr int kShapeColorCount = 6;

} // namespace UIScripts::Game
