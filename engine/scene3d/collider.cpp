// Collider: registration with the physics world and the single-collider ray cast.
#include "engine/scene3d/collider.h"

#include "engine/scene3d/detail/instance_list.h"
#include "engine/scene3d/ray.h"
#include "engine/scene3d/raycast_hit.h"

namespace engine {

// Keeps every collider in the shared instance list from construction to destruction. Both ray cast
// routes go through Cast, which checks the common conditions and leaves the geometry to the
// shape's Intersect.
Collider::Collider() { detail::InstanceList<Collider>::Add(this); }

Collider::~Collider() { detail::InstanceList<Collider>::Remove(this); }

bool Collider::Cast(const Ray& ray, float maxDistance, RaycastHit& hitInfo) const {
    // Written as a negated >= so that a NaN distance is turned away too; infinity passes.
    if (!hittable() || ray.direction.sqrMagnitude() == 0.0f || !(maxDistance >= 0.0f)) {
        return false;
    }
    float distance = 0.0f;
    Vector3 normal;
    if (!Intersect(ray, maxDistance, distance, normal)) return false;
    hitInfo.point = ray.GetPoint(distance);
    hitInfo.normal = normal;
    hitInfo.distance = distance;
    hitInfo.collider = const_cast<Collider*>(this);
    return true;
}

bool Collider::Raycast(const Ray& ray, RaycastHit& hitInfo, float maxDistance) const {
    RaycastHit hit;
    bool found = Cast(ray, maxDistance, hit);
    // Copied on a miss too, so no earlier hit survives in the caller's struct.
    hitInfo = hit;
    return found;
}

}  // namespace engine
