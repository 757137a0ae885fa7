// Gun: the component on the root of every gun template. It copies the gun's combat row, loads the
// gun's sounds and shell-case template, drives the gun's animator and muzzle flash, ejects shell
// cases, and switches between the turntable pose of the main screen and the battle pose.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/math/vector3.h"
#include "engine/core/ref.h"
#include "engine/tween/animation_curve.h"
#include "game/data/gun_value_data.h"
#include "game/data/table_enums.h"

namespace engine {
class Animator;
class AudioClip;
class AudioSource;
class ObjectTemplate;
class Transform;
}  // namespace engine

class BulletLocus;
class Gun_Fire;
class Hands;

class Gun : public engine::Component {
  public:
    // The animator clips are 0.36666667 s long; their speed is set so that one clip lasts exactly
    // the gun's recovery or chambering time.
    static constexpr float kClipLength = 0.36666667f;

    Gun();

    // Editor values of the template.
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Transform> gunModel;
    // Loaded by LoadSounds; null when the table names no such sound.
    std::shared_ptr<engine::AudioClip> clip_shoot;
    std::shared_ptr<engine::AudioClip> clip_fill;
    std::shared_ptr<engine::AudioClip> clip_reload;
    std::shared_ptr<engine::AudioClip> clip_reloadComplete;
    std::shared_ptr<engine::AudioClip> clip_liftUp;

    // Copied from the row by LoadConfig.
    int gunId = 0;
    std::string gunName;
    int 弹夹 = 0;
    float 换弹时间 = 0.0f;
    GunType gunType = GunType::pistol;
    float 跳枪角度 = 0.0f;
    float 后退距离 = 0.0f;
    float 恢复时间 = 0.0f;
    float 散射 = 0.0f;
    int 弹头数 = 0;
    GunFillType fillType = GunFillType::auto_;
    float 进弹时间 = 0.0f;
    float 屏幕跳动 = 0.0f;
    float 屏幕抬起 = 0.0f;
    float 屏幕恢复 = 0.0f;
    float 进弹旋转 = 0.0f;
    float 进弹旋时 = 0.0f;
    float 进弹恢复 = 0.0f;
    int 射击震动 = 0;
    float 枪械抬角 = 0.0f;
    float 枪械举起 = 0.0f;
    float 枪械对准 = 0.0f;
    float 镜头抬角 = 0.0f;
    float 镜头旋转 = 0.0f;
    float 延迟时间 = 0.0f;
    float 镜头抬起 = 0.0f;
    float 镜头恢复 = 0.0f;
    float maxPenetrate = 0.0f;
    float penetrateWeak = 0.0f;
    int BulletType = 0;

    // Editor values of the template.
    engine::Ref<Gun_Fire> gun_Fire;
    engine::AnimationCurve liftUpCurve;
    engine::AnimationCurve liftUpRecoverCurve;
    // Local position of the gun container at rest.
    engine::Vector3 originPosition;
    // Ejection direction in the gun's local space, and the force of the push.
    engine::Vector3 shellCaseDir;
    float shellCaseForce = 0.0f;
    // Ejection port; a gun without one ejects no shell cases.
    engine::Ref<engine::Transform> shellLocalPosition;
    engine::Ref<engine::Transform> bone;

    // Loaded by LoadConfig from "Prefabs/ShellCase/".
    std::shared_ptr<engine::ObjectTemplate> shellCase;
    // The child named "CenterOffset", found at creation; the turntable turns the model about it.
    engine::Ref<engine::Transform> centerOffset;
    float aimTime = 0.0f;
    engine::Ref<BulletLocus> m_bulletLocus;
    float attackPower = 0.0f;
    engine::Ref<engine::AudioSource> audioSource;
    std::uint32_t reloadSoundId = 0;
    std::uint32_t fillSoundId = 0;
    // First-person hands; may be absent.
    engine::Ref<Hands> hands;

    virtual void SetAimTime(float time);
    // Copies the row, loads the shell-case template and the sounds, and times the animator.
    virtual void LoadConfig(const 枪械数值Data& row);
    virtual void LoadSounds(const 枪械数值Data& row);
    virtual void PlayFireSplash();
    virtual void PlayShootAni();
    // An event of the shooting clip; nothing to do for a plain gun.
    virtual void EndShootAni();
    // Chambering; only guns that chamber after every shot have the clip.
    virtual void PlayFillAni();
    // Back to the ready clip. Also sets the time scale back to 1, so that a slow motion never
    // outlives the moment the gun is ready again; a pause (time scale 0) stays.
    virtual void PlayReadyAni();
    virtual void ResetAniTrigger(const std::string& name);
    virtual void PlayShootSound();
    virtual void PlayReloadSound(bool play);
    virtual void PlayReloadCompleteSound();
    virtual void PlayLiftUpSound();
    virtual void PlayFillSound(bool play);

    // Damage of a ray after n penetrations: the full damage for a gun of several pellets,
    // otherwise weakened by 穿透衰减 for every target passed.
    float AttackPowerOfPenetrate(int n) const;
    // Animation events of the gun's clips.
    void ResetAllAniTrigger();
    void PlayShellCaseAni();
    // The turntable pose of the main screen (the hands go for good), and the battle pose.
    void EnterShowStates(bool ani);
    void EnterGameStates();
    void CreateHands();

    // The shell-case template name of a 子弹类型; empty for an unknown kind.
    static std::string ShellCaseName(int bulletType);

  protected:
    void Awake() override;

  private:
    // Whether the reload and chambering sounds under the ids above are ours to stop: the ids of
    // the audio service are handed out to every sound, so a stale id would stop another one.
    bool reloadSoundPlaying = false;
    bool fillSoundPlaying = false;
};
