// Camera: looks along its object's forward (+z) from its world position, with a perspective of
// a vertical field of view or an orthographic view of a half height. It sees the whole logical
// screen, so its aspect is the screen's width over height. Screen points are pixels of the
// logical screen with the origin bottom-left and y up; their z is the distance in front of the
// camera along its forward axis. The camera's scale plays no part.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/math/matrix4x4.h"
#include "engine/core/math/vector3.h"
#include "engine/core/ref.h"

namespace engine {

struct Ray;

class Camera : public Component {
  public:
    Camera();
    ~Camera() override;

    // The first enabled camera on an active object tagged "MainCamera", or null.
    static Ref<Camera> main();
    // Every enabled camera on an active object, by depth (lowest first), then in the order they
    // were made.
    static std::vector<Ref<Camera>> allCameras();

    // Vertical field of view in degrees (perspective only); 60 unless changed. Kept in 1e-5..179.
    float fieldOfView() const { return fieldOfView_; }
    void SetFieldOfView(float degrees);
    float nearClipPlane() const { return nearClipPlane_; }
    void SetNearClipPlane(float value) { nearClipPlane_ = value; }
    float farClipPlane() const { return farClipPlane_; }
    void SetFarClipPlane(float value) { farClipPlane_ = value; }
    bool orthographic() const { return orthographic_; }
    void SetOrthographic(bool value) { orthographic_ = value; }
    // Half the height of the view in world units (orthographic only); 5 unless changed.
    float orthographicSize() const { return orthographicSize_; }
    void SetOrthographicSize(float value) { orthographicSize_ = value; }
    // Cameras draw in order of depth, lowest first.
    float depth() const { return depth_; }
    void SetDepth(float value) { depth_ = value; }
    // Layers whose renderers this camera draws; every layer unless changed.
    int cullingMask() const { return cullingMask_; }
    void SetCullingMask(int mask) { cullingMask_ = mask; }

    // The logical screen's size and aspect (width over height).
    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const;

    // World to camera space (camera space: x right, y up, z forward, in world units).
    Matrix4x4 worldToCameraMatrix() const;
    Matrix4x4 cameraToWorldMatrix() const;
    // Camera space to clip space (see Matrix4x4::Perspective and Ortho).
    Matrix4x4 projectionMatrix() const;

    // Conversions. WorldToScreenPoint answers the pixel position and the distance in front of
    // the camera (negative behind it). ScreenToWorldPoint reads z as that distance.
    Vector3 WorldToScreenPoint(Vector3 worldPoint) const;
    Vector3 ScreenToWorldPoint(Vector3 screenPoint) const;
    // The ray from the near plane through a screen point (z is ignored): from the camera's
    // position outwards in perspective, along the forward axis when orthographic.
    Ray ScreenPointToRay(Vector3 screenPoint) const;

    // Camera space to screen (pixel x, pixel y, depth z) and back; the render pass uses them.
    Vector3 CameraToScreen(Vector3 cameraPoint) const;
    Vector3 ScreenToCamera(Vector3 screenPoint) const;

  private:
    // Half extents of the view at camera-space depth z (perspective), or of the box (ortho).
    float HalfHeightAt(float z) const;

    float fieldOfView_ = 60.0f;
    float nearClipPlane_ = 0.3f;
    float farClipPlane_ = 1000.0f;
    bool orthographic_ = false;
    float orthographicSize_ = 5.0f;
    float depth_ = 0.0f;
    int cullingMask_ = ~0;
};

}  // namespace engine
