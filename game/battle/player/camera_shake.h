// CameraShake: an animator-driven shake of the camera that nothing in the game requests.
#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class Animator;
}

class CameraShake : public engine::Component {
  public:
    // Editor value.
    engine::Ref<engine::Animator> CamerShakeAnimator;

    void ShakeCamera();
};
