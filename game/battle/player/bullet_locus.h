// BulletLocus: a tracer streak that flies from the muzzle to a point, stretching and fading in on
// the way, and removes itself on arrival.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math/vector3.h"
#include "engine/core/ref.h"

namespace engine {
class MeshRenderer;
}

class BulletLocus : public engine::Component {
  public:
    BulletLocus();

    // The mesh renderer child whose material fades in; taken at creation.
    engine::Ref<engine::MeshRenderer> material;
    bool ani = false;
    // World units per second.
    float speed = 1.0f;

    void Shoot(engine::Vector3 from, engine::Vector3 to);
    void AutoDestroy();

  protected:
    void Awake() override;
};
