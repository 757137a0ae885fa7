// SphereCollider: a sphere at a local centre; its radius grows with the largest axis of the
// object's scale, so it stays round under any scale.
#pragma once

#include "engine/scene3d/collider.h"

namespace engine {

class SphereCollider : public Collider {
  public:
    SphereCollider() = default;

    Vector3 center() const { return center_; }
    void SetCenter(Vector3 value) { center_ = value; }
    float radius() const { return radius_; }
    void SetRadius(float value) { radius_ = value; }

    Bounds bounds() const override;

  protected:
    bool Intersect(const Ray& ray, float maxDistance, float& distance,
                   Vector3& normal) const override;

  private:
    // Centre and radius in world space.
    void WorldSphere(Vector3& center, float& radius) const;

    Vector3 center_;
    float radius_ = 0.5f;
};

}  // namespace engine
