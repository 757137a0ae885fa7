// AnimationRotate: spinning a step.
#include "game/ui/animation_rotate.h"

#include "engine/core/transform.h"
#include "engine/time/time.h"

using engine::Quaternion;

// Records the object's local rotation once at creation, so each initialisation restarts from that
// same pose plus the offset. Each frame then adds its share of turn, and a positive duration ends
// the step.
void AnimationRotate::Awake() { originRotate = transform()->localRotation(); }

void AnimationRotate::AnimationInit() {
    didInit = true;
    timeCounter = 0.0f;
    transform()->SetLocalRotation(
        Quaternion::Euler(originRotate.eulerAngles() + originAddRotation));
}

void AnimationRotate::AnimationEvent() {
    const float dt = engine::Time::deltaTime();
    timeCounter += dt;
    // At 90 degrees per second a frame of 0.02 s adds 1.8 degrees.
    transform()->SetLocalRotation(
        Quaternion::Euler(transform()->localRotation().eulerAngles() + rotateSpeed * dt));
    if (m_duration > 0.0f && timeCounter >= m_duration) {
        if (revertOnComplete) transform()->SetLocalRotation(originRotate);
        AnimationEnd();
    }
}
