/*
 * Simulated presses, drags and typed text drive sliders, scroll views and input fields on a 1080 x
 * 1920 screen, and the tests check values, layout and notifications. Pointer input goes through
 * one event system, which has to find the control under the point, so the controls are built on
 * areas with an image. Keys and text go straight to the input field instead. The scroll and input
 * fixtures extend the slider fixture and must run its setup first, because they hang their
 * controls from its canvas.
 */
#include "engine/device/Screen.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UITestSupport.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

namespace engine::test {
namespace {

// Holds the event system and canvas that the derived fixtures share. Pointer positions are screen
// pixels, counted from the bottom left.
class ControlsTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Screen::SetResolution(1080, 1920);
        events = GameObject::Create("EventSystem")->AddComponent<EventSystem>();
        canvas = MakeCanvas("Canvas");
    }
    void TearDown() override {
        Screen::ResetForTests();
        EngineTest::TearDown();
    }

    // An object covering a screen rectangle (the canvas is at scale 1), with an image to hit.
    RectTransform* MakeArea(const std::string& name, Transform* parent, Rect r) {
        // Zero anchors and a zero pivot make the anchored position the bottom-left corner, so
        // Rect(100, 100, 200, 200) directly under the canvas covers 100..300 on both axes.
        RectTransform* rt = MakeRect(name, parent, {0, 0}, {0, 0}, r.size(), r.position(), {0, 0});
        rt->gameObject()->AddComponent<Image>();
        return rt;
    }

    // A 200 x 20 slider at (100, 100) with a fill and a 20-unit handle over its whole length.
    Slider* MakeSlider(Slider::Direction direction = Slider::Direction::LeftToRight,
                       Vector2 size = {200, 20}) {
        RectTransform* rt = MakeArea("Slider", canvas->transform(), Rect({100, 100}, size));
        auto* slider = rt->gameObject()->AddComponent<Slider>();
        RectTransform* fillArea = MakeFill("Fill Area", rt);
        RectTransform* fill = MakeFill("Fill", fillArea);
        RectTransform* handleArea = MakeFill("Handle Area", rt);
        // The handle is centred on its anchor, and that anchor travels the full length of the
        // slider. At value 0, left to right, it spans x 90..110 and so hangs 10 units over the
        // end.
        RectTransform* handle = MakeRect("Handle", handleArea, {0, 0}, {0, 1}, {20, 0});
        handle->gameObject()->AddComponent<Image>();
        slider->SetFillRect(fill);
        slider->SetHandleRect(handle);
        slider->SetDirection(direction);
        return slider;
    }

    void Pointer(Vector2 p, bool pressed) { events->ProcessPointer(p, pressed); }
    // Presses at `from`, moves through `to` one frame at a time, and releases there.
    void Drag(Vector2 from, std::vector<Vector2> to, bool release = true) {
        // `to` must hold at least one point when `release` is true, because the release reuses the
        // last one. With `release` false the pointer stays down and the caller has to let go,
        // which allows checks in mid-drag.
        Pointer(from, true);
        for (const Vector2& p : to) {
            // The frame comes before the move, so the controls update between moves, while the
            // release follows the last move within the same frame.
            Frame();
            Pointer(p, true);
        }
        if (release) Pointer(to.back(), false);
    }

    EventSystem* events = nullptr;
    Canvas* canvas = nullptr;
};

