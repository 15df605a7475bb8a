/*
 * Checks where layout groups place children and how large they make them. The fixture supplies a
 * 300 x 200 panel; each test adds a group to it, creates children, runs a rebuild and compares
 * positions measured from the panel's top-left corner. Most of the checks force the rebuild at
 * once, while the last test lets an ordinary frame do it, to show that changed layouts are picked
 * up without being asked. A setting changed after a rebuild shows only after the next one.
 */
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/engine/ui/UITestSupport.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

namespace engine::test {
namespace {

class LayoutTest : public EngineTest {
protected:
    // A top-left-anchored 300 x 200 panel, so children's local x/y read from its top-left.
    void SetUp() override {
        EngineTest::SetUp();
        panel = MakeRect("Panel", nullptr, {0.5f, 0.5f}, {0.5f, 0.5f}, {300, 200});
    }
    // Children are centre-anchored with a known size, so any move away from the middle or change
    // of size is the layout's doing.
    std::vector<RectTransform*> Children(int n, Vector2 size = {50, 40}) {
        std::vector<RectTransform*> list;
        for (int i = 0; i < n; ++i)
            list.push_back(MakeRect("C" + std::to_string(i), panel, {.5f, .5f}, {.5f, .5f}, size));
        return list;
    }
    // Left and top edges of a child relative to the panel's top-left corner.
    static Vector2 TopLeft(RectTransform* rt) {
        Vector3 corners[4];
        rt->GetLocalCorners(corners);
        const Vector3 p = rt->localPosition();
        return {p.x + corners[1].x + 150, 100 - (p.y + corners[1].y)};
    }
    RectTransform* panel = nullptr;
};

TEST_F(LayoutTest, HorizontalGroupSpreadsChildrenAndSkipsIgnoredOnes) {
    auto* group = panel->gameObject()->AddComponent<HorizontalLayoutGroup>();
    group->SetPadding({10, 10, 5, 5});
    group->SetSpacing(20);
    auto children = Children(3);
    children[1]->gameObject()->AddComponent<LayoutElement>()->SetIgnoreLayout(true);
    // A recognisable position for the ignored child, which the rebuild must leave alone.
    children[1]->SetAnchoredPosition({7, 7});
    LayoutRebuilder::ForceRebuildLayoutImmediate(panel);
    // The two laid-out children share 280 - 20: cells of 130, each child at its cell's start.
    ExpectVec(Vector3(TopLeft(children[0])), {10, 5, 0});
    // Child 2 takes the second cell because the ignored child uses neither a cell nor a gap:
    // padding 10, one cell of 130, spacing 20.
    ExpectVec(Vector3(TopLeft(children[2])), {10 + 130 + 20, 5, 0});
    EXPECT_FLOAT_EQ(children[0]->rect().width, 50); // size not controlled
    ExpectVec(Vector3(children[1]->anchoredPosition()), {7, 7, 0});

    // Once the group controls the width, the child fills its 130 cell instead of keeping its own
    // 50.
    group->SetChildControlWidth(true);
    group->SetChildAlignment(TextAnchor::MiddleCenter);
    LayoutRebuilder::ForceRebuildLayoutImmediate(panel);
    EXPECT_FLOAT_EQ(children[0]->rect().width, 130);
    EXPECT_FLOAT_EQ(TopLeft(children[0]).y, 80); // (200 - 40) / 2
}

TEST_F(LayoutTest, VerticalGroupUsesPreferredAndFlexibleSizes) {
    auto* group = panel->gameObject()->AddComponent<VerticalLayoutGroup>();
    group->SetChildControlHeight(true);
    // Stops the group from sharing spare height among all the children, so that only flexible
    // sizes claim it.
    group->SetChildForceExpandHeight(false);
    auto children = Children(3);
    const float preferred[] = {30, 50, 20};
    for (int i = 0; i < 3; ++i)
        children[i]->gameObject()->AddComponent<LayoutElement>()->SetPreferredHeight(preferred[i]);
    // The preferred heights add up to 100, leaving 100 of the panel's 200. Only this child is
    // flexible, so it gets all of it: 20 + 100 = 120. The tops follow from the sums before them,
    // 0, 30 and 80.
    children[2]->GetComponent<LayoutElement>()->SetFlexibleHeight(1);
    LayoutRebuilder::ForceRebuildLayoutImmediate(panel);
    EXPECT_FLOAT_EQ(TopLeft(children[0]).y, 0);
    EXPECT_FLOAT_EQ(TopLeft(children[1]).y, 30);
    EXPECT_FLOAT_EQ(TopLeft(children[2]).y, 80);
    EXPECT_FLOAT_EQ(children[2]->rect().height, 120); // takes the rest
    // Flexible space is no part of the preferred height, so the group still reports 30 + 50 + 20.
    EXPECT_FLOAT_EQ(group->preferredHeight(), 100);
}

// Five children in three columns make two rows. Child 3 opens the second row, at y = 40 + 5 = 45.
// Starting from the right puts it in the last column, x = 2 * 70 = 140, and starting from the
// bottom puts its row on top. Along the vertical axis columns fill first, two to a column, so
// child 3 is column 1, row 1: (70, 45).
TEST_F(LayoutTest, GridFillsCellsFromTheStartCorner) {
    auto* grid = panel->gameObject()->AddComponent<GridLayoutGroup>();
    grid->SetCellSize({60, 40});
    grid->SetSpacing({10, 5});
    grid->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
    grid->SetConstraintCount(3);
    // Made 1 x 1 so that a width of 60 later can only come from the grid.
    auto children = Children(5, {1, 1});
    struct Case {
        GridLayoutGroup::Corner corner;
        GridLayoutGroup::Axis axis;
        Vector2 fourth; // top-left of child 3
    };
    const Case cases[] = {
        {GridLayoutGroup::Corner::UpperLeft, GridLayoutGroup::Axis::Horizontal, {0, 45}},
        {GridLayoutGroup::Corner::UpperRight, GridLayoutGroup::Axis::Horizontal, {140, 45}},
        {GridLayoutGroup::Corner::LowerLeft, GridLayoutGroup::Axis::Horizontal, {0, 0}},
        {GridLayoutGroup::Corner::UpperLeft, GridLayoutGroup::Axis::Vertical, {70, 45}},
    };
    for (const Case& c : cases) {
        grid->SetStartCorner(c.corner);
        grid->SetStartAxis(c.axis);
        LayoutRebuilder::ForceRebuildLayoutImmediate(panel);
        ExpectVec(Vector3(TopLeft(children[3])), Vector3(c.fourth));
        EXPECT_FLOAT_EQ(children[3]->rect().width, 60);
    }
    // Three cells and two gaps are 3 * 60 + 2 * 10 = 200 wide; two rows and one gap are 2 * 40 + 5
    // = 85 high.
    EXPECT_FLOAT_EQ(grid->preferredWidth(), 200);
    EXPECT_FLOAT_EQ(grid->preferredHeight(), 85);
}

TEST_F(LayoutTest, FitterSizesToContentAndDirtyLayoutsRebuildBeforeDrawing) {
    auto* group = panel->gameObject()->AddComponent<VerticalLayoutGroup>();
    group->SetSpacing(10);
    auto* fitter = panel->gameObject()->AddComponent<ContentSizeFitter>();
    fitter->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    auto children = Children(2);
    // No forced rebuild here: the frame itself must run the layout. Two children of 40 and a
    // spacing of 10 make 90.
    Frame();
    EXPECT_FLOAT_EQ(panel->rect().height, 90);

    // A graphic that changes size asks its layout to run again.
    children[1]->gameObject()->AddComponent<Image>();
    // The second child is now 100 high, so the fitted panel must grow to 40 + 10 + 100 = 150.
    children[1]->SetSizeDelta({50, 100});
    Frame();
    EXPECT_FLOAT_EQ(panel->rect().height, 150);
}

} // namespace
} // namespace engine::test
