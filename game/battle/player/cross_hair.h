// CrossHair: the draggable aiming mark on the battle's canvas. The finger drags it 1.6 times as
// far as it moves; holding focuses it from the gun's widest spread to 1 within the aim time, and
// only a focused crosshair lets the gun fire. Shots widen the spread and make the sight jump;
// both settle again. An enemy under it turns the sight red and draws the mark along with it;
// while the gun reloads a progress ring takes the sight's place.
#pragma once

#include <any>
#include <memory>

#include "engine/core/component.h"
#include "engine/core/math/vector2.h"
#include "engine/core/math/vector3.h"
#include "engine/core/ref.h"

namespace engine {
class Camera;
class RectTransform;
class Transform;
}  // namespace engine

class Gun;
class ReloadCursor;
class Sight;

class CrossHair : public engine::Component {
  public:
    enum class States : int { idle = 0, focus = 1, ready = 2 };

    // The base of the three states; the crosshair calls Update once per frame on the current one.
    class Status {
      public:
        Status(CrossHair* owner, CrossHair::States states) : Owner(owner), States(states) {}
        virtual ~Status() = default;
        virtual void Enter(std::any /*param*/) {}
        virtual void Update() {}

        CrossHair* Owner;
        CrossHair::States States;
    };
    // Wide open; a press starts the focusing.
    class IdleStatus : public Status {
      public:
        explicit IdleStatus(CrossHair* owner) : Status(owner, CrossHair::States::idle) {}
        void Enter(std::any param) override;
    };
    // The spread narrows linearly to 1 in the aim time.
    class FocusStatus : public Status {
      public:
        explicit FocusStatus(CrossHair* owner) : Status(owner, CrossHair::States::focus) {}
        void Enter(std::any param) override;
        void Update() override;

        float timer = 0.0f;
        float concentrateSpeed = 1.0f;
    };
    // Focused: the gun may fire.
    class ReadyStatus : public Status {
      public:
        explicit ReadyStatus(CrossHair* owner) : Status(owner, CrossHair::States::ready) {}
    };

    // The finger's motion on the canvas is multiplied by this.
    static constexpr float kDragFactor = 1.6f;
    // While following an enemy the mark takes this share of its on-screen motion each frame.
    static constexpr float kFollowShare = 0.25f;

    CrossHair();
    ~CrossHair() override;

    // Editor values.
    float m_LockSpeed = 0.0f;
    engine::Ref<ReloadCursor> m_ReloadCursor;
    engine::Ref<engine::Camera> m_uiCamera;
    // Taken at start: the own rectangle and that of the scene object named "Canvas".
    engine::Ref<engine::RectTransform> rectTransform;
    engine::Ref<engine::RectTransform> canvas;
    engine::Ref<Sight> currSight;
    // Copied from the gun's row by Initialize.
    float 瞄准时间 = 0.0f;
    float 开枪放大 = 0.0f;
    float 缩小速度 = 0.0f;
    float 最小准心 = 0.0f;
    float 最大准心 = 0.0f;
    float 换弹时间 = 0.0f;
    float 跳枪高度 = 0.0f;
    float 最大高度 = 0.0f;
    float 恢复速度 = 0.0f;
    // Current jump of the sight above the centre, in canvas units.
    float currJumpHeight = 0.0f;
    // Current spread scale: 1 fully focused, up to 最大准心.
    float currScale = 1.0f;
    Status* currStatus = nullptr;
    std::unique_ptr<IdleStatus> idleStatus;
    std::unique_ptr<FocusStatus> focusStatus;
    std::unique_ptr<ReadyStatus> readyStatus;
    // Last canvas point of the followed enemy, whether one is followed, and which.
    engine::Vector2 followOriginPos;
    bool aimTarget = false;
    engine::Ref<engine::Transform> followTarget;
    // Canvas point of the first touch in the previous drag step.
    engine::Vector2 lastTapPoint;

    // Sets up for a new gun: its crosshair values, its sight, the three states (idle first).
    void Initialize(Gun* gun);
    // Moves with the first touch; called on the press and every held frame.
    void OnDrag();
    // Both start the focusing when idle.
    void PlayerPress();
    void OnFocus();
    // Back to idle when focusing or focused.
    void PlayerLoose();
    bool ReadyToShoot() const;
    // A shot: the spread grows and the sight jumps.
    void Shoot();
    // The reload ring: below 1 the ring replaces the sight; from 1.1 the sight comes back.
    void Reload(float fillAmount);
    // What the aim step found: an enemy to follow (or null for anything else under the mark).
    void AimTarget(engine::Transform* target);
    void LoseTarget();
    void ResetCenter();
    void ChangeStates(States states, std::any param);
    States GetStates() const;
    // The mark's screen position, the sight's jump included.
    engine::Vector3 ScreenPosition() const;

  protected:
    void Start() override;
    void Update() override;

  private:
    void EnterState(Status* status);
    void Scatter();
};
