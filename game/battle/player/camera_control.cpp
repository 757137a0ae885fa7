// CameraControl: every kick is an outward rotation tween and a delayed return tween.
#include "game/battle/player/camera_control.h"

#include <memory>

#include "engine/core/game_object.h"
#include "engine/core/object_template.h"
#include "engine/core/transform.h"
#include "engine/resources/resources.h"
#include "engine/tween/shortcuts.h"
#include "game/battle/player/gun.h"

// Turns the gun's values into camera kicks. The three gun handlers differ only in the angles and
// times they pass to Kick, which starts both tweens at once and separates them by delay alone.
// With a delay of 0.2 and an outward time of 0.1, the camera turns out from 0.2 to 0.3 seconds,
// and the return begins at 0.3. The return goes to a local rotation of zero, so a lasting tilt set
// on this same transform would be lost.
void CameraControl::Kick(engine::Vector3 euler, float outSeconds, float delay, float backSeconds) {
    engine::Tween out = engine::DOLocalRotate(transform(), euler, outSeconds);
    if (delay > 0.0f) out.SetDelay(delay);
    engine::DOLocalRotate(transform(), engine::Vector3::zero(), backSeconds)
        .SetEase(engine::Ease::OutSine)
        .SetDelay(outSeconds + delay);
}

void CameraControl::OnShake(Gun* gun) {
    if (!gun) return;
    Kick({gun->屏幕跳动, 0.0f, 0.0f}, gun->屏幕抬起, 0.0f, gun->屏幕恢复);
}

void CameraControl::OnRotate(Gun* gun) {
    if (!gun) return;
    Kick({0.0f, 0.0f, gun->进弹旋转}, gun->进弹旋时, 0.0f, gun->进弹恢复);
}

void CameraControl::OnLiftUp(Gun* gun) {
    if (!gun) return;
    // The one kick that waits before turning, and the one that combines pitch and roll.
    Kick({gun->镜头抬角, 0.0f, gun->镜头旋转}, gun->镜头抬起, gun->延迟时间, gun->镜头恢复);
}

void CameraControl::ResetTargets() {
    // Removes the previous cube first, so repeated calls do not pile cubes up.
    if (tempCube) engine::Object::Destroy(tempCube);
    tempCube = engine::Object::Instantiate(
        engine::Resources::Load<engine::ObjectTemplate>("Prefabs/Cube"), transform());
    if (!tempCube) return;
    tempCube->transform()->SetLocalPosition({0.0f, 0.0f, 30.0f});
    tempCube->transform()->SetLocalEulerAngles(engine::Vector3::zero());
}
