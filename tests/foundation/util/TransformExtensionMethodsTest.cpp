/*
 * Tests the static helpers that work on a Transform: setters for one axis or angle, resets,
 * searches by name, child creation and removal, cancelling of ancestor scales, and projection to
 * the screen. Most tests build a small hierarchy with Make and give the parent a position,
 * rotation or scale of its own, so that a mix-up of local and world values changes the result. The
 * screen tests use their own fixture, because they depend on a global resolution and a main
 * camera.
 */
#include "foundation/util/TransformExtensionMethods.h"

#include "engine/core/GameObject.h"
#include "engine/device/Screen.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vector3;
using T = ZeltUtility::TransformExtensionMethods;

using TransformTest = engine::test::EngineTest;

// Creates an object and returns its transform. Without a parent it stays a root.
Transform* Make(const char* name, Transform* parent = nullptr) {
    Transform* t = GameObject::Create(name)->transform();
    if (parent) t->SetParent(parent, false);
    return t;
}

// Selects the property a table case works on, so that Read and Write can serve the position and
// scale setters with one loop.
enum class Placement { LocalPosition, Position, LocalScale };

Vector3 Read(Placement p, const Transform* t) {
    switch (p) {
    case Placement::LocalPosition:
        return t->localPosition();
    case Placement::Position:
        return t->position();
    case Placement::LocalScale:
        return t->localScale();
    }
    // Reached only for a value outside the enumerators. It gives the function a result on that
    // path too.
    return {};
}

// Each case returns the void call itself, which ends the case without a break.
void Write(Placement p, Transform* t, const Vector3& v) {
    switch (p) {
    case Placement::LocalPosition:
        return t->SetLocalPosition(v);
    case Placement::Position:
        return t->SetPosition(v);
    case Placement::LocalScale:
        return t->SetLocalScale(v);
    }
}

struct AxisCase {
    // A plain function pointer, so the helpers under test must be static and share this signature.
    void (*set)(Transform*, float);
    Placement placement;
    Vector3 expected;
};

// Each starts from (1, 2, 5) and writes 3. The parent sits at (10, 0, 0), so that world and
// local setters cannot be mistaken for one another.
const std::vector<AxisCase> kAxisCases = {
    {&T::SetLocalPositionX, Placement::LocalPosition, {3, 2, 5}},
    {&T::SetLocalPositionY, Placement::LocalPosition, {1, 3, 5}},
    {&T::SetLocalPositionZ, Placement::LocalPosition, {1, 2, 3}},
    {&T::SetPositionX, Placement::Position, {3, 2, 5}},
    {&T::SetPositionY, Placement::Position, {1, 3, 5}},
    {&T::SetPositionZ, Placement::Position, {1, 2, 3}},
    {&T::SetLocalScaleX, Placement::LocalScale, {3, 2, 5}},
    {&T::SetLocalScaleY, Placement::LocalScale, {1, 3, 5}},
    {&T::SetLocalScaleZ, Placement::LocalScale, {1, 2, 3}},
};

TEST_F(TransformTest, OneAxisSettersKeepTheOtherAxes) {
    Transform* parent = Make("parent");
    parent->SetPosition(Vector3(10, 0, 0));
    for (std::size_t i = 0; i < kAxisCases.size(); ++i) {
        const AxisCase& c = kAxisCases[i];
        // Function pointers print no useful name, so a failure is identified by its place in the
        // table.
        SCOPED_TRACE("case " + std::to_string(i));
        Transform* t = Make("t", parent);
        // For the world cases the parent's offset makes the stored local x -9 when world x is 1. A
        // setter that wrote 3 to the local value would read back as 13.
        Write(c.placement, t, Vector3(1, 2, 5));
        c.set(t, 3);
        EXPECT_EQ(Read(c.placement, t), c.expected);
    }
}

