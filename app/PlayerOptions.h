#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace app {

// What the command line asks of the player.
struct PlayerOptions {
    // No window and no display: the software renderer draws into memory.
    bool headless = false;
    // Stop after this many frames; run until quit without.
    std::optional<int> frames;
    // Write the last drawn frame here as PNG when the player stops.
    std::string screenshot;
    bool help = false;
};

// Why a command line was refused, in a line fit to show the user.
struct OptionsError {
    std::string message;
};

// Arguments without the program name. A refused command line exits with kBadArgumentsExit.
std::variant<PlayerOptions, OptionsError> ParsePlayerOptions(const std::vector<std::string>& args);

std::string PlayerUsage(std::string_view program);

inline constexpr int kBadArgumentsExit = 2;

} // namespace app
