// SphereCollider: the world sphere and its ray intersection.
#include "engine/scene3d/sphere_collider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/transform.h"
#include "engine/scene3d/ray.h"

namespace engine {

// Places the sphere in world space for both the bounds and the ray test, taking absolute values so
// that a negative radius or mirroring scale still gives a positive size.
void SphereCollider::WorldSphere(Vector3& center, float& radius) const {
    const Transform* t = transform();
    center = t->TransformPoint(center_);
    Vector3 s = t->lossyScale();
    radius = std::fabs(radius_) * std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
}

Bounds SphereCollider::bounds() const {
    Vector3 c;
    float r = 0.0f;
    WorldSphere(c, r);
    return Bounds(c, Vector3(r, r, r) * 2.0f);
}

bool SphereCollider::Intersect(const Ray& ray, float maxDistance, float& distance,
                               Vector3& normal) const {
    Vector3 c;
    float r = 0.0f;
    WorldSphere(c, r);
    if (r <= 0.0f) return false;
    Vector3 l = ray.origin - c;
    float b = Vector3::Dot(l, ray.direction);
    float k = Vector3::Dot(l, l) - r * r;
    // Inside, or outside and heading away.
    if (k <= 0.0f || b > 0.0f) return false;
    // Solves t² + 2bt + k = 0, a form that needs a unit-length ray direction. From 5 units away,
    // straight at a radius of 1, b is -5, k is 24 and disc is 1, so the nearer root is t = 4.
    float disc = b * b - k;
    if (disc < 0.0f) return false;
    float t = -b - std::sqrt(disc);
    if (t < 0.0f || t > maxDistance) return false;
    distance = t;
    normal = (ray.GetPoint(t) - c).normalized();
    return true;
}

}  // namespace engine
