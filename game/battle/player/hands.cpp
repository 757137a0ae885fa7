// Hands: the hands' animator follows the gun's id and timings.
#include "game/battle/player/hands.h"

#include "engine/scene3d/animator.h"
#include "game/battle/player/gun.h"

// The animator reference is taken once here; the other methods return or skip their animator calls
// while it is null.
void Hands::Awake() { animator = GetComponent<engine::Animator>(); }

void Hands::SetGun(Gun* _gun) {
    gun = _gun;
    // Both speeds start at 1 and change only for a nonzero time, which avoids dividing by zero. A
    // 恢复时间 of 0.5 gives twice Gun::kClipLength.
    if (animator && gun) {
        animator->SetFloat("shootSpeed", 1.0f);
        if (gun->恢复时间 != 0.0f)
            animator->SetFloat("shootSpeed", Gun::kClipLength / gun->恢复时间);
        animator->SetFloat("fillSpeed", 1.0f);
        if (gun->进弹时间 != 0.0f)
            animator->SetFloat("fillSpeed", Gun::kClipLength / gun->进弹时间);
    }
    PlayIdleAni();
}

void Hands::PlayIdleAni() {
    if (!animator || !gun) return;
    animator->ResetTrigger("fill");
    animator->SetInteger("state", gun->gunId);
}

void Hands::PlayFillAni() {
    if (!animator || !gun) return;
    animator->SetInteger("state", gun->gunId + 1000);
}

void Hands::PlayShootAni() {}
