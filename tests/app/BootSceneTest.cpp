/*
 * Tests the start-up scene by feeding mouse input through the input layer and comparing the
 * panel's colour before and after clicks. The fixture loads the scene and finds the panel, and
 * Click plays one full click on it.
 */
#include "app/BootScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/device/Screen.h"
#include "engine/input/InputTesting.h"
#include "engine/ui/Image.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

namespace app {
namespace {

using namespace engine;

// The start-up scene at the window's default size, clicked through the input layer.
class BootSceneTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        InputTesting::Reset();
        Screen::SetResolution(540, 960);
        RegisterBootScene();
        SceneManager::LoadScene(kBootSceneName);
        RunFrames(2);
        panel = GameObject::Find("Canvas/Panel")->GetComponent<Image>();
        ASSERT_NE(panel, nullptr);
    }
    void TearDown() override {
        InputTesting::Reset();
        EngineTest::TearDown();
        Screen::ResetForTests();
    }

    // Move, press and release each get a frame of their own, so the scene sees three separate
    // input states instead of one merged change.
    void Click(Vector2 screenPoint) {
        InputTesting::MoveMouse(screenPoint);
        Frame();
        InputTesting::PressMouse();
        Frame();
        InputTesting::ReleaseMouse();
        Frame();
    }

    Image* panel = nullptr;
};

TEST_F(BootSceneTest, ClickingTheButtonRecoloursThePanelEachTime) {
    const Color first = panel->color();
    const Vector2 button{270, 100}; // centre of the button, from the bottom left
    Click(button);
    const Color second = panel->color();
    EXPECT_NE(second, first);
    Click(button);
    // Compared with the second colour, not the first, so going back to the first colour would
    // still pass.
    EXPECT_NE(panel->color(), second);
}

TEST_F(BootSceneTest, AClickBesideTheButtonChangesNothing) {
    const Color first = panel->color();
    // The second point is level with the button's centre but 250 pixels to its left.
    Click({270, 480}); // on the panel
    Click({20, 100});  // beside the button
    EXPECT_EQ(panel->color(), first);
}

} // namespace
} // namespace app
