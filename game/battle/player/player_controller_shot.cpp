// PlayerController's shooting core: the aim rays under the crosshair, the shot and its pellets,
// the resolution of each shot ray (surface sound and effect, bullet hole, damage, penetration
// through killed targets) and the bounded list of bullet holes.
#include <algorithm>
#include <string>
#include <string_view>

#include "engine/core/game_object.h"
#include "engine/core/layer_mask.h"
#include "engine/core/object_template.h"
#include "engine/core/transform.h"
#include "engine/platform/input.h"
#include "engine/scene3d/camera.h"
#include "engine/scene3d/physics.h"
#include "engine/scene3d/ray.h"
#include "engine/time/random.h"
#include "engine/ui/rect_transform_utility.h"
#include "game/battle/particle_auto_control.h"
#include "game/battle/player/bullet_panel.h"
#include "game/battle/player/camera_control.h"
#include "game/battle/player/cross_hair.h"
#include "game/battle/player/gun.h"
#include "game/battle/player/player_controller.h"
#include "game/battle/player/sight.h"
#include "game/battle/target.h"
#include "game/services/audio_manager.h"
#include "game/services/utils.h"
#include "game/services/vibrate.h"

namespace {

// Scale of a bullet hole: shotgun pellets leave smaller holes.
constexpr float kShotgunHoleScale = 0.6f;

// Plain substring test, case-sensitive, so one surface tag can carry several marks at once, such
// as a material and "tag_target".
bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

// An impact sound that the scene did not wire stays silent.
void PlayImpact(const std::shared_ptr<engine::AudioClip>& clip) {
    if (clip) AudioManager::Instance()->PlaySound(clip, 1.0f, false);
}

}  // namespace

// Casts two rays through the same screen point: the first turns the gun, the second decides the
// result. The gun can therefore follow the crosshair while this returns false.
bool PlayerController::CheckTarget(bool ease) {
    engine::Vector3 pointer = engine::Input::mousePosition();
    // A pointer over the interface stops the step early, leaving the gun's rotation, the crosshair
    // and m_hitInfo as they were.
    if (Utils::IsPointerOverUIObject({pointer.x, pointer.y})) return false;
    if (!mainCamera || !m_CrossHair) return false;

    engine::Transform* mark =
        m_CrossHair->currSight ? m_CrossHair->currSight->transform() : m_CrossHair->transform();
    // The mark belongs to the interface, so its position goes through the UI camera to a screen
    // point before the main camera can turn that point into a world ray.
    engine::Vector2 screen =
        engine::RectTransformUtility::WorldToScreenPoint(m_uiCamera, mark->position());
    engine::Ray ray = mainCamera->ScreenPointToRay({screen.x, screen.y, 0.0f});

    // The aim ray turns the gun toward what lies under the crosshair.
    engine::RaycastHit aimHit;
    if (engine::Physics::Raycast(ray, aimHit, kAimRayLength,
                                 engine::LayerMask::GetMask({"CrossLayer"})) &&
        m_GunContainer) {
        engine::Vector3 toward = (aimHit.point - m_GunContainer->position()).normalized();
        // Stored in every state, though only the ready, recoil and raising states turn the
        // container here; the others keep their own pose.
        targetRotation = engine::Quaternion::LookRotation(toward, engine::Vector3::up());
        if (IsCurrent(normalStatus.get()) || IsCurrent(resumeStatus.get()) ||
            IsCurrent(liftUpStatus.get())) {
            // Easing covers half of the remaining turn per call: a gun 40 degrees off is 20 off
            // after one call and 10 after two, if the aim holds still.
            m_GunContainer->SetRotation(
                ease ? engine::Quaternion::Lerp(m_GunContainer->rotation(), targetRotation, 0.5f)
                     : targetRotation);
        }
    }

    // The target ray decides whether the gun may fire.
    engine::RaycastHit targetHit;
    if (!engine::Physics::Raycast(ray, targetHit, kAimRayLength,
                                  engine::LayerMask::GetMask({"Target"}))) {
        m_CrossHair->LoseTarget();
        return false;
    }
    // Written only on a hit, because ShootScatte takes its aim point from here. After a miss the
    // previous hit stays.
    m_hitInfo = targetHit;
    engine::GameObject* hitObject = targetHit.gameObject();
    engine::Ref<Target> target = hitObject ? hitObject->GetComponentInParent<Target>() : nullptr;
    // Only an enemy's transform is handed to the crosshair, but anything on the target layer still
    // makes the result true.
    if (target && target->targetType == TargetType::enemy)
        m_CrossHair->AimTarget(target->transform());
    else
        m_CrossHair->AimTarget(nullptr);
    return true;
}

