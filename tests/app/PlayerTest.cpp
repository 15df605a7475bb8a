/*
 * Steps a Player inside the test process and checks how window events and screen settings pass
 * between SDL and the engine. The windowed tests get a started player from the fixture, queue an
 * event or change a setting, and then call Step, which is where the change takes effect. The
 * headless test builds its own player, which has no window.
 */
#include "app/Player.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/ApplicationEvents.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/device/Application.h"
#include "engine/device/Screen.h"
#include "tests/support/TestSupport.h"

#include <SDL2/SDL.h>
#include <cstdlib>
#include <gtest/gtest.h>
#include <vector>

namespace app {
namespace {

using namespace engine;

// The window player in this process, on SDL's display-less video and sound drivers: a real SDL
// window whose events the test sends itself.
class PlayerWindowEvents : public ::testing::Test {
protected:
    void SetUp() override {
        // Both must be set before Start, since SDL picks its drivers when it initialises; the 1
        // replaces a value that is already set.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        Application::SetPersistentDataPath(data.Path().string());
        ASSERT_TRUE(player.Start());
        ASSERT_NE(player.windowId(), 0u);
        ApplicationEvents::pauseChanged().Subscribe(
            [this](bool paused) { pauses.push_back(paused); });
    }
    // This state is static and would otherwise carry over into the next test.
    void TearDown() override {
        Screen::ResetForTests();
        Application::ResetForTests();
    }

    // SDL copies the event into its queue, so the local variable may go away; the player sees the
    // event at the next Step. The window ID ties it to the player's own window.
    void Send(SDL_WindowEventID id) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.windowID = player.windowId();
        event.window.event = static_cast<Uint8>(id);
        SDL_PushEvent(&event);
    }

    // Declared before the player and so destroyed after it: the folder outlasts the player that
    // uses it.
    testsupport::TempDir data;
    Player player{PlayerOptions{}};
    std::vector<bool> pauses;
};

TEST_F(PlayerWindowEvents, MinimisingPausesWithoutFramesAndRestoringResumes) {
    ASSERT_TRUE(player.Step());
    const int before = Time::frameCount();

    Send(SDL_WINDOWEVENT_MINIMIZED);
    ASSERT_TRUE(player.Step());
    // A second step while minimised shows that the pause is announced once, not on each step, and
    // that the frame count still stands still.
    ASSERT_TRUE(player.Step());
    EXPECT_EQ(pauses, std::vector<bool>{true});
    EXPECT_EQ(Time::frameCount(), before);

    Send(SDL_WINDOWEVENT_RESTORED);
    ASSERT_TRUE(player.Step());
    EXPECT_EQ(pauses, (std::vector<bool>{true, false}));
    EXPECT_EQ(Time::frameCount(), before + 1);
}

TEST_F(PlayerWindowEvents, ClosingTheWindowQuits) {
    bool quit = false;
    ApplicationEvents::quitting().Subscribe([&] { quit = true; });
    ASSERT_TRUE(player.Step());
    Send(SDL_WINDOWEVENT_CLOSE);
    EXPECT_FALSE(player.Step());
    EXPECT_TRUE(quit);
    EXPECT_TRUE(Engine::quitRequested());
}

TEST_F(PlayerWindowEvents, TheScreenFollowsTheWindowsSize) {
    EXPECT_EQ(Screen::width(), 540);
    EXPECT_EQ(Screen::height(), 960);
    // Resizes the SDL window itself, not Screen, so the new size has to reach Screen through Step.
    SDL_SetWindowSize(SDL_GetWindowFromID(player.windowId()), 300, 420);
    ASSERT_TRUE(player.Step());
    EXPECT_EQ(Screen::width(), 300);
    EXPECT_EQ(Screen::height(), 420);
    const ScreenRect whole{0, 0, 300, 420};
    EXPECT_EQ(Screen::safeArea(), whole);
}

TEST_F(PlayerWindowEvents, TheScreenSaverIsHeldOffOnlyWhenTheGameAsks) {
    ASSERT_TRUE(player.Step());
    EXPECT_TRUE(SDL_IsScreenSaverEnabled());
    Screen::SetSleepTimeout(SleepTimeout::NeverSleep);
    // The timeout reaches SDL during Step, so each change needs a step before SDL is asked.
    ASSERT_TRUE(player.Step());
    EXPECT_FALSE(SDL_IsScreenSaverEnabled());
    Screen::SetSleepTimeout(SleepTimeout::SystemSetting);
    ASSERT_TRUE(player.Step());
    EXPECT_TRUE(SDL_IsScreenSaverEnabled());
}

TEST(PlayerHeadless, DrawsInMemoryAtTheDefaultSizeAndOnlyRecordsSound) {
    testsupport::TempDir data;
    Application::SetPersistentDataPath(data.Path().string());
    PlayerOptions options;
    options.headless = true;
    {
        // The inner block destroys the player before the static Screen and Application state is
        // reset.
        Player player(options);
        ASSERT_TRUE(player.Start());
        EXPECT_EQ(player.windowId(), 0u);
        EXPECT_EQ(Screen::width(), 540);
        EXPECT_EQ(Screen::height(), 960);
        EXPECT_NE(AudioSystem::recording(), nullptr);
        EXPECT_TRUE(player.Step());
    }
    Screen::ResetForTests();
    Application::ResetForTests();
}

} // namespace
} // namespace app
