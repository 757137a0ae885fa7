// A headless battle scene for the player's gun: a main camera at the origin looking along +z, a
// screen-sized canvas with the crosshair, the ammunition column and one interface button, the
// player controller with its gun pivot and container, and templates for every gun, sight,
// cartridge icon, shell case and the bullet hole. Targets are boxes on the "Target" layer whose
// hits are recorded.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/layer_mask.h"
#include "engine/core/object_template.h"
#include "engine/core/transform.h"
#include "engine/platform/input.h"
#include "engine/platform/screen.h"
#include "engine/resources/resources.h"
#include "engine/scene3d/animator.h"
#include "engine/scene3d/animator_controller.h"
#include "engine/scene3d/box_collider.h"
#include "engine/scene3d/camera.h"
#include "engine/scene3d/light.h"
#include "engine/scene3d/rigidbody.h"
#include "engine/testing/harness.h"
#include "engine/testing/pointer_driver.h"
#include "engine/time/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/battle/player/bullet_hole.h"
#include "game/battle/player/bullet_panel.h"
#include "game/battle/player/camera_control.h"
#include "game/battle/player/camera_rotate.h"
#include "game/battle/player/cross_hair.h"
#include "game/battle/player/gun.h"
#include "game/battle/player/gun_zjq_a.h"
#include "game/battle/player/pistol_sight.h"
#include "game/battle/player/player_controller.h"
#include "game/battle/player/reload_cursor.h"
#include "game/battle/player/shell_case.h"
#include "game/battle/player/ui_bullet.h"
#include "game/battle/target.h"
#include "game/data/config_table.h"

namespace battle_player {

// A target that records every hit a shot ray brings it and, when it is set to die, dies at once:
// its collider goes out, so the next ray of the chain passes, and it answers as a target must
// (true only while the shot may still go through).
class RecordingTarget : public Target {
  public:
    // The count is kept as the caller passed it, starting at 1, while the damage is worked out for
    // one less, because AttackPowerOfPenetrate counts from 0. For gun 1 a third hit stores count 3
    // and the damage for n = 2, 22 * 0.33 * 0.33 = 2.3958.
    struct Hit {
        int penetrateCount;
        float damage;
    };
    // When false, the box stays up and stops every shot, so one target can take a whole magazine.
    bool diesOnHit = true;
    std::vector<Hit> hits;

