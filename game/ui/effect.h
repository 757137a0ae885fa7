// Effect: a particle effect that plays for a life time and then hides its object (the merge
// effect of a grid cell, the experience burst at the level label, the new-gun panel's effect).
#pragma once

#include "engine/core/component.h"

class Effect : public engine::Component {
  public:
    Effect();

    // Shows the effect and plays its particle systems. A life time other than 0 hides it after
    // that many seconds of scaled time, counted from the last play; 0 leaves it shown.
    void Play(float _lifeTime);
    void Hide();
    // Stops every particle system, then hides.
    void Stop();
    // Any particle system playing; without one, whether the effect is shown.
    bool isPlaying() const;
    // Gives every particle system the uniform local scale.
    void SetLocalScale(float _scale);
};
