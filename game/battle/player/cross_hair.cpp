// CrossHair: the states, the drag, the spread and the jump of the aiming mark.
#include "game/battle/player/cross_hair.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/object_template.h"
#include "engine/core/transform.h"
#include "engine/log/debug.h"
#include "engine/platform/input.h"
#include "engine/platform/screen.h"
#include "engine/resources/resources.h"
#include "engine/scene3d/camera.h"
#include "engine/time/time.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"
#include "game/battle/player/gun.h"
#include "game/battle/player/reload_cursor.h"
#include "game/battle/player/sight.h"
#include "game/core/cfg.h"
#include "game/data/config_table.h"

namespace {

// The sight template of each gun type, under "Prefabs/Sights/".
const char* SightName(GunType type) {
    switch (type) {
        case GunType::pistol:
            return "pistolSight";
        case GunType::shotgun:
            return "shotGunSight";
        case GunType::assault_rifle:
            return "assaultSight";
        case GunType::heavy_machine_gun:
            return "heavySight";
        case GunType::sniper_rifle:
            return "sniperSight";
        case GunType::submachine:
            return "submachineSight";
    }
    // Reached when gunType, which Gun::LoadConfig casts from a table number, matches no case.
    // Initialize takes null as a gun without a sight, logs it and carries on.
    return nullptr;
}

}  // namespace

CrossHair::CrossHair() = default;
CrossHair::~CrossHair() = default;

void CrossHair::Start() {
    // Without an object of that name canvas stays null, and OnDrag and AimTarget then leave the
    // mark where it is.
    if (engine::Ref<engine::GameObject> found = engine::GameObject::Find("Canvas"))
        canvas = engine::RectTransform::From(found->transform());
    rectTransform = engine::RectTransform::From(transform());
}

void CrossHair::Initialize(Gun* gun) {
    // The ring is hidden even when gun is null; everything else then keeps its former state.
    if (m_ReloadCursor) m_ReloadCursor->Hide();
    if (!gun) return;
    const 枪械数值Data row = ConfigTable::枪械数值().Get(gun->gunId);
    瞄准时间 = row.瞄准时间;
    开枪放大 = row.开枪放大;
    缩小速度 = row.缩小速度;
    最小准心 = row.最小准心;
    最大准心 = row.最大准心;
    换弹时间 = row.换弹时间;
    跳枪高度 = row.跳枪高度;
    最大高度 = row.最大高度;
    恢复速度 = row.恢复速度;

    // The old sight is a child of this mark and would stay beside the new one.
    if (currSight) engine::Object::Destroy(currSight->gameObject());
    currSight = nullptr;
    const char* sightName = SightName(gun->gunType);
    std::shared_ptr<engine::ObjectTemplate> sightTemplate =
        sightName ? engine::Resources::Load<engine::ObjectTemplate>(std::string("Prefabs/Sights/") +
                                                                    sightName)
                  : nullptr;
    if (sightTemplate) {
        engine::Ref<engine::GameObject> sight =
            engine::Object::Instantiate(sightTemplate, transform());
        sight->transform()->SetLocalPosition(engine::Vector3::zero());
        if (engine::RectTransform* rect = engine::RectTransform::From(sight->transform()))
            rect->SetAnchoredPosition(engine::Vector2::zero());
        sight->transform()->SetLocalScale(engine::Vector3::one());
        currSight = sight->GetComponent<Sight>();
    } else {
        // A gun type without a sight keeps working without a sight graphic.
        engine::Debug::LogError("no sight for gun type " +
                                std::to_string(static_cast<int>(gun->gunType)));
    }
    if (currSight) currSight->Show(最小准心);
    currScale = 最大准心;

    // Replacing the states destroys the object currStatus may still point to, so EnterState must
    // follow before anything reads currStatus. It also has to come after the row and the sight are
    // set, because IdleStatus::Enter uses 最大准心 and currSight.
    idleStatus = std::make_unique<IdleStatus>(this);
    focusStatus = std::make_unique<FocusStatus>(this);
    readyStatus = std::make_unique<ReadyStatus>(this);
    EnterState(idleStatus.get());
}

