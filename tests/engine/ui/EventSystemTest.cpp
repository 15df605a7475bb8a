/*
 * Drives the event system with scripted pointer positions and checks which objects respond and in
 * what order. The fixture builds one EventSystem, and the tests place images on canvases and feed
 * it a position with a pressed flag through ProcessPointer. Recorder components turn the resulting
 * handler calls into strings in the fixture's log, reached through a file-wide pointer that is set
 * in SetUp and cleared in TearDown. Tests for buttons and toggles leave the recorder out and watch
 * click counts, tint colours or change callbacks instead.
 */
#include "engine/ui/EventSystem.h"

#include "engine/device/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "tests/engine/ui/UITestSupport.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

namespace engine::test {
namespace {

// Points at the running test's log, since a Recorder is created by AddComponent and is not handed
// the fixture. Null between tests.
std::vector<std::string>* g_log = nullptr;

// Writes every pointer event it gets as "<object>:<event>".
class Recorder : public UIBehaviour,
                 public IPointerEnterHandler,
                 public IPointerExitHandler,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IInitializePotentialDragHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler {
    ENGINE_TYPE(Recorder, UIBehaviour)

public:
    void OnPointerEnter(PointerEventData&) override { Log("enter"); }
    void OnPointerExit(PointerEventData&) override { Log("exit"); }
    void OnPointerDown(PointerEventData&) override { Log("down"); }
    void OnPointerUp(PointerEventData&) override { Log("up"); }
    void OnPointerClick(PointerEventData&) override { Log("click"); }
    void OnInitializePotentialDrag(PointerEventData&) override { Log("initDrag"); }
    void OnBeginDrag(PointerEventData&) override { Log("beginDrag"); }
    void OnDrag(PointerEventData&) override { Log("drag"); }
    void OnEndDrag(PointerEventData&) override { Log("endDrag"); }

private:
    // Drops the event when no log is set, so a handler called while the objects are being torn
    // down writes nothing.
    void Log(const char* what) {
        if (g_log) g_log->push_back(name() + ":" + what);
    }
};

class EventSystemTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Screen::SetResolution(1080, 1920);
        // The log must be in place before a pointer event is processed, or the Recorder silently
        // discards it.
        g_log = &events;
        events_ = GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    }
    void TearDown() override {
        // Cleared before the base class tears down, so that events raised from there on are not
        // logged and the pointer does not outlive the fixture's vector.
        g_log = nullptr;
        Screen::ResetForTests();
        EngineTest::TearDown();
    }

    // An image of the given screen rectangle under `parent` (a canvas at scale 1).
    GameObject* MakeTarget(const std::string& name, Transform* parent, Rect r,
                           bool recorder = true) {
        // Anchors and pivot all sit at the bottom-left corner, so the rectangle's position can be
        // used directly as the anchored position and its numbers read as screen pixels. {100, 100,
        // 200, 200} covers 100 to 300 on both axes, so a pointer at (150, 150) is inside it.
        RectTransform* rt = MakeRect(name, parent, {0, 0}, {0, 0}, r.size(), r.position(), {0, 0});
        // The image is the graphic that raycasts hit; without it the pointer would pass through
        // the object.
        rt->gameObject()->AddComponent<Image>();
        if (recorder) rt->gameObject()->AddComponent<Recorder>();
        return rt->gameObject();
    }

    void Pointer(Vector2 p, bool pressed) { events_->ProcessPointer(p, pressed); }
    // Press and release at one point with no movement between them, which is what makes it a click
    // and not a drag.
    void Tap(Vector2 p) {
        Pointer(p, true);
        Pointer(p, false);
    }

    // The log that Recorder fills through g_log. The similarly named events_ is the system under
    // test.
    std::vector<std::string> events;
    EventSystem* events_ = nullptr;
};

// The hover before the tap raises enter once; moving on to (160, 150) inside the same image does
// not repeat it. The full list is compared, so an extra event fails the test as surely as a
// missing one. Note that initDrag follows every plain press here, even though no drag comes of it.
TEST_F(EventSystemTest, TapSendsEnterDownUpClickThenExitOnLeaving) {
    Canvas* canvas = MakeCanvas("Canvas");
    MakeTarget("A", canvas->transform(), {100, 100, 200, 200});
    Pointer({150, 150}, false);
    Tap({160, 150});
    Pointer({900, 900}, false);
    const std::vector<std::string> expected{"A:enter", "A:down",  "A:initDrag",
                                            "A:up",    "A:click", "A:exit"};
    EXPECT_EQ(events, expected);
    EXPECT_FALSE(events_->IsPointerOverGameObject());
}

// Drag distance counts from the press point: 5 pixels at (155, 150) starts nothing, 50 pixels at
// (200, 150) does. That one move yields both beginDrag and the first drag, and the next move
// yields the second drag. On release, up comes before endDrag and the click is dropped.
TEST_F(EventSystemTest, PressMoveReleaseDragsWithoutClick) {
    Canvas* canvas = MakeCanvas("Canvas");
    MakeTarget("A", canvas->transform(), {100, 100, 400, 400});
    Pointer({150, 150}, true);
    Pointer({155, 150}, true); // under the threshold: no drag yet
    Pointer({200, 150}, true);
    Pointer({250, 150}, true);
    Pointer({250, 150}, false);
    const std::vector<std::string> expected{"A:enter", "A:down", "A:initDrag", "A:beginDrag",
                                            "A:drag",  "A:drag", "A:up",       "A:endDrag"};
    EXPECT_EQ(events, expected);
}

