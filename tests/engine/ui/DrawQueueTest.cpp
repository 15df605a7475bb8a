/*
 * Small canvases are built and collected into a draw queue, and the tests check the resulting
 * order, vertices, colours and clip rectangles. A graphic keeps its mesh in local units, while the
 * collected items carry screen pixels, so both are inspected. Collecting is also what brings
 * meshes, depths and the canvas scale up to date, so it has to run after a change and before these
 * are read.
 */
#include "engine/assets/Sprite.h"
#include "engine/device/Screen.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/SortingLayer.h"
#include "engine/ui/UIRenderQueue.h"
#include "engine/ui/VertexHelper.h"
#include "tests/engine/ui/UITestSupport.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

namespace engine::test {
namespace {

// Counts how often its mesh is built. The base class still fills the mesh, which leaves real
// vertices for the position check.
class CountingGraphic : public Graphic {
    ENGINE_TYPE(CountingGraphic, Graphic)

public:
    int populates = 0;

protected:
    void OnPopulateMesh(VertexHelper& vh) override {
        ++populates;
        Graphic::OnPopulateMesh(vh);
    }
};

class DrawQueueTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Screen::SetResolution(1080, 1920);
    }
    void TearDown() override {
        // Sorting layers are global state, so the extra layer that one test adds is removed here
        // before it can reach the next test.
        SortingLayer::SetLayers({"Default"});
        Screen::ResetForTests();
        EngineTest::TearDown();
    }

    Image* MakeImage(const std::string& name, Transform* parent, Vector2 size = {100, 100},
                     Vector2 position = {0, 0}) {
        // With the pivot at the bottom left, the local mesh starts at (0, 0) and `position` is the
        // offset from the parent's bottom-left corner.
        RectTransform* rt = MakeRect(name, parent, {0, 0}, {0, 0}, size, position, {0, 0});
        return rt->gameObject()->AddComponent<Image>();
    }

    // Returns a new list on each call, so items from an earlier call can be compared after the
    // scene changes.
    std::vector<UIDrawItem> Collect() {
        std::vector<UIDrawItem> items;
        UIRenderQueue::Collect(items);
        return items;
    }
};

TEST_F(DrawQueueTest, SimpleImageIsOneQuadInScreenPixels) {
    Canvas* canvas = MakeCanvas("Canvas");
    Image* image = MakeImage("Image", canvas->transform(), {100, 50}, {10, 20});
    image->SetColor(Color::red);
    const auto items = Collect();
    ASSERT_EQ(items.size(), 1u);

    VertexHelper vh;
    // Feeds the indexed mesh back through a VertexHelper, which expands it to one vertex per
    // triangle corner: 4 vertices and 6 indices become a stream of 6.
    for (const UIVertex& v : image->meshVertices())
        vh.AddVert(v);
    for (std::size_t i = 0; i < image->meshIndices().size(); i += 3)
        vh.AddTriangle(image->meshIndices()[i], image->meshIndices()[i + 1],
                       image->meshIndices()[i + 2]);
    std::vector<UIVertex> stream;
    vh.GetUIVertexStream(stream);
    // bottom-left, top-left, top-right, top-right, bottom-right, bottom-left
    const Vector3 expected[6] = {{0, 0, 0},    {0, 50, 0},  {100, 50, 0},
                                 {100, 50, 0}, {100, 0, 0}, {0, 0, 0}};
    ASSERT_EQ(stream.size(), 6u);
    for (int i = 0; i < 6; ++i)
        ExpectVec(stream[i].position, expected[i]);

    // On screen the canvas origin is the bottom-left pixel.
    ExpectVec(items[0].vertices[0].position, {10, 20, 0});
    // Vertex 2 is the top-right corner: 10 + 100 = 110 and 20 + 50 = 70.
    ExpectVec(items[0].vertices[2].position, {110, 70, 0});
    EXPECT_EQ(items[0].vertices[0].color, Color32(255, 0, 0, 255));
    EXPECT_EQ(items[0].texture, nullptr);
    EXPECT_FALSE(items[0].clipRect.has_value());
}

TEST_F(DrawQueueTest, CanvasesDrawByLayerThenOrderThenHierarchy) {
    SortingLayer::SetLayers({"Default", "Dialog"});
    struct Row {
        const char* name;
        int order;
        const char* layer;
    };
    // The rows are deliberately out of drawing order. "Dialog" comes after "Default" in the layer
    // list, so its canvas draws last in spite of order -5. The two canvases of order 0 fall back
    // to their place in the hierarchy.
    const Row rows[] = {{"dialog", -5, "Dialog"},
                        {"front", 3, "Default"},
                        {"firstTie", 0, "Default"},
                        {"secondTie", 0, "Default"}};
    for (const Row& r : rows)
        MakeImage(std::string(r.name) + "Image", MakeCanvas(r.name, r.order, r.layer)->transform());
    // A nested canvas that overrides sorting leaves its parent's place in the order.
    Canvas* nested = MakeFill("nested", GameObject::Find("firstTie")->transform())
                         ->gameObject()
                         ->AddComponent<Canvas>();
    nested->SetOverrideSorting(true);
    nested->SetSortingOrder(10);
    MakeImage("nestedImage", nested->transform());

    const auto items = Collect();
    ASSERT_EQ(items.size(), 5u);
    // Depth counts on across canvases instead of restarting in each. With one image per canvas it
    // equals the canvas's place: orders 0, 0, 3 and 10, then the dialog layer.
    const char* expected[] = {"firstTieImage", "secondTieImage", "frontImage", "nestedImage",
                              "dialogImage"};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(GameObject::Find(expected[i])->GetComponent<Image>()->depth(), i) << expected[i];
}

