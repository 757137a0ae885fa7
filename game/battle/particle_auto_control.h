// ParticleAutoControl: an effect object that plays its particles and removes itself when its life
// time has passed (a life time of 0 keeps it).
#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class ParticleSystem;
}

class ParticleAutoControl : public engine::Component {
  public:
    // Editor values; a non-zero argument of Play replaces the life time.
    engine::Ref<engine::ParticleSystem> particle;
    float lifeTime = 0.0f;
    float timer = 0.0f;
    bool playing = false;

    void Play(float time);

  protected:
    void Update() override;
};
