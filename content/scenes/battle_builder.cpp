// BuildBattle: the camera rig with the player, the battle manager and its wiring to the world and
// the display. The rig stands on the ground at a wave node and looks along +z; the camera sits at
// eye height on a tilt pivot that follows the crosshair, and the gun hangs below and to the right
// of the view on a pivot that swings it down when it is lowered.
#include "content/scenes/battle_builder.h"

#include <memory>

#include "content/templates/battle_layout.h"
#include "content/templates/battle_templates.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/game_object.h"
#include "engine/core/layer_mask.h"
#include "engine/core/math/quaternion.h"
#include "engine/core/transform.h"
#include "engine/resources/resources.h"
#include "engine/scene3d/box_collider.h"
#include "engine/scene3d/camera.h"
#include "engine/scene3d/light.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/battle/fight_panel.h"
#include "game/battle/gunner_walk.h"
#include "game/battle/level_manager.h"
#include "game/battle/player/bullet_panel.h"
#include "game/battle/player/camera_control.h"
#include "game/battle/player/camera_rotate.h"
#include "game/battle/player/camera_scale.h"
#include "game/battle/player/cross_hair.h"
#include "game/battle/player/player_controller.h"
#include "game/battle/time_ease.h"
#include "game/battle/words_animation.h"

using content::BattleLayout;
using content::BattleTemplates;
using engine::GameObject;
using engine::Ref;
using engine::Vector3;

namespace {

// Walking speed of the rig between wave nodes, units per second: a step to a neighbouring node
// takes under a second.
constexpr float kWalkSpeed = 15.0f;

std::shared_ptr<engine::AudioClip> Clip(const char* name) {
    return engine::Resources::Load<engine::AudioClip>(std::string("Sounds/") + name);
}

struct Rig {
    Ref<GunnerWalk> walk;
    Ref<PlayerController> player;
};

Rig BuildRig(engine::Transform* sceneRoot, const battle_scene::Hud& hud,
             engine::Transform* canvas) {
    Ref<GameObject> root = GameObject::Create("CameraRoot", sceneRoot);
    Rig rig;
    rig.walk = root->AddComponent<GunnerWalk>();
    rig.walk->moveSpeed = kWalkSpeed;

    // What the gun turns toward: a wide plane far ahead of the rig, on the aim layer only.
    Ref<GameObject> aim = GameObject::Create("AimPlane", root->transform());
    aim->SetLayer(engine::LayerMask::NameToLayer("CrossLayer"));
    aim->transform()->SetLocalPosition({0, BattleLayout::kEyeHeight, 60});
    aim->AddComponent<engine::BoxCollider>()->SetSize({400, 200, 1});

    Ref<GameObject> playerObject = GameObject::Create("Player", root->transform());
    Ref<GameObject> tilt = GameObject::Create("ViewTilt", playerObject->transform());
    tilt->transform()->SetLocalPosition({0, BattleLayout::kEyeHeight, 0});
    tilt->AddComponent<CameraRotate>();
    Ref<GameObject> cameraObject = GameObject::Create("Main Camera", tilt->transform());
    cameraObject->SetTag("MainCamera");
    Ref<engine::Camera> camera = cameraObject->AddComponent<engine::Camera>();
    camera->SetFieldOfView(60);
    camera->SetNearClipPlane(0.1f);
    camera->SetFarClipPlane(400);
    cameraObject->AddComponent<CameraControl>();
    cameraObject->AddComponent<CameraScale>();

    Ref<GameObject> pivot = GameObject::Create("GunLocaltor", cameraObject->transform());
    pivot->transform()->SetLocalPosition({0, -0.1f, 0});
    Ref<GameObject> container = GameObject::Create("GunContainer", pivot->transform());

    // The gun's own light: dim at rest, brighter (the player raises it to 3) in battle. Being a
    // directional light it lights the whole view, so its colour is kept low.
    Ref<GameObject> gunLight = GameObject::Create("GunLight", cameraObject->transform());
    gunLight->transform()->SetLocalRotation(engine::Quaternion::Euler(35, -25, 0));
    Ref<engine::Light> light = gunLight->AddComponent<engine::Light>();
    light->SetColor(engine::Color(0.12f, 0.11f, 0.1f));
    light->SetIntensity(1.0f);

    // The turntable's display plane in front of the camera, hit by the ray through the main
    // screen's gun point; it is switched on only on the main screen.
    Ref<GameObject> show = GameObject::Create("ShowCollider", cameraObject->transform());
    show->transform()->SetLocalPosition({0, 0, 3.5f});
    Ref<engine::BoxCollider> showCollider = show->AddComponent<engine::BoxCollider>();
    showCollider->SetSize({30, 30, 0.1f});
    show->SetActive(false);

    Ref<PlayerController> player = playerObject->AddComponent<PlayerController>();
    player->m_canvas = engine::RectTransform::From(canvas);
    player->m_uiCamera = nullptr;
    player->m_bulletPanel = hud.bulletPanel;
    player->m_light_Gun = light;
    player->m_GunContainer = container->transform();
    player->m_GunLocaltor = pivot->transform();
    player->m_GunId = 1;
    player->m_CrossHair = hud.crossHair;
    player->m_rayNode = hud.rayNode;
    player->m_ray_showCollider = showCollider;
    player->m_bulletHole = BattleTemplates::BulletHole();
    player->sound_metal = Clip("hit_metal");
    player->sound_wood = Clip("hit_wood");
    player->sound_concrete = Clip("hit_wood");
    player->sound_sandland = Clip("hit_flesh");
    player->effect_metal = BattleTemplates::ImpactEffect("metal");
    player->effect_wood = BattleTemplates::ImpactEffect("wood");
    player->effect_concrete = BattleTemplates::ImpactEffect("concrete");
    if (hud.bulletPanel) hud.bulletPanel->playerController = player;
    rig.player = player;
    return rig;
}

}  // namespace

