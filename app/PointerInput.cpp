#include "app/PointerInput.h"

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/EventSystem.h"

namespace app {
namespace {

using namespace engine;

void Feed() {
    EventSystem* events = EventSystem::current();
    if (!events) return;
    // Without a touch screen the left mouse button also reads as a finger; feeding both would
    // press every button twice.
    if (!Input::touchSupported()) {
        const Vector3 mouse = Input::mousePosition();
        events->ProcessPointer(Vector2(mouse.x, mouse.y), Input::GetMouseButton(0), -1);
        return;
    }
    for (int i = 0; i < Input::touchCount(); ++i) {
        const Touch touch = Input::GetTouch(i);
        const bool held = touch.phase != TouchPhase::Ended && touch.phase != TouchPhase::Canceled;
        events->ProcessPointer(touch.position, held, touch.fingerId);
    }
}

} // namespace

void PointerInput::Attach() {
    InputSystem::Attach();
    Engine::AddToPlayerLoop(PlayerLoopPhase::EarlyUpdate, Feed);
}

} // namespace app