TEST_F(DrawQueueTest, CanvasGroupAlphaReachesVertexColours) {
    Canvas* canvas = MakeCanvas("Canvas");
    RectTransform* panel = MakeFill("Panel", canvas->transform());
    auto* group = panel->gameObject()->AddComponent<CanvasGroup>();
    RectTransform* inner = MakeFill("Inner", panel);
    auto* innerGroup = inner->gameObject()->AddComponent<CanvasGroup>();
    Image* image = MakeImage("Image", inner);
    image->SetColor(Color(1, 1, 1, 0.5f));

    group->SetAlpha(0.5f);
    auto items = Collect();
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].vertices[0].color.a, 64); // 0.5 * 0.5 of 255, rounded

    // The inner group now cuts off the outer 0.5, leaving the image's own alpha: 0.5 * 255 =
    // 127.5, rounded to 128.
    innerGroup->SetIgnoreParentGroups(true);
    EXPECT_EQ(Collect()[0].vertices[0].color.a, 128);

    innerGroup->SetAlpha(0);
    // A fully transparent graphic is left out of the queue instead of being drawn with alpha 0.
    EXPECT_TRUE(Collect().empty());
}

TEST_F(DrawQueueTest, RectMaskClipsDescendantsInScreenPixels) {
    Canvas* canvas = MakeCanvas("Canvas");
    RectTransform* viewport =
        MakeRect("Viewport", canvas->transform(), {0, 0}, {0, 0}, {200, 100}, {50, 60}, {0, 0});
    viewport->gameObject()->AddComponent<RectMask2D>();
    // The position is relative to the viewport, so the inner mask starts at x 50 + 150 = 200 and
    // would reach 300 on its own.
    RectTransform* inner =
        MakeRect("Inner", viewport, {0, 0}, {0, 0}, {100, 100}, {150, 0}, {0, 0});
    inner->gameObject()->AddComponent<RectMask2D>();
    MakeImage("Image", inner, {500, 500});
    const auto items = Collect();
    ASSERT_EQ(items.size(), 1u);
    ASSERT_TRUE(items[0].clipRect.has_value());
    // Both masks: x 200..250 (inner starts at 200, outer ends at 250), y 60..160.
    ExpectRect(*items[0].clipRect, {200, 60, 50, 100});
}

TEST_F(DrawQueueTest, MeshesRebuildOnlyWhenDirty) {
    Canvas* canvas = MakeCanvas("Canvas");
    RectTransform* rt = MakeRect("G", canvas->transform());
    auto* g = rt->gameObject()->AddComponent<CountingGraphic>();
    Collect();
    Collect();
    // The second collection reuses the mesh that the first one built.
    EXPECT_EQ(g->populates, 1);
    rt->SetAnchoredPosition({5, 5}); // moves: same mesh, new screen position
    const auto moved = Collect();
    EXPECT_EQ(g->populates, 1);
    // The rect is 100 x 100 and centred on the 1080 x 1920 canvas, so its bottom-left corner is
    // half a size away from (540, 960), plus the move of 5.
    ExpectVec(moved[0].vertices[0].position, {540 - 50 + 5, 960 - 50 + 5, 0});
    // Size and colour both make the mesh dirty, but the two changes share one rebuild at the next
    // collection.
    rt->SetSizeDelta({10, 10});
    g->SetColor(Color::blue);
    Collect();
    EXPECT_EQ(g->populates, 2);
}

