// Gun templates: one per row of the combat table. The model is the gun's own icon extruded into a
// solid body (type silhouette, level colour), sized and placed by gun type, so the battle gun and
// the turntable show the very gun of the grid.
#include <cmath>
#include <string>

#include "content/art/gun_model.h"
#include "content/templates/battle_parts.h"
#include "content/templates/battle_templates.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/object_template.h"
#include "engine/core/transform.h"
#include "engine/scene3d/animation_clip.h"
#include "engine/scene3d/animator.h"
#include "engine/scene3d/animator_controller.h"
#include "engine/scene3d/mesh_filter.h"
#include "engine/scene3d/mesh_renderer.h"
#include "engine/tween/animation_curve.h"
#include "game/battle/player/gun.h"
#include "game/battle/player/gun_fire.h"
#include "game/data/config_table.h"

namespace content {

using engine::Color;
using engine::Vector3;

namespace {

// The gun's animator: "ready" while idle, "shoot" for a shot and "fill" for chambering, chosen by
// the integer "states" (0 ready, 1 shooting, 2 chambering). The two action clips last Gun's clip
// length, so their speed parameters make them last the gun's recovery and chambering times. The
// case of a self-loading gun flies out during the shot; that of a gun chambered by hand during the
// chambering. Each action clip ends by resetting "states", so the animator returns to "ready" and
// the next shot plays the clip again.
std::shared_ptr<const engine::AnimatorController> GunController(bool chamberedByHand) {
    using engine::AnimatorConditionMode;
    using Param = engine::AnimatorControllerParameterType;
    auto make = [](bool byHand) {
        auto controller = engine::AnimatorController::Create();
        controller->AddParameter("states", Param::Int);
        controller->AddParameter("shootSpeed", Param::Float).defaultFloat = 1.0f;
        controller->AddParameter("fillSpeed", Param::Float).defaultFloat = 1.0f;
        const float length = Gun::kClipLength;
        auto ready = engine::AnimationClip::Create("gun_ready", 1.0f, true);
        auto shoot = engine::AnimationClip::Create("gun_shoot", length);
        auto fill = engine::AnimationClip::Create("gun_fill", length);
        if (!byHand) shoot->AddEvent(length * 0.1f, "PlayShellCaseAni");
        shoot->AddEvent(length * 0.92f, "EndShootAni");
        shoot->AddEvent(length * 0.95f, "ResetAllAniTrigger");
        fill->AddEvent(length * 0.45f, "PlayShellCaseAni");
        fill->AddEvent(length * 0.95f, "ResetAllAniTrigger");
        controller->AddState("ready", ready);
        controller->AddState("shoot", shoot).speedParameter = "shootSpeed";
        controller->AddState("fill", fill).speedParameter = "fillSpeed";
        controller->defaultState = "ready";
        auto when = [&](const char* from, const char* to, int states) {
            controller->AddTransition(from, to).conditions.push_back(
                {AnimatorConditionMode::Equals, "states", static_cast<float>(states)});
        };
        when("ready", "shoot", 1);
        when("fill", "shoot", 1);
        when("ready", "fill", 2);
        when("shoot", "fill", 2);
        for (const char* from : {"shoot", "fill"}) {
            engine::AnimatorStateTransition& back = controller->AddTransition(from, "ready");
            back.hasExitTime = true;
            back.exitTime = 1.0f;
        }
        return std::shared_ptr<const engine::AnimatorController>(controller);
    };
    static const auto selfLoading = make(false);
    static const auto byHand = make(true);
    return chamberedByHand ? byHand : selfLoading;
}

// Where a model ends: its muzzle and ejection port in model space, its length and thickness.
struct ModelPoints {
    Vector3 muzzle;
    Vector3 port;
    float length = 0;
    float depth = 0;
};

// The proportions of each gun type, barrel along +z; the body itself is the type's icon,
// extruded (GunModel), so its details match the art of the grid and the store.
ModelPoints Points(int type) {
    switch (type) {
        case 1:  // pistol
            return {{0, 0.05f, 0.36f}, {0.05f, 0.07f, 0.1f}, 0.5f, 0.09f};
        case 2:  // shotgun
            return {{0, 0.06f, 0.9f}, {0.06f, 0.04f, 0.0f}, 1.52f, 0.1f};
        case 3:  // submachine gun
            return {{0, 0.04f, 0.47f}, {0.06f, 0.06f, 0.1f}, 0.96f, 0.1f};
        case 4:  // assault rifle
            return {{0, 0.04f, 0.85f}, {0.06f, 0.06f, 0.08f}, 1.52f, 0.1f};
        case 5:  // sniper rifle
            return {{0, 0.04f, 1.0f}, {0.06f, 0.06f, -0.05f}, 1.71f, 0.1f};
        default:  // heavy machine gun (and anything unknown)
            return {{0, 0.0f, 0.8f}, {0.11f, 0.05f, 0.1f}, 1.1f, 0.2f};
    }
}

// Where the gun container rests in front of the pivot, by type: longer guns sit further out so
// that their recoil (up to 1.8 units back) never brings them through the camera.
Vector3 OriginPosition(int type) {
    switch (type) {
        case 1:
            return {0.26f, -0.3f, 1.5f};
        case 3:
            return {0.3f, -0.36f, 1.8f};
        case 2:
        case 4:
            return {0.34f, -0.42f, 2.2f};
        default:
            return {0.36f, -0.46f, 2.6f};
    }
}

}  // namespace

std::shared_ptr<engine::ObjectTemplate> BattleTemplates::Gun(int gunId) {
    if (!ConfigTable::枪械数值().ContainsKey(gunId)) return nullptr;
    const 枪械数值Data row = ConfigTable::枪械数值().Get(gunId);
    const int type = row.枪械类型;
    const bool byHand = row.进弹类型 == 1;
    const ModelPoints p = Points(type);
    // Built once per gun; every instance shares the mesh and its texture.
    const GunModel::Model look = GunModel::ForGun(type, gunId, p.muzzle, p.length, p.depth);
    return engine::ObjectTemplate::Make(row.PName, [name = row.PName, type, byHand, p, look] {
        engine::Ref<engine::GameObject> root = engine::GameObject::Create(name);
        engine::Ref<engine::GameObject> model =
            engine::GameObject::Create("Model", root->transform());
        engine::Ref<engine::GameObject> body =
            engine::GameObject::Create("Body", model->transform());
        body->AddComponent<engine::MeshFilter>()->SetMesh(look.mesh);
        body->AddComponent<engine::MeshRenderer>()->material().mainTexture = look.texture;

        // The turntable turns the model about its middle.
        engine::Ref<engine::GameObject> center =
            engine::GameObject::Create("CenterOffset", root->transform());
        center->transform()->SetLocalPosition({0, 0, (look.rear + look.front) * 0.5f});
        engine::Ref<engine::GameObject> port =
            engine::GameObject::Create("ShellPort", model->transform());
        port->transform()->SetLocalPosition(p.port);

        engine::Ref<engine::GameObject> muzzle =
            engine::GameObject::Create("Muzzle", model->transform());
        muzzle->transform()->SetLocalPosition(p.muzzle);
        BattleParts::Emitter flash;
        flash.start = Color(1.0f, 0.9f, 0.45f, 1.0f);
        flash.end = Color(1.0f, 0.45f, 0.1f, 0.0f);
        flash.lifetime = 0.06f;
        flash.speed = 1.5f;
        flash.size = type == 1 ? 0.18f : 0.28f;
        flash.burst = 6;
        flash.angle = 25.0f;
        BattleParts::Particles(muzzle.get(), flash);
        engine::Ref<Gun_Fire> fire = muzzle->AddComponent<Gun_Fire>();

        root->AddComponent<engine::AudioSource>()->SetPlayOnAwake(false);
        engine::Ref<engine::Animator> animator = root->AddComponent<engine::Animator>();
        animator->SetController(GunController(byHand));
        engine::Ref<::Gun> gun = root->AddComponent<::Gun>();
        gun->animator = animator;
        gun->gunModel = model->transform();
        gun->gun_Fire = fire;
        gun->originPosition = OriginPosition(type);
        gun->shellLocalPosition = port->transform();
        gun->shellCaseDir = {1.0f, 0.6f, -0.2f};
        gun->shellCaseForce = 12.0f;
        // The raise overshoots a little before it settles; the aim comes in smoothly.
        gun->liftUpCurve = engine::AnimationCurve(
            {{0.0f, 0.0f, 0.0f, 2.4f}, {0.7f, 1.08f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}});
        gun->liftUpRecoverCurve =
            engine::AnimationCurve({{0.0f, 0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}});
        return root;
    });
}

}  // namespace content
