/*
 * Checks that a camera maps points between world, viewport and screen space, builds its matrices
 * from its settings, and takes its place in the ordered list of enabled cameras. The fixture sets
 * a 1080 by 1920 screen before each test, and the expected numbers follow from that size and from
 * the defaults the tests lean on: a 60 degree field of view, an orthographic half height of 5 and
 * a near plane at 0.3. Points go through a matcher whose tolerance grows with the expected value,
 * while matrices and rects are compared with plain equality.
 */
#include "engine/render/Camera.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/device/Screen.h"
#include "tests/support/EngineTest.h"

#include <cmath>
#include <gmock/gmock.h>
#include <vector>

namespace engine {
namespace {

MATCHER_P(Near3, expected, "") {
    // The tolerance scales with the expected length because one matcher serves both world units
    // and pixels: about 0.011 for (0, 0, 10), but about 1.1 for the screen point (540, 960, 10),
    // whose length is near 1101.
    const float tolerance = 1e-3f * (1.0f + expected.magnitude());
    *result_listener << "(" << arg.x << ", " << arg.y << ", " << arg.z << ")";
    return (arg - expected).magnitude() <= tolerance;
}

class CameraTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Screen::SetResolution(1080, 1920);
    }
    void TearDown() override {
        // Screen is reached through static calls, so its resolution does not go away with the
        // fixture and has to be put back here.
        EngineTest::TearDown();
        Screen::ResetForTests();
    }

    Camera* MakeCamera(const char* name = "Camera") {
        return GameObject::Create(name)->AddComponent<Camera>();
    }
};

TEST_F(CameraTest, ProjectsWorldPointsToScreenPixels) {
    struct Case {
        bool orthographic;
        Vector3 world;
        Vector3 screen;
    };
    // Portrait screen, camera at the origin looking along +z: aspect 0.5625.
    const float tan30 = std::tan(30.0f * Mathf::Deg2Rad);
    // At distance 10 the view reaches 10 * tan 30 upwards, so that offset lands on the top edge,
    // 1920. The orthographic view reaches 5 upwards and 5 * 0.5625 = 2.8125 sideways, so y = -2.5
    // is a quarter of the way up, at 480. The third screen component is the distance along the
    // view axis; without it a screen point could not be turned back into one world point.
    const std::vector<Case> cases = {
        {false, {0, 0, 10}, {540, 960, 10}},
        {false, {0, 10 * tan30, 10}, {540, 1920, 10}},
        {false, {-10 * tan30 * 0.5625f, 0, 10}, {0, 960, 10}},
        {true, {0, 0, 3}, {540, 960, 3}},
        {true, {0, 5, 7}, {540, 1920, 7}},
        {true, {2.8125f, -2.5f, 1}, {1080, 480, 1}},
    };
    Camera* camera = MakeCamera();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "orthographic " << c.orthographic << " world (" << c.world.x << ", "
                     << c.world.y << ", " << c.world.z << ")");
        camera->SetOrthographic(c.orthographic);
        EXPECT_THAT(camera->WorldToScreenPoint(c.world), Near3(c.screen));
        EXPECT_THAT(camera->ScreenToWorldPoint(c.screen), Near3(c.world));
    }
}