TEST_F(TransformTest, EulerSettersReplaceOneAngle) {
    Transform* parent = Make("parent");
    // The tilted parent makes local and world angles differ, so each setter has to work in its own
    // space.
    parent->SetLocalEulerAngles(Vector3(0, 0, 30));
    Transform* t = Make("t", parent);
    t->SetLocalEulerAngles(Vector3(10, 20, 0));
    T::SetLocalEulerAngleY(t, 90);
    EXPECT_EQ(t->localRotation(), engine::Quaternion::Euler(10, 90, 0));

    // Taken before the call, since the setter is expected to keep these x and y angles and replace
    // only z.
    const Vector3 world = t->eulerAngles();
    T::SetEulerAngleZ(t, 45);
    EXPECT_EQ(t->rotation(), engine::Quaternion::Euler(world.x, world.y, 45));
}

TEST_F(TransformTest, ResetLocalAndUniformScale) {
    Transform* t = Make("t");
    t->SetLocalPosition(Vector3(1, 2, 3));
    t->SetLocalEulerAngles(Vector3(0, 45, 0));
    T::SetUniformLocalScale(t, 2);
    EXPECT_EQ(t->localScale(), Vector3(2, 2, 2));
    // Position, rotation and scale all hold other values at this point, so each reset is visible.
    T::ResetLocal(t);
    EXPECT_EQ(t->localPosition(), Vector3::zero);
    EXPECT_EQ(t->localRotation(), engine::Quaternion::identity);
    EXPECT_EQ(t->localScale(), Vector3::one);
}

TEST_F(TransformTest, FindInAllChildSearchesActiveObjectsDepthFirst) {
    Transform* root = Make("root");
    Transform* a = Make("a", root);
    // Lies one level deeper than button_late but under an earlier sibling, so a depth-first search
    // meets it first. A breadth-first search would return button_late.
    Transform* deep = Make("button_deep", a);
    Transform* hidden = Make("hidden", root);
    Make("button_hidden", hidden);
    Transform* late = Make("button_late", root);
    // Switches off the whole branch, which hides button_hidden from the searches as well.
    hidden->gameObject()->SetActive(false);

    // The search includes the object it starts from.
    EXPECT_EQ(T::FindInAllChild(root, "root"), root);
    EXPECT_EQ(T::FindInAllChild(root, "button_late"), late);
    // The exact search needs the full name. The fuzzy one below accepts a part of it.
    EXPECT_EQ(T::FindInAllChild(root, "button"), nullptr);
    EXPECT_EQ(T::FindInAllChild(root, "button_hidden"), nullptr);
    EXPECT_EQ(T::FindInAllChildFuzzy(root, "button"), deep);
    EXPECT_EQ(T::FindInAllChildFuzzy(root, "hidden"), nullptr);
}

TEST_F(TransformTest, FindOrCreateReusesAChildOrMakesAResetOne) {
    Transform* root = Make("root");
    // With a scaled and moved parent, a new child has local position zero and scale one only if
    // its local values are reset.
    root->SetLocalScale(Vector3(2, 2, 2));
    root->SetPosition(Vector3(5, 0, 0));
    Transform* existing = Make("slot", root);

    EXPECT_EQ(T::FindOrCreate(root, "slot"), existing);
    Transform* made = T::FindOrCreate(root, "other");
    EXPECT_EQ(made->parent(), root);
    EXPECT_EQ(made->gameObject()->name(), "other");
    EXPECT_EQ(made->localPosition(), Vector3::zero);
    EXPECT_EQ(made->localScale(), Vector3::one);
    // The second call finds the child made above instead of adding another with the same name.
    EXPECT_EQ(T::FindOrCreate(root, "other"), made);
}

TEST_F(TransformTest, DestroyAllChildrenTakesEffectAtTheEndOfTheFrame) {
    Transform* root = Make("root");
    Make("a", root);
    Make("b", root);
    T::DestroyAllChildren(root);
    // Removal is only scheduled so far. Both children stay attached until the frame ends.
    EXPECT_EQ(root->childCount(), 2);
    Frame();
    EXPECT_EQ(root->childCount(), 0);
    EXPECT_TRUE(root->IsAlive());
}

