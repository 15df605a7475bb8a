#pragma once

namespace app {

// Hands the pointer, as engine/input reads it, to the UI's event system once per frame, so that
// buttons and other pointer handlers react to the mouse and to fingers. The UI cannot reach the
// input layer itself; the player joins them.
class PointerInput {
public:
    // Joins the early phase of the current world's player loop, after the input layer's own
    // step so that each frame sees that frame's input. A new world needs it again.
    static void Attach();
};

} // namespace app