TEST_F(ControlsTest, SliderTakesTheValueUnderAPress) {
    struct Case {
        Slider::Direction direction;
        Vector2 press;
        float normalized;
    };
    // Each press lands 50 units from the left or bottom end of a 200-unit track: 50 / 200 = 0.25.
    // The reversed directions count from the other end, 1 - 0.25 = 0.75.
    const std::vector<Case> cases = {
        {Slider::Direction::LeftToRight, {150, 110}, 0.25f},
        {Slider::Direction::RightToLeft, {150, 110}, 0.75f},
        {Slider::Direction::BottomToTop, {110, 150}, 0.25f},
        {Slider::Direction::TopToBottom, {110, 150}, 0.75f},
    };
    for (const Case& c : cases) {
        const bool vertical = c.direction == Slider::Direction::BottomToTop ||
                              c.direction == Slider::Direction::TopToBottom;
        Slider* slider = MakeSlider(c.direction, vertical ? Vector2(20, 200) : Vector2(200, 20));
        // No case expects 0.5, so a press that changed nothing would fail the check.
        slider->SetValue(0.5f);
        // A press off the handle; the handle sits in the middle.
        Pointer(c.press, true);
        Pointer(c.press, false);
        EXPECT_NEAR(slider->normalizedValue(), c.normalized, 1e-4f)
            << static_cast<int>(c.direction);
        // Sliders of successive cases start at the same corner, so the finished one is switched
        // off before the next takes its place.
        slider->gameObject()->SetActive(false);
    }
}

TEST_F(ControlsTest, SliderFollowsADragAndShowsTheValue) {
    Slider* slider = MakeSlider();
    slider->SetMinValue(0);
    slider->SetMaxValue(10);
    slider->SetWholeNumbers(true);
    std::vector<float> changes;
    slider->onValueChanged().Subscribe([&](float v) { changes.push_back(v); });

    // The track covers x 100..300 for values 0..10. The press gives 26 / 200 * 10 = 1.3, rounded
    // to 1; the first move gives 2.55, rounded to 3; x 400 lies past the end and is held at 10.
    // The release adds no further change.
    Drag({126, 110}, {{151, 110}, {400, 110}});
    EXPECT_EQ(changes, (std::vector<float>{1, 3, 10}));
    EXPECT_EQ(slider->value(), 10);
    EXPECT_EQ(slider->fillRect()->anchorMax(), Vector2(1, 1));

    slider->SetValue(5);
    // The value is shown through anchors rather than sizes: 5 out of 10 puts the fill's right edge
    // and the handle's anchor at half the length.
    EXPECT_EQ(slider->fillRect()->anchorMax(), Vector2(0.5f, 1));
    EXPECT_EQ(slider->handleRect()->anchorMin(), Vector2(0.5f, 0));
    slider->SetValueWithoutNotify(-3);
    EXPECT_EQ(slider->value(), 0);
    // Three changes came from the drag and the fourth from SetValue(5). The silent setter still
    // clamps -3 to the minimum but reports nothing.
    EXPECT_EQ(changes.size(), 4u);
}

TEST_F(ControlsTest, SliderHandleIsGrabbedWhereItIsPressed) {
    Slider* slider = MakeSlider();
    slider->SetValue(0.5f); // the handle spans x 190..210
    // The press is 5 units right of the handle's centre, and that offset is kept during the drag.
    // Pointer x 255 puts the centre at 250, which is 150 / 200 = 0.75; without the offset the
    // result would be 0.775.
    Drag({205, 110}, {{205, 110}, {255, 110}});
    EXPECT_NEAR(slider->value(), 0.75f, 1e-4f);
}

class ScrollRectTest : public ControlsTest {
protected:
    // A 200 x 200 view at (100, 100) over a 200 x 600 content hanging from the view's top.
    void SetUp() override {
        ControlsTest::SetUp();
        RectTransform* view = MakeArea("View", canvas->transform(), Rect(100, 100, 200, 200));
        view->gameObject()->AddComponent<RectMask2D>();
        scroll = view->gameObject()->AddComponent<ScrollRect>();
        // Anchors on the view's top edge and a top-left pivot make anchoredPosition.y the distance
        // scrolled. 0 shows the top of the content and 600 - 200 = 400 shows the bottom.
        content = MakeRect("Content", view, {0, 1}, {1, 1}, {0, 600}, {0, 0}, {0, 1});
        content->gameObject()->AddComponent<Image>();
        scroll->SetContent(content);
        scroll->SetHorizontal(false);
        scroll->onValueChanged().Subscribe([this](Vector2 p) { positions.push_back(p); });
        // Anything this frame reports also lands in `positions`, so a test should look at the last
        // entry and not at the count.
        Frame();
    }

    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    std::vector<Vector2> positions;
};