    // The hit is recorded before anything is decided, so a shot that is stopped here still shows
    // up in hits. A null gun records damage 0 and never goes through.
    bool HitAndPenetrate(engine::Vector3 /*point*/, Gun* gun, int penetrateCount) override {
        hits.push_back({penetrateCount, gun ? gun->AttackPowerOfPenetrate(penetrateCount - 1) : 0});
        if (!diesOnHit) return false;
        // m_target is the child with the collider, not this object, so the recorder and its hits
        // outlive the death. A test can stand the target up again with SetActive(true).
        if (m_target) m_target->SetActive(false);
        // Strictly less: with gun 1, whose maxPenetrate is 1, the first hit gives 1 < 1, so the
        // shot ends there even though the target died. A limit of 3 would let hits 1 and 2 pass
        // and stop the third.
        return gun && static_cast<float>(penetrateCount) < gun->maxPenetrate;
    }
    // Left empty so that a death call changes neither the box nor the recorded hits.
    void DeathAtPoint(engine::Vector3 /*point*/, bool /*isPenetrate*/) override {}
};

// Declares the parameters the tests read back from a gun: "states" as the number of the chosen
// clip, and the two speeds that LoadConfig writes. There is one state and no transition, so a
// change of "states" can be seen only as a number.
inline std::shared_ptr<engine::AnimatorController> GunAnimatorController() {
    auto controller = engine::AnimatorController::Create();
    controller->AddParameter("states", engine::AnimatorControllerParameterType::Int);
    // Both speeds default to 1, the normal pace, until LoadConfig sets them from the row.
    controller->AddParameter("shootSpeed", engine::AnimatorControllerParameterType::Float)
        .defaultFloat = 1.0f;
    controller->AddParameter("fillSpeed", engine::AnimatorControllerParameterType::Float)
        .defaultFloat = 1.0f;
    controller->AddState("ready", nullptr);
    return controller;
}

// Gun templates for every row of the gun table; a few rows get the spinning-barrel class.
inline void RegisterGunTemplates() {
    for (const auto& [id, row] : ConfigTable::枪械数值()) {
        // The builder below captures this string by value, so it stays valid however late a gun is
        // instantiated.
        const std::string name = row.PName;
        engine::Resources::Register<engine::ObjectTemplate>(
            "Prefabs/Guns/" + name, engine::ObjectTemplate::Make(name, [name] {
                auto root = engine::GameObject::Create(name);
                auto model = engine::GameObject::Create("Model", root->transform());
                auto center = engine::GameObject::Create("CenterOffset", model->transform());
                // The three offsets differ so that a mixed-up axis shows: on the turntable the
                // model is expected at the negated values, (-0.1, -0.2, -0.3).
                center->transform()->SetLocalPosition({0.1f, 0.2f, 0.3f});
                auto port = engine::GameObject::Create("Port", root->transform());
                port->transform()->SetLocalPosition({0.0f, 0.5f, 0.0f});
                auto animator = root->AddComponent<engine::Animator>();
                animator->SetController(GunAnimatorController());
                // The conversion to Ref<Gun> gives both arms of the conditional one type. The
                // barrel of a Gun_ZJQ_A is not set here; a test that watches it turn attaches its
                // own.
                engine::Ref<Gun> gun = name == "Gun_m82a1"
                                           ? engine::Ref<Gun>(root->AddComponent<Gun_ZJQ_A>())
                                           : root->AddComponent<Gun>();
                gun->animator = animator;
                gun->gunModel = model->transform();
                // The container's resting place in battle. Recoil is measured from its z of 2: a
                // kick of 0.5 puts the container at 1.5 before it comes forward again.
                gun->originPosition = {0.0f, -1.0f, 2.0f};
                gun->shellLocalPosition = port->transform();
                // Sideways along +x, which is why the ejection test looks for a positive x
                // velocity.
                gun->shellCaseDir = {1.0f, 0.0f, 0.0f};
                gun->shellCaseForce = 50.0f;
                // On these straight curves the value equals the time between 0 and 1, so 0.25
                // gives 0.25 and the lift has no easing or overshoot to allow for.
                gun->liftUpCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
                gun->liftUpRecoverCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
                return root;
            }));
    }
}

// Anchors and pivot all sit at the centre, so an anchored position is the offset from the middle
// of the parent, and with equal anchors the size delta is the plain size. A null parent makes a
// root, as the templates need.
inline engine::Ref<engine::GameObject> UiObject(const std::string& name, engine::Transform* parent,
                                                engine::Vector2 size) {
    auto go = engine::GameObject::Create<engine::RectTransform>(name, parent);
    auto* rect = static_cast<engine::RectTransform*>(go->transform());
    rect->SetAnchorMin({0.5f, 0.5f});
    rect->SetAnchorMax({0.5f, 0.5f});
    rect->SetPivot({0.5f, 0.5f});
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition({0.0f, 0.0f});
    return go;
}

inline engine::Ref<engine::Image> QuietImage(engine::GameObject* go) {
    auto image = go->AddComponent<engine::Image>();
    // The crosshair's graphics must not count as interface under the pointer.
    image->SetRaycastTarget(false);
    return image;
}

inline void RegisterInterfaceTemplates() {
    for (const char* sight : {"pistolSight", "shotGunSight", "assaultSight", "heavySight",
                              "sniperSight", "submachineSight"}) {
        // Capturing the bare pointer is enough here, since string literals live as long as the
        // program.
        engine::Resources::Register<engine::ObjectTemplate>(
            std::string("Prefabs/Sights/") + sight, engine::ObjectTemplate::Make(sight, [sight] {
                auto root = UiObject(sight, nullptr, {10, 10});
                auto ring = UiObject("Range", root->transform(), {100, 100});
                auto top = UiObject("Top", root->transform(), {4, 20});
                top->transform()->SetLocalPosition({0, 10, 0});
                auto right = UiObject("Right", root->transform(), {20, 4});
                right->transform()->SetLocalPosition({10, 0, 0});
                auto view = root->AddComponent<PistolSight>();
                view->lRange = QuietImage(ring);
                // Two bars, one offset along each axis, cover both vertical and horizontal spread.
                view->bars = {QuietImage(top), QuietImage(right)};
                return root;
            }));
    }
    // These are the same suffixes that Gun::ShellCaseName uses for kinds 0 to 5; the icon and
    // shell-case paths have to stay in step when a kind is added.
    for (const char* suffix : {"12", "556", "762", "9", "45", "5"}) {
        engine::Resources::Register<engine::ObjectTemplate>(
            std::string("Prefabs/UI/bullet_") + suffix, engine::ObjectTemplate::Make(suffix, [] {
                auto root = UiObject("bullet", nullptr, {20, 50});
                QuietImage(root);
                root->AddComponent<UIBullet>();
                return root;
            }));
    }
    // Kinds outside 0 to 5 give an empty name, so a wider range would register a template under
    // the bare folder path.
    for (int type = 0; type <= 5; ++type) {
        std::string name = Gun::ShellCaseName(type);
        engine::Resources::Register<engine::ObjectTemplate>(
            "Prefabs/ShellCase/" + name, engine::ObjectTemplate::Make(name, [name] {
                auto root = engine::GameObject::Create(name);
                root->AddComponent<ShellCase>();
                root->AddComponent<engine::Rigidbody>();
                return root;
            }));
    }
}

// Templates are registered first, then the scene is built from them, and a test starts the battle
// itself with StartBattle. Derived fixtures choose the starting gun through the constructor.
class PlayerScene : public ::testing::Test {
  protected:
    // The screen's centre, where the crosshair starts.
    static constexpr engine::Vector2 kCentre{540.0f, 1080.0f};
    // The interface button's place.
    static constexpr engine::Vector2 kButton{100.0f, 2000.0f};

