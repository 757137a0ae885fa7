// CameraShake: fires the animator's shake trigger.
#include "game/battle/player/camera_shake.h"

#include "engine/scene3d/animator.h"

void CameraShake::ShakeCamera() {
    if (CamerShakeAnimator) CamerShakeAnimator->SetTrigger("CameraShakeTrigger");
}
