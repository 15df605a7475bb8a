/*
 * Builds a small UI scene in code and registers its builder with the SceneManager under
 * kBootSceneName. The builder makes the camera and the event system, then a canvas whose children
 * are the panel, with its title bar and greetings, and the button. MakeRect creates and places the
 * UI objects, and AddImage and AddText put the graphics on them. A BootPanel on the canvas joins
 * the two halves: a click on the button raises its counter, and the counter picks the panel's
 * colour.
 */
#include "app/BootScene.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/SceneManager.h"
#include "engine/math/Color.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <array>
#include <memory>
#include <string>

namespace app {
namespace {

using namespace engine;

// The panel is built with entry 0 and the first click picks entry 1, so that click already shows a
// change.
constexpr std::array kPanelColors = {
    Color(0.16f, 0.55f, 0.60f, 1.0f),
    Color(0.45f, 0.30f, 0.62f, 1.0f),
    Color(0.22f, 0.58f, 0.30f, 1.0f),
    Color(0.70f, 0.28f, 0.34f, 1.0f),
};

// Turns each click of the button into the next panel colour, so a click is visible.
class BootPanel : public MonoBehaviour {
    ENGINE_TYPE(BootPanel, MonoBehaviour)

public:
    // The handler captures this, so the component has to live as long as the button can call it;
    // here both belong to the canvas hierarchy. panel_ is set before subscribing because NextColor
    // uses it unchecked.
    void Attach(Button* button, Image* panel) {
        panel_ = panel;
        button->onClick().Subscribe([this] { NextColor(); });
    }
    int clicks() const { return clicks_; }

private:
    void NextColor() {
        ++clicks_;
        // The counter is already raised here: clicks 1, 2 and 3 pick entries 1, 2 and 3, and click
        // 4 wraps round to 4 % 4 = 0, the starting colour.
        panel_->SetColor(kPanelColors[static_cast<std::size_t>(clicks_) % kPanelColors.size()]);
        Debug::Log("engine: button clicked " + std::to_string(clicks_) + " times");
    }

    Image* panel_ = nullptr;
    int clicks_ = 0;
};

RectTransform* MakeRect(const std::string& name, Transform* parent, Vector2 anchorMin,
                        Vector2 anchorMax, Vector2 size, Vector2 position) {
    auto* rt =
        static_cast<RectTransform*>(GameObject::CreateWith<RectTransform>(name)->transform());
    // The parent is set before the anchors and offsets, which are relative to it. A null parent
    // leaves the object at the top of the scene, as for the canvas.
    if (parent) rt->SetParent(parent, false);
    rt->SetAnchorMin(anchorMin);
    rt->SetAnchorMax(anchorMax);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(position);
    return rt;
}

// The greeting in the languages the game ships, which also shows that every script draws.
constexpr std::array kGreetings = {
    "engine: running", "引擎：运行中", "引擎：執行中", "エンジン：実行中", "엔진: 실행 중",
};

Text* AddText(RectTransform* rt, const std::string& content, int fontSize, Color color) {
    auto* text = rt->gameObject()->AddComponent<Text>();
    text->SetFontSize(fontSize);
    text->SetAlignment(TextAnchor::MiddleCenter);
    text->SetColor(color);
    // Text takes no pointer hits, so a click on the button's label goes to the button's image
    // instead.
    text->SetRaycastTarget(false);
    text->SetText(content);
    return text;
}

Image* AddImage(RectTransform* rt, Color color) {
    auto* image = rt->gameObject()->AddComponent<Image>();
    image->SetColor(color);
    return image;
}

void BuildBootScene(Scene) {
    auto* camera = GameObject::Create("Main Camera")->AddComponent<Camera>();
    camera->SetIsMainCamera(true);
    camera->SetClearFlags(CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(Color(0.10f, 0.11f, 0.14f, 1.0f));

    // Pointer input reaches the UI through the current EventSystem; without one the button would
    // never hear of a click.
    GameObject::Create("EventSystem")->AddComponent<EventSystem>();

    const Vector2 center{0.5f, 0.5f};
    RectTransform* root = MakeRect("Canvas", nullptr, center, center, {1080, 1920}, {0, 0});
    root->gameObject()->AddComponent<Canvas>();
    // The whole reference layout stays in view whatever shape the window is given.
    root->gameObject()->AddComponent<CanvasScaler>()->SetScreenMatchMode(
        CanvasScaler::ScreenMatchMode::Expand);
    root->gameObject()->AddComponent<GraphicRaycaster>();

    Image* panel =
        AddImage(MakeRect("Panel", root, center, center, {900, 1300}, {0, 80}), kPanelColors[0]);
    // Anchored along the panel's whole top edge: a width delta of 0 keeps the full width, 160 is
    // the height, and -80 lowers the bar by half of that so it stays inside the panel.
    RectTransform* bar =
        MakeRect("Bar", panel->rectTransform(), {0, 1}, {1, 1}, {0, 160}, {0, -80});
    AddImage(bar, Color(1, 1, 1, 0.25f));
    AddText(MakeRect("Title", bar, {0, 0}, {1, 1}, {0, 0}, {0, 0}), "Blocks", 72, Color::white);

    const Color ink(1, 1, 1, 0.92f);
    for (std::size_t i = 0; i < kGreetings.size(); ++i) {
        // With the extra -80 the five rows sit at 200, 60, -80, -220 and -360 from the panel's
        // centre. The -80 centres them in the space left under the 160-high bar, and a step of 140
        // leaves 20 between rows 120 high.
        const float y = 280.0f - 140.0f * static_cast<float>(i);
        AddText(MakeRect("Greeting" + std::to_string(i), panel->rectTransform(), center, center,
                         {820, 120}, {0, y - 80}),
                kGreetings[i], 64, ink);
    }

    RectTransform* buttonRect = MakeRect("Button", root, center, center, {600, 180}, {0, -760});
    AddImage(buttonRect, Color(0.96f, 0.62f, 0.20f, 1.0f));
    auto* button = buttonRect->gameObject()->AddComponent<Button>();
    AddText(MakeRect("Label", buttonRect, {0, 0}, {1, 1}, {0, 0}, {0, 0}), "Click me", 64,
            Color(0.16f, 0.10f, 0.05f, 1.0f));

    root->gameObject()->AddComponent<BootPanel>()->Attach(button, panel);
}

} // namespace

// Has to run before LoadScene is asked for kBootSceneName, which is the order the player uses.
void RegisterBootScene() {
    SceneManager::RegisterScene(std::string(kBootSceneName), BuildBootScene);
}

} // namespace app
