// Gun: the row copy, the sounds, the animator parameters, the shell ejection and the two poses.
#include "game/battle/player/gun.h"

#include <charconv>
#include <cmath>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/object_template.h"
#include "engine/core/transform.h"
#include "engine/log/debug.h"
#include "engine/resources/resources.h"
#include "engine/scene3d/animator.h"
#include "engine/scene3d/rigidbody.h"
#include "engine/time/time.h"
#include "engine/tween/shortcuts.h"
#include "game/battle/player/gun_fire.h"
#include "game/battle/player/hands.h"
#include "game/services/audio_manager.h"

namespace {

// The damage column is text; anything that is not a number counts as no damage.
float ParseDamage(const std::string& text) {
    float value = 0.0f;
    const char* begin = text.data();
    const char* end = begin + text.size();
    // Reads the number at the start of the text: "12.5" gives 12.5, while an empty text or one
    // starting with a letter or a space gives 0. from_chars also accepts "inf" and "nan", hence
    // the finite check below.
    auto [ptr, ec] = std::from_chars(begin, end, value);
    if (ec != std::errc() || !std::isfinite(value)) return 0.0f;
    return value;
}

// The first descendant of that name, depth first: the centre mark may sit on the model itself.
engine::Transform* FindDescendant(engine::Transform* parent, const std::string& name) {
    // A child is tested before its own subtree, and that subtree before the next sibling; with A
    // holding A1, followed by B, the order is A, A1, B. The parent itself is not tested.
    for (int i = 0; i < parent->childCount(); ++i) {
        engine::Transform* child = parent->GetChild(i);
        if (child->gameObject()->name() == name) return child;
        if (engine::Transform* deeper = FindDescendant(child, name)) return deeper;
    }
    return nullptr;
}

// The result may be null, so the methods that play a clip test it first.
std::shared_ptr<engine::AudioClip> LoadSound(const std::string& name) {
    return engine::Resources::Load<engine::AudioClip>("Sounds/" + name);
}

}  // namespace

// Clip events reach these methods by the registered text, so renaming a method must leave the
// string as it is, or the events in the clips must change with it.
Gun::Gun() {
    RegisterInvokable("PlayShellCaseAni", &Gun::PlayShellCaseAni);
    RegisterInvokable("EndShootAni", [this] { EndShootAni(); });
    RegisterInvokable("ResetAllAniTrigger", &Gun::ResetAllAniTrigger);
    RegisterMessage("ResetAniTrigger", [this](const std::string& name) { ResetAniTrigger(name); });
}

// Either reference may stay null; the pose and sound methods that use them check for that.
void Gun::Awake() {
    centerOffset = FindDescendant(transform(), "CenterOffset");
    audioSource = GetComponent<engine::AudioSource>();
}

std::string Gun::ShellCaseName(int bulletType) {
    switch (bulletType) {
        case 0:
            return "shellCase_12";
        case 1:
            return "shellCase_556";
        case 2:
            return "shellCase_762";
        case 3:
            return "shellCase_9";
        case 4:
            return "shellCase_45";
        case 5:
            return "shellCase_5";
        default:
            return "";
    }
}

void Gun::SetAimTime(float time) { aimTime = time; }