TEST_F(ScrollRectTest, DragMovesTheContentAndReportsThePosition) {
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f);
    scroll->SetInertia(false);
    // The drag starts once past the threshold; it moves the content from there.
    Drag({200, 200}, {{200, 215}, {200, 315}});
    // The first move of 15 pixels is used up by starting the drag, and the second scrolls by 100.
    // Position 1 is the top, so 100 of the 400 scrollable units gives 1 - 100 / 400 = 0.75.
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 100.0f);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.75f);
    Frame(); // the change is reported once per frame
    ASSERT_FALSE(positions.empty());
    EXPECT_FLOAT_EQ(positions.back().y, 0.75f);

    scroll->SetVerticalNormalizedPosition(0.0f);
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 400.0f);
}

TEST_F(ScrollRectTest, MovementTypeDecidesWhatHappensPastAnEdge) {
    struct Case {
        ScrollRect::MovementType type;
        float minDuring, maxDuring; // content y while pulled 100 down past the top
        float after;                // a second after the release
    };
    const std::vector<Case> cases = {
        {ScrollRect::MovementType::Unrestricted, -100, -100, -100},
        {ScrollRect::MovementType::Elastic, -99, -1, 0},
        {ScrollRect::MovementType::Clamped, 0, 0, 0},
    };
    for (const Case& c : cases) {
        // The unrestricted case leaves the content at -100, so each case has to start again from
        // the top edge.
        content->SetAnchoredPosition({0, 0});
        scroll->SetMovementType(c.type);
        // With inertia off, any movement after the release comes from the movement type alone.
        scroll->SetInertia(false);
        // The pointer stays down here so that the pulled position can be read before an elastic
        // view springs back.
        Drag({200, 250}, {{200, 235}, {200, 135}}, false);
        const float during = content->anchoredPosition().y;
        EXPECT_GE(during, c.minDuring) << static_cast<int>(c.type);
        EXPECT_LE(during, c.maxDuring) << static_cast<int>(c.type);
        Pointer({200, 135}, false);
        RunFrames(60);
        EXPECT_NEAR(content->anchoredPosition().y, c.after, 0.5f) << static_cast<int>(c.type);
    }
}

TEST_F(ScrollRectTest, InertiaCarriesTheContentOnAfterARelease) {
    // Without limits at the edges, neither clamping nor a spring can disturb the motion being
    // measured.
    scroll->SetMovementType(ScrollRect::MovementType::Unrestricted);
    Drag({200, 120}, {{200, 140}, {200, 160}, {200, 180}, {200, 200}});
    const float released = content->anchoredPosition().y;
    EXPECT_GT(scroll->velocity().y, 0.0f);
    RunFrames(10);
    const float later = content->anchoredPosition().y;
    EXPECT_GT(later, released);
    RunFrames(600);
    // The comparison is exact, so the velocity has to reach zero itself and not just become very
    // small.
    EXPECT_EQ(scroll->velocity(), Vector2::zero);

    scroll->SetInertia(false);
    content->SetAnchoredPosition({0, 0});
    Drag({200, 120}, {{200, 140}, {200, 160}, {200, 180}, {200, 200}});
    const float stopped = content->anchoredPosition().y;
    RunFrames(10);
    EXPECT_EQ(content->anchoredPosition().y, stopped);
}

class InputFieldTest : public ControlsTest {
protected:
    void SetUp() override {
        ControlsTest::SetUp();
        RectTransform* rt = MakeArea("Input", canvas->transform(), Rect(100, 100, 300, 60));
        field = rt->gameObject()->AddComponent<InputField>();
        label = MakeFill("Text", rt)->gameObject()->AddComponent<Text>();
        // The label and the hint cover the whole field. Taking them out of hit testing lets a
        // click reach the field's own image.
        label->SetRaycastTarget(false);
        hint = MakeFill("Placeholder", rt)->gameObject()->AddComponent<Text>();
        hint->SetText("Name");
        hint->SetRaycastTarget(false);
        field->SetTextComponent(label);
        field->SetPlaceholder(hint);
        field->onValueChanged().Subscribe([this](const std::string& s) { changes.push_back(s); });
        field->onEndEdit().Subscribe([this](const std::string& s) { ends.push_back(s); });
    }
    void Click(Vector2 p) {
        Pointer(p, true);
        Pointer(p, false);
    }

