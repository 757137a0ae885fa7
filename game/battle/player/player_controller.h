// PlayerController: owns the player's first-person gun in the battle part of the game scene. It
// builds the battle gun from its row and template, turns touches into crosshair movement and
// focusing, runs the gun's states (ready, recoil recovery, reload, lowered, raising, turntable),
// fires by itself while the crosshair rests on a target, resolves the shots, and shows the chosen
// gun turning on a turntable behind the main screen.
#pragma once

#include <any>
#include <memory>
#include <vector>

#include "engine/base/event.h"
#include "engine/core/component.h"
#include "engine/core/math/quaternion.h"
#include "engine/core/math/vector3.h"
#include "engine/core/ref.h"
#include "engine/scene3d/raycast_hit.h"
#include "game/core/battle_type.h"
#include "game/data/table_enums.h"

namespace engine {
class AudioClip;
class Camera;
class Collider;
class GameObject;
class Light;
class ObjectTemplate;
class RectTransform;
class Transform;
}  // namespace engine

class BulletPanel;
class CameraControl;
class CrossHair;
class Gun;
class Target;

class PlayerController : public engine::Component {
  public:
    enum class States : int {
        normal = 0,
        resume = 1,
        reload = 2,
        putdown = 3,
        liftup = 4,
        show = 5
    };

    // The base of the six states. A state is entered by storing it in currStatrus and then
    // calling its Enter with an empty parameter; Update runs once per frame while it is current.
    class Status {
      public:
        Status(PlayerController* owner, PlayerController::States states)
            : Owner(owner), States(states) {}
        virtual ~Status() = default;
        virtual void Enter(std::any /*param*/) {}
        virtual void Update() {}

        PlayerController* Owner;
        PlayerController::States States;
    };
    // Ready to fire: the firing rule.
    class NormalStatus : public Status {
      public:
        explicit NormalStatus(PlayerController* owner)
            : Status(owner, PlayerController::States::normal) {}
        void Enter(std::any param) override;
        void Update() override;

        // On-target frames still to pass before a shot; survives leaving the state.
        int frameCounter = 3;
    };
    // Recoil recovery, then chambering for guns that chamber after every shot.
    class ResumeStatus : public Status {
      public:
        explicit ResumeStatus(PlayerController* owner)
            : Status(owner, PlayerController::States::resume) {}
        void Enter(std::any param) override;
        void Update() override;

        GunFillType fillType = GunFillType::auto_;
        float fillTime = 0.0f;
        float resumeTime = 0.0f;
        float offsetSpeed = 0.0f;
        float angularSpeed = 0.0f;
        float resumeCounter = 0.0f;
        float fillCounter = 0.0f;
        int step = 0;
    };
    // The gun goes down, the magazine refills, and the gun comes up (or stays down).
    class ReloadStatus : public Status {
      public:
        explicit ReloadStatus(PlayerController* owner)
            : Status(owner, PlayerController::States::reload) {}
        void Enter(std::any param) override;
        void Update() override;
        // Advances the reload and shows its progress; true once the magazine is full.
        bool Counter();

        float timer = 0.0f;
        float totalTime = 0.0f;
        int step = 0;
        float putdownTime = 0.5f;
        float rotateCounter = 0.0f;
        bool beginLiftUp = false;
    };
    // Lowered after a while without touch.
    class PutDownStatus : public Status {
      public:
        explicit PutDownStatus(PlayerController* owner)
            : Status(owner, PlayerController::States::putdown) {}
        void Enter(std::any param) override;
        void Update() override;

        float timer = 0.0f;
        float putdownTime = 0.5f;
        int step = 0;
        engine::Quaternion targetRotation;
    };
    // Raised along the gun's two lift curves.
    class LiftUpStatus : public Status {
      public:
        explicit LiftUpStatus(PlayerController* owner)
            : Status(owner, PlayerController::States::liftup) {}
        void Enter(std::any param) override;
        void Update() override;

        engine::Quaternion originRotation;
        int step = 0;
        float timer = 0.0f;
        engine::Quaternion liftOutQuaternion;
    };
    // The turntable of the main screen: the gun turns slowly, and a drag turns it by hand.
    class ShowStatus : public Status {
      public:
        explicit ShowStatus(PlayerController* owner)
            : Status(owner, PlayerController::States::show) {}
        void Enter(std::any param) override;
        void Update() override;

        // Degrees per second.
        float rotateSpeed = 10.0f;
        float fx = 0.0f;
        float fy = 0.0f;
        bool rotateEnable = true;
    };

    // Ray lengths, the scatter factor (degrees to radians), the penetration guard, the number of
    // bullet holes kept and the life of an impact effect.
    static constexpr float kAimRayLength = 1000.0f;
    static constexpr float kShotRayLength = 512.0f;
    static constexpr float kScatterFactor = 0.017453292f;
    static constexpr int kPenetrateGuard = 9;
    static constexpr int kMaxBulletHoles = 12;
    static constexpr float kHitEffectLife = 0.5f;
    // On-target frames before a shot.
    static constexpr int kShootFrames = 3;

