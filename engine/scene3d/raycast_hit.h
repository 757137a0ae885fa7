// RaycastHit: what a ray cast reports. A missed cast leaves every field at its default (zero
// point, normal and distance, no collider).
#pragma once

#include "engine/core/math/vector3.h"
#include "engine/core/ref.h"
#include "engine/scene3d/collider.h"

namespace engine {

class GameObject;
class Transform;

struct RaycastHit {
    // Where the ray entered the collider, in world space.
    Vector3 point;
    // The unit surface normal there, in world space, facing the ray's origin side.
    Vector3 normal;
    // Distance from the ray's origin to the point.
    float distance = 0.0f;
    // The collider hit; reads null once it has been destroyed.
    Ref<Collider> collider;

    // The collider's transform and object, or null.
    Transform* transform() const { return collider ? collider->transform() : nullptr; }
    GameObject* gameObject() const { return collider ? collider->gameObject() : nullptr; }
};

}  // namespace engine
