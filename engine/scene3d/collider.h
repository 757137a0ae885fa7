// Collider: the base of the shapes that ray casts hit. A collider lies on its object's layer and
// carries its object's tag. Inactive objects and disabled colliders are never hit. A ray that
// starts inside a collider does not hit that collider.
#pragma once

#include "engine/core/component.h"
#include "engine/scene3d/bounds.h"

namespace engine {

struct Ray;
struct RaycastHit;

class Collider : public Component {
  public:
    ~Collider() override;

    // The axis-aligned box around the collider in world space.
    virtual Bounds bounds() const = 0;

    // Casts against this collider alone (its layer does not matter). On a hit within
    // `maxDistance` fills `hitInfo` and answers true; otherwise resets `hitInfo` and answers false.
    bool Raycast(const Ray& ray, RaycastHit& hitInfo, float maxDistance) const;

  protected:
    Collider();

    // The distance at which a ray with a unit direction enters the shape and the world normal
    // there; false when it misses, starts inside, or enters beyond `maxDistance`.
    virtual bool Intersect(const Ray& ray, float maxDistance, float& distance,
                           Vector3& normal) const = 0;

  private:
    friend class Physics;
    // Whether ray casts may hit it now: enabled, on an active object.
    bool hittable() const { return isActiveAndEnabled(); }
    bool Cast(const Ray& ray, float maxDistance, RaycastHit& hitInfo) const;
};

}  // namespace engine
