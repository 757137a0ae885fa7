// PlayerController: creation, input, gun building, the turntable and the six gun states.
#include "game/battle/player/player_controller.h"

#include <string>
#include <typeinfo>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/object_template.h"
#include "engine/core/transform.h"
#include "engine/log/debug.h"
#include "engine/platform/application.h"
#include "engine/platform/input.h"
#include "engine/platform/screen.h"
#include "engine/resources/resources.h"
#include "engine/scene3d/camera.h"
#include "engine/scene3d/collider.h"
#include "engine/scene3d/light.h"
#include "engine/scene3d/ray.h"
#include "engine/time/time.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"
#include "game/battle/player/bullet_panel.h"
#include "game/battle/player/camera_control.h"
#include "game/battle/player/camera_rotate.h"
#include "game/battle/player/cross_hair.h"
#include "game/battle/player/gun.h"
#include "game/battle/player/gun_zjq_a.h"
#include "game/core/game_manager.h"
#include "game/data/config_table.h"
#include "game/main_screen/ui_main.h"
#include "game/services/utils.h"

namespace {

// The pivot's rotation while the gun is lowered.
const engine::Quaternion kLowered = engine::Quaternion::Euler(90.0f, 0.0f, 0.0f);
// The turntable ray's reach.
constexpr float kShowRayLength = 256.0f;
// The gun id that the debug button wraps around after.
constexpr int kLastGunId = 25;
// Intensity of the gun light in battle, and the time it takes to get there.
constexpr float kBattleLightIntensity = 3.0f;
constexpr float kBattleLightSeconds = 0.5f;

float Now() { return engine::Time::time(); }

// A share of a phase that may last no time at all: such a phase is over at once.
float Progress(float timer, float duration) { return duration > 0.0f ? timer / duration : 1.0f; }

engine::Vector2 PointerPosition() {
    engine::Vector3 p = engine::Input::mousePosition();
    return {p.x, p.y};
}

}  // namespace

PlayerController::PlayerController() {
    // ToShowState schedules and GameStart cancels the method under this same string.
    RegisterInvokable("GetShowPoint", &PlayerController::GetShowPoint);
}

PlayerController::~PlayerController() = default;

void PlayerController::Awake() {
    mainCamera = engine::Camera::main();
    if (mainCamera) cameraControl = mainCamera->GetComponent<CameraControl>();
    // A test value of 0 means not set and leaves 松手时间 as it is. This has to happen before Start,
    // which works out the first put-down deadline from it.
    if (GameManager::debugMode && GameManager::Instance().gameConfig &&
        GameManager::Instance().gameConfig->testAutoPutDownTime != 0.0f)
        松手时间 = GameManager::Instance().gameConfig->testAutoPutDownTime;
}

void PlayerController::Start() {
    engine::Screen::SetSleepTimeout(engine::Screen::NeverSleep);
    engine::Application::SetTargetFrameRate(60);
    // The six states are built once and reused; currStatrus only points at one of them. Their
    // fields therefore survive from one visit to the next, and whatever must start fresh has to be
    // reset in Enter.
    normalStatus = std::make_unique<NormalStatus>(this);
    resumeStatus = std::make_unique<ResumeStatus>(this);
    reloadStatus = std::make_unique<ReloadStatus>(this);
    putDownStatus = std::make_unique<PutDownStatus>(this);
    liftUpStatus = std::make_unique<LiftUpStatus>(this);
    showStatus = std::make_unique<ShowStatus>(this);
    putdownTimer = Now() + 松手时间;
    // Comes after the states are built, because CreateGun compares the current state with
    // showStatus. No state is entered here, and Update does nothing until one is.
    CreateGun();
    SubscribeMainScreen();
}

void PlayerController::Update() {
    if (!currStatrus) return;
    InputStep();
    // The input may have changed the state; run whichever is current now.
    if (currStatrus) currStatrus->Update();
}

// The new state is current before its Enter runs. When a state calls this from its own Update, the
// rest of that Update still runs afterwards, so code behind such a call must allow for the change.
void PlayerController::EnterState(Status* status) {
    currStatrus = status;
    if (currStatrus) currStatrus->Enter({});
}

