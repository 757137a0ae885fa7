// AnimationScale: a step that scales its object along a curve, for a number of passes that
// restart or go back and forth.
#pragma once

#include "engine/core/math/vector3.h"
#include "engine/tween/animation_curve.h"
#include "game/ui/animation_component.h"
#include "game/ui/path_loop_mode.h"

class AnimationScale : public AnimationComponent {
  public:
    engine::Vector3 originScale = engine::Vector3::one();
    engine::Vector3 toScale = engine::Vector3::one();
    // Seconds of one pass.
    float m_duration = 0.0f;
    // Passes to play; negative plays without end, 0 ends at once.
    int m_loopCount = 1;
    // Maps the pass fraction 0 to 1 to the blend from originScale (0) to toScale (1).
    engine::AnimationCurve animationCurve;
    PathLoopMode loopMode = PathLoopMode::restart;

    float timeCounter = 0.0f;
    int loopCounter = 0;
    engine::Vector3 changeScale;
    // Running backwards in yoyo mode.
    bool reverse = false;

  protected:
    void AnimationInit() override;
    void AnimationEvent() override;
};
