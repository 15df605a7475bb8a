/*
 * Follows pointer input from the queue through the event system to a handler on a UI object. The
 * fixture builds an event system, a canvas with a raycaster, and one button whose probe writes
 * what it receives into a list. Tests queue mouse or touch events, run a few frames and compare
 * the list, so order, pointer ids and unwanted extra events are all covered.
 */
#include "engine/device/Screen.h"
#include "engine/input/InputSystem.h"
#include "engine/input/InputTesting.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace engine {
namespace {

// Lets the probe, which the engine creates by type, reach the running test's list. It is valid
// only between SetUp and TearDown.
std::vector<std::string>* g_heard = nullptr;

// Records event kind and pointer id, since the id tells a mouse from a finger.
class ClickProbe : public UIBehaviour, public IPointerDownHandler, public IPointerClickHandler {
    ENGINE_TYPE(ClickProbe, UIBehaviour)

public:
    void OnPointerDown(PointerEventData& data) override {
        g_heard->push_back("down " + std::to_string(data.pointerId));
    }
    void OnPointerClick(PointerEventData& data) override {
        g_heard->push_back("click " + std::to_string(data.pointerId));
    }
};

class PointerFeedTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Screen::ResetForTests();
        InputTesting::Reset();
        // Set before the probe is added, so no handler can run with a null pointer.
        g_heard = &heard;
        GameObject::Create("EventSystem")->AddComponent<EventSystem>();
        GameObject* canvas = GameObject::CreateWith<RectTransform>("Canvas");
        canvas->AddComponent<Canvas>();
        canvas->AddComponent<GraphicRaycaster>();
        GameObject* button = GameObject::CreateWith<RectTransform>("Button");
        auto* rt = static_cast<RectTransform*>(button->transform());
        rt->SetParent(canvas->transform(), false);
        // With both anchors and the pivot at the lower left corner, the anchored position is the
        // rectangle's own corner. It covers 100 to 300 on both axes, so the tests' point (150,
        // 150) lies inside.
        rt->SetAnchorMin({0, 0});
        rt->SetAnchorMax({0, 0});
        rt->SetPivot({0, 0});
        rt->SetSizeDelta({200, 200});
        rt->SetAnchoredPosition({100, 100});
        button->AddComponent<Image>();
        button->AddComponent<ClickProbe>();
    }
    void TearDown() override {
        InputTesting::Reset();
        // Cleared because the list is a member of this fixture and dies with it.
        g_heard = nullptr;
        EngineTest::TearDown();
    }

    std::vector<std::string> heard;
};

TEST_F(PointerFeedTest, MouseClicksReachTheUI) {
    InputTesting::MoveMouse({150, 150});
    InputTesting::PressMouse();
    InputTesting::ReleaseMouse();
    // Press and release were queued together but take effect in separate frames, so one frame
    // would not be enough for the click.
    RunFrames(3);
    // The left mouse button reports as pointer -1, which keeps it apart from fingers, numbered
    // from 0.
    EXPECT_EQ(heard, (std::vector<std::string>{"down -1", "click -1"}));
}

TEST_F(PointerFeedTest, OnATouchScreenOnlyFingersReachTheUI) {
    InputSystem::SetTouchSupported(true);
    // Mouse and finger events are interleaved at the same point. If both reached the UI, one tap
    // would click twice.
    InputTesting::MoveMouse({150, 150}); // as SDL mirrors a touch onto the mouse
    InputTesting::PressMouse();
    InputTesting::TouchDown(9, {150, 150});
    InputTesting::ReleaseMouse();
    InputTesting::TouchUp(9);
    RunFrames(3);
    // Device id 9 arrives as pointer 0, the same renumbering that touches get, and nothing is
    // heard from pointer -1.
    EXPECT_EQ(heard, (std::vector<std::string>{"down 0", "click 0"}));
}

} // namespace
} // namespace engine
