/*
 * Converts points between world, viewport and screen space and tracks the enabled cameras.
 * Matrices are rebuilt on every call from the transform, the lens settings and the current Screen
 * size, unless an aspect or projection has been set, so a change shows in the next conversion.
 * Screen conversions go through viewport space, and both ways back into the world start from the
 * near-to-far segment under a viewport point. OnEnable and OnDisable maintain the list that the
 * static lookups read.
 */
#include "engine/render/Camera.h"

#include "engine/core/Transform.h"
#include "engine/device/Screen.h"
#include "engine/math/Mathf.h"

#include <algorithm>

namespace engine {
namespace {

// Enabled cameras in enabling order. Entries leave in OnDisable, which also runs when a
// camera is destroyed or its world shuts down.
std::vector<Camera*>& EnabledCameras() {
    // Built on the first call, so it is ready even when static initialisation elsewhere gets here
    // first. The pointers do not own their cameras.
    static std::vector<Camera*> cameras;
    return cameras;
}

// Templates find the camera by name before any code has touched the class.
[[maybe_unused]] const TypeInfo& kCameraType = TypeRegistry::Register<Camera>();

Vector3 Unproject(const Matrix4x4& inverseProjection, float x, float y, float z) {
    // An inverse perspective matrix has a last row that matters, so this takes the full product
    // and not the 3x4 form used for placements.
    return inverseProjection.MultiplyPoint(Vector3(x, y, z));
}

} // namespace

void Camera::SetFieldOfView(float degrees) {
    // At 0 degrees the tangent of the half angle is 0 and at 180 it is unbounded; a perspective
    // scale needs it finite and above zero.
    fieldOfView_ = Mathf::Clamp(degrees, 0.00001f, 179.0f);
}

float Camera::aspect() const {
    if (aspect_) return *aspect_;
    const Rect pixels = pixelRect();
    // A rect without height, such as one off the screen, gives 1 and avoids a division by zero.
    return pixels.height > 0.0f ? pixels.width / pixels.height : 1.0f;
}

Rect Camera::pixelRect() const {
    const float w = static_cast<float>(Screen::width());
    const float h = static_cast<float>(Screen::height());
    const float xMin = Mathf::Clamp01(rect_.xMin());
    const float yMin = Mathf::Clamp01(rect_.yMin());
    // The lower bound is xMin, so a rect past the right edge collapses to zero width and never
    // turns negative: x 1.2 with width 0.5 gives 1 to 1.
    const float xMax = Mathf::Clamp(rect_.xMax(), xMin, 1.0f);
    const float yMax = Mathf::Clamp(rect_.yMax(), yMin, 1.0f);
    return Rect::MinMaxRect(xMin * w, yMin * h, xMax * w, yMax * h);
}

void Camera::SetPixelRect(Rect pixels) {
    const float w = static_cast<float>(Screen::width());
    const float h = static_cast<float>(Screen::height());
    // Stored as fractions, so the rect scales with the screen: 400 pixels of 800 become 0.5, then
    // 800 pixels on a 1600 wide screen.
    rect_ = Rect(pixels.x / w, pixels.y / h, pixels.width / w, pixels.height / h);
}

int Camera::pixelWidth() const {
    return Mathf::RoundToInt(pixelRect().width);
}

int Camera::pixelHeight() const {
    return Mathf::RoundToInt(pixelRect().height);
}

Matrix4x4 Camera::projectionMatrix() const {
    // A set matrix wins outright: aspect, clip planes, field of view and orthographic size then
    // have no effect here.
    if (projection_) return *projection_;
    const float a = aspect();
    if (orthographic_) {
        const float s = orthographicSize_;
        // Size 5 at aspect 2 covers -10 to 10 across and -5 to 5 up.
        return Matrix4x4::Ortho(-s * a, s * a, -s, s, nearClipPlane_, farClipPlane_);
    }
    return Matrix4x4::Perspective(fieldOfView_, a, nearClipPlane_, farClipPlane_);
}

Matrix4x4 Camera::worldToCameraMatrix() const {
    const Transform* t = transform();
    const Matrix4x4 placement = Matrix4x4::TRS(t->position(), t->rotation(), Vector3::one);
    // The flip stands on the left, so it applies after the move into the transform's axes: a point
    // 10 units ahead goes from z = 10 to z = -10.
    return Matrix4x4::Scale(Vector3(1.0f, 1.0f, -1.0f)) * placement.inverse();
}

Matrix4x4 Camera::cameraToWorldMatrix() const {
    return worldToCameraMatrix().inverse();
}

Vector3 Camera::WorldToViewportPoint(Vector3 position) const {
    const Vector3 view = worldToCameraMatrix().MultiplyPoint3x4(position);
    const Vector4 clip = projectionMatrix() * Vector4(view.x, view.y, view.z, 1.0f);
    // In perspective, w is 0 for a point in the eye's own plane; dividing by 1 keeps the result
    // finite. Points behind the camera return a negative z, and in perspective mirrored x and y,
    // so check z before using them.
    const float w = clip.w != 0.0f ? clip.w : 1.0f;
    return {(clip.x / w + 1.0f) * 0.5f, (clip.y / w + 1.0f) * 0.5f, -view.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& position) const {
    return ViewportToScreenPoint(WorldToViewportPoint(position));
}

void Camera::ViewportToCameraSegment(Vector3 viewport, Vector3& nearPoint,
                                     Vector3& farPoint) const {
    // Viewport 0..1 maps to clip -1..1, so 0.75 becomes 0.5; depths -1 and 1 are the near and far
    // planes. The viewport point's z is not used.
    const Matrix4x4 inverse = projectionMatrix().inverse();
    const float x = viewport.x * 2.0f - 1.0f;
    const float y = viewport.y * 2.0f - 1.0f;
    nearPoint = Unproject(inverse, x, y, -1.0f);
    farPoint = Unproject(inverse, x, y, 1.0f);
}

Vector3 Camera::ViewportToWorldPoint(Vector3 position) const {
    Vector3 nearPoint, farPoint;
    ViewportToCameraSegment(position, nearPoint, farPoint);
    // Camera space looks down -z, so a point `position.z` in front lies at z = -position.z.
    const float span = farPoint.z - nearPoint.z;
    // With planes at 1 and 11, a distance of 6 gives (-6 + 1) / -10 = 0.5.
    const float t = span != 0.0f ? (-position.z - nearPoint.z) / span : 0.0f;
    // Unclamped, so distances outside the clip planes still work. In perspective a distance of 0
    // gives the camera's own position, whatever x and y are.
    const Vector3 view = Vector3::LerpUnclamped(nearPoint, farPoint, t);
    return cameraToWorldMatrix().MultiplyPoint3x4(view);
}

Vector3 Camera::ScreenToWorldPoint(Vector3 position) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(position));
}