    explicit PlayerScene(int gunId = 1) : gunId_(gunId) {}

    void SetUp() override {
        // Must match kCentre, which is half of this size: 1080 / 2 = 540 and 2160 / 2 = 1080.
        engine::Screen::SetSize(1080, 2160);
        RegisterGunTemplates();
        RegisterInterfaceTemplates();
        // Has to come before LoadScene, because Build loads this template while wiring the player.
        engine::Resources::Register<engine::ObjectTemplate>(
            "Prefabs/BulletHole", engine::ObjectTemplate::Make("BulletHole", [] {
                auto root = engine::GameObject::Create("BulletHole");
                root->AddComponent<BulletHole>();
                return root;
            }));
        harness.LoadScene([this] { Build(); });
    }

    void Build() {
        // The camera keeps its default pose, so anything placed at (0, 0, z) lies under a centred
        // crosshair.
        auto cameraObject = engine::GameObject::Create("Main Camera");
        cameraObject->SetTag("MainCamera");
        camera = cameraObject->AddComponent<engine::Camera>();
        cameraControl = cameraObject->AddComponent<CameraControl>();

        canvasObject = engine::GameObject::Create<engine::RectTransform>("Canvas");
        canvasObject->AddComponent<engine::Canvas>();
        engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        auto button = UiObject("Button", canvasObject->transform(), {150, 150});
        // The canvas takes its place on the screen when it wakes; the button sits relative to it.
        static_cast<engine::RectTransform*>(button->transform())
            ->SetAnchoredPosition(kButton - kCentre);
        // Unlike the QuietImage graphics this one keeps its raycast target, so a press at kButton
        // counts as a touch on the interface. Its offset is (100 - 540, 2000 - 1080) = (-440,
        // 920).
        button->AddComponent<engine::Image>();

        auto crossObject = UiObject("CrossHair", canvasObject->transform(), {10, 10});
        crossHair = crossObject->AddComponent<CrossHair>();
        auto ring = UiObject("ReloadRing", crossObject->transform(), {80, 80});
        auto cursor = ring->AddComponent<ReloadCursor>();
        cursor->m_Progress = QuietImage(ring);
        crossHair->m_ReloadCursor = cursor;

        auto panelObject = UiObject("BulletPanel", canvasObject->transform(), {40, 400});
        bulletPanel = panelObject->AddComponent<BulletPanel>();
        // Centred on the canvas, so the turntable ray through it runs straight ahead into the
        // display collider.
        auto rayNode = UiObject("RayNode", canvasObject->transform(), {10, 10});

        auto playerObject = engine::GameObject::Create("Player");
        // The gun hangs under two nested transforms: the pivot is rotated to lower and raise the
        // gun, while the container carries the recoil offset and the aiming turn. Keeping them
        // apart lets both act at once.
        auto pivot = engine::GameObject::Create("GunLocaltor", playerObject->transform());
        auto container = engine::GameObject::Create("GunContainer", pivot->transform());
        auto tilt = engine::GameObject::Create("ViewTilt", playerObject->transform());
        // Its m_cross is not wired here; the start test expects it to point at the crosshair once
        // the battle has begun.
        cameraRotate = tilt->AddComponent<CameraRotate>();
        auto lightObject = engine::GameObject::Create("GunLight", playerObject->transform());
        light = lightObject->AddComponent<engine::Light>();
        auto show = engine::GameObject::Create("ShowCollider");
        show->transform()->SetPosition({0, 0, 5});
        // One unit thick around z 5, so the front face is at 5 - 0.5 = 4.5, the depth at which the
        // turntable tests expect the gun.
        show->transform()->SetLocalScale({40, 40, 1});
        showCollider = show->AddComponent<engine::BoxCollider>();
        // Off until ToShowState switches it on; GameStart is expected to switch it off again.
        show->SetActive(false);

        // Added last, when everything it refers to exists, and filled in before the first frame
        // runs.
        player = playerObject->AddComponent<PlayerController>();
        player->m_uiCamera = nullptr;
        player->m_bulletPanel = bulletPanel;
        player->m_light_Gun = light;
        player->m_GunLocaltor = pivot->transform();
        player->m_GunContainer = container->transform();
        player->m_GunId = gunId_;
        player->m_CrossHair = crossHair;
        player->m_rayNode = engine::RectTransform::From(rayNode->transform());
        player->m_ray_showCollider = showCollider;
        player->m_bulletHole =
            engine::Resources::Load<engine::ObjectTemplate>("Prefabs/BulletHole");
        // The panel and the player refer to each other, so this link can only be made once both
        // exist.
        bulletPanel->playerController = player;
    }

