#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"
#include "engine/render/Ray.h"
#include "engine/ui/ICanvasCamera.h"

#include <optional>
#include <vector>

namespace engine {

// What a camera does with the screen before it draws.
enum class CameraClearFlags {
    // No sky is drawn by this engine: a skybox camera clears to its background colour.
    Skybox = 1,
    SolidColor = 2,
    Depth = 3,
    Nothing = 4,
};

// A view of the world. Its placement is its transform's position and rotation (scale is
// ignored), so whatever moves the transform, a shake for example, moves the view. The camera
// looks along its transform's +z; camera space itself looks down -z, so worldToCameraMatrix
// flips z.
//
// Coordinates: screen points are pixels from the bottom left, y up; viewport points run 0..1
// across the camera's rect; the z of a screen or viewport point is the distance in world
// units in front of the camera.
class Camera : public MonoBehaviour, public ICanvasCamera {
    ENGINE_TYPE(Camera, MonoBehaviour)

public:
    Camera() = default;

    bool orthographic() const { return orthographic_; }
    void SetOrthographic(bool value) { orthographic_ = value; }
    // Half the height of the view in world units.
    float orthographicSize() const { return orthographicSize_; }
    void SetOrthographicSize(float value) { orthographicSize_ = value; }
    // Vertical, in degrees; kept within (0, 179].
    float fieldOfView() const { return fieldOfView_; }
    void SetFieldOfView(float degrees);
    float nearClipPlane() const { return nearClipPlane_; }
    void SetNearClipPlane(float value) { nearClipPlane_ = value; }
    float farClipPlane() const { return farClipPlane_; }
    void SetFarClipPlane(float value) { farClipPlane_ = value; }

    // Width over height of the pixel rect, unless set; ResetAspect returns to the computed one.
    float aspect() const;
    void SetAspect(float value) { aspect_ = value; }
    void ResetAspect() { aspect_.reset(); }

    // Cameras draw in ascending depth; a later camera draws over an earlier one.
    float depth() const { return depth_; }
    void SetDepth(float value) { depth_ = value; }
    // Bit i set: objects on layer i are drawn. All layers by default.
    int cullingMask() const { return cullingMask_; }
    void SetCullingMask(int mask) { cullingMask_ = mask; }
    CameraClearFlags clearFlags() const { return clearFlags_; }
    void SetClearFlags(CameraClearFlags flags) { clearFlags_ = flags; }
    Color backgroundColor() const { return backgroundColor_; }
    void SetBackgroundColor(Color color) { backgroundColor_ = color; }

    // The part of the screen drawn on, in screen fractions (0, 0, 1, 1 by default). pixelRect
    // is that rect in pixels of the current Screen size, cut to the screen.
    Rect rect() const { return rect_; }
    void SetRect(Rect value) { rect_ = value; }
    Rect pixelRect() const;
    void SetPixelRect(Rect pixels);
    int pixelWidth() const;
    int pixelHeight() const;

    // Stands for the main-camera tag: Camera::main() picks among cameras that carry it.
    bool isMainCamera() const { return isMainCamera_; }
    void SetIsMainCamera(bool value) { isMainCamera_ = value; }

    // Camera space to clip space (-1..1 on every axis), perspective or orthographic from the
    // settings above unless a matrix is set; ResetProjectionMatrix returns to the settings.
    Matrix4x4 projectionMatrix() const;
    void SetProjectionMatrix(const Matrix4x4& matrix) { projection_ = matrix; }
    void ResetProjectionMatrix() { projection_.reset(); }
    Matrix4x4 worldToCameraMatrix() const;
    Matrix4x4 cameraToWorldMatrix() const;

    Vector3 WorldToScreenPoint(const Vector3& position) const override;
    Vector3 WorldToViewportPoint(Vector3 position) const;
    Vector3 ScreenToWorldPoint(Vector3 position) const;
    Vector3 ViewportToWorldPoint(Vector3 position) const;
    Vector3 ViewportToScreenPoint(Vector3 position) const;
    Vector3 ScreenToViewportPoint(Vector3 position) const;
    // From the near plane through the screen point: along the view direction for an
    // orthographic camera, away from the eye for a perspective one.
    Ray ScreenPointToRay(Vector3 position) const;
    void ScreenPointToRay(const Vector2& screen, Vector3& origin,
                          Vector3& direction) const override;
    Ray ViewportPointToRay(Vector3 position) const;

    // The first enabled camera, in the order they were enabled, that is marked main; none when
    // there is no such camera.
    static Camera* main();
    // Every enabled camera on an active object, in the order they were enabled.
    static std::vector<Camera*> allCameras();
    static int allCamerasCount();

    static void Bind(TypeBuilder<Camera>& type);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // The camera-space points at the near and far planes under a viewport point.
    void ViewportToCameraSegment(Vector3 viewport, Vector3& nearPoint, Vector3& farPoint) const;

    bool orthographic_ = false;
    float orthographicSize_ = 5.0f;
    float fieldOfView_ = 60.0f;
    float nearClipPlane_ = 0.3f;
    float farClipPlane_ = 1000.0f;
    std::optional<float> aspect_;
    float depth_ = 0.0f;
    int cullingMask_ = -1;
    CameraClearFlags clearFlags_ = CameraClearFlags::Skybox;
    Color backgroundColor_{0.192157f, 0.301961f, 0.474510f, 0.0f};
    Rect rect_{0.0f, 0.0f, 1.0f, 1.0f};
    bool isMainCamera_ = false;
    std::optional<Matrix4x4> projection_;
};

} // namespace engine
