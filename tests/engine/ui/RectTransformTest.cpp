/*
 * Checks how anchors, pivot, size and offsets combine into a rectangle and a local position, and
 * that the different ways of setting them agree. The fixture provides a 200 x 100 parent centred
 * on the origin, and the tests hang children on it and compare the results with hand-worked
 * numbers. Later tests cover world corners under scale and rotation, the callback for changed
 * dimensions, and what is preserved when an object is reparented or copied. The expected values
 * depend on that parent's size, so changing it means reworking them.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UIBehaviour.h"
#include "tests/engine/ui/UITestSupport.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

namespace engine::test {
namespace {

// Counts the callbacks so that a test can tell a real change of the rectangle from a mere move.
class DimensionProbe : public UIBehaviour {
    ENGINE_TYPE(DimensionProbe, UIBehaviour)

public:
    int calls = 0;
    void OnRectTransformDimensionsChange() override { ++calls; }
};

class RectTransformTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        parent = MakeRect("Parent", nullptr, {0.5f, 0.5f}, {0.5f, 0.5f}, {200.0f, 100.0f});
    }
    RectTransform* parent = nullptr;
};

// One placement and its expected result. The rectangle is relative to the child's pivot, while the
// local position is that pivot seen from the parent's.
struct AnchorCase {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    Rect rect;
    Vector3 localPosition;
};

// Size is the span between the anchors plus the size delta: stretched with (-20, -10) gives 200 -
// 20 = 180 by 100 - 10 = 90. Position is the anchor point plus the anchored position: for the
// bottom-left case, (-100, -50) + (5, 5) = (-95, -45). The pivot decides where the rectangle's own
// zero lies, so a top-right pivot gives a rectangle starting at (-30, -30).
TEST_F(RectTransformTest, AnchorsPivotAndSizePlaceTheRectangle) {
    // The parent spans (-100, -50) to (100, 50).
    const AnchorCase cases[] = {
        {"centred",
         {.5f, .5f},
         {.5f, .5f},
         {.5f, .5f},
         {10, 20},
         {50, 40},
         {-25, -20, 50, 40},
         {10, 20, 0}},
        {"stretched", {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {0, 0}, {-100, -50, 200, 100}, {0, 0, 0}},
        {"stretched, inset",
         {0, 0},
         {1, 1},
         {.5f, .5f},
         {0, 0},
         {-20, -10},
         {-90, -45, 180, 90},
         {0, 0, 0}},
        {"bottom-left", {0, 0}, {0, 0}, {0, 0}, {5, 5}, {10, 10}, {0, 0, 10, 10}, {-95, -45, 0}},
        {"top-right", {1, 1}, {1, 1}, {1, 1}, {0, 0}, {30, 30}, {-30, -30, 30, 30}, {100, 50, 0}},
        {"wide band, left pivot",
         {0, .5f},
         {1, .5f},
         {0, .5f},
         {0, 0},
         {0, 20},
         {0, -10, 200, 20},
         {-100, 0, 0}},
    };
    for (const AnchorCase& c : cases) {
        SCOPED_TRACE(c.name);
        // MakeRect takes size before position and the pivot last, unlike the order of fields in
        // the case.
        RectTransform* rt = MakeRect(c.name, parent, c.anchorMin, c.anchorMax, c.sizeDelta,
                                     c.anchoredPosition, c.pivot);
        ExpectRect(rt->rect(), c.rect);
        ExpectVec(rt->localPosition(), c.localPosition);
    }
}

TEST_F(RectTransformTest, OffsetsSizeDeltaAndAnchoredPositionAgree) {
    RectTransform* rt = MakeRect("Child", parent, {0, 0}, {1, 1}, {0, 0});
    rt->SetOffsetMin({10, 5});
    rt->SetOffsetMax({-20, -15});
    // The size delta is the upper offset minus the lower one: -20 - 10 = -30 and -15 - 5 = -20.
    // With a centred pivot the anchored position is their midpoint, (-5, -5), and the size is 170
    // x 80.
    ExpectVec(Vector3(rt->sizeDelta()), {-30, -20, 0});
    ExpectVec(Vector3(rt->anchoredPosition()), {-5, -5, 0});
    ExpectRect(rt->rect(), {-85, -40, 170, 80});
    ExpectVec(Vector3(rt->offsetMin()), {10, 5, 0});
    ExpectVec(Vector3(rt->offsetMax()), {-20, -15, 0});

    // Setting the local position moves anchoredPosition with it.
    rt->SetLocalPosition({1, 2, 3});
    // The child's anchors span the whole parent, whose centre is the origin, so both positions
    // have the same x and y. The z value shows only in the 3D form.
    ExpectVec(Vector3(rt->anchoredPosition()), {1, 2, 0});
    ExpectVec(rt->anchoredPosition3D(), {1, 2, 3});
}

TEST_F(RectTransformTest, SizeAndEdgeHelpers) {
    RectTransform* rt = MakeRect("Child", parent, {0, 0}, {1, 1}, {0, 0});
    rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 150);
    // The anchors already span 200, so reaching a width of 150 takes a delta of 150 - 200 = -50.
    EXPECT_FLOAT_EQ(rt->sizeDelta().x, -50);
    EXPECT_FLOAT_EQ(rt->rect().width, 150);

    // Besides placing the child this moves both vertical anchors to the chosen edge, so the old
    // vertical stretch is gone. The top lands at 50 - 10 = 40 and the bottom 30 lower, at 10.
    rt->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 10, 30);
    EXPECT_FLOAT_EQ(rt->anchorMin().y, 1);
    EXPECT_FLOAT_EQ(rt->anchorMax().y, 1);
    // Top edge of the child 10 below the parent's top (50).
    Vector3 corners[4];
    rt->GetLocalCorners(corners);
    EXPECT_FLOAT_EQ(rt->localPosition().y + corners[1].y, 40);
    EXPECT_FLOAT_EQ(rt->localPosition().y + corners[0].y, 10);

    rt->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Left, 4, 20);
    // World and local values agree here because the parent is unscaled and centred on the origin.
    // The left edge is -100 + 4 = -96 and the right one -96 + 20 = -76.
    rt->GetWorldCorners(corners);
    EXPECT_FLOAT_EQ(corners[0].x, -96);
    EXPECT_FLOAT_EQ(corners[2].x, -76);
}

TEST_F(RectTransformTest, WorldCornersFollowScaleAndRotation) {
    parent->SetLocalScale({2, 2, 1});
    parent->SetLocalPosition({500, 500, 0});
    RectTransform* rt = MakeRect("Child", parent, {.5f, .5f}, {.5f, .5f}, {10, 20}, {5, 0});
    Vector3 corners[4];
    rt->GetWorldCorners(corners);
    // Corner 0 is the bottom-left and corner 2 the top-right. The child's corners lie at (0, -10)
    // and (10, 10) in the parent, which are doubled and then moved by 500.
    ExpectVec(corners[0], {500 + 2 * 0, 500 - 20, 0});
    ExpectVec(corners[2], {500 + 2 * 10, 500 + 20, 0});
    // The child turns about its own pivot, at (5, 0) in the parent. That offset is itself doubled
    // by the parent's scale, which is the separate 10 in the expected x.
    rt->SetLocalEulerAngles({0, 0, 90});
    rt->GetWorldCorners(corners);
    // Bottom-left (-5, -10) turned a quarter to the left lands at (10, -5), then scaled.
    ExpectVec(corners[0], {500 + 10 + 2 * 10, 500 - 10, 0});
}

TEST_F(RectTransformTest, DimensionChangeOnlyOnRealChange) {
    auto* probe = parent->gameObject()->AddComponent<DimensionProbe>();
    RectTransform* stretched = MakeRect("Stretched", parent, {0, 0}, {1, 1}, {0, 0});
    RectTransform* fixed = MakeRect("Fixed", parent, {0, 0}, {0, 0}, {10, 10});
    // The probes go on after the rectangles are set up, so the calls made during setup are not
    // counted.
    auto* stretchedProbe = stretched->gameObject()->AddComponent<DimensionProbe>();
    auto* fixedProbe = fixed->gameObject()->AddComponent<DimensionProbe>();

    parent->SetSizeDelta({200, 100}); // unchanged
    parent->SetAnchoredPosition({30, 40});
    EXPECT_EQ(probe->calls, 0);

    // The wider parent passes its change on to the stretched child, but not to the one whose
    // anchors coincide and whose size is therefore its own.
    parent->SetSizeDelta({300, 100});
    EXPECT_EQ(probe->calls, 1);
    EXPECT_EQ(stretchedProbe->calls, 1);
    EXPECT_EQ(fixedProbe->calls, 0);
    // The fixed child kept its corner anchor: it moved with the parent's left edge.
    EXPECT_FLOAT_EQ(fixed->localPosition().x, -150);

    parent->SetPivot({0, 0}); // the rectangle moves around the pivot
    EXPECT_EQ(probe->calls, 2);
    // The stretched child only moves with the parent's rectangle: same size, no call.
    EXPECT_EQ(stretchedProbe->calls, 1);
    // The parent's rectangle now runs from 0 to 300, so the stretched child's centre moves to 150.
    EXPECT_FLOAT_EQ(stretched->localPosition().x, 150);
}

TEST_F(RectTransformTest, ReparentingKeepsLocalOrWorldPlacement) {
    RectTransform* other = MakeRect("Other", nullptr, {.5f, .5f}, {.5f, .5f}, {400, 400});
    other->SetLocalPosition({1000, 0, 0});
    RectTransform* rt = MakeRect("Child", parent, {1, 1}, {1, 1}, {10, 10}, {5, 5});
    // False keeps the anchored values and lets the position change: the new parent's top-right
    // corner is (200, 200), and adding (5, 5) gives 205.
    rt->SetParent(other, false);
    ExpectVec(Vector3(rt->anchoredPosition()), {5, 5, 0});
    ExpectVec(rt->localPosition(), {205, 205, 0});

    const Vector3 world = rt->position();
    // True keeps the world position and recomputes the anchored one against the new parent's
    // top-right corner, (100, 50). The child stood at x = 1000 + 205, hence the 1105 expected
    // below.
    rt->SetParent(parent, true);
    ExpectVec(rt->position(), world);
    ExpectVec(Vector3(rt->anchoredPosition()), {1000 + 205 - 100, 205 - 50, 0});
}

TEST_F(RectTransformTest, InstantiatedCopyFitsItsNewParent) {
    RectTransform* prefab = MakeRect("Panel", nullptr, {0, 0}, {1, 1}, {-10, -10});
    RectTransform* inner = MakeRect("Inner", prefab, {0, 0}, {1, 1}, {0, 0});
    (void)inner;
    // The original has no parent to stretch to, so its size means something only once the copy
    // hangs under one: 200 - 10 = 190 by 100 - 10 = 90. The nested child must follow the copy,
    // which shows that the new size reaches further down.
    auto* copy = Object::Instantiate(prefab->gameObject(), parent, false);
    auto* rt = static_cast<RectTransform*>(copy->transform());
    ExpectRect(rt->rect(), {-95, -45, 190, 90});
    auto* innerCopy = static_cast<RectTransform*>(rt->GetChild(0));
    ExpectRect(innerCopy->rect(), {-95, -45, 190, 90});
}

} // namespace
} // namespace engine::test
