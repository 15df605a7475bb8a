/*
 * Checks Rect as a stored corner plus width and height, from which the other edges are derived.
 * Containment is half-open, so rectangles placed side by side do not both claim a point on their
 * common edge, and overlap likewise needs shared area. Negative extents can be stored but match
 * nothing here unless the caller passes true to allow inversion.
 */
#include "engine/math/Rect.h"

#include "tests/engine/math/MathPrinters.h"

#include <gtest/gtest.h>
#include <vector>

using engine::Rect;
using engine::Vector2;

namespace {

TEST(RectContains, IncludesMinimumEdgesAndExcludesMaximumEdges) {
    const Rect r{10, 20, 100, 50};
    struct Case {
        Vector2 point;
        bool inside;
    };
    const std::vector<Case> cases = {
        {{10, 20}, true},     {{50, 40}, true},      {{109.99f, 69.99f}, true},
        {{110, 40}, false},   {{50, 70}, false},     {{110, 70}, false},
        {{9.99f, 40}, false}, {{50, 19.99f}, false}, {{10, 69.99f}, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(r.Contains(c.point), c.inside) << ::testing::PrintToString(c.point);
    }
    // Zero or negative extents contain nothing unless inversion is allowed.
    EXPECT_FALSE(Rect(0, 0, 0, 10).Contains({0, 5}));
    const Rect flipped{110, 70, -100, -50};
    EXPECT_FALSE(flipped.Contains({50, 40}));
    // The flipped rectangle covers x 10 to 110 and y 20 to 70, like r. With inversion the smaller
    // edges are still the inclusive ones, so (10, 20) is inside and the stored corner (110, 70) is
    // not.
    EXPECT_TRUE(flipped.Contains({50, 40}, true));
    EXPECT_TRUE(flipped.Contains({10, 20}, true));
    EXPECT_FALSE(flipped.Contains({110, 70}, true));
}

TEST(RectOverlaps, NeedsSharedInteriorNotJustAnEdge) {
    const Rect r{0, 0, 10, 10};
    EXPECT_TRUE(r.Overlaps({5, 5, 10, 10}));
    EXPECT_TRUE(r.Overlaps({2, 2, 1, 1}));
    EXPECT_FALSE(r.Overlaps({10, 0, 5, 5}));
    EXPECT_FALSE(r.Overlaps({0, -5, 10, 5}));
    EXPECT_FALSE(r.Overlaps({20, 20, 1, 1}));
    EXPECT_FALSE(r.Overlaps({15, 15, -10, -10}));
    EXPECT_TRUE(r.Overlaps({15, 15, -10, -10}, true));
}

TEST(RectEdges, DerivedPropertiesFollowTheStoredRectangle) {
    Rect r = Rect::MinMaxRect(1, 2, 5, 10);
    EXPECT_EQ(r, Rect(1, 2, 4, 8));
    EXPECT_EQ(r.center(), Vector2(3, 6));
    EXPECT_EQ(r.size(), Vector2(4, 8));
    EXPECT_EQ(r.min(), Vector2(1, 2));
    EXPECT_EQ(r.max(), Vector2(5, 10));
    EXPECT_EQ(r.xMax(), 5);
    EXPECT_EQ(r.yMax(), 10);

    r.SetXMin(0);
    EXPECT_EQ(r, Rect(0, 2, 5, 8)); // the right edge stays put
    r.SetYMax(4);
    EXPECT_EQ(r, Rect(0, 2, 5, 2));
    // The size is kept, so the corner moves to 10 - 5 / 2 = 7.5 and 10 - 2 / 2 = 9.
    r.SetCenter({10, 10});
    EXPECT_EQ(r, Rect(7.5f, 9, 5, 2));
    r.SetMin({0, 0});
    r.SetMax({1, 1});
    EXPECT_EQ(r, Rect(0, 0, 1, 1));
    r.SetPosition({3, 4});
    r.SetSize({6, 7});
    EXPECT_EQ(r, Rect(Vector2(3, 4), Vector2(6, 7)));
}

} // namespace
