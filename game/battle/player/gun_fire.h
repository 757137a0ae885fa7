// Gun_Fire: the muzzle flash of a gun, a particle system that plays once per shot.
#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class ParticleSystem;
}

class Gun_Fire : public engine::Component {
  public:
    engine::Ref<engine::ParticleSystem> particle;

    void ParticlePlay();

  protected:
    void Awake() override;
};