TEST_F(DrawQueueTest, SlicedImageKeepsBordersAndShrinksThemWhenTooSmall) {
    auto texture = std::make_shared<Texture2D>(30, 30);
    auto sprite = Sprite::Create(texture, Rect(0, 0, 30, 30), {0.5f, 0.5f}, 100, {10, 10, 10, 10});
    Canvas* canvas = MakeCanvas("Canvas");
    Image* image = MakeImage("Image", canvas->transform(), {100, 60});
    image->SetSprite(sprite);
    image->SetType(Image::Type::Sliced);
    Collect();
    const auto& v = image->meshVertices();
    // Quads do not share vertices, so 9 * 4 = 36.
    ASSERT_EQ(v.size(), 36u); // nine quads
    std::vector<float> xs, ys;
    for (const UIVertex& vert : v) {
        xs.push_back(vert.position.x);
        ys.push_back(vert.position.y);
    }
    // Exact comparison works because the expected edges are whole numbers: borders of 10 inside
    // 100 x 60 give cuts at 10 and 90 across, and at 10 and 50 up.
    auto has = [](const std::vector<float>& list, float value) {
        return std::find(list.begin(), list.end(), value) != list.end();
    };
    for (float x : {0.f, 10.f, 90.f, 100.f})
        EXPECT_TRUE(has(xs, x)) << x;
    for (float y : {0.f, 10.f, 50.f, 60.f})
        EXPECT_TRUE(has(ys, y)) << y;
    // The corner quad maps to the sprite's corner: u from 0 to 1/3.
    EXPECT_FLOAT_EQ(v[2].uv0.x, 1.0f / 3.0f);

    // Two borders of 10 do not fit into a width of 10, so they are scaled by 10 / 20 to 5 each.
    image->rectTransform()->SetSizeDelta({10, 60});
    image->SetFillCenter(false);
    Collect();
    // Dropping the centre leaves 8 * 4 = 32. The middle column now has no width, yet its top and
    // bottom quads are still counted.
    EXPECT_EQ(image->meshVertices().size(), 32u);
    float maxX = 0;
    for (const UIVertex& vert : image->meshVertices())
        maxX = std::max(maxX, vert.position.x);
    EXPECT_FLOAT_EQ(maxX, 10); // borders shrank to 5 + 5
}

TEST_F(DrawQueueTest, FilledImageCoversTheFilledPart) {
    Canvas* canvas = MakeCanvas("Canvas");
    Image* image = MakeImage("Image", canvas->transform(), {200, 100});
    image->SetType(Image::Type::Filled);
    image->SetFillMethod(Image::FillMethod::Horizontal);
    image->SetFillAmount(0.25f);
    Collect();
    ASSERT_EQ(image->meshVertices().size(), 4u);
    // A quarter of 200 is 50. The texture coordinate stops at 0.25 as well, so the picture is cut
    // off and not squeezed.
    EXPECT_FLOAT_EQ(image->meshVertices()[2].position.x, 50);
    EXPECT_FLOAT_EQ(image->meshVertices()[2].uv0.x, 0.25f);

    image->SetFillMethod(Image::FillMethod::Radial360);
    image->SetFillAmount(0.5f);
    Collect();
    // Half a turn clockwise from the bottom: the left half, through two corners.
    float maxX = -1;
    for (const UIVertex& v : image->meshVertices())
        maxX = std::max(maxX, v.position.x);
    // The centre is at x 100, and the bottom and top middle points share that x, so nothing may
    // reach into the right half.
    EXPECT_NEAR(maxX, 100, 1e-3f);
    EXPECT_EQ(image->meshVertices().size(), 5u); // centre, bottom middle, 2 corners, top middle
    // An empty fill yields no vertices at all, not a mesh of zero area.
    image->SetFillAmount(0);
    Collect();
    EXPECT_TRUE(image->meshVertices().empty());
}

TEST_F(DrawQueueTest, ScalerFitsTheReferenceResolutionToTheScreen) {
    Screen::SetResolution(540, 960);
    Canvas* canvas = MakeCanvas("Canvas");
    canvas->gameObject()->AddComponent<CanvasScaler>();
    RectTransform* fill = MakeFill("Fill", canvas->transform());
    fill->gameObject()->AddComponent<Image>();
    const auto items = Collect();
    // The screen is half of 1080 x 1920 in both directions, so the scale is 540 / 1080 = 0.5. The
    // canvas keeps its size of 1080 x 1920 units, and its corners still map to screen pixels.
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 0.5f);
    ExpectVec(Vector3(canvas->rectTransform()->sizeDelta()), {1080, 1920, 0});
    ASSERT_EQ(items.size(), 1u);
    ExpectVec(items[0].vertices[0].position, {0, 0, 0});
    ExpectVec(items[0].vertices[2].position, {540, 960, 0});

    // This scaler is given sizes directly, so the cases do not depend on the screen resolution set
    // above.
    auto& scaler = *GameObject::Create("Scaler")->AddComponent<CanvasScaler>();
    // Match 0 follows the width, 2160 / 1080 = 2, and match 1 the height, 1920 / 1920 = 1. In the
    // last case the ratios are 2 and 0.5, which blend by powers: 2^0.5 * 0.5^0.5 = 1. A plain
    // average would give 1.25.
    const struct {
        float match;
        float w, h;
        float expected;
    } cases[] = {{0, 2160, 1920, 2}, {1, 2160, 1920, 1}, {0.5f, 2160, 960, 1}};
    for (const auto& c : cases) {
        scaler.SetMatchWidthOrHeight(c.match);
        EXPECT_NEAR(scaler.ComputeScaleFactor(c.w, c.h), c.expected, 1e-5f);
    }
}

} // namespace
} // namespace engine::test
