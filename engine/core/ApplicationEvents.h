#pragma once

#include "engine/core/Event.h"

namespace engine {

// Application-level notifications for code that is not a component. Raised by Engine after the
// components have heard the same message; cleared with each new world.
class ApplicationEvents {
public:
    static Event<bool>& pauseChanged();
    static Event<>& quitting();
    static bool isPaused();
};

} // namespace engine
