/*
 * Drives input through frames and reads it back through Input. Events enter from InputTesting or
 * as raw SDL events given to InputSystem, wait in a queue, and become visible when Frame runs.
 * Keys, axes, buttons, mouse, touches and typed text are then checked frame by frame. Input state
 * is static, so the fixture resets it before and after a test.
 */
#include "engine/input/Input.h"

#include "engine/core/Engine.h"
#include "engine/device/Screen.h"
#include "engine/input/InputSystem.h"
#include "engine/input/InputTesting.h"
#include "tests/support/EngineTest.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>
#include <stdexcept>
#include <vector>

namespace engine {
namespace {

class InputTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // SDL coordinates are flipped using the screen height, so a size left by another test
        // would shift the expected positions.
        Screen::ResetForTests();
        InputTesting::Reset();
    }
    void TearDown() override {
        // Input is cleared while the engine is still up, in the reverse order of SetUp.
        InputTesting::Reset();
        EngineTest::TearDown();
    }

    // The three answers for one key in one frame. Comparing them together also catches a flag that
    // is set when it should not be.
    struct KeyState {
        bool down, held, up;
        friend bool operator==(const KeyState&, const KeyState&) = default;
    };
    static KeyState Read(KeyCode key) {
        return {Input::GetKeyDown(key), Input::GetKey(key), Input::GetKeyUp(key)};
    }
};

TEST_F(InputTest, KeyGoesDownIsHeldAndComesUpOverFrames) {
    // A press only queues an event. Until Frame runs, all three flags stay false.
    InputTesting::PressKey(KeyCode::Space);
    EXPECT_EQ(Read(KeyCode::Space), (KeyState{false, false, false})) << "before the next frame";
    Frame();
    EXPECT_EQ(Read(KeyCode::Space), (KeyState{true, true, false}));
    EXPECT_TRUE(Input::anyKeyDown());
    // With no new event the key stays held, but its down flag lasts just the one frame.
    Frame();
    EXPECT_EQ(Read(KeyCode::Space), (KeyState{false, true, false}));
    EXPECT_TRUE(Input::anyKey());
    EXPECT_FALSE(Input::anyKeyDown());
    InputTesting::ReleaseKey(KeyCode::Space);
    Frame();
    EXPECT_EQ(Read(KeyCode::Space), (KeyState{false, false, true}));
    Frame();
    EXPECT_EQ(Read(KeyCode::Space), (KeyState{false, false, false}));
    EXPECT_FALSE(Input::anyKey());
}

TEST_F(InputTest, PressAndReleaseBetweenTwoFramesAreSeenInTurn) {
    // A fast tap arrives as two events before one frame; both must be observable, and in order.
    InputTesting::TapKey(KeyCode::Escape);
    InputTesting::TapKey(KeyCode::Escape);
    // Four queued events for the same key take four frames, one change in each. Applying them all
    // in one frame would hide the taps, as the key would end where it began. The fifth frame shows
    // that nothing is left over.
    const std::vector<KeyState> expected = {{true, true, false},
                                            {false, false, true},
                                            {true, true, false},
                                            {false, false, true},
                                            {false, false, false}};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        Frame();
        EXPECT_EQ(Read(KeyCode::Escape), expected[i]) << "frame " << i;
    }
}

TEST_F(InputTest, UnnamedKeyCodesWorkAndOutOfRangeCodesReadFalse) {
    // Codes without an enumerator still work if they are in range, so key storage must not depend
    // on the named values alone.
    const auto lineFeed = static_cast<KeyCode>(10);
    InputTesting::PressKey(lineFeed);
    Frame();
    EXPECT_TRUE(Input::GetKeyDown(lineFeed));
    // Codes below or above the range read as not pressed. They do not throw, unlike unknown axis
    // and button names.
    EXPECT_FALSE(Input::GetKey(static_cast<KeyCode>(-1)));
    EXPECT_FALSE(Input::GetKey(static_cast<KeyCode>(100000)));
}

struct AxisCase {
    std::vector<KeyCode> keys;
    float horizontal;
    float vertical;
    // Found by GoogleTest through argument-dependent lookup, so a failing parameter shows as
    // readable text and not as raw bytes.
    friend void PrintTo(const AxisCase& c, std::ostream* os) {
        *os << c.keys.size() << " keys -> (" << c.horizontal << ", " << c.vertical << ")";
    }
};

// Combines the input fixture with a parameter, so every case starts from reset input.
class AxisFromKeysTest : public InputTest, public ::testing::WithParamInterface<AxisCase> {};