// The order matters further down: the bullet type must be copied before the shell-case template is
// chosen, and the chambering and recovery times before the animator speeds are worked out.
void Gun::LoadConfig(const 枪械数值Data& row) {
    gunId = row.ID;
    gunName = row.PName;
    弹夹 = row.弹夹;
    换弹时间 = row.换弹时间;
    gunType = static_cast<GunType>(row.枪械类型);
    跳枪角度 = row.跳枪角度;
    后退距离 = row.后退距离;
    恢复时间 = row.恢复时间;
    散射 = row.散射;
    弹头数 = row.弹头数;
    fillType = static_cast<GunFillType>(row.进弹类型);
    进弹时间 = row.进弹时间;
    屏幕跳动 = row.屏幕跳动;
    屏幕抬起 = row.屏幕抬起;
    屏幕恢复 = row.屏幕恢复;
    进弹旋转 = row.进弹旋转;
    进弹旋时 = row.进弹旋时;
    进弹恢复 = row.进弹恢复;
    射击震动 = row.射击震动;
    枪械抬角 = row.枪械抬角;
    枪械举起 = row.枪械举起;
    枪械对准 = row.枪械对准;
    镜头抬角 = row.镜头抬角;
    镜头旋转 = row.镜头旋转;
    延迟时间 = row.延迟时间;
    镜头抬起 = row.镜头抬起;
    镜头恢复 = row.镜头恢复;
    maxPenetrate = static_cast<float>(row.最大穿透);
    penetrateWeak = row.穿透衰减;
    BulletType = row.子弹类型;

    // Uses the type copied just above: type 1 loads "Prefabs/ShellCase/shellCase_556".
    shellCase = engine::Resources::Load<engine::ObjectTemplate>("Prefabs/ShellCase/" +
                                                                ShellCaseName(BulletType));
    attackPower = ParseDamage(row.伤害);

    if (animator) {
        // Both speeds start at 1 so that a time of 0 in the row means normal speed instead of a
        // division by zero, and no speed of an earlier row lingers. A recovery time of 0.18333333
        // s gives 0.36666667 / 0.18333333 = 2, twice as fast.
        animator->SetFloat("fillSpeed", 1.0f);
        animator->SetFloat("shootSpeed", 1.0f);
        if (进弹时间 != 0.0f) animator->SetFloat("fillSpeed", kClipLength / 进弹时间);
        if (恢复时间 != 0.0f) animator->SetFloat("shootSpeed", kClipLength / 恢复时间);
    }
    SetAimTime(row.瞄准时间);
    LoadSounds(row);
}

void Gun::LoadSounds(const 枪械数值Data& row) {
    clip_fill = LoadSound(row.上弹音效);
    clip_shoot = LoadSound(row.射击音效);
    clip_reload = LoadSound(row.填装音效);
    clip_reloadComplete = LoadSound(row.填装完成);
    clip_liftUp = LoadSound("Weapon_ready");
}

// The factor is the share of damage kept per target, not the share lost: with a power of 100 and a
// factor of 0.8, n = 0 gives 100, n = 1 gives 80 and n = 2 gives 64. Guns with more than one
// pellet ignore n.
float Gun::AttackPowerOfPenetrate(int n) const {
    if (弹头数 > 1) return attackPower;
    return attackPower * std::pow(penetrateWeak, static_cast<float>(n));
}

void Gun::PlayFireSplash() {
    if (gun_Fire) gun_Fire->ParticlePlay();
}

// The animator's "states" parameter is 0 for ready, 1 for shooting and 2 for chambering. It is a
// lasting value, not a trigger, so it stays at 1 until another method here changes it.
void Gun::PlayShootAni() {
    if (animator) animator->SetInteger("states", 1);
    if (hands) hands->PlayShootAni();
}

void Gun::EndShootAni() {}

void Gun::PlayFillAni() {
    // For other fill types the gun and the hands both keep their current clip, so callers need not
    // check the type.
    if (fillType != GunFillType::nonAuto) return;
    if (animator) animator->SetInteger("states", 2);
    if (hands) hands->PlayFillAni();
}

void Gun::PlayReadyAni() {
    // A gun ready in the hand ends the victory's slow motion, never a pause: the gun may come up
    // in the very frame the pause is tapped, and the battle must then stand still under its menu.
    if (engine::Time::timeScale() != 0.0f) engine::Time::SetTimeScale(1.0f);
    if (animator) animator->SetInteger("states", 0);
    if (hands) hands->PlayIdleAni();
}

void Gun::ResetAniTrigger(const std::string& name) {
    if (animator) animator->ResetTrigger(name);
}

