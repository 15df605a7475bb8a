#pragma once

#include <string>

struct SDL_Window;
union SDL_Event;

namespace app {

// The desktop window: portrait by default, resizable. Platform code only; drawing into it is
// engine/render's WindowRenderTarget.
class PlayerWindow {
public:
    static constexpr int kDefaultWidth = 540;
    static constexpr int kDefaultHeight = 960;

    // Throws std::runtime_error with SDL's message when no window can be made. SDL's video
    // subsystem must be initialised.
    PlayerWindow(const std::string& title, int width, int height);
    ~PlayerWindow();
    PlayerWindow(const PlayerWindow&) = delete;
    PlayerWindow& operator=(const PlayerWindow&) = delete;

    SDL_Window* sdlWindow() const { return window_; }
    // Whether the event belongs to this window (SDL numbers windows).
    bool Owns(const SDL_Event& event) const;

private:
    SDL_Window* window_ = nullptr;
};

} // namespace app