TEST_P(AxisFromKeysTest, RawAxesFollowHeldKeys) {
    for (KeyCode k : GetParam().keys)
        InputTesting::PressKey(k);
    Frame();
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), GetParam().horizontal);
    EXPECT_EQ(Input::GetAxisRaw("Vertical"), GetParam().vertical);
}

// Arrows, letters and joystick buttons feed the same axes. Opposite keys cancel even across sets:
// LeftArrow gives -1 and D gives +1, hence 0. S with D gives (1, -1), so a diagonal is not scaled
// to unit length.
INSTANTIATE_TEST_SUITE_P(
    Keys, AxisFromKeysTest,
    ::testing::Values(AxisCase{{}, 0, 0}, AxisCase{{KeyCode::RightArrow}, 1, 0},
                      AxisCase{{KeyCode::A}, -1, 0}, AxisCase{{KeyCode::W}, 0, 1},
                      AxisCase{{KeyCode::DownArrow}, 0, -1},
                      AxisCase{{KeyCode::LeftArrow, KeyCode::D}, 0, 0},
                      AxisCase{{KeyCode::S, KeyCode::D}, 1, -1},
                      AxisCase{{KeyCode::JoystickButton12, KeyCode::JoystickButton14}, -1, 1}));

TEST_F(InputTest, SmoothedAxisRampsAndSnapsThroughZeroOnReversal) {
    InputTesting::PressKey(KeyCode::D);
    // Ten frames of 1/60 s are 1/6 s. Reaching 0.5 in that time means the axis climbs by 3 per
    // second.
    RunFrames(10, 1.0 / 60.0);
    EXPECT_NEAR(Input::GetAxis("Horizontal"), 0.5f, 1e-4f);
    RunFrames(30);
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 1.0f);

    InputTesting::ReleaseKey(KeyCode::D);
    InputTesting::PressKey(KeyCode::A);
    // Reversal first drops the value from 1 to 0, then ramps 0.1 s * 3 = 0.3 the other way.
    // Without the snap the result would be 0.7.
    Frame(0.1);
    EXPECT_NEAR(Input::GetAxis("Horizontal"), -0.3f, 1e-4f) << "jumps to zero before ramping";

    InputTesting::ReleaseKey(KeyCode::A);
    // With no key held the value returns to zero at the same rate of 3 per second: -0.3 + 0.05 * 3
    // = -0.15.
    Frame(0.05);
    EXPECT_NEAR(Input::GetAxis("Horizontal"), -0.15f, 1e-4f) << "falls back under gravity";
}

TEST_F(InputTest, StickHasADeadZoneAndTheStrongerInputWins) {
    // The dead zone is 0.19, so 0.1 reads as exactly 0. Beyond it the rest is rescaled to start at
    // 0 and still reach 1: (0.6 - 0.19) / 0.81 is about 0.506.
    InputTesting::SetStick({0.1f, -0.6f});
    Frame();
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0.0f);
    EXPECT_NEAR(Input::GetAxisRaw("Vertical"), -(0.6f - 0.19f) / 0.81f, 1e-5f);
    // The raw key counts as a full 1 and beats the stick's 0.506. The smoothed key has had one
    // frame to ramp and is still smaller, so there the stick's negative value wins.
    InputTesting::PressKey(KeyCode::UpArrow);
    Frame();
    EXPECT_EQ(Input::GetAxisRaw("Vertical"), 1.0f);
    EXPECT_LT(Input::GetAxis("Vertical"), 0.0f) << "the ramping key is still weaker";
}

TEST_F(InputTest, UnknownAxisOrButtonNamesThrow) {
    EXPECT_THROW(Input::GetAxis("Mouse X"), std::invalid_argument);
    EXPECT_THROW(Input::GetButtonDown("Fire1"), std::invalid_argument);
    // Valid mouse button indexes end at 2. An index past that throws instead of reading false.
    EXPECT_THROW(Input::GetMouseButton(3), std::invalid_argument);
}

TEST_F(InputTest, SubmitAndCancelButtons) {
    InputTesting::PressKey(KeyCode::KeypadEnter);
    InputTesting::PressKey(KeyCode::JoystickButton1);
    Frame();
    EXPECT_TRUE(Input::GetButtonDown("Submit"));
    EXPECT_TRUE(Input::GetButtonDown("Cancel"));
    Frame();
    EXPECT_TRUE(Input::GetButton("Submit"));
    EXPECT_FALSE(Input::GetButtonDown("Submit"));
}