void PlayerController::LiftIfLowered() {
    // Only the putdown state reacts. A reload also lowers the gun, but it must finish first and
    // chooses by itself whether to lift the gun again.
    if (IsCurrent(putDownStatus.get())) EnterState(liftUpStatus.get());
}

// Handles one case per frame: touch begins, touch held, touch released, or no touch. The turntable
// is left out because ShowStatus reads the mouse itself.
void PlayerController::InputStep() {
    if (IsCurrent(showStatus.get())) return;
    if (engine::Input::GetMouseButtonDown(0)) {
        // The crosshair records the touch point even when the touch lands on a button.
        if (m_CrossHair) m_CrossHair->OnDrag();
        // Returning before pressing is set makes the hold and release branches ignore this touch
        // until it ends, so a press on a button neither aims nor lifts the gun.
        if (Utils::IsPointerOverUIObject(PointerPosition())) return;
        pressing = true;
        lastMousePosition = engine::Input::mousePosition();
        LiftIfLowered();
        // Only the spinning-barrel gun itself spins up on a touch, not a class derived from it.
        if (Gun* gun = m_Gun.get(); gun && typeid(*gun) == typeid(Gun_ZJQ_A))
            static_cast<Gun_ZJQ_A*>(gun)->StartShootAni();
        return;
    }
    if (pressing && engine::Input::GetMouseButton(0)) {
        // Cleared on each held frame, so the gun is not lowered under a resting finger, and a
        // reload that ends meanwhile lifts it again.
        timeToPutDown = false;
        if (m_CrossHair) m_CrossHair->OnDrag();
        lastMousePosition = engine::Input::mousePosition();
        LiftIfLowered();
        // Focusing is limited to the normal state; during recoil, reload and lifting the touch
        // only drags the crosshair.
        if (IsCurrent(normalStatus.get()) && m_CrossHair) {
            m_CrossHair->OnFocus();
            m_CrossHair->PlayerPress();
        }
        return;
    }
    if (pressing && engine::Input::GetMouseButtonUp(0)) {
        pressing = false;
        if (m_CrossHair) m_CrossHair->PlayerLoose();
        // Starts the grace period: with 松手时间 at 2, a release at second 10 lets the gun sink once
        // the time is past 12.
        putdownTimer = Now() + 松手时间;
        return;
    }
    // Reached only without a handled touch. During a reload the flag is raised without waiting for
    // the deadline, so the gun stays down after the reload unless a finger is held on the screen.
    if (Now() > putdownTimer || IsCurrent(reloadStatus.get())) timeToPutDown = true;
}

// Builds the gun for m_GunId and puts it in place of the old one. Everything that can fail is
// checked before the old gun is destroyed, so an unknown id, a missing template or a template
// without a Gun leaves the old gun in the player's hands.
void PlayerController::CreateGun() {
    if (!ConfigTable::枪械数值().ContainsKey(m_GunId)) {
        engine::Debug::LogError("枪id不存在:" + std::to_string(m_GunId));
        return;
    }
    const 枪械数值Data row = ConfigTable::枪械数值().Get(m_GunId);
    std::shared_ptr<engine::ObjectTemplate> gunTemplate =
        engine::Resources::Load<engine::ObjectTemplate>("Prefabs/Guns/" + row.PName);
    if (!gunTemplate) {
        engine::Debug::LogError("不存在这把枪:" + row.PName);
        return;
    }
    engine::Ref<engine::GameObject> made = engine::Object::Instantiate(gunTemplate, m_GunContainer);
    engine::Ref<Gun> gun = made ? made->GetComponent<Gun>() : nullptr;
    if (!gun) {
        // A template without a gun on its root cannot take the old gun's place.
        engine::Debug::LogError("不存在这把枪:" + row.PName);
        if (made) engine::Object::Destroy(made);
        return;
    }
    // From here on the new gun is known to be usable, and nothing below returns early.
    if (m_GunTransform) engine::Object::Destroy(m_GunTransform->gameObject());
    made->SetName(row.PName);
    m_GunTransform = made->transform();
    m_Gun = gun;

    m_Gun->LoadConfig(row);
    m_GunTransform->SetLocalRotation(engine::Quaternion::identity());
    m_GunTransform->SetLocalPosition(engine::Vector3::zero());
    if (m_GunContainer) m_GunContainer->SetLocalPosition(m_Gun->originPosition);

    // On the turntable the gun stands at showPoint without hands; in any other case, including the
    // first build from Start, it gets its hands.
    if (IsCurrent(showStatus.get())) {
        m_GunTransform->SetPosition(showPoint);
        m_Gun->EnterShowStates(false);
    } else {
        m_Gun->CreateHands();
    }
    // A new gun starts with a full magazine, whatever was left in the old one.
    currBulletsNum = m_Gun->弹夹;
    if (m_CrossHair) {
        m_CrossHair->Initialize(m_Gun);
        if (engine::Ref<CameraRotate> rotate = GetComponentInChildren<CameraRotate>(true))
            rotate->m_cross = m_CrossHair;
    }
    // Before any state is entered and on the turntable the bullet display is left alone; GameStart
    // fills it when a battle begins.
    if (currStatrus && !IsCurrent(showStatus.get()) && m_bulletPanel) m_bulletPanel->ReloadBullet();
    engine::Debug::Log("创建枪名:" + row.PName);
}

