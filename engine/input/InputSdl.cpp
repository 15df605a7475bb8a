// The only place in the engine's input that knows SDL.
#include "engine/device/Screen.h"
#include "engine/input/InputSystem.h"
#include "engine/input/KeyCode.h"
#include "engine/input/detail/InputQueue.h"

#include <SDL2/SDL.h>
#include <algorithm>
#include <vector>

namespace engine {
namespace {

using detail::InputEvent;
using Kind = InputEvent::Kind;

struct KeyPair {
    SDL_Keycode sdl;
    KeyCode key;
};

// Covers the keys whose SDL codes lie above the ASCII range. Several SDL keys may share one
// KeyCode: the system back key reads as Escape, SDLK_MENU and SDLK_APPLICATION both as Menu. An
// SDL code should appear once, since the first match wins.
constexpr KeyPair kKeys[] = {
    {SDLK_AC_BACK, KeyCode::Escape},
    {SDLK_PAUSE, KeyCode::Pause},
    {SDLK_CLEAR, KeyCode::Clear},
    {SDLK_UP, KeyCode::UpArrow},
    {SDLK_DOWN, KeyCode::DownArrow},
    {SDLK_RIGHT, KeyCode::RightArrow},
    {SDLK_LEFT, KeyCode::LeftArrow},
    {SDLK_INSERT, KeyCode::Insert},
    {SDLK_HOME, KeyCode::Home},
    {SDLK_END, KeyCode::End},
    {SDLK_PAGEUP, KeyCode::PageUp},
    {SDLK_PAGEDOWN, KeyCode::PageDown},
    {SDLK_KP_0, KeyCode::Keypad0},
    {SDLK_KP_1, KeyCode::Keypad1},
    {SDLK_KP_2, KeyCode::Keypad2},
    {SDLK_KP_3, KeyCode::Keypad3},
    {SDLK_KP_4, KeyCode::Keypad4},
    {SDLK_KP_5, KeyCode::Keypad5},
    {SDLK_KP_6, KeyCode::Keypad6},
    {SDLK_KP_7, KeyCode::Keypad7},
    {SDLK_KP_8, KeyCode::Keypad8},
    {SDLK_KP_9, KeyCode::Keypad9},
    {SDLK_KP_PERIOD, KeyCode::KeypadPeriod},
    {SDLK_KP_DIVIDE, KeyCode::KeypadDivide},
    {SDLK_KP_MULTIPLY, KeyCode::KeypadMultiply},
    {SDLK_KP_MINUS, KeyCode::KeypadMinus},
    {SDLK_KP_PLUS, KeyCode::KeypadPlus},
    {SDLK_KP_ENTER, KeyCode::KeypadEnter},
    {SDLK_KP_EQUALS, KeyCode::KeypadEquals},
    {SDLK_F1, KeyCode::F1},
    {SDLK_F2, KeyCode::F2},
    {SDLK_F3, KeyCode::F3},
    {SDLK_F4, KeyCode::F4},
    {SDLK_F5, KeyCode::F5},
    {SDLK_F6, KeyCode::F6},
    {SDLK_F7, KeyCode::F7},
    {SDLK_F8, KeyCode::F8},
    {SDLK_F9, KeyCode::F9},
    {SDLK_F10, KeyCode::F10},
    {SDLK_F11, KeyCode::F11},
    {SDLK_F12, KeyCode::F12},
    {SDLK_RSHIFT, KeyCode::RightShift},
    {SDLK_LSHIFT, KeyCode::LeftShift},
    {SDLK_RCTRL, KeyCode::RightControl},
    {SDLK_LCTRL, KeyCode::LeftControl},
    {SDLK_RALT, KeyCode::RightAlt},
    {SDLK_LALT, KeyCode::LeftAlt},
    {SDLK_MENU, KeyCode::Menu},
    {SDLK_APPLICATION, KeyCode::Menu},
    {SDLK_AC_HOME, KeyCode::Home},
};

// Codes below 128 are cast unchanged, which also covers Return, Tab, Escape and Delete, so those
// need no table entry. A code such as 233 (é) is in neither group and gives None, which QueueKey
// drops.
KeyCode FromSdlKey(SDL_Keycode sym) {
    // SDL's printable keys are their ASCII codes, lower case, as ours are.
    if (sym >= 0 && sym < 128) return static_cast<KeyCode>(sym);
    for (const KeyPair& p : kKeys)
        if (p.sdl == sym) return p.key;
    return KeyCode::None;
}

KeyCode FromControllerButton(Uint8 button) {
    // Indexed by SDL's button number, so the entries must stay in SDL's order; the values are the
    // N of JoystickButtonN. START is SDL button 6, layout[6] is 11, and the result is
    // JoystickButton0 + 11.
    static constexpr int layout[] = {
        /* A */ 0,
        /* B */ 1,
        /* X */ 2,
        /* Y */ 3,
        /* BACK */ 10,
        /* GUIDE */ 8,
        /* START */ 11,
        /* LEFTSTICK */ 6,
        /* RIGHTSTICK */ 7,
        /* LEFTSHOULDER */ 4,
        /* RIGHTSHOULDER */ 5,
        /* DPAD_UP */ 12,
        /* DPAD_DOWN */ 13,
        /* DPAD_LEFT */ 14,
        /* DPAD_RIGHT */ 15,
        /* MISC1 */ 9,
        /* PADDLE1..4 */ 16,
        17,
        18,
        19,
    };
    // Buttons past the paddles, such as a touchpad click, have no entry; the check also keeps the
    // lookup inside the array.
    if (button >= std::size(layout)) return KeyCode::None;
    return static_cast<KeyCode>(static_cast<int>(KeyCode::JoystickButton0) + layout[button]);
}

// SDL numbers the buttons left 1, middle 2, right 3, while Mouse1 is the right button and Mouse2
// the middle one, so an offset would swap them. The side buttons give None.
KeyCode FromMouseButton(Uint8 button) {
    switch (button) {
    case SDL_BUTTON_LEFT:
        return KeyCode::Mouse0;
    case SDL_BUTTON_RIGHT:
        return KeyCode::Mouse1;
    case SDL_BUTTON_MIDDLE:
        return KeyCode::Mouse2;
    default:
        return KeyCode::None;
    }
}

Vector2 MouseToScreen(Uint32 windowId, int x, int y) {
    int w = 0;
    int h = 0;
    // If the window no longer exists, the size stays 0 by 0, which WindowToScreen takes to mean
    // that the window is the screen.
    if (SDL_Window* window = SDL_GetWindowFromID(windowId)) SDL_GetWindowSize(window, &w, &h);
    return detail::WindowToScreen(static_cast<float>(x), static_cast<float>(y),
                                  static_cast<float>(w), static_cast<float>(h));
}

// Scaling by size minus one puts the fraction 1.0 on the last pixel: on a screen 1920 wide it
// gives 1919, not 1920. The zero window size tells WindowToScreen that the point is already in
// screen units, so only the flip is left to do.
Vector2 FingerToScreen(float x, float y) {
    // Finger coordinates are fractions of the window, so the screen's own size applies.
    return detail::WindowToScreen(x * static_cast<float>(Screen::width() - 1),
                                  y * static_cast<float>(Screen::height() - 1), 0, 0);
}

void QueueKey(Kind kind, KeyCode key, bool repeat = false) {
    // The one place where unmapped keys and buttons are dropped; the converters return None and
    // HandleEvent passes it on unchecked.
    if (key == KeyCode::None) return;
    InputEvent e;
    e.kind = kind;
    e.key = static_cast<int>(key);
    e.repeat = repeat;
    detail::QueueInput(std::move(e));
}

void QueueAt(Kind kind, Vector2 position, long long finger = 0) {
    InputEvent e;
    e.kind = kind;
    e.position = position;
    e.finger = finger;
    detail::QueueInput(std::move(e));
}

// The negative side of a Sint16 reaches one step further than the positive: -32768 / 32767 is
// about -1.00003, which the clamp brings back to -1.
float StickValue(Sint16 raw) {
    return std::clamp(static_cast<float>(raw) / 32767.0f, -1.0f, 1.0f);
}

// State kept between events. The open handles are closed when SDL reports a pad removed. The stick
// is a single value shared by all pads, so the latest movement on any of them sets it.
struct Controllers {
    std::vector<SDL_GameController*> open;
    Vector2 stick;
};

Controllers& Pads() {
    static Controllers pads;
    return pads;
}

} // namespace

void InputSystem::HandleEvent(const SDL_Event& event) {
    switch (event.type) {
    case SDL_KEYDOWN:
        QueueKey(Kind::KeyDown, FromSdlKey(event.key.keysym.sym), event.key.repeat != 0);
        break;
    case SDL_KEYUP:
        QueueKey(Kind::KeyUp, FromSdlKey(event.key.keysym.sym));
        break;
    case SDL_TEXTINPUT: {
        InputEvent e;
        e.kind = Kind::Text;
        // Copies SDL's UTF-8 buffer into the event's own string, so the queued text does not
        // depend on the lifetime of the SDL event.
        e.text = event.text.text;
        detail::QueueInput(std::move(e));
        break;
    }
    case SDL_MOUSEMOTION:
        QueueAt(Kind::MouseMove,
                MouseToScreen(event.motion.windowID, event.motion.x, event.motion.y));
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        // The click's own position is queued ahead of the button, so the press or release follows
        // a move to where it happened. An unmapped button still moves the mouse.
        QueueAt(Kind::MouseMove,
                MouseToScreen(event.button.windowID, event.button.x, event.button.y));
        QueueKey(event.type == SDL_MOUSEBUTTONDOWN ? Kind::KeyDown : Kind::KeyUp,
                 FromMouseButton(event.button.button));
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        const Kind kind = event.type == SDL_FINGERDOWN ? Kind::FingerDown
                          : event.type == SDL_FINGERUP ? Kind::FingerUp
                                                       : Kind::FingerMove;
        QueueAt(kind, FingerToScreen(event.tfinger.x, event.tfinger.y),
                static_cast<long long>(event.tfinger.fingerId));
        break;
    }
    case SDL_CONTROLLERDEVICEADDED:
        // Here `which` is a device index, while in the removal event it is an instance id, so the
        // two cases need different lookups. A pad that fails to open is not stored.
        if (SDL_GameController* pad = SDL_GameControllerOpen(event.cdevice.which))
            Pads().open.push_back(pad);
        break;
    case SDL_CONTROLLERDEVICEREMOVED:
        if (SDL_GameController* pad = SDL_GameControllerFromInstanceID(event.cdevice.which)) {
            // The handle leaves the list before it is closed, so the list does not keep a pointer
            // to a closed controller. A removed pad that was never opened yields null above and is
            // skipped.
            std::erase(Pads().open, pad);
            SDL_GameControllerClose(pad);
        }
        break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        QueueKey(event.type == SDL_CONTROLLERBUTTONDOWN ? Kind::KeyDown : Kind::KeyUp,
                 FromControllerButton(event.cbutton.button));
        break;
    case SDL_CONTROLLERAXISMOTION: {
        // SDL reports one axis per event, so the other component is remembered here and each
        // queued event carries the whole stick. A raw y of -32768, fully up, becomes stick.y = 1.
        Vector2& stick = Pads().stick;
        if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX)
            stick.x = StickValue(event.caxis.value);
        else if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY)
            stick.y = -StickValue(event.caxis.value); // SDL's stick points down
        else
            break;
        QueueAt(Kind::Stick, stick);
        break;
    }
    default:
        break;
    }
}

} // namespace engine
