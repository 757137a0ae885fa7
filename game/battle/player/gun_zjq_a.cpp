// Gun_ZJQ_A: barrel spin and its start, loop and end sounds.
#include "game/battle/player/gun_zjq_a.h"

#include <algorithm>
#include <limits>

#include "engine/core/transform.h"
#include "engine/time/time.h"
#include "game/services/audio_manager.h"

void Gun_ZJQ_A::SetAimTime(float time) {
    aimTime = time;
    // No aim time means the barrel is at full speed at once (and stops at once).
    rotateAccelerate = time > 0.0f ? maxRotateSpeed / time : std::numeric_limits<float>::max();
}

void Gun_ZJQ_A::StartShootAni() {
    shootting = true;
    if (startClip) AudioManager::Instance()->PlaySound(startClip, 1.0f, false);
}

void Gun_ZJQ_A::PlayShootAni() {
    Gun::PlayShootAni();
    if (!keeping) {
        keeping = true;
        if (keepClip) keepClickId = AudioManager::Instance()->PlaySound(keepClip, 1.0f, true);
    }
}

void Gun_ZJQ_A::EndShootAni() {
    shootting = false;
    if (endClip) AudioManager::Instance()->PlaySound(endClip, 1.0f, false);
    // Only a loop of ours is stopped: a stale id would belong to another sound.
    if (keeping) AudioManager::Instance()->StopSound(keepClickId);
    keeping = false;
}

void Gun_ZJQ_A::Update() {
    float dt = engine::Time::deltaTime();
    bool turning = false;
    if (shootting) {
        rotateSpeed = std::min(rotateSpeed + rotateAccelerate * dt, maxRotateSpeed);
        turning = true;
    } else if (rotateSpeed > 0.0f) {
        // The last step may overshoot slightly below zero. A step beyond a whole spin-up (a
        // barrel without aim time) stops the barrel dead instead of reversing it.
        float step = rotateAccelerate * dt;
        rotateSpeed -= step > maxRotateSpeed ? rotateSpeed : step;
        turning = true;
    }
    if (turning && barrel)
        barrel->Rotate(engine::Vector3::right(), rotateSpeed * dt, engine::Space::Self);
}