TEST_F(TransformTest, CounteractLocalScaleCancelsEveryAncestor) {
    Transform* grand = Make("grand");
    grand->SetLocalScale(Vector3(0.5f, 1, 4));
    Transform* parent = Make("parent", grand);
    parent->SetLocalScale(Vector3(2, 2, 2));
    Transform* t = Make("t", parent);

    // The ancestors' scales multiply to (1, 2, 8), and the result is the reciprocal on each axis:
    // 1, 0.5 and 0.125.
    EXPECT_EQ(T::CounteractLocalScale(t), Vector3(1, 0.5f, 0.125f));
    EXPECT_EQ(t->localScale(), Vector3(1, 0.5f, 0.125f));
    // Only scales above the given transform count. This one has no parent, so the start value
    // comes back unchanged.
    EXPECT_EQ(T::CounteractLocalScaleRecursion(grand, Vector3(3, 4, 5)), Vector3(3, 4, 5));
}

TEST_F(TransformTest, CounteractLocalScaleLeavesAnAxisWithAZeroAncestorAlone) {
    Transform* grand = Make("grand");
    grand->SetLocalScale(Vector3(0, 1, 1));
    Transform* parent = Make("parent", grand);
    parent->SetLocalScale(Vector3(2, 2, 4));
    Transform* t = Make("t", parent);
    t->SetLocalScale(Vector3(3, 3, 3));

    // Zero has no reciprocal, so x keeps its own 3. The other axes divide as usual: 1 / 2 and 1 /
    // 4.
    EXPECT_EQ(T::CounteractLocalScale(t), Vector3(3, 0.5f, 0.25f));
    // The start value takes the place of the transform's own scale, so x stays at the given 7.
    EXPECT_EQ(T::CounteractLocalScaleRecursion(t, Vector3(7, 1, 1)), Vector3(7, 0.5f, 0.25f));
}

class ScreenPosTest : public TransformTest {
protected:
    void SetUp() override {
        TransformTest::SetUp();
        engine::Screen::SetResolution(1080, 1920);
    }
    // The resolution is global state, so it is reset for the tests that follow.
    void TearDown() override {
        TransformTest::TearDown();
        engine::Screen::ResetForTests();
    }
};

TEST_F(ScreenPosTest, ProjectsThroughTheMainCameraInPixelsAndScreenFractions) {
    // A decoy that is not the main camera must not be used.
    GameObject::Create("decoy")->AddComponent<engine::Camera>()->SetOrthographicSize(50);
    auto* camera = GameObject::Create("camera")->AddComponent<engine::Camera>();
    camera->SetOrthographic(true); // half height 5 world units, looking along +z
    camera->SetIsMainCamera(true);
    Transform* parent = Make("parent");
    parent->SetPosition(Vector3(0, 2, 0));
    Transform* t = Make("t", parent);
    t->SetLocalPosition(Vector3(0, 3, 7)); // world (0, 5, 7): the top centre

    // World y 5 is the upper edge of the view, hence pixel row 1920, and x 0 is the middle of
    // 1080. The depth of 7 has no effect in an orthographic view.
    EXPECT_EQ(T::ScreenPos(t), engine::Vector2(540, 1920));
    EXPECT_EQ(T::ScreenPosRate(t), engine::Vector2(0.5f, 1.0f));
    // With the parent's y of 2 this is world (0, 0, 3), the centre of the view.
    t->SetLocalPosition(Vector3(0, -2, 3));
    EXPECT_EQ(T::ScreenPosRate(t), engine::Vector2(0.5f, 0.5f));
}

TEST_F(ScreenPosTest, NeedsAMainCamera) {
    // A camera exists but is not marked as the main one, and the projection does not fall back to
    // it.
    GameObject::Create("camera")->AddComponent<engine::Camera>();
    EXPECT_THROW(T::ScreenPos(Make("t")), std::logic_error);
}

} // namespace
