/*
 * Checks what UI graphics hand to the renderer: vertex counts, positions, colours, texture
 * coordinates and materials, along with the sizes they report to layout. Each test builds graphics
 * under the fixture's canvas, changes their settings, and then either forces a canvas update and
 * reads the mesh or collects the draw items from the render queue. The fixture fixes the screen
 * size before it makes the canvas and resets it afterwards. Tests that loop over cases deactivate
 * each object before building the next.
 */
#include "engine/assets/Material.h"
#include "engine/assets/Sprite.h"
#include "engine/device/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRenderQueue.h"
#include "tests/engine/ui/UITestSupport.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

namespace engine::test {
namespace {

class GraphicEffectsTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Screen::SetResolution(1080, 1920);
        canvas = MakeCanvas("Canvas");
    }
    void TearDown() override {
        Screen::ResetForTests();
        EngineTest::TearDown();
    }
    GameObject* MakeObject(const std::string& name) {
        // Anchors and pivot are at the bottom-left, so mesh positions start at (0, 0) in local
        // space whatever the object's place on the canvas.
        return MakeRect(name, canvas->transform(), {0, 0}, {0, 0}, {100, 50}, {10, 20}, {0, 0})
            ->gameObject();
    }

    Canvas* canvas = nullptr;
};

// A plain quad has 4 shared corners. An effect works on separate triangles, 6 vertices per quad,
// and adds offset copies: a shadow adds one, so 6 * 2 = 12, and an outline adds four, so 6 * 5 =
// 30. The text "ab" has two quads, which doubles these to 24 and 60.
TEST_F(GraphicEffectsTest, ShadowAndOutlineMultiplyTheTriangleStream) {
    struct Case {
        bool text;
        int effect; // 0 none, 1 shadow, 2 outline
        std::size_t vertices;
    };
    const std::vector<Case> cases = {
        {false, 0, 4}, {false, 1, 12}, {false, 2, 30}, {true, 1, 24}, {true, 2, 60},
    };
    for (const Case& c : cases) {
        GameObject* go = MakeObject("Graphic");
        Graphic* g = nullptr;
        if (c.text) {
            auto* text = go->AddComponent<Text>();
            text->SetText("ab");
            g = text;
        } else {
            g = go->AddComponent<Image>();
        }
        if (c.effect == 1) go->AddComponent<Shadow>();
        if (c.effect == 2) go->AddComponent<Outline>();
        // The mesh is read after a forced update, because adding the effect has to be worked into
        // it first.
        Canvas::ForceUpdateCanvases();
        EXPECT_EQ(g->meshVertices().size(), c.vertices) << c.text << " " << c.effect;
        go->SetActive(false);
    }
}

TEST_F(GraphicEffectsTest, ShadowDrawsUnderAndFollowsItsSettings) {
    GameObject* go = MakeObject("Image");
    auto* image = go->AddComponent<Image>();
    image->SetColor(Color(1, 1, 1, 0.5f));
    auto* shadow = go->AddComponent<Shadow>();
    shadow->SetEffectDistance({3, -4});
    Canvas::ForceUpdateCanvases();
    // The stream starts bottom-left, top-left, top-right: the copy comes first.
    const auto& v = image->meshVertices();
    // Guards the indexing that follows. Vertices 0 to 5 are the shadow copy and 6 to 11 the image
    // itself; what comes first in the stream is drawn underneath.
    ASSERT_EQ(v.size(), 12u);
    ExpectVec(v[0].position, {3, -4, 0});
    ExpectVec(v[6].position, {0, 0, 0});
    // The shadow's alpha is multiplied by the graphic's: 128 * 128 / 255 gives 64.
    EXPECT_EQ(v[0].color, Color32(0, 0, 0, 64)); // half of the graphic's half alpha
    EXPECT_EQ(v[6].color, Color32(255, 255, 255, 128));

    // Without the graphic's alpha the effect colour is used as it is, so red stays fully opaque
    // over a half-transparent image.
    shadow->SetUseGraphicAlpha(false);
    shadow->SetEffectColor(Color::red);
    Canvas::ForceUpdateCanvases();
    EXPECT_EQ(image->meshVertices()[0].color, Color32(255, 0, 0, 255));

    // A disabled effect must leave no trace: the mesh returns to the 4 shared corners.
    shadow->SetEnabled(false);
    Canvas::ForceUpdateCanvases();
    EXPECT_EQ(image->meshVertices().size(), 4u);
}

