#pragma once

#include "engine/input/KeyCode.h"
#include "engine/math/Vector2.h"

#include <string_view>

namespace engine {

// Synthetic input for tests and tools. Each call queues an event exactly as the window player
// would; it takes effect at the start of the next frame. Positions are Screen pixels, y up.
class InputTesting {
public:
    static void PressKey(KeyCode key);
    static void ReleaseKey(KeyCode key);
    // Press and release; the key reads down in the next frame and up in the one after.
    static void TapKey(KeyCode key);

    static void MoveMouse(Vector2 position);
    static void PressMouse(int button = 0);
    static void ReleaseMouse(int button = 0);

    // Finger ids are the caller's; Input numbers fingers itself.
    static void TouchDown(long long finger, Vector2 position);
    static void TouchMove(long long finger, Vector2 position);
    static void TouchUp(long long finger);

    static void TypeText(std::string_view utf8);

    // Left stick in [-1, 1], y up.
    static void SetStick(Vector2 value);

    // Forgets every held key, finger and stick value and the touch-screen fact.
    static void Reset();
};

} // namespace engine