// Despite the name, this resets no trigger: it puts "states" back to 0. Unlike PlayReadyAni it
// leaves the hands and the time scale alone.
void Gun::ResetAllAniTrigger() {
    if (animator) animator->SetInteger("states", 0);
}

void Gun::PlayShootSound() {
    if (!clip_shoot || !audioSource) return;
    // The volume is read again for each shot, since this source belongs to the gun and a sound
    // switched off in the pause menu must silence the next shot.
    audioSource->SetVolume(AudioManager::Instance()->SoundVolume());
    audioSource->PlayOneShot(clip_shoot);
}

// Call with true to start and false to stop. Stopping without a started sound, or a second time,
// does nothing, because the flag guards the stored id.
void Gun::PlayReloadSound(bool play) {
    if (play) {
        if (!clip_reload) {
            engine::Debug::Log("换弹音效不存在:" + name());
            return;
        }
        reloadSoundId = AudioManager::Instance()->PlaySound(clip_reload, 1.0f, false);
        reloadSoundPlaying = true;
    } else if (reloadSoundPlaying) {
        AudioManager::Instance()->StopSound(reloadSoundId);
        reloadSoundPlaying = false;
    }
}

void Gun::PlayReloadCompleteSound() {
    if (clip_reloadComplete) AudioManager::Instance()->PlaySound(clip_reloadComplete, 1.0f, false);
}

void Gun::PlayLiftUpSound() {
    if (clip_liftUp) AudioManager::Instance()->PlaySound(clip_liftUp, 1.0f, false);
}

// Same pairing as the reload sound, but with its own id and flag, so that stopping one never cuts
// the other. A missing clip is skipped without a log entry.
void Gun::PlayFillSound(bool play) {
    if (play) {
        if (!clip_fill) return;
        fillSoundId = AudioManager::Instance()->PlaySound(clip_fill, 1.0f, false);
        fillSoundPlaying = true;
    } else if (fillSoundPlaying) {
        AudioManager::Instance()->StopSound(fillSoundId);
        fillSoundPlaying = false;
    }
}

void Gun::PlayShellCaseAni() {
    if (!shellLocalPosition) return;
    engine::Ref<engine::GameObject> shell = engine::Object::Instantiate(shellCase);
    if (!shell) return;
    shell->SetActive(true);
    // The shell starts at the port's world position but takes the gun's rotation, not the port's.
    shell->transform()->SetPositionAndRotation(shellLocalPosition->position(),
                                               transform()->rotation());
    if (engine::Ref<engine::Rigidbody> body = shell->GetComponentInChildren<engine::Rigidbody>()) {
        // Normalizing leaves the strength to shellCaseForce alone: a direction of (0, 3, 0) with a
        // force of 50 pushes with 50, not 150.
        engine::Vector3 direction = transform()->TransformDirection(shellCaseDir).normalized();
        body->AddForce(direction * shellCaseForce, engine::ForceMode::Force);
    }
}

// The argument is ignored and the pose is set at once. Shifting the model by the negated offset,
// say (0, -0.1, -0.3) for (0, 0.1, 0.3), brings the mark onto the gun's origin, provided it is a
// direct child of an unturned, unscaled model.
void Gun::EnterShowStates(bool /*ani*/) {
    engine::Debug::Log("进入展示模式");
    if (gunModel && centerOffset) gunModel->SetLocalPosition(-centerOffset->localPosition());
    transform()->SetLocalEulerAngles({0.0f, -90.0f, 0.0f});
    if (hands) engine::Object::Destroy(hands->gameObject());
}

// Undoes the turntable's rotation and model shift with tweens that run side by side for half a
// second, starting from whatever pose the gun has. The destroyed hands are not brought back here.
void Gun::EnterGameStates() {
    engine::DOLocalMove(transform(), engine::Vector3::zero(), 0.5f);
    engine::DOLocalRotate(transform(), engine::Vector3::zero(), 0.5f);
    if (gunModel) engine::DOLocalMove(gunModel, engine::Vector3::zero(), 0.5f);
}

void Gun::CreateHands() {}
