/*
 * Draws into an SDL window target on the dummy video driver and reads the pixels back to check the
 * software fallback, patch writing and resizing. The fixture owns the window and each test builds
 * its target on the stack, so the target is gone before TearDown destroys the window.
 */
#include "engine/render/WindowRenderTarget.h"

#include "engine/render/RenderTexture.h"
#include "tests/engine/render/PixelPrinting.h"
#include "tests/support/EngineTest.h"

#include <SDL2/SDL.h>
#include <cstdlib>
#include <gtest/gtest.h>

namespace engine {
namespace {

// A real SDL window on the display-less video driver: no accelerated renderer exists there, so
// the target must fall back to the software one.
class WindowRenderTargetTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // SDL picks its video driver inside SDL_Init, so the variable must be set first; the 1
        // overrides a value already present.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
        window = SDL_CreateWindow("test", 0, 0, 60, 80, SDL_WINDOW_RESIZABLE);
        ASSERT_NE(window, nullptr) << SDL_GetError();
    }
    void TearDown() override {
        // TearDown also runs after a failed SetUp, when the window may still be null.
        if (window) SDL_DestroyWindow(window);
        SDL_Quit();
        EngineTest::TearDown();
    }

    // Fills are opaque: the alpha in c is ignored.
    static void Fill(WindowRenderTarget& target, SDL_Color c, SDL_Rect rect) {
        SDL_SetRenderDrawColor(target.sdlRenderer(), c.r, c.g, c.b, 255);
        SDL_RenderFillRect(target.sdlRenderer(), &rect);
    }

    SDL_Window* window = nullptr;
};

TEST_F(WindowRenderTargetTest, FallsBackToSoftwareAndKeepsTheFrameReadableAfterPresent) {
    WindowRenderTarget target(window);
    EXPECT_FALSE(target.accelerated());
    EXPECT_EQ(target.rendererName(), "software");
    EXPECT_EQ(target.width(), 60);
    EXPECT_EQ(target.height(), 80);

    Fill(target, {10, 20, 30, 255}, {0, 0, 60, 80});
    // Covers only the top left 30 x 10 pixels, so (5, 5) shows this colour and (50, 70) the first
    // fill.
    Fill(target, {200, 100, 50, 255}, {0, 0, 30, 10});
    target.Present();

    RenderTexture frame;
    ASSERT_TRUE(target.ReadPixels(frame));
    ASSERT_EQ(frame.width(), 60);
    ASSERT_EQ(frame.height(), 80);
    EXPECT_EQ(frame.GetPixel(5, 5), Color32(200, 100, 50, 255));
    EXPECT_EQ(frame.GetPixel(50, 70), Color32(10, 20, 30, 255));

    RenderTexture patch(2, 2);
    for (Color32& pixel : patch.pixels())
        pixel = Color32(0, 255, 0, 255);
    ASSERT_TRUE(target.WritePixels(patch, 40, 40));
    // The 2 x 2 patch at (40, 40) ends at (41, 41), so (42, 42) must keep the old colour.
    ASSERT_TRUE(target.ReadPixels(frame));
    EXPECT_EQ(frame.GetPixel(41, 41), Color32(0, 255, 0, 255));
    EXPECT_EQ(frame.GetPixel(42, 42), Color32(10, 20, 30, 255));
}

TEST_F(WindowRenderTargetTest, ReportsTheWindowsNewSizeAndFollowsTheScreen) {
    WindowRenderTarget target(window);
    SDL_SetWindowSize(window, 120, 50);
    // The drawable size follows the window at once; the target's own width and height are checked
    // after Resize.
    EXPECT_EQ(target.drawableSize().width, 120);
    EXPECT_EQ(target.drawableSize().height, 50);

    target.Resize(120, 50);
    EXPECT_EQ(target.width(), 120);
    EXPECT_EQ(target.height(), 50);
    Fill(target, {1, 2, 3, 255}, {0, 0, 120, 50});
    target.Present();
    RenderTexture frame;
    ASSERT_TRUE(target.ReadPixels(frame));
    EXPECT_EQ(frame.width(), 120);
    // The last pixel of the 120 x 50 area lies outside the old 60-pixel width, so it exists only
    // if the buffer grew.
    EXPECT_EQ(frame.GetPixel(119, 49), Color32(1, 2, 3, 255));
}

} // namespace
} // namespace engine
