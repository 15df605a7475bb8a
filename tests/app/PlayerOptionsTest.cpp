/*
 * Runs the command-line parser over two tables of argument lists, one to be accepted and one to be
 * refused. The parser returns a variant, so each case first asserts which alternative it holds and
 * then reads the options or the error message from it.
 */
#include "app/PlayerOptions.h"

#include <gtest/gtest.h>

namespace app {
namespace {

struct GoodCase {
    std::vector<std::string> args;
    bool headless;
    std::optional<int> frames;
    std::string screenshot;
    bool help;
};

TEST(PlayerOptions, ReadsEveryOption) {
    // The repeated --frames case expects 7, so the last value wins. "a b.png" must arrive whole,
    // and the options may come in either order.
    const std::vector<GoodCase> cases = {
        {{}, false, std::nullopt, "", false},
        {{"--headless"}, true, std::nullopt, "", false},
        {{"--frames", "120", "--screenshot", "out.png"}, false, 120, "out.png", false},
        {{"--screenshot", "a b.png", "--headless", "--frames", "1"}, true, 1, "a b.png", false},
        {{"--frames", "5", "--frames", "7"}, false, 7, "", false},
        {{"-h"}, false, std::nullopt, "", true},
        {{"--headless", "--help"}, true, std::nullopt, "", true},
    };
    for (const GoodCase& c : cases) {
        const auto parsed = ParsePlayerOptions(c.args);
        // Asserted first, because std::get throws when the variant holds the other alternative.
        ASSERT_TRUE(std::holds_alternative<PlayerOptions>(parsed))
            << ::testing::PrintToString(c.args);
        const auto& options = std::get<PlayerOptions>(parsed);
        EXPECT_EQ(options.headless, c.headless);
        EXPECT_EQ(options.frames, c.frames);
        EXPECT_EQ(options.screenshot, c.screenshot);
        EXPECT_EQ(options.help, c.help);
    }
}

TEST(PlayerOptions, RefusesBadArgumentsWithAMessageNamingThem) {
    // Each text is only a fragment of the message, so the wording around it may change. "12x" must
    // not be read as 12, and 99999999999 does not fit a 32-bit int, so it must be refused rather
    // than wrapped.
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"--frame", "3"}, "unknown argument '--frame'"},
        {{"game.scene"}, "unknown argument 'game.scene'"},
        {{"--frames"}, "--frames needs a number"},
        {{"--frames", "0"}, "not '0'"},
        {{"--frames", "-4"}, "not '-4'"},
        {{"--frames", "12x"}, "not '12x'"},
        {{"--frames", "99999999999"}, "not '99999999999'"},
        {{"--screenshot"}, "--screenshot needs a file name"},
        {{"--screenshot", ""}, "--screenshot needs a file name"},
    };
    for (const auto& [args, message] : cases) {
        const auto parsed = ParsePlayerOptions(args);
        ASSERT_TRUE(std::holds_alternative<OptionsError>(parsed)) << ::testing::PrintToString(args);
        EXPECT_NE(std::get<OptionsError>(parsed).message.find(message), std::string::npos)
            << std::get<OptionsError>(parsed).message;
    }
}

} // namespace
} // namespace app