// Simple and filled images ask for the whole sprite, 30 x 20. A sliced one can shrink its middle
// away, so it asks only for its borders: 10 + 8 = 18 wide and 5 + 3 = 8 high. With no sprite the
// answer is zero, even though the object's rectangle is 100 x 50.
TEST_F(GraphicEffectsTest, ImagePreferredSizeFollowsItsSpriteAndType) {
    auto texture = std::make_shared<Texture2D>(30, 20);
    auto sprite = Sprite::Create(texture, Rect(0, 0, 30, 20), {0.5f, 0.5f}, 100, {10, 5, 8, 3});
    struct Case {
        Image::Type type;
        bool withSprite;
        Vector2 preferred;
    };
    const std::vector<Case> cases = {
        {Image::Type::Simple, true, {30, 20}},
        {Image::Type::Filled, true, {30, 20}},
        {Image::Type::Sliced, true, {18, 8}},
        {Image::Type::Simple, false, {0, 0}},
    };
    for (const Case& c : cases) {
        GameObject* go = MakeObject("Image");
        auto* image = go->AddComponent<Image>();
        if (c.withSprite) image->SetSprite(sprite);
        image->SetType(c.type);
        auto* rt = static_cast<RectTransform*>(go->transform());
        EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredWidth(rt), c.preferred.x);
        EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredHeight(rt), c.preferred.y);
        go->SetActive(false);
    }
}

TEST_F(GraphicEffectsTest, RawImageShowsItsUvRectAndTakesTheTextureSize) {
    GameObject* go = MakeObject("Raw");
    auto* raw = go->AddComponent<RawImage>();
    raw->SetTexture(std::make_shared<Texture2D>(64, 32));
    // Shows the middle half of the texture's width and the upper half of its height, so the
    // corners run from (0.25, 0.5) to (0.75, 1).
    raw->SetUvRect(Rect(0.25f, 0.5f, 0.5f, 0.5f));
    std::vector<UIDrawItem> items;
    UIRenderQueue::Collect(items);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].texture, raw->texture().get());
    const Vector2 bottomLeft = items[0].vertices[0].uv0;
    // Vertex 2 is the corner diagonally opposite vertex 0, so these two give the whole range.
    const Vector2 topRight = items[0].vertices[2].uv0;
    EXPECT_FLOAT_EQ(bottomLeft.x, 0.25f);
    EXPECT_FLOAT_EQ(bottomLeft.y, 0.5f);
    EXPECT_FLOAT_EQ(topRight.x, 0.75f);
    EXPECT_FLOAT_EQ(topRight.y, 1.0f);
    // The native size counts only the part shown: 64 * 0.5 = 32 by 32 * 0.5 = 16. The anchors
    // coincide, so the size delta is the size itself.
    raw->SetNativeSize();
    EXPECT_EQ(raw->rectTransform()->sizeDelta(), Vector2(32, 16));
}

TEST_F(GraphicEffectsTest, GraphicsDrawWithTheSharedUiMaterials) {
    auto* image = MakeObject("Image")->AddComponent<Image>();
    auto* greyed = MakeObject("Greyed")->AddComponent<Image>();
    greyed->SetMaterial(Graphic::defaultGreyMaterial());
    std::vector<UIDrawItem> items;
    UIRenderQueue::Collect(items);
    // The items come in hierarchy order, the plain image first and the grey one second, and the
    // indices below rely on it.
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].material, Graphic::defaultGraphicMaterial().get());
    EXPECT_EQ(items[0].material->shader()->name(), "UI/Default");
    EXPECT_EQ(items[1].material->shader()->name(), "UI/Grey");
    // An image with no material of its own still draws with the shared default, but its own
    // property stays null; the default is looked up and not stored.
    EXPECT_EQ(image->material(), nullptr);
}

} // namespace
} // namespace engine::test