void PlayerController::ChangeGun(int gunId) {
    // Choosing the gun already held does nothing, so neither the model nor the magazine is
    // renewed.
    if (gunId == m_GunId) return;
    m_GunId = gunId;
    // In debug mode a nonzero testGunId wins over any choice: a request for gun 7 with testGunId 3
    // builds gun 3.
    if (GameManager::debugMode && GameManager::Instance().gameConfig &&
        GameManager::Instance().gameConfig->testGunId != 0)
        m_GunId = GameManager::Instance().gameConfig->testGunId;
    CreateGun();
}

void PlayerController::ToShowState() {
    if (GameManager::Instance().gameDidStart) return;
    // The collider is switched on before the delayed GetShowPoint casts its ray against it;
    // GameStart switches it off again.
    if (m_ray_showCollider) m_ray_showCollider->gameObject()->SetActive(true);
    Invoke("GetShowPoint", 0.1f);
}

// Finds where in the world the turntable gun stands: the UI node's place on the screen, seen
// through the UI camera, becomes a ray from the main camera, and its hit on the show collider is
// the point.
void PlayerController::GetShowPoint() {
    if (m_rayNode && mainCamera && m_ray_showCollider) {
        engine::Vector2 screen =
            engine::RectTransformUtility::WorldToScreenPoint(m_uiCamera, m_rayNode->position());
        engine::Ray ray = mainCamera->ScreenPointToRay({screen.x, screen.y, 0.0f});
        engine::RaycastHit hit;
        if (m_ray_showCollider->Raycast(ray, hit, kShowRayLength)) showPoint = hit.point;
    }
    // The show state is entered even if a reference is missing or the ray hits nothing; showPoint
    // then keeps its previous value.
    EnterState(showStatus.get());
    engine::Debug::Log("进入展示模式11");
}

void PlayerController::GameStart(BattleType /*type*/) {
    // A battle started within the turntable's short delay must not be taken back to it.
    CancelInvoke("GetShowPoint");
    // InputStep does not run on the turntable, so flag and deadline may be old. Without these two
    // lines the gun could be lowered in the first frame of the battle.
    timeToPutDown = false;
    putdownTimer = Now() + 松手时间;
    // The gun leaves its show setup before the normal state's Enter asks it for the ready
    // animation.
    if (m_Gun) m_Gun->EnterGameStates();
    EnterState(normalStatus.get());
    if (m_ray_showCollider) m_ray_showCollider->gameObject()->SetActive(false);
    if (m_light_Gun) engine::DOIntensity(m_light_Gun, kBattleLightIntensity, kBattleLightSeconds);
    if (m_bulletPanel) m_bulletPanel->ReloadBullet();
}

// Entry for callers outside the states, and the only way to hand a state a parameter. Choosing the
// current state again restarts it, except for a reload.
void PlayerController::ChangeStates(States states, std::any param) {
    Status* next = nullptr;
    switch (states) {
        case States::normal:
            next = normalStatus.get();
            break;
        case States::resume:
            next = resumeStatus.get();
            break;
        case States::reload:
            next = reloadStatus.get();
            break;
        case States::putdown:
            next = putDownStatus.get();
            break;
        case States::liftup:
            next = liftUpStatus.get();
            break;
        case States::show:
            next = showStatus.get();
            break;
    }
    // The battle manager forces a reload after every cleared wave; when the gun is reloading
    // already, starting over would restart the ring and play the reload sound a second time.
    if (next && next == reloadStatus.get() && IsCurrent(next)) return;
    // Without a matching state object the current state, if there is one, is entered again with
    // the parameter.
    if (next) {
        currStatrus = next;
        currStatrus->Enter(std::move(param));
    } else if (currStatrus) {
        currStatrus->Enter(std::move(param));
    }
}