void CrossHair::EnterState(Status* status) {
    currStatus = status;
    currStatus->Enter({});
}

void CrossHair::Scatter() {
    if (currSight) currSight->Scatter(currScale);
}

void CrossHair::Update() {
    if (!currStatus) return;
    currStatus->Update();
    float dt = engine::Time::deltaTime();
    // The jump settles in every state, and the step that reaches 0 is still passed on, so the
    // sight and the ring end at height 0. With 恢复速度 40 a height of 10 takes a quarter of a second.
    if (currJumpHeight > 0.0f) {
        currJumpHeight = std::max(currJumpHeight - 恢复速度 * dt, 0.0f);
        if (currSight) currSight->JumpGun(currJumpHeight);
        if (m_ReloadCursor) m_ReloadCursor->JumpGun(currJumpHeight);
    }
    // Only the ready state narrows the spread here; FocusStatus does its own narrowing and idle
    // stays wide. A spread of 1.5 with 缩小速度 2 is 1.3 after 0.1 s and stops at 1.
    if (currStatus == readyStatus.get() && currScale >= 1.0f) {
        currScale = std::max(currScale - 缩小速度 * dt, 1.0f);
        Scatter();
    }
}

void CrossHair::IdleStatus::Enter(std::any /*param*/) {
    Owner->currScale = Owner->最大准心;
    Owner->Scatter();
    Owner->LoseTarget();
}

void CrossHair::FocusStatus::Enter(std::any /*param*/) {
    timer = Owner->瞄准时间;
    Owner->currScale = Owner->最大准心;
    // From 3 to 1 in 0.5 s gives a speed of 4 per second. An aim time of 0 skips the division, and
    // the next FocusStatus::Update goes straight to ready.
    concentrateSpeed = timer > 0.0f ? (Owner->currScale - 1.0f) / timer : 0.0f;
    Owner->Scatter();
}

void CrossHair::FocusStatus::Update() {
    float dt = engine::Time::deltaTime();
    timer -= dt;
    if (timer <= 0.0f) {
        Owner->currScale = 1.0f;
        Owner->Scatter();
        Owner->EnterState(Owner->readyStatus.get());
        // The state has changed, so the narrowing below must not take currScale under 1.
        return;
    }
    Owner->currScale -= concentrateSpeed * dt;
    Owner->Scatter();
}

void CrossHair::OnDrag() {
    if (engine::Input::touchCount() <= 0 || !canvas || !rectTransform) return;
    engine::Touch touch = engine::Input::GetTouch(0);
    engine::Vector2 point;
    switch (touch.phase) {
        case engine::TouchPhase::Began:
            // The touch-down only records the point, so the mark does not jump to the finger.
            if (engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(
                    canvas, touch.position, m_uiCamera, point))
                lastTapPoint = point;
            break;
        case engine::TouchPhase::Moved:
        case engine::TouchPhase::Stationary: {
            // On failure lastTapPoint stays, so the next step that succeeds covers the missed
            // motion too.
            if (!engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(
                    canvas, touch.position, m_uiCamera, point))
                return;
            engine::Vector2 delta = point - lastTapPoint;
            // Keeps the finger's point, not the mark's: after a clamp at the edge, turning the
            // finger back moves the mark at once.
            lastTapPoint = point;
            rectTransform->SetAnchoredPosition(rectTransform->anchoredPosition() +
                                               delta * kDragFactor);
            // The mark never leaves the screen.
            engine::Vector2 screen = engine::RectTransformUtility::WorldToScreenPoint(
                m_uiCamera, rectTransform->position());
            screen.x = std::clamp(screen.x, 0.0f, static_cast<float>(engine::Screen::width()));
            screen.y = std::clamp(screen.y, 0.0f, static_cast<float>(engine::Screen::height()));
            if (engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(canvas, screen,
                                                                                 m_uiCamera, point))
                rectTransform->SetAnchoredPosition(point);
            break;
        }
        default:
            break;
    }
}

void CrossHair::PlayerPress() {
    // Before Initialize both pointers are null and would compare equal, so the first test keeps
    // EnterState from getting null. A press repeated while focusing changes nothing and does not
    // restart the timer.
    if (currStatus && currStatus == idleStatus.get()) EnterState(focusStatus.get());
}

