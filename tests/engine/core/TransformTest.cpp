/*
 * Checks transform placement and the object tree: conversion between local and world space,
 * reparenting, lookup by name, sibling order, and replacement of an object's Transform by a
 * subclass. Make() builds the trees with the local placement kept, so a new child starts at its
 * parent's origin. Expected positions are worked out by hand and compared through ExpectNear,
 * since rotations leave small float errors. Tree changes that must not happen are checked by their
 * logged error and by the tree staying as it was.
 */
#include "engine/core/Transform.h"

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

using TransformTest = test::EngineTest;

constexpr float kTol = 1e-4f;

void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, kTol);
    EXPECT_NEAR(a.y, b.y, kTol);
    EXPECT_NEAR(a.z, b.z, kTol);
}

Transform* Make(const char* name, Transform* parent = nullptr) {
    Transform* t = GameObject::Create(name)->transform();
    // false keeps the local values, so the child takes on its parent's position, rotation and
    // scale.
    if (parent) t->SetParent(parent, false);
    return t;
}

TEST_F(TransformTest, WorldAndLocalRoundTrip) {
    Transform* parent = Make("parent");
    parent->SetPosition({1, 2, 3});
    parent->SetRotation(Quaternion::Euler(0, 90, 0));
    parent->SetLocalScale({2, 2, 2});
    Transform* child = Make("child", parent);
    child->SetLocalPosition({1, 0, 0});

    // Scaled by 2, turned 90 degrees about y (x goes to -z), moved by (1, 2, 3).
    ExpectNear(child->position(), {1, 2, 1});
    ExpectNear(parent->InverseTransformPoint(child->position()), {1, 0, 0});
    // Directions are rotated but not scaled: the result has length 1 although the parent's scale
    // is 2.
    ExpectNear(parent->TransformDirection({1, 0, 0}), {0, 0, -1});
    ExpectNear(child->lossyScale(), {2, 2, 2});
    ExpectNear(parent->worldToLocalMatrix().MultiplyPoint3x4(
                   parent->localToWorldMatrix().MultiplyPoint3x4({4, 5, 6})),
               {4, 5, 6});

    child->SetPosition({5, 5, 5});
    ExpectNear(child->position(), {5, 5, 5});
    // Moves one world unit, from z = 5 to z = 4; the parent's scale of 2 does not stretch the
    // step.
    child->Translate({1, 0, 0}); // along its own x, which is world -z
    ExpectNear(child->position(), {5, 5, 4});
}

TEST_F(TransformTest, SetParentKeepsOrDropsWorldPlacement) {
    Transform* parent = Make("parent");
    parent->SetPosition({10, 0, 0});
    parent->SetLocalScale({2, 1, 1});
    Transform* kept = Make("kept");
    kept->SetPosition({1, 1, 1});
    kept->SetParent(parent, true);
    ExpectNear(kept->position(), {1, 1, 1});
    // The world position is held, so the local one is solved for: (1 - 10) / 2 = -4.5 on x. The
    // local x scale likewise becomes 0.5, which keeps lossyScale at 1.
    ExpectNear(kept->localPosition(), {-4.5f, 1, 1});
    ExpectNear(kept->lossyScale(), {1, 1, 1});

    Transform* local = Make("local");
    local->SetPosition({1, 1, 1});
    local->SetParent(parent, false);
    ExpectNear(local->localPosition(), {1, 1, 1});
    // Here the local values are held and the world ones follow: 10 + 2 * 1 = 12 on x.
    ExpectNear(local->position(), {12, 1, 1});

    // Without the second argument the world placement is kept, so the object stays at x = 12.
    local->SetParent(nullptr);
    ExpectNear(local->position(), {12, 1, 1});
    EXPECT_EQ(local->root(), local);
}

struct EulerCase {
    Vector3 euler;
    // Angles come back wrapped into one turn from 0: -90 reads as 270, -30 as 330 and 400 as 40.
    Vector3 readBack;
};

class EulerTest : public TransformTest, public ::testing::WithParamInterface<EulerCase> {};

TEST_P(EulerTest, AppliesZThenXThenYAndReadsBackInRange) {
    Transform* t = Make("t");
    t->SetLocalEulerAngles(GetParam().euler);
    ExpectNear(t->localEulerAngles(), GetParam().readBack);
    const Vector3 e = GetParam().euler;
    // A quaternion product applies its rightmost factor first, so this turns about z, then x, then
    // y.
    const Quaternion zxy = Quaternion::AngleAxis(e.y, Vector3::up) *
                           Quaternion::AngleAxis(e.x, Vector3::right) *
                           Quaternion::AngleAxis(e.z, Vector3::forward);
    // With three different components, a wrong axis order shows up in the result for the row that
    // turns about all three axes.
    ExpectNear(t->TransformDirection({1, 2, 3}), zxy * Vector3(1, 2, 3));
}

