#pragma once

#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"
#include "engine/math/Vector3.h"

#include <string>
#include <string_view>

namespace engine {

// What the player did, as seen by this frame. Everything changes only at the start of a frame
// (the early phase of the player loop), so every component reads the same state all frame.
//
// A key changes at most once per frame: a press and its release that arrive between the same
// two frames read down in one frame and up in the next, so no press goes unseen.
class Input {
public:
    // Pressed this frame / held now / released this frame.
    static bool GetKeyDown(KeyCode key);
    static bool GetKey(KeyCode key);
    static bool GetKeyUp(KeyCode key);

    // Any key, mouse button or game-controller button held, or any finger on the screen.
    static bool anyKey();
    // Any of the above began this frame.
    static bool anyKeyDown();

    // Screen pixels, origin at the bottom left, y up; z is always 0.
    static Vector3 mousePosition();
    // 0 left, 1 right, 2 middle; another index throws std::invalid_argument.
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonUp(int button);

    // Fingers on the screen this frame, in the order they touched down; a finger lifted this
    // frame is still listed, with phase Ended. Without a touch screen the left mouse button
    // stands in as finger 0. GetTouch throws std::out_of_range outside [0, touchCount).
    static int touchCount();
    static Touch GetTouch(int index);
    static bool touchSupported();

    // Text typed this frame, UTF-8; Backspace adds "\b" and Return or Enter "\n", as text
    // fields expect.
    static const std::string& inputString();

    // "Horizontal" (right positive) and "Vertical" (up positive): arrow keys, A/D/W/S, the
    // game controller's d-pad and left stick. GetAxis smooths the keys (they ramp to full in
    // a third of a second and snap through zero on reversal); the stick is never smoothed.
    // Another name throws std::invalid_argument.
    static float GetAxis(std::string_view axisName);
    static float GetAxisRaw(std::string_view axisName);

    // "Submit" (Return, keypad Enter, Space, controller button 0) and "Cancel" (Escape,
    // controller button 1). Another name throws std::invalid_argument.
    static bool GetButtonDown(std::string_view buttonName);
    static bool GetButton(std::string_view buttonName);
    static bool GetButtonUp(std::string_view buttonName);
};

} // namespace engine
