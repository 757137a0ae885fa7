// BoxCollider: slab test in the box's local space. The ray is carried into local space by the
// inverse of the object's matrix without renormalising, so distances along it stay world
// distances; the normal goes back through the inverse transpose.
#include "engine/scene3d/box_collider.h"

#include <cmath>
#include <limits>

#include "engine/core/transform.h"
#include "engine/scene3d/ray.h"
#include "engine/scene3d/transform_matrix.h"

namespace engine {

Bounds BoxCollider::bounds() const {
    Matrix4x4 m = TransformMatrix::LocalToWorld(transform());
    Vector3 half(std::fabs(size_.x) * 0.5f, std::fabs(size_.y) * 0.5f, std::fabs(size_.z) * 0.5f);
    Bounds b(m.MultiplyPoint3x4(center_), Vector3::zero());
    for (int corner = 0; corner < 8; ++corner) {
        Vector3 p(corner & 1 ? half.x : -half.x, corner & 2 ? half.y : -half.y,
                  corner & 4 ? half.z : -half.z);
        b.Encapsulate(m.MultiplyPoint3x4(center_ + p));
    }
    return b;
}

bool BoxCollider::Intersect(const Ray& ray, float maxDistance, float& distance,
                            Vector3& normal) const {
    Matrix4x4 toWorld = TransformMatrix::LocalToWorld(transform());
    // A zero scale flattens the box to nothing that a ray could enter.
    if (std::fabs(toWorld.determinant()) < 1e-12f) return false;
    Matrix4x4 toLocal = toWorld.inverse();
    Vector3 o = toLocal.MultiplyPoint3x4(ray.origin);
    Vector3 d = toLocal.MultiplyVector(ray.direction);

    float tEnter = -std::numeric_limits<float>::infinity();
    float tExit = std::numeric_limits<float>::infinity();
    int enterAxis = -1;
    float enterSign = 0.0f;
    for (int axis = 0; axis < 3; ++axis) {
        float half = std::fabs(size_[axis]) * 0.5f;
        float lo = center_[axis] - half;
        float hi = center_[axis] + half;
        if (std::fabs(d[axis]) < 1e-12f) {
            if (o[axis] < lo || o[axis] > hi) return false;
            continue;
        }
        float t1 = (lo - o[axis]) / d[axis];
        float t2 = (hi - o[axis]) / d[axis];
        // The face the ray meets first on this axis faces against the ray's direction.
        float sign = d[axis] > 0.0f ? -1.0f : 1.0f;
        if (t1 > t2) std::swap(t1, t2);
        if (t1 > tEnter) {
            tEnter = t1;
            enterAxis = axis;
            enterSign = sign;
        }
        tExit = std::min(tExit, t2);
        if (tEnter > tExit) return false;
    }
    // Starting inside (or on the far side) is no hit.
    if (enterAxis < 0 || tEnter < 0.0f || tEnter > maxDistance) return false;
    Vector3 localNormal;
    localNormal[enterAxis] = enterSign;
    normal = toLocal.transpose().MultiplyVector(localNormal).normalized();
    distance = tEnter;
    return true;
}

}  // namespace engine
