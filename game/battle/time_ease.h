// TimeEase: the slow motion of a won battle. For half a second of game time the global time scale
// follows a curve, evaluated at twice the elapsed time, so the curve spans 0 to 1.
#pragma once

#include "engine/core/component.h"
#include "engine/tween/animation_curve.h"

class TimeEase : public engine::Component {
  public:
    TimeEase();

    // Editor value. It must end at 1, since its last value stays the time scale after the ease;
    // the default eases from a fifth of normal speed back to normal.
    engine::AnimationCurve timeScaleCurve;
    bool easeAni = false;
    float timeCount = 0.0f;

    void StartEase();

    // One fixed step of a slow-motion ease: advances timeCount by the step and sets the time scale
    // from the curve at twice the elapsed time. Answers false once half a second has passed.
    static bool EaseStep(const engine::AnimationCurve& curve, float& timeCount);
    // The curve used where the editor sets none: from a fifth of normal speed back to normal.
    static engine::AnimationCurve DefaultCurve();

  protected:
    void FixedUpdate() override;
};
