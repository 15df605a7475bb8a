#pragma once

union SDL_Event;

namespace engine {

// Feeds Input from the window player's SDL events. Events are queued as they arrive and
// applied at the start of the next frame; right after, the frame's pointers go to the current
// UI EventSystem (fingers with their finger ids on a touch screen, else the mouse as -1).
//
// Game-controller buttons become KeyCode::JoystickButtonN in this fixed layout:
//   0 A (south)   1 B (east)   2 X (west)   3 Y (north)   4 left shoulder   5 right shoulder
//   6 left stick  7 right stick  8 guide  9 misc   10 back   11 start
//   12 d-pad up  13 d-pad down  14 d-pad left  15 d-pad right  16..19 paddles 1..4
// Controllers are opened when SDL reports them added, so the player initialises SDL's
// game-controller subsystem.
class InputSystem {
public:
    // Joins the early phase of the current world's player loop. Called by every use of Input
    // and of the feeds, so the player need not call it; a new world needs it again, which
    // happens the same way.
    static void Attach();

    // Keys, text, mouse, fingers and game controllers; other events are ignored. Mouse and
    // finger positions are converted from the window's top-left, y-down coordinates to
    // Screen pixels with y up, here and nowhere else.
    static void HandleEvent(const SDL_Event& event);

    // A device fact that outlives worlds. When false the left mouse button stands in for a
    // finger; the first finger event makes it true.
    static void SetTouchSupported(bool supported);
};

} // namespace engine
