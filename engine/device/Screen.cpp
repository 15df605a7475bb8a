/*
 * Holds the screen facts in one static State that the getters read and the setters overwrite in
 * place, so the next read sees a change at once. Only the resolution is checked. The state takes
 * no lock.
 */
#include "engine/device/Screen.h"

#include <stdexcept>
#include <string>

namespace engine {

namespace {

struct State {
    int width = 1080;
    int height = 1920;
    float dpi = 420.0f;
    // Empty means unset, which differs from a rectangle of zero size.
    std::optional<ScreenRect> safeArea;
    int sleepTimeout = SleepTimeout::SystemSetting;
    ScreenOrientation orientation = ScreenOrientation::Portrait;
};

State& S() {
    static State state;
    return state;
}

} // namespace

int Screen::width() {
    return S().width;
}
int Screen::height() {
    return S().height;
}

void Screen::SetResolution(int width, int height) {
    if (width <= 0 || height <= 0)
        throw std::invalid_argument("screen resolution must be positive, got " +
                                    std::to_string(width) + " x " + std::to_string(height));
    S().width = width;
    S().height = height;
}

float Screen::dpi() {
    return S().dpi;
}
void Screen::SetDpi(float dpi) {
    S().dpi = dpi;
}

// While unset, the answer is built from the current size on each call, so it follows
// SetResolution; a rectangle that was set stays as it is.
ScreenRect Screen::safeArea() {
    if (S().safeArea) return *S().safeArea;
    return {0, 0, static_cast<float>(S().width), static_cast<float>(S().height)};
}

void Screen::SetSafeArea(std::optional<ScreenRect> area) {
    S().safeArea = area;
}

int Screen::sleepTimeout() {
    return S().sleepTimeout;
}
void Screen::SetSleepTimeout(int timeout) {
    S().sleepTimeout = timeout;
}

ScreenOrientation Screen::orientation() {
    return S().orientation;
}
void Screen::SetOrientation(ScreenOrientation orientation) {
    S().orientation = orientation;
}

void Screen::ResetForTests() {
    S() = State{};
}

} // namespace engine
