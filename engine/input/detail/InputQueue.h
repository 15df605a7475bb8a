#pragma once

#include "engine/math/Vector2.h"

#include <string>

// Private to engine/input: the one queue both the SDL feed and InputTesting write to.
namespace engine::detail {

struct InputEvent {
    enum class Kind { KeyDown, KeyUp, MouseMove, FingerDown, FingerMove, FingerUp, Text, Stick };
    Kind kind = Kind::KeyDown;
    int key = 0;          // KeyDown, KeyUp (mouse buttons come as Mouse0..2)
    bool repeat = false;  // KeyDown from the keyboard's auto-repeat
    long long finger = 0; // Finger*
    Vector2 position;     // MouseMove, Finger*, Stick (the stick's x and y)
    std::string text;     // Text
};

void QueueInput(InputEvent event);
void SetTouchSupportedFact(bool supported);
void ResetInput(bool forgetDeviceFacts);

// The flip from the window's y-down coordinates to Screen pixels with y up, for a point given
// in a window of the given size (a window size of 0 means the window is the screen).
Vector2 WindowToScreen(float x, float y, float windowWidth, float windowHeight);

} // namespace engine::detail
