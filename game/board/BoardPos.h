#pragma once

#include <cstdint>
#include <functional>

namespace UIScripts::Game {

// A board position, both coordinates 1-based; row 1 is the top row. Shape offsets use the same
// type with 0-based offsets.
struct BoardPos {
    std::int32_t Row = 0;
    std::int32_t Col = 0;

    static const BoardPos Invalid;

    constexpr bool operator==(const BoardPos&) const = default;
};

inline constexpr BoardPos BoardPos::Invalid{0, 0};

} // namespace UIScripts::Game

template <>
struct std::hash<UIScripts::Game::BoardPos> {
    std::size_t operator()(const UIScripts::Game::BoardPos& p) const noexcept {
        return static_cast<std::size_t>(p.Row) * 31u + static_cast<std::size_t>(p.Col);
    }
};