Vector3 Camera::ViewportToScreenPoint(Vector3 position) const {
    const Rect pixels = pixelRect();
    return {pixels.x + position.x * pixels.width, pixels.y + position.y * pixels.height,
            position.z};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 position) const {
    const Rect pixels = pixelRect();
    // An empty rect divides by 1, which keeps the result finite.
    const float w = pixels.width != 0.0f ? pixels.width : 1.0f;
    const float h = pixels.height != 0.0f ? pixels.height : 1.0f;
    return {(position.x - pixels.x) / w, (position.y - pixels.y) / h, position.z};
}

Ray Camera::ViewportPointToRay(Vector3 position) const {
    Vector3 nearPoint, farPoint;
    ViewportToCameraSegment(position, nearPoint, farPoint);
    const Matrix4x4 toWorld = cameraToWorldMatrix();
    const Vector3 origin = toWorld.MultiplyPoint3x4(nearPoint);
    // Both ends are transformed as points before subtracting, so the camera's position cancels out
    // of the direction.
    return Ray(origin, toWorld.MultiplyPoint3x4(farPoint) - origin);
}

Ray Camera::ScreenPointToRay(Vector3 position) const {
    return ViewportPointToRay(ScreenToViewportPoint(position));
}

void Camera::ScreenPointToRay(const Vector2& screen, Vector3& origin, Vector3& direction) const {
    const Ray ray = ScreenPointToRay(Vector3(screen));
    origin = ray.origin;
    direction = ray.direction;
}

Camera* Camera::main() {
    // Disabling and enabling a camera again moves it to the end of the list, so another marked
    // camera may take over as main.
    for (Camera* camera : EnabledCameras())
        if (camera->isMainCamera_ && camera->IsAlive()) return camera;
    return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
    // The result is a separate vector, so callers may enable or disable cameras while looping over
    // it.
    std::vector<Camera*> result;
    for (Camera* camera : EnabledCameras())
        if (camera->IsAlive()) result.push_back(camera);
    return result;
}

int Camera::allCamerasCount() {
    return static_cast<int>(allCameras().size());
}

void Camera::OnEnable() {
    EnabledCameras().push_back(this);
}

void Camera::OnDisable() {
    auto& cameras = EnabledCameras();
    // Keeps the order of the remaining cameras, which main() relies on, and does nothing if this
    // one is absent.
    cameras.erase(std::remove(cameras.begin(), cameras.end(), this), cameras.end());
}

void Camera::Bind(TypeBuilder<Camera>& type) {
    // Properties share the ordinary setters, so fieldOfView is clamped here too. The last two are
    // given no setter because their getters compute a value.
    type.Property("orthographic", &Camera::orthographic, &Camera::SetOrthographic)
        .Property("orthographicSize", &Camera::orthographicSize, &Camera::SetOrthographicSize)
        .Property("fieldOfView", &Camera::fieldOfView, &Camera::SetFieldOfView)
        .Property("nearClipPlane", &Camera::nearClipPlane, &Camera::SetNearClipPlane)
        .Property("farClipPlane", &Camera::farClipPlane, &Camera::SetFarClipPlane)
        .Property("depth", &Camera::depth, &Camera::SetDepth)
        .Property("cullingMask", &Camera::cullingMask, &Camera::SetCullingMask)
        .Property("clearFlags", &Camera::clearFlags, &Camera::SetClearFlags)
        .Property("backgroundColor", &Camera::backgroundColor, &Camera::SetBackgroundColor)
        .Property("rect", &Camera::rect, &Camera::SetRect)
        .Property("isMainCamera", &Camera::isMainCamera, &Camera::SetIsMainCamera)
        .Property("aspect", &Camera::aspect, nullptr)
        .Property("pixelRect", &Camera::pixelRect, nullptr);
}

} // namespace engine
