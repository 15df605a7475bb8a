/*
 * Runs the built player as a separate process and judges it from outside, by its exit code, its
 * output and the screenshot it writes. The fixture starts it through RunProgram and keeps its
 * files in a temporary folder; ExpectBootScreen reads the PNG back and compares chosen pixels. The
 * failure tests expect code 1 when a run cannot do its work and code 2 when its arguments are
 * refused.
 */
#include "tests/app/ProgramRun.h"
#include "tests/support/TestSupport.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>

namespace {

using apptest::ProgramResult;
using apptest::RunProgram;

struct Rgb {
    int r, g, b;
};

// Lets a failed colour check print the channels as numbers instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const Rgb& c) {
    return out << "(" << c.r << ", " << c.g << ", " << c.b << ")";
}

// A PNG as the player wrote it, read back through SDL_image.
class Png {
public:
    // A failed load leaves surface_ null, so loaded() must be checked before the other accessors,
    // which dereference it.
    explicit Png(const std::filesystem::path& path) {
        SDL_Surface* loaded = IMG_Load(path.c_str());
        if (!loaded) return;
        // RGBA32 gives four bytes per pixel in the order red, green, blue, alpha, whatever the
        // file held, and At relies on that. The conversion makes a new surface, so the loaded one
        // is freed here.
        surface_.reset(SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0));
        SDL_FreeSurface(loaded);
    }
    bool loaded() const { return surface_ != nullptr; }
    int width() const { return surface_->w; }
    int height() const { return surface_->h; }
    // x, y from the top left.
    Rgb At(int x, int y) const {
        // Rows lie pitch bytes apart, which can be more than 4 * width because of padding.
        const auto* row = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch;
        const Uint8* p = row + x * 4;
        return {p[0], p[1], p[2]};
    }

private:
    // SDL surfaces must be released through SDL, not with delete, hence this deleter for the
    // unique_ptr.
    struct Free {
        void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
    };
    std::unique_ptr<SDL_Surface, Free> surface_;
};

// Allows a difference of 2 per channel: an expected 41 accepts 39 to 43.
bool Near(Rgb a, Rgb b) {
    return std::abs(a.r - b.r) <= 2 && std::abs(a.g - b.g) <= 2 && std::abs(a.b - b.b) <= 2;
}

// The engine's own start-up scene at the default 540 x 960: dark background, a teal panel with
// a lighter bar on top and greetings, an orange button with a label below.
void ExpectBootScreen(const std::filesystem::path& path) {
    const Png png(path);
    // At does no bounds check, so the load and the exact size are asserted before a pixel is read.
    // A failing ASSERT leaves only this function; the calling test goes on.
    ASSERT_TRUE(png.loaded()) << path << ": " << IMG_GetError();
    ASSERT_EQ(png.width(), 540);
    ASSERT_EQ(png.height(), 960);
    struct Spot {
        int x, y;
        Rgb color;
        const char* what;
    };
    const Rgb background{26, 28, 36};
    const Rgb panel{41, 140, 153};
    // Here y counts down from the top, so the button's row at 860 lies 100 pixels above the bottom
    // edge of the 960.
    const std::vector<Spot> spots = {
        {5, 5, background, "background, top left"},
        {534, 954, background, "background, bottom right"},
        {270, 700, panel, "the panel below the greetings"},
        {60, 700, panel, "the panel's left part"},
        {270, 150, {94, 169, 179}, "the bar over the panel"},
        {135, 860, {245, 158, 51}, "the button, left of its label"},
        {20, 860, background, "beside the button"},
    };
    for (const Spot& s : spots)
        EXPECT_PRED2(Near, png.At(s.x, s.y), s.color) << s.what << " at " << s.x << ", " << s.y;

    // Text: light glyphs on the first greeting's line, dark ones on the button's label.
    auto count = [&](int left, int top, int right, int bottom, auto&& is) {
        // The right and bottom edges are excluded: the greeting's box holds 260 * 45 = 11700
        // pixels, of which more than 100 must be light.
        int n = 0;
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x)
                n += is(png.At(x, y)) ? 1 : 0;
        return n;
    };
    EXPECT_GT(count(140, 320, 400, 365, [](Rgb c) { return c.r > 200 && c.g > 200; }), 100)
        << "the greeting";
    // The button's own red is about 245, so a red below 100 picks out the glyphs.
    EXPECT_GT(count(190, 840, 350, 880, [](Rgb c) { return c.r < 100; }), 100)
        << "the button's label";
}

