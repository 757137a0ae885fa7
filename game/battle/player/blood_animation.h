// BloodAnimation: a test component that moves a text element up and down along an animation
// curve and logs the curve as it goes. Nothing in the game refers to it.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/math/vector3.h"
#include "engine/core/ref.h"
#include "engine/tween/animation_curve.h"

namespace engine {
class RectTransform;
}

class BloodAnimation : public engine::Component {
  public:
    engine::Ref<engine::RectTransform> rectTransform;
    // Editor value.
    engine::AnimationCurve animationCurve;
    // The curve's keys as they were at start, and their number.
    int length = 0;
    std::vector<engine::Keyframe> keyframs;
    // The element's local position at start.
    engine::Vector3 bloodTextPos;
    // Seconds into the curve.
    float time = 0.0f;

    // The curve that replaces the editor's one when the key A is pressed: sin(t) at t = 0 … 29
    // with a few keys reshaped, looping after its end.
    static engine::AnimationCurve GeneratedCurve();

  protected:
    void Start() override;
    void Update() override;
};