void PlayerController::ChangeGunBtClick() {
    // Steps through the ids in a circle: 24 leads to 25, and 25 back to 1. It goes straight to
    // CreateGun, so the debug testGunId does not apply here.
    m_GunId = m_GunId >= kLastGunId ? 1 : m_GunId + 1;
    engine::Debug::Log("change gunid:" + std::to_string(m_GunId));
    CreateGun();
}

void PlayerController::ResetTargets() {
    // The previous cube goes first, so there is at most one at a time. The new one is a child of
    // the camera and moves with its view.
    if (tempCube) engine::Object::Destroy(tempCube);
    tempCube = nullptr;
    if (!mainCamera) return;
    tempCube = engine::Object::Instantiate(
        engine::Resources::Load<engine::ObjectTemplate>("Prefabs/Cube"), mainCamera->transform());
    if (tempCube) tempCube->transform()->SetLocalPosition({0.0f, 0.0f, 30.0f});
}

// --- normal -------------------------------------------------------------------------------------

void PlayerController::NormalStatus::Enter(std::any /*param*/) {
    if (Owner->m_Gun) Owner->m_Gun->PlayReadyAni();
    // ShowStatus switches the crosshair object off; this brings it back when a battle starts.
    if (Owner->m_CrossHair) Owner->m_CrossHair->gameObject()->SetActive(true);
}

void PlayerController::NormalStatus::Update() {
    // A shot needs the target to stay under the crosshair for kShootFrames frames in a row. If
    // that were 3, the counter would run 2, 1, 0 and the third frame would fire. While the
    // crosshair is not ready the counter sinks below 0, and the first ready frame fires.
    if (Owner->CheckTarget(false)) {
        --frameCounter;
        if (frameCounter <= 0 && Owner->m_CrossHair && Owner->m_CrossHair->ReadyToShoot()) {
            Owner->Shoot();
            frameCounter = kShootFrames;
        }
    } else {
        // One frame off the target starts the count from the beginning.
        frameCounter = kShootFrames;
    }
    // A shot has just handed over to the recoil state, which must run its course.
    if (Owner->timeToPutDown && Owner->IsCurrent(this)) {
        Owner->EnterState(Owner->putDownStatus.get());
        Owner->timeToPutDown = false;
    }
}

// --- resume -------------------------------------------------------------------------------------

void PlayerController::ResumeStatus::Enter(std::any /*param*/) {
    Gun* gun = Owner->m_Gun;
    if (!gun) return;
    fillType = gun->fillType;
    fillTime = gun->进弹时间;
    resumeTime = gun->恢复时间;
    // Speeds that undo the kick in exactly resumeTime: a 后退距离 of 0.2 over 0.1 seconds gives 2
    // units per second. A resumeTime of 0 gives speed 0, and Update puts the gun back on its first
    // pass.
    offsetSpeed = resumeTime > 0.0f ? gun->后退距离 / resumeTime : 0.0f;
    angularSpeed = resumeTime > 0.0f ? gun->跳枪角度 / resumeTime : 0.0f;
    step = 0;
    // The kick has no animation of its own: the gun jumps to its full recoil here, and only the
    // way back is spread over time.
    if (Owner->m_GunContainer)
        Owner->m_GunContainer->SetLocalPosition(gun->originPosition +
                                                engine::Vector3(0.0f, 0.0f, gun->后退距离));
    if (Owner->m_GunTransform)
        Owner->m_GunTransform->SetLocalEulerAngles({gun->跳枪角度, 0.0f, 0.0f});
    float now = Now();
    resumeCounter = now + resumeTime;
    // A nonAuto gun chambers after the recoil, the others during it. With 0.3 seconds of recovery
    // and 0.5 of filling, the first is ready after 0.8 seconds, the others after 0.5. If filling
    // is the shorter one, the recoil still has to end first.
    fillCounter = fillType == GunFillType::nonAuto ? now + resumeTime + fillTime : now + fillTime;
}

