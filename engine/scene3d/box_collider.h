// BoxCollider: a box in the object's local space (centre and size), turned and scaled with the
// object, so a rotated or non-uniformly scaled object has an oriented box.
#pragma once

#include "engine/scene3d/collider.h"

namespace engine {

class BoxCollider : public Collider {
  public:
    BoxCollider() = default;

    Vector3 center() const { return center_; }
    void SetCenter(Vector3 value) { center_ = value; }
    // Edge lengths in local units; negative lengths count as their size.
    Vector3 size() const { return size_; }
    void SetSize(Vector3 value) { size_ = value; }

    Bounds bounds() const override;

  protected:
    bool Intersect(const Ray& ray, float maxDistance, float& distance,
                   Vector3& normal) const override;

  private:
    Vector3 center_;
    Vector3 size_ = Vector3::one();
};

}  // namespace engine
