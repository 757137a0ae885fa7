// AnimationDelay: a step that waits, optionally putting its object at a place first.
#pragma once

#include "engine/core/math/vector3.h"
#include "game/ui/animation_component.h"

class AnimationDelay : public AnimationComponent {
  public:
    // Local position set at initialisation; the zero vector means none.
    engine::Vector3 originPosition;
    // The wait in seconds; 0 waits for ever.
    float duraion = 0.0f;
    float counter = 0.0f;

  protected:
    void AnimationInit() override;
    void AnimationEvent() override;
};