void PlayerController::ResumeStatus::Update() {
    Gun* gun = Owner->m_Gun;
    float now = Now();
    float dt = engine::Time::deltaTime();
    switch (step) {
        case 0:
            if (now < resumeCounter) {
                if (Owner->m_GunContainer) {
                    engine::Vector3 p = Owner->m_GunContainer->localPosition();
                    p.z -= offsetSpeed * dt;
                    Owner->m_GunContainer->SetLocalPosition(p);
                }
                if (Owner->m_GunTransform) {
                    engine::Vector3 e = Owner->m_GunTransform->localEulerAngles();
                    e.x -= angularSpeed * dt;
                    Owner->m_GunTransform->SetLocalEulerAngles(e);
                }
            } else {
                // Frame steps rarely add up to the exact distance, so the gun is set to its rest
                // pose; otherwise small errors would pile up from shot to shot.
                if (Owner->m_GunContainer && gun)
                    Owner->m_GunContainer->SetLocalPosition(gun->originPosition);
                if (Owner->m_GunTransform)
                    Owner->m_GunTransform->SetLocalEulerAngles(engine::Vector3::zero());
                // The empty magazine is tested before chambering, so the last shot leads straight
                // to the reload without a fill animation.
                if (Owner->currBulletsNum <= 0) {
                    Owner->EnterState(Owner->reloadStatus.get());
                } else {
                    step = 1;
                    if (fillType == GunFillType::nonAuto && gun) {
                        gun->PlayFillAni();
                        gun->PlayFillSound(true);
                        // The camera moves along with the chambering, for nonAuto guns only.
                        if (Owner->cameraControl) Owner->cameraControl->OnRotate(gun);
                    }
                }
            }
            break;
        case 1:
            if (now >= fillCounter) {
                if (gun) gun->PlayFillSound(false);
                Owner->EnterState(Owner->normalStatus.get());
            }
            break;
        default:
            break;
    }
    Owner->CheckTarget(false);
}

// --- reload -------------------------------------------------------------------------------------

void PlayerController::ReloadStatus::Enter(std::any /*param*/) {
    timer = 0.0f;
    step = 0;
    rotateCounter = 0.0f;
    Gun* gun = Owner->m_Gun;
    // Without a gun the total is 0, and the first call of Counter already reports the reload as
    // done.
    totalTime = gun ? gun->换弹时间 : 0.0f;
    // A reload may cut a recoil short (the one forced after a cleared wave comes 0.2 s after the
    // last shot); no later state moves the gun back, so it starts from its rest position here.
    if (gun && Owner->m_GunContainer) Owner->m_GunContainer->SetLocalPosition(gun->originPosition);
    if (Owner->m_GunTransform) Owner->m_GunTransform->SetLocalEulerAngles(engine::Vector3::zero());
    if (Owner->m_CrossHair) Owner->m_CrossHair->Reload(0.0f);
    if (gun) gun->PlayReloadSound(true);
    beginLiftUp = false;
    if (Owner->m_CrossHair) {
        // The finger may still be down here. The crosshair is let go anyway, and InputStep presses
        // it again only when the gun is back in the normal state.
        Owner->m_CrossHair->PlayerLoose();
        Owner->m_CrossHair->LoseTarget();
    }
    if (gun) gun->PlayReadyAni();
}

// Advances the reload clock and returns true once the time is reached, and again on each later
// call. The division happens only while timer is below totalTime, so totalTime is above 0 there.
bool PlayerController::ReloadStatus::Counter() {
    timer += engine::Time::deltaTime();
    if (timer < totalTime) {
        if (Owner->m_CrossHair) Owner->m_CrossHair->Reload(timer / totalTime);
        return false;
    }
    // The magazine is filled at the moment the time is up, not when the gun is raised again.
    if (Owner->m_Gun) Owner->currBulletsNum = Owner->m_Gun->弹夹;
    if (Owner->m_CrossHair) Owner->m_CrossHair->Reload(1.0f);
    return true;
}