// Expects m_hitInfo to hold the aim point from CheckTarget. The round is spent first, so firing
// the last one leaves zero and still plays the animation.
void PlayerController::Shoot() {
    currBulletsNum -= 1;
    if (m_bulletPanel) m_bulletPanel->ReloadBullet();
    if (m_CrossHair) m_CrossHair->Shoot();
    // The shot may end the battle (a wave, a stage, a hostage); keep the gun for the rest of it.
    engine::Ref<Gun> gun = m_Gun;
    if (gun) {
        if (currBulletsNum >= 0) gun->PlayShootAni();
        gun->PlayFireSplash();
        gun->PlayShootSound();
    }
    // Pellets are resolved before the camera kick, since they read the camera's position and axes
    // and should follow the view that was aimed.
    ShootScatte();
    EnterState(resumeStatus.get());
    if (cameraControl && gun) cameraControl->OnShake(gun);
    if (gun) Vibrate::Begin(static_cast<double>(gun->射击震动));
}

// Treats the gun's scatter as a small angle, so radius is distance times radians times crosshair
// scale. At 50 units, 2 degrees and scale 1, r is about 1.75, and pellets land in a square of that
// half-width.
void PlayerController::ShootScatte() {
    engine::Ref<Gun> gun = m_Gun;
    if (!gun || !mainCamera) return;
    // Copied because each PointRayJudge call overwrites m_hitInfo; otherwise later pellets would
    // spread around an earlier pellet's hit.
    engine::Vector3 aim = m_hitInfo.point;
    float distance = engine::Vector3::Distance(mainCamera->transform()->position(), aim);
    float spread = m_CrossHair ? m_CrossHair->currScale : 1.0f;
    float r = distance * (gun->散射 * kScatterFactor) * spread;
    // Reset once per shot, not per pellet, so all pellets and their follow-up rays share one
    // count.
    penetrateCount = 0;
    // The pellets spread across the view, whichever way the rig faces.
    const engine::Vector3 right = mainCamera->transform()->right();
    const engine::Vector3 up = mainCamera->transform()->up();
    int pellets = gun->弹头数;
    for (int i = 0; i < pellets; ++i) {
        float dx = engine::Random::Range(-r, r);
        float dy = engine::Random::Range(-r, r);
        PointRayJudge(aim + right * dx + up * dy);
    }
}

