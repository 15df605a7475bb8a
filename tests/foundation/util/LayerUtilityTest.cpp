/*
 * Checks the conversions between layer masks and layer indexes, then the setters that write a
 * layer to one object or to a whole tree. The two conversion tests walk tables of cases and need
 * no scene. LayerTreeTest builds a three-level tree in SetUp and compares the layers after each
 * call. The log is part of the contract: a mask without a usable index yields -1 and an error
 * message.
 */
#include "foundation/util/LayerUtility.h"

#include "engine/core/GameObject.h"
#include "tests/support/EngineTest.h"

#include <climits>
#include <gtest/gtest.h>
#include <stdexcept>
#include <vector>

namespace {

using engine::GameObject;
using ZeltUtility::LayerUtility;

using LayerUtilityTest = engine::test::EngineTest;

constexpr const char* kIndexError = "获取layermask的序号时出错";

TEST_F(LayerUtilityTest, GetLayerIndexGivesTheHighestSetBit) {
    struct Case {
        int mask;
        int index;
    };
    // With several bits set the highest one counts, so 0b101 gives 2. Zero and negative masks,
    // INT_MIN included, give -1, which makes 30 the largest index here.
    const std::vector<Case> cases = {
        {0b100, 2}, {0b101, 2}, {1, 0}, {0x40000000, 30}, {0, -1}, {INT_MIN, -1}, {-1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mask);
        // Cleared for each case, or an error from an earlier mask would satisfy the check for a
        // later one.
        log().Clear();
        EXPECT_EQ(LayerUtility::GetLayerIndex(c.mask), c.index);
        EXPECT_EQ(log().contains(engine::LogType::Error, kIndexError), c.index < 0);
    }
}

TEST_F(LayerUtilityTest, GetLayerMaskFromIndexWrapsModulo32) {
    struct Case {
        int index;
        int mask;
    };
    // Only the index modulo 32 matters: 37 becomes 5 and gives 32, while -1 becomes 31 and gives
    // the sign bit, INT_MIN.
    const std::vector<Case> cases = {{0, 1},  {5, 32},  {31, INT_MIN},
                                     {32, 1}, {37, 32}, {-1, INT_MIN}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(LayerUtility::GetLayerMaskFromIndex(c.index), c.mask);
    }
}

class LayerTreeTest : public LayerUtilityTest {
protected:
    void SetUp() override {
        LayerUtilityTest::SetUp();
        root = GameObject::Create("root");
        child = GameObject::Create("child");
        child->transform()->SetParent(root->transform());
        grandchild = GameObject::Create("grandchild");
        grandchild->transform()->SetParent(child->transform());
        child->SetActive(false); // inactive objects are changed as well
    }
    std::vector<int> Layers() const { return {root->layer(), child->layer(), grandchild->layer()}; }

    GameObject* root = nullptr;
    GameObject* child = nullptr;
    GameObject* grandchild = nullptr;
};

TEST_F(LayerTreeTest, SetLayerTakesTheMasksIndexOrChangesNothing) {
    LayerUtility::SetLayer(root, 1 << 5);
    EXPECT_EQ(root->layer(), 5);
    // Mask 0 has no index, so the layer stays at the 5 set before.
    LayerUtility::SetLayer(root, 0);
    EXPECT_EQ(root->layer(), 5);
    EXPECT_TRUE(log().contains(engine::LogType::Error, kIndexError));
    EXPECT_EQ(child->layer(), 0);
}

TEST_F(LayerTreeTest, RecursiveSettersReachEveryDescendant) {
    LayerUtility::SetLayerRecursion(root, 1 << 8);
    EXPECT_EQ(Layers(), (std::vector<int>{8, 8, 8}));
    LayerUtility::SetLayerRecursionByIndex(root, 3);
    EXPECT_EQ(Layers(), (std::vector<int>{3, 3, 3}));
    // An explicit index is range checked, unlike the wrapping conversion above, and the throw
    // comes before any object has changed.
    EXPECT_THROW(LayerUtility::SetLayerRecursionByIndex(root, 32), std::out_of_range);
    EXPECT_EQ(Layers(), (std::vector<int>{3, 3, 3}));
}

} // namespace