void PlayerController::ReloadStatus::Update() {
    engine::Transform* pivot = Owner->m_GunLocaltor;
    switch (step) {
        case 0:
            // The reload time runs while the gun is still sinking, and the result is ignored here.
            // A reload of 0.1 seconds with a putdownTime of 0.3 fills the magazine early but
            // completes only after the gun is down.
            Counter();
            rotateCounter += engine::Time::deltaTime();
            if (rotateCounter < putdownTime) {
                // Each step starts from the current rotation, not from a stored one, so it works
                // from any pose and slows towards the end. Shares of 0.25, 0.5 and 0.75 leave
                // roughly 75, 38 and 9 percent of the way.
                if (pivot)
                    pivot->SetLocalRotation(engine::Quaternion::Lerp(
                        pivot->localRotation(), kLowered, rotateCounter / putdownTime));
            } else {
                if (pivot) pivot->SetLocalRotation(kLowered);
                step = 1;
            }
            break;
        case 1:
            if (pivot) pivot->SetLocalRotation(kLowered);
            if (Counter()) {
                step = 2;
                if (Owner->m_Gun) {
                    Owner->m_Gun->PlayReloadSound(false);
                    Owner->m_Gun->PlayReloadCompleteSound();
                }
                rotateCounter = 0.0f;
                // The bullet display is refilled only now, together with the completion sound.
                if (Owner->m_bulletPanel) Owner->m_bulletPanel->ReloadBullet();
            }
            break;
        case 2:
            if (Owner->m_CrossHair) Owner->m_CrossHair->Reload(1.2f);
            // The flag tells whether a finger is down: a held touch clears it in InputStep, which
            // runs before this in the same frame. Held, the gun comes up at once; otherwise it
            // stays lowered and waits for a touch.
            if (Owner->timeToPutDown) {
                Owner->EnterState(Owner->putDownStatus.get());
                Owner->timeToPutDown = false;
            } else {
                Owner->EnterState(Owner->liftUpStatus.get());
            }
            break;
        default:
            break;
    }
    Owner->CheckTarget(false);
}

// --- putdown ------------------------------------------------------------------------------------

void PlayerController::PutDownStatus::Enter(std::any /*param*/) {
    step = 0;
    timer = 0.0f;
    // This state does not check for targets, so a mark left on the crosshair would stay red while
    // the gun is down.
    if (Owner->m_CrossHair) Owner->m_CrossHair->LoseTarget();
}

void PlayerController::PutDownStatus::Update() {
    // Once down, the state has nothing more to do and lasts until something else changes it, such
    // as a touch through LiftIfLowered.
    if (step != 0) return;
    engine::Transform* pivot = Owner->m_GunLocaltor;
    timer += engine::Time::deltaTime();
    if (timer < putdownTime) {
        if (pivot)
            pivot->SetLocalRotation(
                engine::Quaternion::Lerp(pivot->localRotation(), kLowered, timer / putdownTime));
    } else {
        if (pivot) pivot->SetLocalRotation(kLowered);
        step = 1;
    }
}

// --- liftup -------------------------------------------------------------------------------------

void PlayerController::LiftUpStatus::Enter(std::any /*param*/) {
    Gun* gun = Owner->m_Gun;
    if (gun) gun->PlayLiftUpSound();
    if (Owner->cameraControl) Owner->cameraControl->OnLiftUp(gun);
    step = 0;
    timer = 0.0f;
    // The lift may begin while the gun is still sinking, so it starts from the rotation found
    // here. With both ends fixed, the value of the curve is the true share of the way.
    originRotation = Owner->m_GunLocaltor ? Owner->m_GunLocaltor->localRotation()
                                          : engine::Quaternion::identity();
    // The minus sign points away from the lowered pose: with 枪械抬角 at 5 the gun swings from 90
    // degrees past level to -5 and then settles at 0.
    liftOutQuaternion = engine::Quaternion::Euler(gun ? -gun->枪械抬角 : 0.0f, 0.0f, 0.0f);
}