// The point gives only a direction: the ray runs on past it up to kShotRayLength. A hit without a
// surface tag ends the ray with no sound, hole or damage.
void PlayerController::PointRayJudge(engine::Vector3 shootPoint) {
    penetrateCount += 1;
    if (!mainCamera) return;
    engine::Vector3 origin = mainCamera->transform()->position();
    bool hit = engine::Physics::Raycast(origin, shootPoint - origin, m_hitInfo, kShotRayLength,
                                        engine::LayerMask::GetMask({"Target", "Scene"}));
    if (!hit || !m_hitInfo.collider) return;
    // The hit is needed after the casts further down the chain have replaced m_hitInfo.
    const engine::RaycastHit rayHit = m_hitInfo;
    const std::string tag = rayHit.collider->gameObject()->tag();
    if (!Contains(tag, "tag")) return;

    // The first matching material wins. Sand has its own sound but borrows the concrete effect.
    if (Contains(tag, "metal")) {
        PlayImpact(sound_metal);
        PlayHitEffect(rayHit.point, effect_metal);
    } else if (Contains(tag, "wood")) {
        PlayImpact(sound_wood);
        PlayHitEffect(rayHit.point, effect_wood);
    } else if (Contains(tag, "concrete")) {
        PlayImpact(sound_concrete);
        PlayHitEffect(rayHit.point, effect_concrete);
    } else if (Contains(tag, "sandland")) {
        PlayImpact(sound_sandland);
        PlayHitEffect(rayHit.point, effect_concrete);
    }

    engine::Ref<Gun> gun = m_Gun;
    engine::Ref<engine::GameObject> hole = AddBulletHoleAt(rayHit);
    // Without a hole template the hole is null, and damage is still dealt below.
    if (hole) {
        float scale = gun && gun->gunType == GunType::shotgun ? kShotgunHoleScale : 1.0f;
        hole->transform()->SetLocalScale({scale, scale, scale});
        if (gun) hole->transform()->LookAt(gun->transform());
    }

    if (!Contains(tag, "tag_target")) return;
    engine::Ref<Target> target = rayHit.collider->gameObject()->GetComponentInParent<Target>();
    if (!target) return;
    // Connecting only while the event has no listener keeps repeated hits from stacking handlers.
    // It comes before HitAndPenetrate because that call may destroy the target.
    if (target->DestroyHandle.empty()) {
        std::erase_if(targetConnections,
                      [](const engine::ScopedConnection& c) { return !c.Connected(); });
        targetConnections.push_back(
            target->DestroyHandle.Connect([this](Target* gone) { TargetDestroyHandle(gone); }));
    }
    // Registered before the damage so that a killing hit's own hole is in the list
    // TargetDestroyHandle walks.
    if (hole) target->AddHole(hole);
    // The follow-up repeats the same line from the camera. Counts 1 to 9 may continue, so a tenth
    // ray can be cast but starts no other.
    if (target->HitAndPenetrate(rayHit.point, gun, penetrateCount) &&
        penetrateCount <= kPenetrateGuard)
        PointRayJudge(shootPoint);
}

void PlayerController::PlayHitEffect(engine::Vector3 point,
                                     const std::shared_ptr<engine::ObjectTemplate>& effect) {
    if (!effect) return;
    engine::Ref<engine::GameObject> made =
        engine::Object::Instantiate(effect, point, engine::Quaternion::identity());
    if (!made) return;
    if (engine::Ref<ParticleAutoControl> control = made->GetComponent<ParticleAutoControl>())
        control->Play(kHitEffectLife);
}

engine::Ref<engine::GameObject> PlayerController::AddBulletHoleAt(const engine::RaycastHit& hit) {
    if (!m_bulletHole) return nullptr;
    // Makes room before adding: with 12 holes the oldest goes and the count returns to 12. Its
    // reference may already be empty, yet its slot is still freed.
    if (static_cast<int>(bulletHolesList.size()) >= kMaxBulletHoles) {
        if (bulletHolesList.front()) engine::Object::Destroy(bulletHolesList.front());
        bulletHolesList.erase(bulletHolesList.begin());
    }
    engine::Ref<engine::GameObject> hole =
        engine::Object::Instantiate(m_bulletHole, hit.point, engine::Quaternion::identity());
    if (hole) bulletHolesList.push_back(hole);
    return hole;
}

bool PlayerController::TargetDestroyHandle(Target* target) {
    if (!target) return false;
    for (std::size_t i = 0; i < target->bulletHoleList.size(); ++i) {
        engine::Ref<engine::GameObject> hole = target->bulletHoleList[i];
        if (!hole) continue;
        // Dropped from the shared list before destruction, so dead holes don't use up places under
        // the limit.
        std::erase_if(bulletHolesList, [&hole](const engine::Ref<engine::GameObject>& kept) {
            return kept.get() == hole.get();
        });
        engine::Object::Destroy(hole);
    }
    return false;
}