TEST_F(CameraTest, FollowsItsTransformBothWays) {
    Camera* camera = MakeCamera();
    camera->transform()->SetPosition({3, -2, 5});
    camera->transform()->SetEulerAngles({20, 90, 10});
    // The points lie in front of the camera, so their projection can be undone, and the position
    // and all three angles take part in the round trip.
    const std::vector<Vector3> points = {{40, -2, 5}, {12, 1, 3}, {8, -6, 9}};
    for (bool orthographic : {false, true}) {
        camera->SetOrthographic(orthographic);
        for (const Vector3& p : points) {
            const Vector3 screen = camera->WorldToScreenPoint(p);
            EXPECT_THAT(camera->ScreenToWorldPoint(screen), Near3(p));
            EXPECT_THAT(camera->ViewportToWorldPoint(camera->WorldToViewportPoint(p)), Near3(p));
        }
    }

    // Looking along +x now: a point straight ahead lands in the middle at its distance.
    camera->transform()->SetEulerAngles({0, 90, 0});
    EXPECT_THAT(camera->WorldToScreenPoint({13, -2, 5}), Near3(Vector3(540, 960, 10)));
    // A shake moves the transform, and the projection with it.
    camera->SetOrthographic(true);
    const Vector3 before = camera->WorldToScreenPoint({13, -2, 5});
    // The view is 2 * 5 units high over 1920 pixels, so raising the camera by 1 lowers the point
    // by 192.
    camera->transform()->SetPosition({3, -1, 5});
    EXPECT_THAT(camera->WorldToScreenPoint({13, -2, 5}), Near3(before - Vector3(0, 192, 0)));
}

TEST_F(CameraTest, ViewMatrixFlipsZAndProjectionFollowsSettings) {
    Camera* camera = MakeCamera();
    camera->transform()->SetPosition({0, 0, -10});
    // Camera space looks along -z: the world origin is 10 in front of the camera and comes out at
    // z = -10.
    EXPECT_THAT(camera->worldToCameraMatrix().MultiplyPoint3x4(Vector3::zero),
                Near3(Vector3(0, 0, -10)));

    camera->SetOrthographic(true);
    camera->SetOrthographicSize(4);
    camera->SetNearClipPlane(1);
    camera->SetFarClipPlane(11);
    // The sides are the half height times the aspect, 4 * 0.5625 = 2.25.
    EXPECT_EQ(camera->projectionMatrix(), Matrix4x4::Ortho(-2.25f, 2.25f, -4, 4, 1, 11));
    camera->SetOrthographic(false);
    camera->SetAspect(2);
    EXPECT_EQ(camera->projectionMatrix(), Matrix4x4::Perspective(60, 2, 1, 11));
    // An aspect set by hand holds until it is reset; after that it comes from the screen again,
    // 1080 / 1920.
    camera->ResetAspect();
    EXPECT_FLOAT_EQ(camera->aspect(), 0.5625f);

    const Matrix4x4 custom = Matrix4x4::Scale({2, 2, 2});
    camera->SetProjectionMatrix(custom);
    EXPECT_EQ(camera->projectionMatrix(), custom);
    // Resetting goes back to a matrix built from the current settings, so near 1 and far 11 are
    // still in it.
    camera->ResetProjectionMatrix();
    EXPECT_EQ(camera->projectionMatrix(), Matrix4x4::Perspective(60, 0.5625f, 1, 11));
}

TEST_F(CameraTest, ViewportRectPlacesTheScreenPoints) {
    Camera* camera = MakeCamera();
    camera->SetRect({0.5f, 0.25f, 0.5f, 0.5f});
    // The rect is in fractions of the screen: 0.5 * 1080 = 540 and 0.25 * 1920 = 480. Halving both
    // sides keeps the aspect, and the middle of the viewport lands at 540 + 270 = 810 and 480 +
    // 480 = 960.
    EXPECT_EQ(camera->pixelRect(), Rect(540, 480, 540, 960));
    EXPECT_EQ(camera->pixelWidth(), 540);
    EXPECT_FLOAT_EQ(camera->aspect(), 0.5625f);
    EXPECT_THAT(camera->ViewportToScreenPoint({0.5f, 0.5f, 2}), Near3(Vector3(810, 960, 2)));
    EXPECT_THAT(camera->ScreenToViewportPoint({540, 1440, 2}), Near3(Vector3(0, 1, 2)));
    EXPECT_THAT(camera->WorldToScreenPoint({0, 0, 4}), Near3(Vector3(810, 960, 4)));

    // A rect reaching past the screen is cut to it.
    camera->SetRect({0.5f, -0.5f, 1, 1});
    // Across, 0.5 to 1.5 is cut at 1 and leaves 540 pixels; upwards, -0.5 to 0.5 is cut at 0 and
    // leaves 960.
    EXPECT_EQ(camera->pixelRect(), Rect(540, 0, 540, 960));
    camera->SetPixelRect({0, 0, 270, 480});
    EXPECT_EQ(camera->rect(), Rect(0, 0, 0.25f, 0.25f));
}

