/*
 * Parses the arguments, then reports an error, prints the usage or runs the player, whose result
 * becomes the exit code.
 */
#include "app/Player.h"
#include "app/PlayerOptions.h"

#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    // argc may be 0, and then there is no program name to step over.
    const std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    auto parsed = app::ParsePlayerOptions(args);
    if (const auto* error = std::get_if<app::OptionsError>(&parsed)) {
        std::fprintf(stderr, "player: %s\nTry 'player --help'.\n", error->message.c_str());
        return app::kBadArgumentsExit;
    }
    auto& options = std::get<app::PlayerOptions>(parsed);
    if (options.help) {
        std::fputs(app::PlayerUsage("player").c_str(), stdout);
        return 0;
    }
    return app::Player(std::move(options)).Run();
}