void PlayerController::LiftUpStatus::Update() {
    Gun* gun = Owner->m_Gun;
    engine::Transform* pivot = Owner->m_GunLocaltor;
    timer += engine::Time::deltaTime();
    Owner->CheckTarget(true);
    // Without a gun both phases last no time, and the state passes through them in two frames.
    float liftTime = gun ? gun->枪械举起 : 0.0f;
    float alignTime = gun ? gun->枪械对准 : 0.0f;
    if (step == 0) {
        float t = gun ? gun->liftUpCurve.Evaluate(Progress(timer, liftTime)) : 1.0f;
        if (pivot)
            pivot->SetLocalRotation(engine::Quaternion::Lerp(originRotation, liftOutQuaternion, t));
        if (timer >= liftTime) {
            // The curve need not end at exactly 1, so the end pose is set by hand; the second
            // phase starts its blend from this same rotation.
            if (pivot) pivot->SetLocalRotation(liftOutQuaternion);
            step = 1;
            timer = 0.0f;
        }
    } else if (step == 1) {
        float t = gun ? gun->liftUpRecoverCurve.Evaluate(Progress(timer, alignTime)) : 1.0f;
        if (pivot)
            pivot->SetLocalRotation(
                engine::Quaternion::Lerp(liftOutQuaternion, engine::Quaternion::identity(), t));
        if (timer >= alignTime) {
            // The pivot must be exactly level here, because the normal state does not touch it
            // again.
            if (pivot) pivot->SetLocalRotation(engine::Quaternion::identity());
            Owner->EnterState(Owner->normalStatus.get());
        }
    }
}

// --- show ---------------------------------------------------------------------------------------

void PlayerController::ShowStatus::Enter(std::any /*param*/) {
    // A battle may be left with the gun lowered or half lifted, so the pivot is levelled before
    // the gun is shown.
    if (Owner->m_GunLocaltor)
        Owner->m_GunLocaltor->SetLocalRotation(engine::Quaternion::identity());
    if (Owner->m_GunContainer)
        Owner->m_GunContainer->SetLocalRotation(engine::Quaternion::identity());
    // showPoint is a place in the world, so the world position is set, and offsets of the gun's
    // parents do not shift it.
    if (Owner->m_GunTransform) Owner->m_GunTransform->SetPosition(Owner->showPoint);
    if (Owner->m_Gun) {
        Owner->m_Gun->EnterShowStates(false);
        Owner->currBulletsNum = Owner->m_Gun->弹夹;
    }
    if (Owner->m_CrossHair) {
        Owner->m_CrossHair->Reload(2.0f);
        Owner->m_CrossHair->gameObject()->SetActive(false);
    }
}

void PlayerController::ShowStatus::Update() {
    engine::Transform* gun = Owner->m_GunTransform;
    if (engine::Input::GetMouseButtonDown(0)) {
        // A touch on the interface does not start a drag. The gun pauses for this one frame and
        // then goes on turning by itself, as rotateEnable stays off.
        if (Utils::IsPointerOverUIObject(PointerPosition())) return;
        rotateEnable = true;
        // Pointer and gun angle at the start of the drag. The angle is worked out from these two
        // each frame, so rounding does not add up.
        fx = engine::Input::mousePosition().x;
        fy = gun ? gun->localEulerAngles().y : 0.0f;
    }
    if (!gun) return;
    if (engine::Input::GetMouseButton(0) && rotateEnable) {
        // Half a degree per pixel, against the direction of the pointer: from 30 degrees, a drag
        // of 100 pixels to the right gives 30 - 50 = -20.
        gun->SetLocalRotation(engine::Quaternion::Euler(
            0.0f, fy - 0.5f * (engine::Input::mousePosition().x - fx), 0.0f));
    } else {
        // Letting go ends the drag, and the slow turn continues from the angle the gun was left
        // at.
        rotateEnable = false;
        gun->SetLocalRotation(engine::Quaternion::Euler(
            0.0f, gun->localEulerAngles().y + rotateSpeed * engine::Time::deltaTime(), 0.0f));
    }
}

void PlayerController::SubscribeMainScreen() {
    UIMain* ui = UIMain::Instance;
    if (!ui) return;
    // The handlers capture this, so their connections are kept in a member of the controller. With
    // no main screen at Start nothing is connected, and it is not tried again later.
    mainScreenConnections.push_back(
        ui->ChangeGunHandle.Connect([this](int gunId) { ChangeGun(gunId); }));
    mainScreenConnections.push_back(ui->ShowGunModelHandle.Connect([this] { ToShowState(); }));
}