class PlayerRun : public ::testing::Test {
protected:
    // Each run overwrites the same output.txt, which does no harm to earlier results because their
    // text has already been read into the ProgramResult.
    ProgramResult Run(const std::vector<std::string>& args,
                      const std::vector<std::string>& dropEnvironment = {}) {
        return RunProgram(PLAYER_EXE, args, dir.Path() / "output.txt", dropEnvironment);
    }
    ProgramResult RunWith(const std::string& program, const std::vector<std::string>& args,
                          const std::vector<std::string>& setEnvironment) {
        return RunProgram(program, args, dir.Path() / "output.txt", {}, setEnvironment);
    }

    testsupport::TempDir dir;
};

TEST_F(PlayerRun, HeadlessDrawsTheStartSceneWithoutADisplay) {
    const auto shot = dir.Path() / "headless.png";
    // No display variables: headless must not look for one.
    const ProgramResult result = Run({"--headless", "--frames", "120", "--screenshot", shot},
                                     {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"});
    ASSERT_EQ(result.exitCode, 0) << result.output;
    ExpectBootScreen(shot);
}

TEST_F(PlayerRun, WindowUnderXvfbDrawsTheStartScene) {
    if (!apptest::OnPath("xvfb-run")) GTEST_SKIP() << "xvfb-run is not installed";
    const auto shot = dir.Path() / "window.png";
    // The X11 libraries SDL loads at run time, and D-Bus, keep a few allocations until exit; in
    // a sanitizer build those would fail the run. Our own code's leaks are checked by the
    // headless run and the window target's own tests.
    const char* asan = std::getenv("ASAN_OPTIONS");
    // RunProgram replaces the inherited variable, so its old value has to be carried over. The
    // colon is added only when there is one: "a=1" becomes "ASAN_OPTIONS=a=1:detect_leaks=0".
    const std::string asanOptions = "ASAN_OPTIONS=" + std::string(asan ? asan : "") +
                                    (asan && *asan ? ":" : "") + "detect_leaks=0";
    // The -a option makes xvfb-run look for a free display number, and the virtual screen's height
    // of 1024 leaves room for the 960 of the window.
    const ProgramResult result = RunWith(
        "xvfb-run",
        {"-a", "-s", "-screen 0 1280x1024x24", PLAYER_EXE, "--frames", "20", "--screenshot", shot},
        {asanOptions});
    ASSERT_EQ(result.exitCode, 0) << result.output;
    ExpectBootScreen(shot);
}

TEST_F(PlayerRun, AWindowWithoutADisplayFailsAndPointsToHeadless) {
    // XDG_RUNTIME_DIR is dropped as well, because a Wayland client can find a default socket there
    // even without WAYLAND_DISPLAY.
    const ProgramResult result = Run(
        {"--frames", "2"}, {"DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "SDL_VIDEODRIVER"});
    EXPECT_EQ(result.exitCode, 1) << result.output;
    EXPECT_NE(result.output.find("no display"), std::string::npos) << result.output;
    EXPECT_NE(result.output.find("--headless"), std::string::npos) << result.output;
}

TEST_F(PlayerRun, AScreenshotThatCannotBeWrittenFailsTheRun) {
    // The parent folder does not exist, so the write fails even for a root user, whom file
    // permissions would not stop.
    const auto shot = dir.Path() / "missing-folder" / "shot.png";
    const ProgramResult result = Run({"--headless", "--frames", "2", "--screenshot", shot});
    EXPECT_EQ(result.exitCode, 1) << result.output;
    EXPECT_NE(result.output.find("shot.png"), std::string::npos) << result.output;
    EXPECT_FALSE(std::filesystem::exists(shot));
}

TEST_F(PlayerRun, BadArgumentsExitWithCodeTwoAndSayWhy) {
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"--frames", "none"}, "player: --frames takes a whole number above 0, not 'none'"},
        {{"--windowed"}, "player: unknown argument '--windowed'"},
    };
    for (const auto& [args, message] : cases) {
        const ProgramResult result = Run(args);
        EXPECT_EQ(result.exitCode, 2) << result.output;
        // The output holds stdout and stderr together, so the message is found on whichever stream
        // the player prints it.
        EXPECT_NE(result.output.find(message), std::string::npos) << result.output;
        EXPECT_NE(result.output.find("--help"), std::string::npos) << result.output;
    }
}

TEST_F(PlayerRun, HelpListsTheOptions) {
    const ProgramResult result = Run({"--help"});
    EXPECT_EQ(result.exitCode, 0);
    for (const char* option : {"--headless", "--frames N", "--screenshot FILE", "--help"})
        EXPECT_NE(result.output.find(option), std::string::npos) << option;
}

} // namespace
