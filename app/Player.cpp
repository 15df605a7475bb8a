#include "app/Player.h"

#include "app/BootScene.h"
#include "app/FramePacer.h"
#include "app/PlayerWindow.h"
#include "engine/assets/SceneCatalog.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/device/Application.h"
#include "engine/device/Screen.h"
#include "engine/input/InputSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/WindowRenderTarget.h"

#include <SDL2/SDL.h>
#include <cstdlib>
#include <exception>
#include <optional>

namespace app {

using namespace engine;

struct Player::Impl {
    PlayerOptions options;
    bool sdlStarted = false;
    bool engineStarted = false;
    std::unique_ptr<PlayerWindow> window;
    WindowRenderTarget* windowTarget = nullptr; // owned by the render system
    bool minimised = false;
    FramePacer pacer{Application::targetFrameRate()};
    int frames = 0;
    std::optional<bool> screenSaverAllowed;

    ~Impl() {
        // The renderer goes before the window it draws into, SDL last.
        RenderSystem::Uninstall();
        if (engineStarted) Engine::Shutdown();
        window.reset();
        if (sdlStarted) SDL_Quit();
    }

    void StartSdl() {
        // Headless runs need no display at all; the dummy driver still gives SDL's event queue,
        // which turns Ctrl+C into a quit.
        if (options.headless) setenv("SDL_VIDEODRIVER", "dummy", 1);
        // SDL keeps the screen awake for every window it opens; the game decides instead.
        SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
        Uint32 subsystems = SDL_INIT_VIDEO | SDL_INIT_EVENTS;
        if (!options.headless) subsystems |= SDL_INIT_GAMECONTROLLER;
        const bool driverChosen = std::getenv("SDL_VIDEODRIVER") != nullptr;
        if (SDL_Init(subsystems) != 0)
            throw std::runtime_error(std::string("SDL could not start: ") + SDL_GetError());
        sdlStarted = true;
        // Without a display SDL quietly draws off screen, and the window would never be seen.
        const std::string video = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
        if (!options.headless && !driverChosen && (video == "offscreen" || video == "dummy"))
            throw std::runtime_error("no display to open a window on (is DISPLAY set?); "
                                     "use --headless to run without one");
    }

    void StartEngine() {
        Engine::Initialize();
        engineStarted = true;
        SceneCatalog::Install();
        // Also hands each frame's pointers to the UI's event system.
        InputSystem::Attach();
        if (options.headless) {
            Screen::SetResolution(PlayerWindow::kDefaultWidth, PlayerWindow::kDefaultHeight);
            Screen::SetSafeArea(std::nullopt);
            RenderSystem::Install();
            return;
        }
        // Before any clip is decoded, or the silent device keeps the real one; without a sound
        // device the silent backend stays, and the game plays on without sound.
        AudioSystem::UseMixer();
        window = std::make_unique<PlayerWindow>("Blocks", PlayerWindow::kDefaultWidth,
                                                PlayerWindow::kDefaultHeight);
        auto target = std::make_unique<WindowRenderTarget>(window->sdlWindow());
        windowTarget = target.get();
        const char* video = SDL_GetCurrentVideoDriver();
        Debug::Log(std::string("Video: ") + (video ? video : "none") +
                   ", renderer: " + target->rendererName());
        SyncScreen();
        RenderSystem::Install(std::move(target));
    }

    void LoadEntryScene() {
        if (SceneCatalog::CanLoad(kEntryScene)) {
            SceneManager::LoadScene(kEntryScene);
            return;
        }
        RegisterBootScene();
        SceneManager::LoadScene(kBootSceneName);
    }

    // The screen is the window's drawable area, in pixels; the desktop has no notches, so the
    // safe area is all of it.
    void SyncScreen() {
        if (!windowTarget) return;
        const auto [width, height] = windowTarget->drawableSize();
        if (width < 1 || height < 1) return;
        if (width != Screen::width() || height != Screen::height())
            Screen::SetResolution(width, height);
        Screen::SetSafeArea(std::nullopt);
    }

    void ApplySleepTimeout() {
        const bool allowed = Screen::sleepTimeout() != SleepTimeout::NeverSleep;
        if (screenSaverAllowed == allowed) return;
        screenSaverAllowed = allowed;
        if (allowed)
            SDL_EnableScreenSaver();
        else
            SDL_DisableScreenSaver();
    }

    void SetMinimised(bool value) {
        if (minimised == value) return;
        minimised = value;
        Engine::SetApplicationPaused(value);
    }

    void HandleWindowEvent(const SDL_WindowEvent& event) {
        switch (event.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
            SetMinimised(true);
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_MAXIMIZED:
            SetMinimised(false);
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            SyncScreen();
            break;
        case SDL_WINDOWEVENT_CLOSE:
            Engine::Quit();
            break;
        default:
            break;
        }
    }

    void HandleEvent(const SDL_Event& event) {
        if (event.type == SDL_QUIT) {
            Engine::Quit();
        } else if (window && window->Owns(event)) {
            HandleWindowEvent(event.window);
        } else {
            InputSystem::HandleEvent(event);
        }
    }

    void PumpEvents() {
        SDL_Event event;
        while (SDL_PollEvent(&event))
            HandleEvent(event);
    }

    bool Step() {
        PumpEvents();
        if (Engine::quitRequested()) return false;
        if (minimised) {
            // A paused application draws nothing; wait for the window to come back. The event
            // is taken here: SDL's waiting without taking one ends the next poll early.
            SDL_Event event;
            if (SDL_WaitEventTimeout(&event, 100)) HandleEvent(event);
            return true;
        }
        ApplySleepTimeout();
        pacer.SetFrameRate(Application::targetFrameRate());
        Engine::Tick();
        ++frames;
        if (Engine::quitRequested()) return false;
        if (options.frames && frames >= *options.frames) {
            Engine::Quit();
            return false;
        }
        pacer.Wait();
        return true;
    }

    int Finish() {
        if (options.screenshot.empty()) return 0;
        if (!ScreenCapture::CaptureScreenshot(options.screenshot)) return 1;
        Debug::Log("Screenshot written to " + options.screenshot);
        return 0;
    }
};

Player::Player(PlayerOptions options) : impl_(std::make_unique<Impl>()) {
    impl_->options = std::move(options);
}

Player::~Player() = default;

bool Player::Start() {
    try {
        impl_->StartSdl();
        impl_->StartEngine();
        impl_->LoadEntryScene();
        return true;
    } catch (const std::exception& e) {
        Debug::LogError(std::string("player: ") + e.what());
        return false;
    }
}

bool Player::Step() {
    return impl_->Step();
}

int Player::Finish() {
    return impl_->Finish();
}

int Player::Run() {
    if (!Start()) return 1;
    while (Step()) {
    }
    return Finish();
}

std::uint32_t Player::windowId() const {
    return impl_->window ? SDL_GetWindowID(impl_->window->sdlWindow()) : 0;
}

} // namespace app
