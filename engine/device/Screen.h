#pragma once

#include <optional>

namespace engine {

// A rectangle in screen pixels, origin at the bottom left.
struct ScreenRect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    friend bool operator==(const ScreenRect&, const ScreenRect&) = default;
};

enum class ScreenOrientation {
    Portrait = 1,
    PortraitUpsideDown = 2,
    LandscapeLeft = 3,
    LandscapeRight = 4,
    AutoRotation = 5,
};

// Values of Screen::sleepTimeout besides a number of seconds.
struct SleepTimeout {
    static constexpr int NeverSleep = -1;
    static constexpr int SystemSetting = -2;
};

// The screen the game draws on, as the player (window or headless) reports it. Defaults are a
// 1080 x 1920 portrait phone. Main thread only.
class Screen {
public:
    static int width();
    static int height();
    // Both must be positive (std::invalid_argument otherwise).
    static void SetResolution(int width, int height);

    static float dpi();
    static void SetDpi(float dpi);

    // The part of the screen clear of notches and rounded corners: the whole screen unless set;
    // nullopt returns to the whole screen.
    static ScreenRect safeArea();
    static void SetSafeArea(std::optional<ScreenRect> area);

    // Seconds of inactivity before the display dims, or a SleepTimeout value; starts at
    // SleepTimeout::SystemSetting.
    static int sleepTimeout();
    static void SetSleepTimeout(int timeout);

    static ScreenOrientation orientation();
    static void SetOrientation(ScreenOrientation orientation);

    static void ResetForTests();
};

} // namespace engine
