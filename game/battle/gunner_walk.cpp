// GunnerWalk: the timed walk of the camera rig and its set-down.
#include "game/battle/gunner_walk.h"

#include <algorithm>

#include "engine/core/math/vector3.h"
#include "engine/core/transform.h"
#include "engine/log/debug.h"
#include "engine/time/time.h"

// Blends the rig's pose each frame from a start captured in MoveTo to the destination's live pose.
// MoveTo sets the start, the length and the moving flag; Update spends that time and raises the
// arrival event. At speed 2, 6 units take 3 s, while 0.4 units would take 0.2 s and are raised to
// 0.5 s.
void GunnerWalk::MoveTo(engine::Transform* des, bool ani) {
    if (!des) {
        engine::Debug::LogError("GunnerWalk: no destination to walk to");
        return;
    }
    currentDes = des;
    originPosition = transform()->position();
    originRotate = transform()->rotation();
    if (ani) {
        const float distance = engine::Vector3::Distance(originPosition, des->position());
        duration = std::max(moveSpeed > 0.0f ? distance / moveSpeed : 0.0f, 0.5f);
        timeCounter = 0.0f;
        moving = true;
    } else {
        transform()->SetPositionAndRotation(des->position(), des->rotation());
    }
}

void GunnerWalk::Update() {
    if (!moving) return;
    if (!currentDes) {
        moving = false;
        return;
    }
    timeCounter += engine::Time::deltaTime();
    const float t = std::clamp(timeCounter / duration, 0.0f, 1.0f);
    transform()->SetPositionAndRotation(
        engine::Vector3::Lerp(originPosition, currentDes->position(), t),
        engine::Quaternion::Lerp(originRotate, currentDes->rotation(), t));
    // The flag is cleared before the event, so a handler may call MoveTo and its new walk is not
    // cancelled here.
    if (timeCounter >= duration) {
        moving = false;
        transform()->SetPositionAndRotation(currentDes->position(), currentDes->rotation());
        originPosition = transform()->position();
        originRotate = transform()->rotation();
        arriveDestinationHandle.Invoke();
    }
}