TEST_F(CameraTest, ScreenPointRaysStartOnTheNearPlane) {
    Camera* camera = MakeCamera();
    camera->transform()->SetPosition({1, 2, 3});
    const Ray centre = camera->ScreenPointToRay({540, 960, 0});
    EXPECT_THAT(centre.origin, Near3(Vector3(1, 2, 3.3f)));
    EXPECT_THAT(centre.direction, Near3(Vector3::forward));

    // Perspective rays spread from the eye; orthographic rays run parallel.
    const Ray corner = camera->ScreenPointToRay({1080, 1920, 0});
    const Vector3 far = camera->ScreenToWorldPoint({1080, 1920, 10});
    // The ray's origin and the point at depth 10 lie on one line through the eye, so the step
    // between them has the ray's direction.
    EXPECT_THAT((far - corner.origin).normalized(), Near3(corner.direction));
    EXPECT_GT(corner.direction.x, 0.1f);
    camera->SetOrthographic(true);
    const Ray parallel = camera->ScreenPointToRay({1080, 1920, 0});
    // The corner is half a view away from the camera: 2.8125 to the right, 5 up from y = 2, and
    // 0.3 ahead of z = 3.
    EXPECT_THAT(parallel.origin, Near3(Vector3(1 + 2.8125f, 7, 3.3f)));
    EXPECT_THAT(parallel.direction, Near3(Vector3::forward));
}

TEST_F(CameraTest, MainIsTheFirstEnabledCameraMarkedMain) {
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* ui = MakeCamera("UI");
    Camera* first = MakeCamera("First");
    Camera* second = MakeCamera("Second");
    EXPECT_EQ(Camera::main(), nullptr);
    // `second` is marked before `first`, yet `first` wins below: the order of enabling decides,
    // not the order of marking.
    second->SetIsMainCamera(true);
    first->SetIsMainCamera(true);
    EXPECT_EQ(Camera::main(), first);
    EXPECT_THAT(Camera::allCameras(), testing::ElementsAre(ui, first, second));

    first->SetEnabled(false);
    EXPECT_EQ(Camera::main(), second);
    EXPECT_EQ(Camera::allCamerasCount(), 2);
    first->SetEnabled(true); // re-enabled cameras go to the back of the order
    EXPECT_EQ(Camera::main(), second);

    // Deactivating the object takes its camera out of the list just as disabling the component
    // does.
    second->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::main(), first);
    Object::DestroyImmediate(first->gameObject());
    EXPECT_EQ(Camera::main(), nullptr);
    EXPECT_THAT(Camera::allCameras(), testing::ElementsAre(ui));
}

TEST_F(CameraTest, TemplatesReachTheSettingsByName) {
    const TypeInfo* type = TypeRegistry::Find("Camera");
    ASSERT_NE(type, nullptr);
    Camera* camera = MakeCamera();
    type->SetField(*camera, "orthographicSize", Value(960.0f));
    type->SetField(*camera, "isMainCamera", Value(true));
    type->SetField(*camera, "clearFlags", Value(static_cast<int>(CameraClearFlags::SolidColor)));
    type->SetField(*camera, "fieldOfView", Value(500.0f));
    EXPECT_FLOAT_EQ(camera->orthographicSize(), 960.0f);
    EXPECT_EQ(camera->clearFlags(), CameraClearFlags::SolidColor);
    EXPECT_EQ(Camera::main(), camera);
    // The limit on the angle also holds for values set by name: 500 is brought down to 179.
    EXPECT_FLOAT_EQ(camera->fieldOfView(), 179.0f);
}

} // namespace
} // namespace engine
