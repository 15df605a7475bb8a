/*
 * Turns the command line into PlayerOptions, or into an OptionsError at the first argument it
 * cannot accept, and supplies the usage text. The parser walks the list once, and an option with a
 * value also consumes the argument after it. Nothing is printed here; the caller decides where the
 * text goes.
 */
#include "app/PlayerOptions.h"

#include <charconv>

namespace app {
namespace {

// The number must use up the whole text and be at least 1: "12" gives 12, while "", "12x", "+5",
// "0" and a number too large for int give nothing.
std::optional<int> ParseCount(const std::string& text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end || value < 1) return std::nullopt;
    return value;
}

} // namespace

std::variant<PlayerOptions, OptionsError> ParsePlayerOptions(const std::vector<std::string>& args) {
    PlayerOptions options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Moves i onto the value, so the loop does not read it again as an option. Null means the
        // option was the last argument.
        auto value = [&]() -> const std::string* {
            return i + 1 < args.size() ? &args[++i] : nullptr;
        };
        if (arg == "--help" || arg == "-h") {
            // Help does not end the loop, so a bad argument after it still refuses the whole line.
            options.help = true;
        } else if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--frames") {
            const std::string* count = value();
            if (!count) return OptionsError{"--frames needs a number of frames"};
            options.frames = ParseCount(*count);
            if (!options.frames)
                return OptionsError{"--frames takes a whole number above 0, not '" + *count + "'"};
        } else if (arg == "--screenshot") {
            const std::string* file = value();
            if (!file || file->empty()) return OptionsError{"--screenshot needs a file name"};
            options.screenshot = *file;
        } else {
            return OptionsError{"unknown argument '" + arg + "'"};
        }
    }
    return options;
}

std::string PlayerUsage(std::string_view program) {
    std::string text = "Usage: ";
    text += program;
    text += " [--headless] [--frames N] [--screenshot FILE]\n"
            "\n"
            "Plays the game in a window (540 x 960, resizable).\n"
            "\n"
            "  --headless         no window and no display: draw in memory with the software\n"
            "                     renderer and record audio instead of playing it\n"
            "  --frames N         stop after N frames (N > 0)\n"
            "  --screenshot FILE  write the last frame to FILE as PNG when the player stops\n"
            "  -h, --help         show this text\n"
            "\n"
            "In the window, Escape is the device's back key. Exit codes: 0 done, 1 a failure\n"
            "(no window, screenshot not written), 2 bad arguments.\n";
    return text;
}

} // namespace app