INSTANTIATE_TEST_SUITE_P(Angles, EulerTest,
                         ::testing::Values(EulerCase{{10, 20, 30}, {10, 20, 30}},
                                           EulerCase{{0, -90, 0}, {0, 270, 0}},
                                           EulerCase{{-30, 0, 400}, {330, 0, 40}},
                                           EulerCase{{0, 0, 0}, {0, 0, 0}}));

TEST_F(TransformTest, FindByNameAndPathIncludesInactive) {
    Transform* root = Make("root");
    Transform* a = Make("a", root);
    Transform* b = Make("b", a);
    Transform* c = Make("c", b);
    // Makes b and c inactive in the hierarchy too, which hides them from GameObject::Find but not
    // from Transform::Find.
    a->gameObject()->SetActive(false);
    EXPECT_EQ(root->Find("a"), a);
    EXPECT_EQ(root->Find("a/b/c"), c);
    EXPECT_EQ(root->Find("b"), nullptr); // direct children only
    EXPECT_EQ(root->Find("a/x"), nullptr);
    // The global search sees active objects only.
    EXPECT_EQ(GameObject::Find("root/a/b"), nullptr);
    a->gameObject()->SetActive(true);
    EXPECT_EQ(GameObject::Find("root/a/b"), b->gameObject());
    // A bare name is matched at any depth here, unlike Transform::Find, which needs the path.
    EXPECT_EQ(GameObject::Find("c"), c->gameObject());
}

TEST_F(TransformTest, SiblingOrderAndTreeGuards) {
    Transform* root = Make("root");
    Transform* a = Make("a", root);
    Transform* b = Make("b", root);
    Transform* c = Make("c", root);
    // Children go from a, b, c to c, a, b; moving a to the end then gives c, b, a.
    c->SetAsFirstSibling();
    EXPECT_EQ(root->GetChild(0), c);
    EXPECT_EQ(a->GetSiblingIndex(), 1);
    a->SetAsLastSibling();
    EXPECT_EQ(root->GetChild(2), a);
    EXPECT_EQ(b->GetSiblingIndex(), 1);
    EXPECT_THROW(root->GetChild(3), std::out_of_range);

    // Would make a cycle, since a is below root. It is logged and ignored, not thrown.
    root->SetParent(a);
    EXPECT_TRUE(log().contains(LogType::Error, "one of its children"));
    EXPECT_EQ(root->parent(), nullptr);
    EXPECT_TRUE(a->IsChildOf(root));
}

class Rehomer : public MonoBehaviour {
    ENGINE_TYPE(Rehomer, MonoBehaviour)

public:
    Transform* target = nullptr;
    int parentChanges = 0;

protected:
    void OnDestroy() override {
        // Runs while root is being destroyed, so the move is refused and the child dies with its
        // parent.
        if (target) target->SetParent(nullptr); // trying to rescue a child of a dying object
    }
    void OnTransformParentChanged() override { ++parentChanges; }
};

TEST_F(TransformTest, TreeChangesDuringDestroyAreRefused) {
    Transform* root = Make("root");
    Transform* child = Make("child", root);
    auto* rehomer = root->gameObject()->AddComponent<Rehomer>();
    rehomer->target = child;
    // Unlike the raw pointer, the handle can still be tested after the destruction: it turns
    // false.
    Handle<Transform> handle(child);
    Object::DestroyImmediate(root->gameObject());
    EXPECT_TRUE(log().contains(LogType::Error, "being destroyed"));
    EXPECT_FALSE(handle);

    auto* watcher = Make("w")->gameObject()->AddComponent<Rehomer>();
    watcher->transform()->SetParent(Make("p"));
    EXPECT_EQ(watcher->parentChanges, 1);
}

class Panel : public Transform {
    ENGINE_TYPE(Panel, Transform)
};

TEST_F(TransformTest, SubclassReplacesTransformKeepingTree) {
    Transform* parent = Make("parent");
    GameObject* go = GameObject::Create("go");
    go->transform()->SetParent(parent);
    go->transform()->SetLocalPosition({1, 2, 3});
    Transform* child = Make("child", go->transform());
    // The old Transform is destroyed by the swap, so pointers to it must be fetched again through
    // go->transform().
    Handle<Transform> old(go->transform());

    // Adding a Transform subclass replaces the existing one instead of adding a second. Parent,
    // child slot, children and local position carry over.
    Panel* panel = go->AddComponent<Panel>();
    EXPECT_EQ(go->transform(), panel);
    EXPECT_FALSE(old);
    EXPECT_EQ(panel->parent(), parent);
    EXPECT_EQ(parent->GetChild(0), panel);
    EXPECT_EQ(child->parent(), panel);
    ExpectNear(panel->localPosition(), {1, 2, 3});

    // Gives the object a Panel from the start, so there is no swap.
    GameObject* ui = GameObject::CreateWith<Panel>("ui");
    EXPECT_NE(dynamic_cast<Panel*>(ui->transform()), nullptr);
}

} // namespace
} // namespace engine
