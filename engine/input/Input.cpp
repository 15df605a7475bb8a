#include "engine/input/Input.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/device/Screen.h"
#include "engine/input/InputSystem.h"
#include "engine/input/InputTesting.h"
#include "engine/input/detail/InputQueue.h"
#include "engine/math/Mathf.h"
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <bitset>
#include <cmath>
#include <span>
#include <stdexcept>
#include <vector>

namespace engine {
namespace {

using detail::InputEvent;
using Kind = InputEvent::Kind;

// Ramp rates of the keyboard part of GetAxis, in units per second of unscaled time.
constexpr float kAxisSensitivity = 3.0f;
constexpr float kAxisGravity = 3.0f;
constexpr float kStickDeadZone = 0.19f;

struct FingerState {
    long long finger = 0;
    Touch touch;
};

// held lasts until the release, while down, up and text are cleared each frame. Apply never lets
// down and up be set for one key in the same frame.
struct State {
    std::vector<InputEvent> pending;
    std::bitset<kKeyCodeCount> held, down, up;
    Vector2 mouse;
    std::vector<FingerState> fingers;
    bool mouseTouchActive = false;
    Touch mouseTouch;
    std::string text;
    Vector2 stick;
    float smoothH = 0;
    float smoothV = 0;
    bool touchSupported = false;
};

State& S() {
    static State state;
    return state;
}

bool ValidKey(int key) {
    return key >= 0 && key < kKeyCodeCount;
}

int Code(KeyCode key) {
    return static_cast<int>(key);
}

// Has no range check and is called only with fixed key codes; KeyBit serves keys given by a
// caller.
bool Held(const State& s, KeyCode key) {
    return s.held[static_cast<std::size_t>(Code(key))];
}

// Returns the lowest number no listed touch uses. With 0 and 1 listed the next is 2; once 0 has
// lifted and been removed, 0 is given again.
int FreeFingerId(const State& s) {
    for (int id = 0;; ++id) {
        bool used = std::any_of(s.fingers.begin(), s.fingers.end(),
                                [id](const FingerState& f) { return f.touch.fingerId == id; });
        if (!used) return id;
    }
}

// Skips ended touches, so an identifier that comes down again in the frame of its release gets a
// new entry. The pointer is good only until the fingers list changes.
FingerState* FindFinger(State& s, long long finger) {
    for (auto& f : s.fingers)
        if (f.finger == finger && f.touch.phase != TouchPhase::Ended) return &f;
    return nullptr;
}

// Applies one event; false when it must wait for the next frame: a key changes at most once
// per frame, and a finger lifts no sooner than the frame after it touched down.
bool Apply(State& s, const InputEvent& e) {
    switch (e.kind) {
    case Kind::KeyDown: {
        if (!ValidKey(e.key)) return true;
        const auto k = static_cast<std::size_t>(e.key);
        if (e.key == Code(KeyCode::Backspace)) s.text += '\b';
        if (e.key == Code(KeyCode::Return) || e.key == Code(KeyCode::KeypadEnter)) s.text += '\n';
        if (e.repeat || s.held[k]) return true;
        if (s.up[k]) return false;
        s.held[k] = true;
        s.down[k] = true;
        return true;
    }
    case Kind::KeyUp: {
        if (!ValidKey(e.key)) return true;
        const auto k = static_cast<std::size_t>(e.key);
        if (!s.held[k]) return true;
        // With press and release queued together, frame 1 sets held and down and stops here; frame
        // 2 has cleared down, so the release goes through and sets up.
        if (s.down[k]) return false;
        s.held[k] = false;
        s.up[k] = true;
        return true;
    }
    case Kind::MouseMove:
        s.mouse = e.position;
        return true;
    case Kind::FingerDown: {
        // A real touch proves there is a touch screen, so from here on the mouse no longer stands
        // in.
        s.touchSupported = true;
        if (FindFinger(s, e.finger)) return true;
        Touch t;
        t.fingerId = FreeFingerId(s);
        t.position = e.position;
        t.phase = TouchPhase::Began;
        s.fingers.push_back({e.finger, t});
        return true;
    }
    case Kind::FingerMove: {
        FingerState* f = FindFinger(s, e.finger);
        if (!f) return true;
        // Sums the moves of one frame: going from x 10 to 14 and then 20 gives 4 + 6 = 10.
        f->touch.deltaPosition += e.position - f->touch.position;
        f->touch.position = e.position;
        // Began must survive a move in the same frame, or nobody would see the touch start.
        if (f->touch.phase != TouchPhase::Began) f->touch.phase = TouchPhase::Moved;
        return true;
    }
    case Kind::FingerUp: {
        FingerState* f = FindFinger(s, e.finger);
        if (!f) return true;
        if (f->touch.phase == TouchPhase::Began) return false;
        f->touch.phase = TouchPhase::Ended;
        return true;
    }
    case Kind::Text:
        s.text += e.text;
        return true;
    case Kind::Stick:
        s.stick = e.position;
        return true;
    }
    return true;
}

// Derives a touch from the left button, so this frame's events must be applied first. On release
// the touch stays active for one frame with phase Ended; the next frame without a press drops it.
void UpdateMouseTouch(State& s, Vector2 previousMouse) {
    const auto button = static_cast<std::size_t>(Code(KeyCode::Mouse0));
    Touch& t = s.mouseTouch;
    if (s.down[button]) {
        t = Touch{};
        t.position = s.mouse;
        t.phase = TouchPhase::Began;
        s.mouseTouchActive = true;
    } else if (s.held[button] || s.up[button]) {
        t.deltaPosition = s.mouse - previousMouse;
        t.position = s.mouse;
        if (s.up[button])
            t.phase = TouchPhase::Ended;
        else
            t.phase = s.mouse == previousMouse ? TouchPhase::Stationary : TouchPhase::Moved;
        s.mouseTouchActive = true;
    } else {
        s.mouseTouchActive = false;
    }
}

// Steps value toward target by at most 3 * dt. A reversal starts from zero: with dt 0.1, a value
// of 0.6 and target -1 give -0.3, not 0.3.
float Smooth(float value, float target, float dt) {
    if (target != 0.0f) {
        if (value * target < 0.0f) value = 0.0f;
        return Mathf::MoveTowards(value, target, kAxisSensitivity * dt);
    }
    return Mathf::MoveTowards(value, 0.0f, kAxisGravity * dt);
}

// Below the dead zone the result is 0; the rest is stretched to run from 0 to 1, so there is no
// jump at the edge. 0.595 gives (0.595 - 0.19) / 0.81 = 0.5, and -0.595 gives -0.5.
float DeadZone(float v) {
    const float a = std::fabs(v);
    if (a < kStickDeadZone) return 0.0f;
    return std::copysign(std::min(1.0f, (a - kStickDeadZone) / (1.0f - kStickDeadZone)), v);
}

float KeyAxis(const State& s, bool horizontal) {
    auto any = [&s](std::initializer_list<KeyCode> keys) {
        return std::any_of(keys.begin(), keys.end(), [&s](KeyCode k) { return Held(s, k); });
    };
    bool plus, minus;
    if (horizontal) {
        plus = any({KeyCode::RightArrow, KeyCode::D, KeyCode::JoystickButton15});
        minus = any({KeyCode::LeftArrow, KeyCode::A, KeyCode::JoystickButton14});
    } else {
        plus = any({KeyCode::UpArrow, KeyCode::W, KeyCode::JoystickButton12});
        minus = any({KeyCode::DownArrow, KeyCode::S, KeyCode::JoystickButton13});
    }
    return static_cast<float>(plus) - static_cast<float>(minus);
}

void Advance() {
    State& s = S();
    s.down.reset();
    s.up.reset();
    s.text.clear();
    std::erase_if(s.fingers, [](const FingerState& f) {
        return f.touch.phase == TouchPhase::Ended || f.touch.phase == TouchPhase::Canceled;
    });
    const float dt = Time::unscaledDeltaTime();
    for (auto& f : s.fingers) {
        f.touch.phase = TouchPhase::Stationary;
        f.touch.deltaPosition = Vector2::zero;
        f.touch.deltaTime = dt;
    }
    const Vector2 previousMouse = s.mouse;

    std::vector<InputEvent> events;
    events.swap(s.pending);
    std::size_t applied = 0;
    // Stops at the first event that must wait and holds back all later ones too, whatever key or
    // finger they concern; this keeps their order.
    while (applied < events.size() && Apply(s, events[applied]))
        ++applied;
    // What waits goes before anything queued meanwhile (nothing is, on the main thread).
    s.pending.assign(std::make_move_iterator(events.begin() + static_cast<long>(applied)),
                     std::make_move_iterator(events.end()));

    UpdateMouseTouch(s, previousMouse);
    s.smoothH = Smooth(s.smoothH, KeyAxis(s, true), dt);
    s.smoothV = Smooth(s.smoothV, KeyAxis(s, false), dt);
}

// The UI hears the same pointers as Input reports: the fingers on a touch screen, else the
// mouse (never both, as SDL also turns touches into mouse events).
void FeedEventSystem() {
    EventSystem* events = EventSystem::current();
    if (!events) return;
    const State& s = S();
    if (!s.touchSupported) {
        events->ProcessPointer(s.mouse, Held(s, KeyCode::Mouse0));
        return;
    }
    for (const FingerState& f : s.fingers) {
        // An ended finger is still sent, as not pressed; Advance removes it next frame, so this is
        // the one time the UI hears of its release.
        const bool pressed =
            f.touch.phase != TouchPhase::Ended && f.touch.phase != TouchPhase::Canceled;
        events->ProcessPointer(f.touch.position, pressed, f.touch.fingerId);
    }
}

// Kept outside State so that ResetInput does not clear it and make Attach register the callback
// twice.
bool& Attached() {
    static bool attached = false;
    return attached;
}

State& Use() {
    InputSystem::Attach();
    return S();
}

bool KeyBit(const std::bitset<kKeyCodeCount>& bits, KeyCode key) {
    const int k = Code(key);
    return ValidKey(k) && bits[static_cast<std::size_t>(k)];
}

KeyCode MouseKey(int button) {
    if (button < 0 || button > 2)
        throw std::invalid_argument("Invalid mouse button index " + std::to_string(button));
    // Relies on the mouse codes being consecutive: button 2 is Mouse0 + 2.
    return static_cast<KeyCode>(Code(KeyCode::Mouse0) + button);
}

// Keeps the sign: 0.4 and -0.7 give -0.7. On a tie a wins, which is the keyboard in both callers.
float MaxAbs(float a, float b) {
    return std::fabs(a) >= std::fabs(b) ? a : b;
}

// Which axis: true for horizontal.
bool AxisIsHorizontal(std::string_view name) {
    if (name == "Horizontal") return true;
    if (name == "Vertical") return false;
    throw std::invalid_argument("Input Axis " + std::string(name) + " is not setup.");
}

std::span<const KeyCode> ButtonKeys(std::string_view name) {
    // static, since the returned span only points at the array and would dangle with a local one.
    static constexpr KeyCode submit[] = {KeyCode::Return, KeyCode::KeypadEnter, KeyCode::Space,
                                         KeyCode::JoystickButton0};
    static constexpr KeyCode cancel[] = {KeyCode::Escape, KeyCode::JoystickButton1};
    if (name == "Submit") return submit;
    if (name == "Cancel") return cancel;
    throw std::invalid_argument("Input Button " + std::string(name) + " is not setup.");
}

template <class F>
bool AnyButtonKey(std::string_view name, F test) {
    for (KeyCode k : ButtonKeys(name))
        if (test(k)) return true;
    return false;
}

} // namespace

void detail::QueueInput(InputEvent event) {
    Use().pending.push_back(std::move(event));
}

void detail::SetTouchSupportedFact(bool supported) {
    Use().touchSupported = supported;
}

// Drops queued events along with the state. It uses S, not Use, because Attach's own handler calls
// it.
void detail::ResetInput(bool forgetDeviceFacts) {
    State& s = S();
    const bool touch = s.touchSupported;
    s = State{};
    if (!forgetDeviceFacts) s.touchSupported = touch;
}

// Scales window units to screen pixels and flips y. With a 540 x 960 window on a 1080 x 1920
// screen, (270, 480) becomes (540, 1919 - 960 = 959). A window size of zero or less leaves that
// axis unscaled.
Vector2 detail::WindowToScreen(float x, float y, float windowWidth, float windowHeight) {
    const auto sw = static_cast<float>(Screen::width());
    const auto sh = static_cast<float>(Screen::height());
    const float sx = windowWidth > 0 ? sw / windowWidth : 1.0f;
    const float sy = windowHeight > 0 ? sh / windowHeight : 1.0f;
    // Pixel row 0 of the window is the top row of the screen, y = height - 1.
    return {x * sx, sh - 1.0f - y * sy};
}

void InputSystem::Attach() {
    // A static, so the subscription is made once however often Attach runs. When the engine
    // reports that it is initialized, the handler clears the flag and the state, and the next Use
    // registers the callback anew.
    static const EventToken reset = Engine::initialized().Subscribe([] {
        Attached() = false;
        detail::ResetInput(false);
    });
    (void)reset;
    if (Attached() || !Engine::IsInitialized()) return;
    Engine::AddToPlayerLoop(PlayerLoopPhase::EarlyUpdate, [] {
        Advance();
        FeedEventSystem();
    });
    Attached() = true;
}

void InputSystem::SetTouchSupported(bool supported) {
    detail::SetTouchSupportedFact(supported);
}

bool Input::GetKeyDown(KeyCode key) {
    return KeyBit(Use().down, key);
}
bool Input::GetKey(KeyCode key) {
    return KeyBit(Use().held, key);
}
bool Input::GetKeyUp(KeyCode key) {
    return KeyBit(Use().up, key);
}

bool Input::anyKey() {
    return Use().held.any() || touchCount() > 0;
}

bool Input::anyKeyDown() {
    const State& s = Use();
    if (s.down.any()) return true;
    return std::any_of(s.fingers.begin(), s.fingers.end(),
                       [](const FingerState& f) { return f.touch.phase == TouchPhase::Began; });
}

Vector3 Input::mousePosition() {
    const Vector2 m = Use().mouse;
    return {m.x, m.y, 0.0f};
}

bool Input::GetMouseButtonDown(int button) {
    return GetKeyDown(MouseKey(button));
}
bool Input::GetMouseButton(int button) {
    return GetKey(MouseKey(button));
}
bool Input::GetMouseButtonUp(int button) {
    return GetKeyUp(MouseKey(button));
}

int Input::touchCount() {
    const State& s = Use();
    if (!s.touchSupported) return s.mouseTouchActive ? 1 : 0;
    return static_cast<int>(s.fingers.size());
}

Touch Input::GetTouch(int index) {
    const State& s = Use();
    if (index < 0 || index >= touchCount())
        throw std::out_of_range("Index out of bounds: touch " + std::to_string(index) + " of " +
                                std::to_string(touchCount()));
    if (!s.touchSupported) return s.mouseTouch;
    return s.fingers[static_cast<std::size_t>(index)].touch;
}

bool Input::touchSupported() {
    return Use().touchSupported;
}

const std::string& Input::inputString() {
    return Use().text;
}

float Input::GetAxis(std::string_view axisName) {
    const bool horizontal = AxisIsHorizontal(axisName);
    const State& s = Use();
    const float stick = DeadZone(horizontal ? s.stick.x : s.stick.y);
    return MaxAbs(horizontal ? s.smoothH : s.smoothV, stick);
}

float Input::GetAxisRaw(std::string_view axisName) {
    const bool horizontal = AxisIsHorizontal(axisName);
    const State& s = Use();
    const float stick = DeadZone(horizontal ? s.stick.x : s.stick.y);
    // The keys count as -1, 0 or 1 at once, while the stick keeps its analogue value past the dead
    // zone.
    return MaxAbs(KeyAxis(s, horizontal), stick);
}

bool Input::GetButtonDown(std::string_view buttonName) {
    return AnyButtonKey(buttonName, [](KeyCode k) { return GetKeyDown(k); });
}
bool Input::GetButton(std::string_view buttonName) {
    return AnyButtonKey(buttonName, [](KeyCode k) { return GetKey(k); });
}
bool Input::GetButtonUp(std::string_view buttonName) {
    return AnyButtonKey(buttonName, [](KeyCode k) { return GetKeyUp(k); });
}

// ---- InputTesting ---------------------------------------------------------------------------

namespace {
void QueueKey(Kind kind, KeyCode key) {
    InputEvent e;
    e.kind = kind;
    e.key = Code(key);
    detail::QueueInput(std::move(e));
}
void QueueAt(Kind kind, long long finger, Vector2 position) {
    InputEvent e;
    e.kind = kind;
    e.finger = finger;
    e.position = position;
    detail::QueueInput(std::move(e));
}
} // namespace

void InputTesting::PressKey(KeyCode key) {
    QueueKey(Kind::KeyDown, key);
}
void InputTesting::ReleaseKey(KeyCode key) {
    QueueKey(Kind::KeyUp, key);
}
// Needs two frames to play out, since Apply holds the release back.
void InputTesting::TapKey(KeyCode key) {
    PressKey(key);
    ReleaseKey(key);
}
void InputTesting::MoveMouse(Vector2 position) {
    QueueAt(Kind::MouseMove, 0, position);
}
void InputTesting::PressMouse(int button) {
    QueueKey(Kind::KeyDown, MouseKey(button));
}
void InputTesting::ReleaseMouse(int button) {
    QueueKey(Kind::KeyUp, MouseKey(button));
}
// finger is a number the test picks to match later moves and the lift; the fingerId in GetTouch is
// assigned separately.
void InputTesting::TouchDown(long long finger, Vector2 position) {
    QueueAt(Kind::FingerDown, finger, position);
}
void InputTesting::TouchMove(long long finger, Vector2 position) {
    QueueAt(Kind::FingerMove, finger, position);
}
void InputTesting::TouchUp(long long finger) {
    QueueAt(Kind::FingerUp, finger, {});
}
void InputTesting::TypeText(std::string_view utf8) {
    InputEvent e;
    e.kind = Kind::Text;
    e.text = std::string(utf8);
    detail::QueueInput(std::move(e));
}
void InputTesting::SetStick(Vector2 value) {
    QueueAt(Kind::Stick, 0, value);
}
// Forgets touch support too, so the mouse stands in again until a finger comes down or support is
// set.
void InputTesting::Reset() {
    detail::ResetInput(true);
}

} // namespace engine
