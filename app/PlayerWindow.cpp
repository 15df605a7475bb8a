/*
 * Owns one SDL window, from its creation in the constructor to its destruction, and recognises
 * that window's events by their id.
 */
#include "app/PlayerWindow.h"

#include <SDL2/SDL.h>
#include <stdexcept>

namespace app {

PlayerWindow::PlayerWindow(const std::string& title, int width, int height) {
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                               height,
                               SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) throw std::runtime_error(std::string("No window: ") + SDL_GetError());
    SDL_SetWindowMinimumSize(window_, 90, 160);
}

PlayerWindow::~PlayerWindow() {
    SDL_DestroyWindow(window_);
}

bool PlayerWindow::Owns(const SDL_Event& event) const {
    // The type is tested first because SDL_Event is a union, and its window member only has
    // meaning for window events.
    return event.type == SDL_WINDOWEVENT && event.window.windowID == SDL_GetWindowID(window_);
}

} // namespace app