TEST_F(InputTest, SdlWindowCoordinatesAreFlippedToYUp) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    // SDL counts y down from the top edge, while Input counts up from the bottom. Row 0 therefore
    // becomes height - 1, and row height - 1 becomes 0.
    e.motion.x = 10;
    e.motion.y = 0;
    InputSystem::HandleEvent(e);
    Frame();
    EXPECT_EQ(Input::mousePosition(), Vector3(10, Screen::height() - 1, 0));

    e.motion.y = Screen::height() - 1;
    InputSystem::HandleEvent(e);
    e = SDL_Event{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    // A button event carries its own position. The move just before it still has x = 10, so the
    // expected 20 shows that the later event's position is used.
    e.button.x = 20;
    e.button.y = Screen::height() - 1;
    InputSystem::HandleEvent(e);
    Frame();
    EXPECT_EQ(Input::mousePosition(), Vector3(20, 0, 0));
    EXPECT_TRUE(Input::GetMouseButtonDown(0));

    // SDL_Event is a union, so it is cleared before changing type to keep old mouse fields from
    // being read as finger fields.
    e = SDL_Event{};
    e.type = SDL_FINGERDOWN;
    e.tfinger.fingerId = 77;
    // SDL gives finger positions as fractions of the window, so (0, 0) is the top left corner. The
    // left button is still held from before, yet the one touch reported is the finger.
    e.tfinger.x = 0.0f;
    e.tfinger.y = 0.0f;
    InputSystem::HandleEvent(e);
    Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(0, Screen::height() - 1));
}

TEST_F(InputTest, SdlControllerStickPointsUpAndButtonsUseTheFixedLayout) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.axis = SDL_CONTROLLER_AXIS_LEFTY;
    // SDL reports a stick pushed up as negative. The sign is turned round so that up is +1 on
    // "Vertical".
    e.caxis.value = -32767; // pushed away from the player
    InputSystem::HandleEvent(e);
    e = SDL_Event{};
    e.type = SDL_CONTROLLERBUTTONDOWN;
    e.cbutton.button = SDL_CONTROLLER_BUTTON_BACK;
    InputSystem::HandleEvent(e);
    Frame();
    EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), 1.0f);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::JoystickButton10));
}

TEST_F(InputTest, MouseStandsInAsTheOnlyTouchWithoutATouchScreen) {
    InputTesting::MoveMouse({100, 200});
    InputTesting::PressMouse();
    Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(100, 200));

    // Both coordinates change, in opposite directions, so a swapped axis or wrong sign in the
    // delta would show.
    InputTesting::MoveMouse({110, 190});
    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(10, -10));
    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);

    // A lifted touch stays listed for one frame as Ended, so callers can see it finish. It is gone
    // in the next frame, and index 0 then throws.
    InputTesting::ReleaseMouse();
    Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    Frame();
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_THROW(Input::GetTouch(0), std::out_of_range);

    InputTesting::PressMouse(1);
    Frame();
    EXPECT_EQ(Input::touchCount(), 0) << "only the left button is a finger";
}

TEST_F(InputTest, FingersOfATouchScreenReplaceTheMouse) {
    InputSystem::SetTouchSupported(true);
    // The held mouse must add no touch: the count below is 2, not 3.
    InputTesting::PressMouse();
    InputTesting::TouchDown(1001, {10, 10});
    InputTesting::TouchDown(1002, {50, 50});
    Frame();
    ASSERT_EQ(Input::touchCount(), 2);
    // The device ids 1001 and 1002 are replaced by small numbers, starting from the lowest free
    // one.
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 1);

    InputTesting::TouchUp(1001);
    InputTesting::TouchMove(1002, {55, 40});
    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(1).deltaPosition, Vector2(5, -10));

    // The ended touch has left the list, so the remaining finger moves to index 0 and keeps
    // fingerId 1. The new finger takes the free number 0 but is listed second. Follow a finger by
    // fingerId, not by index.
    InputTesting::TouchDown(1003, {0, 0});
    Frame();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 1);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 0) << "a lifted finger's number is reused";
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);
}

TEST_F(InputTest, TypedTextLastsOneFrame) {
    // The two escaped bytes are one UTF-8 character. Backspace and Return send no text of their
    // own here, yet they appear in inputString as "\b" and "\n", in order of arrival.
    InputTesting::TypeText("h\xC3\xA9");
    InputTesting::PressKey(KeyCode::Backspace);
    InputTesting::PressKey(KeyCode::Return);
    Frame();
    EXPECT_EQ(Input::inputString(), "h\xC3\xA9\b\n");
    Frame();
    EXPECT_EQ(Input::inputString(), "");
}

TEST_F(InputTest, ANewWorldForgetsHeldKeys) {
    InputTesting::PressKey(KeyCode::LeftArrow);
    Frame();
    // No Frame runs after this, so Initialize itself must clear the held key.
    Engine::Initialize(std::make_shared<ManualClock>());
    EXPECT_FALSE(Input::GetKey(KeyCode::LeftArrow));
}

} // namespace
} // namespace engine