    InputField* field = nullptr;
    Text* label = nullptr;
    Text* hint = nullptr;
    std::vector<std::string> changes;
    std::vector<std::string> ends;
};

TEST_F(InputFieldTest, ClickFocusesAndKeysEdit) {
    // Text sent to a field without focus is dropped. It must not raise a change either, since the
    // list checked below begins with "ab".
    field->ProcessTextInput("ignored");
    EXPECT_EQ(field->text(), "");
    EXPECT_TRUE(hint->enabled());

    Click({150, 130});
    ASSERT_TRUE(field->isFocused());
    field->ProcessTextInput("ab");
    field->ProcessTextInput("c");
    // One call gives one notification with the full text, however many characters it adds.
    EXPECT_EQ(changes, (std::vector<std::string>{"ab", "abc"}));
    EXPECT_EQ(label->text(), "abc");
    EXPECT_FALSE(hint->enabled());
    EXPECT_EQ(field->caretPosition(), 3);

    // Left moves the caret from 3 to 2, so Backspace removes the "b" before it and leaves the
    // caret at 1.
    field->ProcessKey(InputField::Key::Left);
    field->ProcessKey(InputField::Key::Backspace);
    EXPECT_EQ(field->text(), "ac");
    EXPECT_EQ(field->caretPosition(), 1);
    field->ProcessKey(InputField::Key::Return);
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ends, std::vector<std::string>{"ac"});
}

TEST_F(InputFieldTest, ClickingElsewhereEndsTheEdit) {
    // Gives the second click another object to land on, well above the input field.
    MakeArea("Elsewhere", canvas->transform(), Rect(100, 500, 100, 100));
    Click({150, 130});
    // The tab is filtered out while the characters around it are kept.
    field->ProcessTextInput("x\ty");
    Click({150, 550});
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ends, std::vector<std::string>{"xy"});
}

TEST_F(InputFieldTest, ContentTypeAndLimitFilterTypedText) {
    struct Case {
        InputField::ContentType type;
        int limit;
        const char* typed;
        const char* text;
        const char* shown;
    };
    // A limit of 0 means no limit. Integers accept a minus sign just at the start, so "-12a-3"
    // loses both the "a" and the second minus; decimals keep the first point. Password and Pin
    // mask the label while text() keeps the real characters. The last row shows that the limit
    // counts characters and not UTF-8 bytes.
    const std::vector<Case> cases = {
        {InputField::ContentType::Standard, 0, "a b", "a b", "a b"},
        {InputField::ContentType::IntegerNumber, 0, "-12a-3", "-123", "-123"},
        {InputField::ContentType::DecimalNumber, 0, "1.2.3", "1.23", "1.23"},
        {InputField::ContentType::Alphanumeric, 0, "a b_c1", "abc1", "abc1"},
        {InputField::ContentType::Password, 0, "pw1", "pw1", "***"},
        {InputField::ContentType::Pin, 0, "12x3", "123", "***"},
        {InputField::ContentType::Standard, 3, "abcdef", "abc", "abc"},
        {InputField::ContentType::Standard, 3, "日本語です", "日本語", "日本語"},
    };
    for (const Case& c : cases) {
        // Text left by the previous case is cleared before the new type and limit apply, so each
        // case filters just its own input.
        field->SetText("");
        field->SetContentType(c.type);
        field->SetCharacterLimit(c.limit);
        field->ActivateInputField();
        field->ProcessTextInput(c.typed);
        EXPECT_EQ(field->text(), c.text) << c.typed;
        EXPECT_EQ(label->text(), c.shown) << c.typed;
        field->DeactivateInputField();
    }
    // The last case left three characters in the field. Lowering the limit trims existing text at
    // once, even without focus.
    field->SetCharacterLimit(2);
    EXPECT_EQ(field->text(), "日本");
}

} // namespace
} // namespace engine::test
