// HurtEffectScreenDelay: the ink splash over the view. It freezes half a second after it starts,
// holds for its life time, then lets the particles finish and removes itself 2 s later.
#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class ParticleSystem;
}

class HurtEffectScreenDelay : public engine::Component {
  public:
    HurtEffectScreenDelay();

    engine::Ref<engine::ParticleSystem> particle;
    float lifeTime = 0.0f;
    float timer = 0.0f;
    // True while the splash holds frozen on screen.
    bool playing = false;

    void Play(float time);

  protected:
    void Update() override;

  private:
    void DelayPause();
    void DelayDestroy();
};