    // A box on the target layer at a point straight ahead; tag "tag_target_wood" unless given.
    engine::Ref<RecordingTarget> AddTarget(engine::Vector3 position,
                                           TargetType type = TargetType::enemy,
                                           const std::string& tag = "tag_target_wood") {
        auto root = engine::GameObject::Create("Target");
        root->transform()->SetPosition(position);
        auto body = engine::GameObject::Create("Body", root->transform());
        // Layer and tag go on the child because it carries the collider that a ray meets.
        body->SetLayer(engine::LayerMask::NameToLayer("Target"));
        body->SetTag(tag);
        body->AddComponent<engine::BoxCollider>();
        auto target = root->AddComponent<RecordingTarget>();
        // Ties the recorder to the box that HitAndPenetrate switches off.
        target->m_target = body;
        target->targetType = type;
        return target;
    }
    // A wide wall on the given layer.
    engine::Ref<engine::GameObject> AddWall(float z, const char* layer, const std::string& tag) {
        auto wall = engine::GameObject::Create(std::string("Wall") + layer);
        wall->transform()->SetPosition({0, 0, z});
        // At z 50 the near face is at 49.5, and the wall is wide enough to stay behind the aim
        // when the gun turns.
        wall->transform()->SetLocalScale({400, 400, 1});
        wall->SetLayer(engine::LayerMask::NameToLayer(layer));
        wall->SetTag(tag);
        wall->AddComponent<engine::BoxCollider>();
        return wall;
    }

    // The battle begins once the scene has run its first frame.
    void StartBattle() {
        harness.Step();
        player->GameStart(BattleType::Ordinary);
    }
    // Presses away from the interface and keeps holding until the crosshair is ready.
    void PressAndFocus() {
        pointer.Press(kCentre);
        // Gives up without a failure after 120 frames, two seconds at 60 a second, so callers
        // check the result themselves. If a target already stands in the aim, the frame that ends
        // the wait can also fire: the magazine then holds 6 of 7.
        for (int i = 0; i < 120 && !crossHair->ReadyToShoot(); ++i) pointer.MoveTo(kCentre);
    }
    // One frame with the finger held still.
    void Hold(int frames = 1) {
        // MoveTo to the same place still runs a frame. Hold(0) runs none, which the recoil test
        // uses to look at the very frame of the shot.
        for (int i = 0; i < frames; ++i) pointer.MoveTo(pointer.position());
    }
    PlayerController::States State() const {
        // Without a current state this answers show, whereas InState answers false for every
        // state, show included.
        return player->currStatrus ? player->currStatrus->States : PlayerController::States::show;
    }
    bool InState(PlayerController::States s) const {
        return player->currStatrus && player->currStatrus->States == s;
    }
    engine::RectTransform* CrossRect() const {
        return engine::RectTransform::From(crossHair->transform());
    }

    // Declared before the pointer, which is constructed from it; members are destroyed in reverse
    // order, so the harness also outlives the pointer and the references below.
    engine::testing::Harness harness;
    engine::testing::PointerDriver pointer{harness};
    engine::Ref<engine::Camera> camera;
    engine::Ref<CameraControl> cameraControl;
    engine::Ref<engine::GameObject> canvasObject;
    engine::Ref<CrossHair> crossHair;
    engine::Ref<BulletPanel> bulletPanel;
    engine::Ref<CameraRotate> cameraRotate;
    engine::Ref<engine::Light> light;
    engine::Ref<engine::BoxCollider> showCollider;
    engine::Ref<PlayerController> player;

  private:
    // Only the starting gun, read once by Build; later changes show in player->m_GunId.
    int gunId_;
};

}  // namespace battle_player
