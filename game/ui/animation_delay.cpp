// AnimationDelay: waiting out a step.
#include "game/ui/animation_delay.h"

#include "engine/core/transform.h"
#include "engine/log/debug.h"
#include "engine/time/time.h"

void AnimationDelay::AnimationInit() {
    didInit = true;
    if (duraion == 0.0f) engine::Debug::LogWarning("delay time = 0");
    counter = 0.0f;
    // The engine compares vectors approximately: anything this close to zero means "no place".
    if (originPosition.sqrMagnitude() >= 1e-10f) transform()->SetLocalPosition(originPosition);
}

void AnimationDelay::AnimationEvent() {
    if (duraion == 0.0f) return;
    counter += engine::Time::deltaTime();
    if (counter >= duraion) AnimationEnd();
}
