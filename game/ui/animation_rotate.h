// AnimationRotate: a step that spins its object for a time or without end.
#pragma once

#include "engine/core/math/quaternion.h"
#include "engine/core/math/vector3.h"
#include "game/ui/animation_component.h"

class AnimationRotate : public AnimationComponent {
  public:
    // Euler degrees added to the recorded rotation at initialisation.
    engine::Vector3 originAddRotation;
    // Degrees per second about each axis.
    engine::Vector3 rotateSpeed;
    // Put the recorded rotation back when the duration is over.
    bool revertOnComplete = false;
    // 0 or less spins without end.
    float m_duration = 0.0f;
    float timeCounter = 0.0f;
    // The object's local rotation when the component was created.
    engine::Quaternion originRotate;
    bool reverse = false;

  protected:
    void Awake() override;
    void AnimationInit() override;
    void AnimationEvent() override;
};