TEST_F(EventSystemTest, DialogCanvasAboveBlocksThePageUnlessItsGroupLetsThrough) {
    Canvas* page = MakeCanvas("Page", 0);
    MakeTarget("PageButton", page->transform(), {100, 100, 200, 200});
    Canvas* dialog = MakeCanvas("Dialog", 10);
    // Covers the whole 1080 x 1920 screen, so it lies over the page's button wherever that is
    // pressed.
    GameObject* panel = MakeTarget("Panel", dialog->transform(), {0, 0, 1080, 1920});
    // Hierarchy order would put the page last; the sorting order decides.
    page->transform()->SetAsLastSibling();

    Tap({150, 150});
    EXPECT_NE(std::find(events.begin(), events.end(), "Panel:click"), events.end());
    // Counts every kind of event with that prefix, because a covered object must not even get an
    // enter.
    EXPECT_EQ(std::count_if(events.begin(), events.end(),
                            [](const std::string& e) { return e.starts_with("PageButton"); }),
              0);

    // Emptied so that the next search can only find events from the second tap.
    events.clear();
    panel->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
    Tap({150, 150});
    EXPECT_NE(std::find(events.begin(), events.end(), "PageButton:click"), events.end());

    // A graphic that is no raycast target lets the pointer through as well.
    events.clear();
    // Blocking is switched back on first, so the image's own raycast flag is the only thing left
    // that can let the pointer through.
    panel->GetComponent<CanvasGroup>()->SetBlocksRaycasts(true);
    panel->GetComponent<Image>()->SetRaycastTarget(false);
    std::vector<RaycastResult> hits;
    // RaycastAll is called directly with hand-made event data, so this part tests the hit list
    // alone and sends no events. Only the position is filled in.
    PointerEventData data(events_);
    data.position = {150, 150};
    events_->RaycastAll(data, hits);
    // Asserted, not just expected, because the next line indexes the first hit.
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].gameObject->name(), "PageButton");
}

TEST_F(EventSystemTest, ButtonClicksOnlyWhileInteractable) {
    Canvas* canvas = MakeCanvas("Canvas");
    // No recorder here, so the button is the component that answers the pointer.
    GameObject* go = MakeTarget("Button", canvas->transform(), {0, 0, 100, 100}, false);
    auto* button = go->AddComponent<Button>();
    int clicks = 0;
    button->onClick().Subscribe([&] { ++clicks; });

    Tap({50, 50});
    PointerEventData data(events_);
    // Sends the click straight to the object without a raycast or a press. Together with the tap
    // before it that makes two clicks.
    ExecuteEvents::Execute(go, data, ExecuteEvents::pointerClickHandler);
    EXPECT_EQ(clicks, 2);

    button->SetInteractable(false);
    Tap({50, 50});
    // The button's own flag is restored, so the refusal that follows can only come from the group
    // on the canvas above it. Both blocked taps leave the count at 2, and the button reports
    // itself disabled although its own flag is on.
    button->SetInteractable(true);
    auto* group = canvas->gameObject()->AddComponent<CanvasGroup>();
    group->SetInteractable(false);
    Tap({50, 50});
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(button->currentSelectionState(), Selectable::SelectionState::Disabled);
}

TEST_F(EventSystemTest, ButtonTintFollowsThePointer) {
    Canvas* canvas = MakeCanvas("Canvas");
    GameObject* go = MakeTarget("Button", canvas->transform(), {0, 0, 100, 100}, false);
    auto* button = go->AddComponent<Button>();
    Image* image = go->GetComponent<Image>();
    Pointer({50, 50}, true);
    // The tint is faded in over time, so frames must pass before the colour equals the target
    // exactly.
    RunFrames(10); // the fade runs in unscaled time
    EXPECT_EQ(image->canvasRenderer().GetColor(), button->colors().pressedColor);
    Pointer({50, 50}, false);
    // Moving off the button ends the hover, which leaves selection as the state that decides the
    // tint.
    Pointer({500, 500}, false);
    RunFrames(10);
    // Still selected after the press.
    EXPECT_EQ(image->canvasRenderer().GetColor(), button->colors().selectedColor);
}

TEST_F(EventSystemTest, ToggleGroupKeepsOneOn) {
    Canvas* canvas = MakeCanvas("Canvas");
    auto* group = canvas->gameObject()->AddComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
    for (int i = 0; i < 3; ++i) {
        GameObject* go = MakeTarget("T" + std::to_string(i), canvas->transform(),
                                    {i * 100.0f, 0, 100, 100}, false);
        auto* t = go->AddComponent<Toggle>();
        // The state is set before the toggle joins the group, so the group is never handed two
        // toggles that are on.
        t->SetIsOn(i == 0);
        t->SetGroup(group);
        toggles.push_back(t);
    }
    // Subscribed after the setup, so the changes made while building the group are not recorded.
    // The lambda takes the toggle by value because the loop variable is gone by the time it runs.
    std::vector<std::string> changes;
    for (Toggle* t : toggles)
        t->onValueChanged().Subscribe(
            [&, t](bool on) { changes.push_back(t->name() + (on ? "+" : "-")); });

    // T1 spans 100 to 200 horizontally, so x = 150 hits it. The old toggle reports off before the
    // new one reports on.
    Tap({150, 50});
    EXPECT_FALSE(toggles[0]->isOn());
    EXPECT_TRUE(toggles[1]->isOn());
    EXPECT_EQ(changes, (std::vector<std::string>{"T0-", "T1+"}));

    Tap({150, 50}); // the only one on stays on
    EXPECT_TRUE(toggles[1]->isOn());

    // With switching off allowed, the same tap that was refused a moment ago now leaves the group
    // with none on.
    group->SetAllowSwitchOff(true);
    Tap({150, 50});
    EXPECT_FALSE(group->AnyTogglesOn());
}

} // namespace
} // namespace engine::test