void CrossHair::OnFocus() { PlayerPress(); }

void CrossHair::PlayerLoose() {
    if (currStatus && (currStatus == focusStatus.get() || currStatus == readyStatus.get()))
        EnterState(idleStatus.get());
}

// The null test matters: before Initialize, a null currStatus would equal readyStatus.get() and
// count as ready.
bool CrossHair::ReadyToShoot() const { return currStatus && currStatus == readyStatus.get(); }

void CrossHair::Shoot() {
    // Both values are only stored here; the next Update draws the jump and, in the ready state,
    // the spread. Repeated shots add up to the caps: with 跳枪高度 10 and 最大高度 25, shots in quick
    // succession approach 10, 20 and then 25.
    currJumpHeight = std::min(currJumpHeight + 跳枪高度, 最大高度);
    currScale = std::min(currScale + 开枪放大, 最大准心);
    if (currSight) currSight->Shoot();
}

void CrossHair::Reload(float fillAmount) {
    if (fillAmount < 1.0f) {
        if (currSight) currSight->Hide();
        if (m_ReloadCursor) m_ReloadCursor->Show();
    } else {
        // From 1 up to 1.1 the full ring stays: 1.05 leaves it in place, 1.1 swaps it for the
        // sight.
        if (fillAmount >= 1.1f) {
            if (currSight) currSight->Show(最小准心);
            if (m_ReloadCursor) m_ReloadCursor->Hide();
        }
        fillAmount = 1.0f;
    }
    if (m_ReloadCursor) m_ReloadCursor->SetProgress(fillAmount);
}

void CrossHair::AimTarget(engine::Transform* target) {
    // Another target, or one that is not followed, ends the following: the mark then takes up
    // the motion of the new one from where it stands, instead of jumping by the distance
    // between the two on the screen.
    if (aimTarget && followTarget.get() != target) aimTarget = false;
    followTarget = target;
    if (target && canvas && rectTransform) {
        engine::Ref<engine::Camera> camera = engine::Camera::main();
        engine::Vector2 point;
        if (camera) {
            engine::Vector3 screen = camera->WorldToScreenPoint(target->position());
            if (engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(
                    canvas, {screen.x, screen.y}, m_uiCamera, point)) {
                // The first frame on a target takes its point as the origin, so the mark does not
                // move yet. Afterwards an enemy shift of 20 canvas units moves it by 5.
                if (!aimTarget) {
                    aimTarget = true;
                    followOriginPos = point;
                }
                rectTransform->SetAnchoredPosition(rectTransform->anchoredPosition() +
                                                   (point - followOriginPos) * kFollowShare);
                followOriginPos = point;
            }
        }
    }
    if (currSight) currSight->AimTarget();
}

void CrossHair::LoseTarget() {
    if (aimTarget) aimTarget = false;
    followTarget = nullptr;
    if (currSight) currSight->LoseTarget();
}

void CrossHair::ResetCenter() {
    engine::Debug::Log("reset cross hair");
    transform()->SetLocalPosition(engine::Vector3::zero());
}

void CrossHair::ChangeStates(States states, std::any param) {
    Status* next = nullptr;
    switch (states) {
        case States::idle:
            next = idleStatus.get();
            break;
        case States::focus:
            next = focusStatus.get();
            break;
        case States::ready:
            next = readyStatus.get();
            break;
    }
    // Enters without looking at the current state, so asking for focus while focusing restarts the
    // timer. Before Initialize the states are null, and then nothing happens.
    if (next) {
        currStatus = next;
        currStatus->Enter(std::move(param));
    } else if (currStatus) {
        currStatus->Enter(std::move(param));
    }
}

CrossHair::States CrossHair::GetStates() const {
    return currStatus ? currStatus->States : States::idle;
}

engine::Vector3 CrossHair::ScreenPosition() const {
    engine::Vector3 local = transform()->localPosition();
    // The sight is a child of the mark, so its offset can simply be added while the mark is
    // neither rotated nor scaled.
    if (currSight) local += currSight->transform()->localPosition();
    return Cfg::CanvasPositionToScreenPosition(local);
}
