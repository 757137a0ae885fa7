// Camera: the registry of cameras and the conversions between world, camera and screen space.
#include "engine/scene3d/camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/math/mathf.h"
#include "engine/core/transform.h"
#include "engine/platform/screen.h"
#include "engine/scene3d/detail/instance_list.h"
#include "engine/scene3d/ray.h"

namespace engine {

namespace {
using Cameras = detail::InstanceList<Camera>;
}

Camera::Camera() { Cameras::Add(this); }

Camera::~Camera() { Cameras::Remove(this); }

// With several matches, the one that comes first in the registry wins.
Ref<Camera> Camera::main() {
    for (Camera* c : Cameras::Items()) {
        if (c->isActiveAndEnabled() && c->gameObject()->CompareTag("MainCamera")) return c;
    }
    return nullptr;
}

std::vector<Ref<Camera>> Camera::allCameras() {
    std::vector<Camera*> live;
    for (Camera* c : Cameras::Items()) {
        if (c->isActiveAndEnabled()) live.push_back(c);
    }
    // The stable sort keeps cameras of equal depth in registry order.
    std::stable_sort(live.begin(), live.end(),
                     [](const Camera* a, const Camera* b) { return a->depth_ < b->depth_; });
    return {live.begin(), live.end()};
}

// At 180 degrees the tangent of the half angle has no finite value, and at 0 the view would have
// no height; the limits keep HalfHeightAt clear of both.
void Camera::SetFieldOfView(float degrees) { fieldOfView_ = Mathf::Clamp(degrees, 1e-5f, 179.0f); }

int Camera::pixelWidth() const { return Screen::width(); }
int Camera::pixelHeight() const { return Screen::height(); }
float Camera::aspect() const {
    // Both sides are cast first, as dividing the ints would cut 1920 / 1080 down to 1.
    return static_cast<float>(Screen::width()) / static_cast<float>(Screen::height());
}

Matrix4x4 Camera::cameraToWorldMatrix() const {
    const Transform* t = transform();
    // Unit scale replaces the object's own, so camera space stays in world units and depths are
    // world distances.
    return Matrix4x4::TRS(t->position(), t->rotation(), Vector3::one());
}

Matrix4x4 Camera::worldToCameraMatrix() const { return cameraToWorldMatrix().inverse(); }

Matrix4x4 Camera::projectionMatrix() const {
    if (orthographic_) {
        float h = orthographicSize_;
        // The size is a half height, so 5 at an aspect of 2 gives a box from -10 to 10 across and
        // -5 to 5 up.
        float w = h * aspect();
        return Matrix4x4::Ortho(-w, w, -h, h, nearClipPlane_, farClipPlane_);
    }
    return Matrix4x4::Perspective(fieldOfView_, aspect(), nearClipPlane_, farClipPlane_);
}

// In perspective it grows with depth: at 90 degrees and z = 2 it is 2 * tan(45°) = 2. Behind the
// camera it is negative.
float Camera::HalfHeightAt(float z) const {
    if (orthographic_) return orthographicSize_;
    return z * std::tan(fieldOfView_ * Mathf::Deg2Rad * 0.5f);
}

// Divides by the view's half extents to get -1..1, then maps that to pixels. With 90 degrees on an
// 800 by 400 screen, (2, 1, 2) has half extents 4 and 2, so both ratios are 0.5 and the result is
// (600, 300, 2). Points outside the view are not clamped.
Vector3 Camera::CameraToScreen(Vector3 p) const {
    float halfH = HalfHeightAt(p.z);
    // A point in the camera's own plane has no perspective image; keep the division finite.
    if (std::fabs(halfH) < 1e-12f) halfH = halfH < 0.0f ? -1e-12f : 1e-12f;
    float halfW = halfH * aspect();
    float w = static_cast<float>(pixelWidth());
    float h = static_cast<float>(pixelHeight());
    return {(p.x / halfW + 1.0f) * 0.5f * w, (p.y / halfH + 1.0f) * 0.5f * h, p.z};
}

// The inverse of CameraToScreen: (600, 300, 2) in that example gives (2, 1, 2) again. In
// perspective, z = 0 collapses every pixel onto the camera's position.
Vector3 Camera::ScreenToCamera(Vector3 s) const {
    float halfH = HalfHeightAt(s.z);
    float halfW = halfH * aspect();
    float nx = s.x / static_cast<float>(pixelWidth()) * 2.0f - 1.0f;
    float ny = s.y / static_cast<float>(pixelHeight()) * 2.0f - 1.0f;
    return {nx * halfW, ny * halfH, s.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 worldPoint) const {
    return CameraToScreen(worldToCameraMatrix().MultiplyPoint3x4(worldPoint));
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screenPoint) const {
    return cameraToWorldMatrix().MultiplyPoint3x4(ScreenToCamera(screenPoint));
}

// The origin lies on the near plane in both views. Orthographic rays all run parallel, so only
// their origins differ from pixel to pixel.
Ray Camera::ScreenPointToRay(Vector3 screenPoint) const {
    Vector3 onNear = ScreenToWorldPoint({screenPoint.x, screenPoint.y, nearClipPlane_});
    if (orthographic_) return Ray(onNear, transform()->forward());
    // Taken at unit depth, so a near plane at 0 still gives a direction.
    Vector3 through = ScreenToCamera({screenPoint.x, screenPoint.y, 1.0f});
    // A direction is only rotated; applying the full matrix would add the camera's position to it.
    return Ray(onNear, transform()->rotation() * through);
}

}  // namespace engine