    PlayerController();
    ~PlayerController() override;

    // Editor values of the scene.
    engine::Ref<engine::RectTransform> m_canvas;
    engine::Ref<engine::Camera> m_uiCamera;
    engine::Ref<BulletPanel> m_bulletPanel;
    engine::Ref<engine::Light> m_light_Gun;
    // Parent of the gun object: turned toward the aim point and kicked back by recoil.
    engine::Ref<engine::Transform> m_GunContainer;
    // Pivot rotated to lower and raise the gun.
    engine::Ref<engine::Transform> m_GunLocaltor;
    // Key of the current gun's row of 枪械数值.
    int m_GunId = 1;
    engine::Ref<Gun> m_Gun;
    engine::Ref<CrossHair> m_CrossHair;
    // Where the turntable gun stands on the main screen, and the display collider its ray hits.
    engine::Ref<engine::RectTransform> m_rayNode;
    engine::Ref<engine::Collider> m_ray_showCollider;
    std::shared_ptr<engine::ObjectTemplate> m_bulletHole;
    // Taken from the main camera at creation.
    engine::Ref<CameraControl> cameraControl;
    engine::Ref<engine::Transform> m_GunTransform;
    // Bullet holes in the scene, oldest first.
    std::vector<engine::Ref<engine::GameObject>> bulletHolesList;
    Status* currStatrus = nullptr;
    std::unique_ptr<NormalStatus> normalStatus;
    std::unique_ptr<ResumeStatus> resumeStatus;
    std::unique_ptr<ReloadStatus> reloadStatus;
    std::unique_ptr<PutDownStatus> putDownStatus;
    std::unique_ptr<LiftUpStatus> liftUpStatus;
    std::unique_ptr<ShowStatus> showStatus;
    // A touch that began outside the interface is held.
    bool pressing = false;
    engine::Vector3 lastMousePosition;
    engine::Ref<engine::Camera> mainCamera;
    // Seconds without touch before the gun is lowered.
    float 松手时间 = 2.0f;
    // Game time at which lowering becomes due.
    float putdownTimer = 0.0f;
    engine::Quaternion targetRotation;
    // Rounds left in the magazine.
    int currBulletsNum = 0;
    engine::Vector3 showPoint;
    bool timeToPutDown = false;
    // The last hit of the target ray of the aim step, or of a shot ray.
    engine::RaycastHit m_hitInfo;
    // Rays cast so far for the current shot.
    int penetrateCount = 0;
    std::shared_ptr<engine::AudioClip> sound_metal;
    std::shared_ptr<engine::AudioClip> sound_wood;
    std::shared_ptr<engine::AudioClip> sound_concrete;
    std::shared_ptr<engine::AudioClip> sound_sandland;
    std::shared_ptr<engine::ObjectTemplate> effect_metal;
    std::shared_ptr<engine::ObjectTemplate> effect_wood;
    std::shared_ptr<engine::ObjectTemplate> effect_concrete;
    engine::Ref<engine::GameObject> tempCube;

    // The battle begins (the battle manager calls it at the end of its own start).
    void GameStart(BattleType type);
    // Puts the gun on the turntable of the main screen.
    void ToShowState();
    void GetShowPoint();
    void ChangeGun(int gunId);
    void ChangeStates(States states, std::any param);
    // Debug buttons of the scene.
    void ChangeGunBtClick();
    void ResetTargets();
    // Builds the gun of m_GunId; a missing row or template keeps the old gun.
    void CreateGun();

    // The aim step: true when something of the target layer lies under the crosshair.
    bool CheckTarget(bool ease);
    // One shot: a cartridge, its pellets, the recoil state, the camera kick and the vibration.
    void Shoot();
    void ShootScatte();
    // Resolves one shot ray toward a world point, and the rays through the targets it kills.
    void PointRayJudge(engine::Vector3 shootPoint);
    void PlayHitEffect(engine::Vector3 point,
                       const std::shared_ptr<engine::ObjectTemplate>& effect);
    engine::Ref<engine::GameObject> AddBulletHoleAt(const engine::RaycastHit& hit);
    // A target went away: its bullet holes go with it.
    bool TargetDestroyHandle(Target* target);

  protected:
    void Awake() override;
    void Start() override;
    void Update() override;

  private:
    // The listeners on the main screen's gun events and on the destruction of targets hit; they
    // end with the controller. Those of targets that have gone are dropped as new ones come.
    std::vector<engine::ScopedConnection> mainScreenConnections;
    std::vector<engine::ScopedConnection> targetConnections;

    // Stores the state and enters it with an empty parameter.
    void EnterState(Status* status);
    // Touches: crosshair drag, focus, release and the put-down deadline.
    void InputStep();
    // A touch raises a lowered gun.
    void LiftIfLowered();
    // Subscribes to the main screen's gun events.
    void SubscribeMainScreen();
    bool IsCurrent(const Status* status) const { return status && currStatrus == status; }
};
