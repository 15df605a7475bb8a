/*
 * Names the game modes and the reasons a game ends, and turns a mode into text for messages.
 */
#pragma once

#include <string_view>

namespace UIScripts::Game {

// StarFind is never started; its value stays reserved.
enum class GameMode { Classic = 0, StarFind = 1, Bomb = 2, Tutorial = 3 };

enum class OverReason { NoMove = 0, Bomb = 1 };

constexpr std::string_view ToString(GameMode mode) {
    switch (mode) {
    case GameMode::Classic:
        return "Classic";
    case GameMode::StarFind:
        return "StarFind";
    case GameMode::Bomb:
        return "Bomb";
    case GameMode::Tutorial:
        return "Tutorial";
    }
    // Reached only by a value cast from outside the enum.
    return "Unknown";
}

} // namespace UIScripts::Game
