// Hands: the first-person hands that hold a gun, with an animator of their own whose "state"
// follows the gun's id (ready) or the id plus 1000 (chambering).
#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class Animator;
}

class Gun;

class Hands : public engine::Component {
  public:
    engine::Ref<engine::Animator> animator;
    // Wired in the gun's template.
    engine::Ref<Gun> gun;

    // Takes the gun's timings for the hands' clips and goes to the ready pose.
    void SetGun(Gun* _gun);
    void PlayIdleAni();
    void PlayFillAni();
    void PlayShootAni();

  protected:
    void Awake() override;
};