Battle BuildBattle(engine::Transform* sceneRoot, engine::Transform* canvas) {
    // The view's tilt measures the canvas when it wakes, which can be before the canvas has
    // fitted itself to the screen (the battle stands before the interface); fit it now.
    if (Ref<engine::Canvas> c = canvas->GetComponent<engine::Canvas>()) c->FitToScreen();
    engine::Transform* nodes = battle_scene::BuildWorld(sceneRoot);
    const battle_scene::Hud hud = battle_scene::BuildHud(canvas);
    Battle battle;
    battle.panels = battle_scene::BuildPanels(canvas);
    battle.gunShowPoint = hud.rayNode;
    const Rig rig = BuildRig(sceneRoot, hud, canvas);

    Ref<GameObject> managerObject = GameObject::Create(LevelManager::kObjectName, sceneRoot);
    Ref<WordsAnimation> words = managerObject->AddComponent<WordsAnimation>();
    words->textObj = hud.wordTemplate;
    words->canvas = hud.words;
    words->uiCamera = nullptr;
    words->timeScaleCurve = TimeEase::DefaultCurve();
    managerObject->AddComponent<TimeEase>()->timeScaleCurve = TimeEase::DefaultCurve();
    Ref<LevelManager> manager = managerObject->AddComponent<LevelManager>();
    manager->cameraRoot = rig.walk->transform();
    manager->waveLocationNode = nodes;
    manager->fightPanel = hud.fightPanel;
    manager->playerController = rig.player;
    if (hud.pauseButton)
        hud.pauseButton->onClick += [manager] {
            if (manager) manager->GamePause();
        };
    Ref<PlayerController> player = rig.player;
    if (hud.changeGunButton) {
        manager->changeGunBt = hud.changeGunButton->gameObject();
        hud.changeGunButton->onClick += [player] {
            if (player) player->ChangeGunBtClick();
        };
    }
    if (hud.resetTargetsButton)
        hud.resetTargetsButton->onClick += [player] {
            if (player) player->ResetTargets();
        };
    return battle;
}
