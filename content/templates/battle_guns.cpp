// Gun templates: one per row of the combat table. The model is built from boxes and cylinders by
// gun type (a pistol's slide and grip, a shotgun's long barrel and pump, a rifle's magazine and
// stock, a sniper's scope) in the colour of the gun's level, so guns read like their icons.
#include <cmath>
#include <string>

#include "content/art/gun_art.h"
#include "content/templates/battle_parts.h"
#include "content/templates/battle_templates.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/object_template.h"
#include "engine/core/transform.h"
#include "engine/scene3d/animation_clip.h"
#include "engine/scene3d/animator.h"
#include "engine/scene3d/animator_controller.h"
#include "engine/tween/animation_curve.h"
#include "game/battle/player/gun.h"
#include "game/battle/player/gun_fire.h"
#include "game/data/config_table.h"

namespace content {

using engine::Color;
using engine::PrimitiveType;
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

Color Shade(Color c, float k) { return {c.r * k, c.g * k, c.b * k, 1.0f}; }

const Color kSteel(0.22f, 0.23f, 0.26f);
const Color kWood(0.45f, 0.28f, 0.15f);

// Where a built model ends: its muzzle and ejection port in model space, and its length.
struct ModelPoints {
    Vector3 muzzle;
    Vector3 port;
    float rear = 0;   // the back end along z
    float front = 0;  // the muzzle's z
};

// Builds the parts of a gun of `type` under `model`, barrel along +z.
ModelPoints BuildModel(engine::Transform* model, int type, Color body) {
    auto box = [&](const char* name, Vector3 at, Vector3 size, Color color, Vector3 euler = {}) {
        BattleParts::Shape(model, name, PrimitiveType::Cube, at, size, color, euler);
    };
    // A cylinder of PrimitiveType::Cylinder stands along y with height 2; turned to lie along z.
    auto tube = [&](const char* name, Vector3 at, float diameter, float length, Color color) {
        BattleParts::Shape(model, name, PrimitiveType::Cylinder, at,
                           {diameter, length * 0.5f, diameter}, color, {90, 0, 0});
    };
    const Color dark = Shade(body, 0.6f);
    ModelPoints p;
    switch (type) {
        case 1:  // pistol
            box("Slide", {0, 0.05f, 0.08f}, {0.09f, 0.1f, 0.42f}, body);
            box("Frame", {0, -0.02f, 0.06f}, {0.085f, 0.06f, 0.36f}, dark);
            box("Grip", {0, -0.15f, -0.08f}, {0.08f, 0.24f, 0.11f}, kSteel, {-15, 0, 0});
            tube("Barrel", {0, 0.05f, 0.31f}, 0.04f, 0.06f, kSteel);
            p = {{0, 0.05f, 0.36f}, {0.05f, 0.07f, 0.1f}, -0.14f, 0.36f};
            break;
        case 2:  // shotgun
            tube("Barrel", {0, 0.06f, 0.45f}, 0.07f, 0.9f, kSteel);
            tube("Tube", {0, -0.01f, 0.38f}, 0.06f, 0.7f, dark);
            box("Pump", {0, -0.01f, 0.45f}, {0.09f, 0.08f, 0.22f}, body);
            box("Receiver", {0, 0.02f, -0.05f}, {0.1f, 0.14f, 0.3f}, body);
            box("Stock", {0, -0.06f, -0.4f}, {0.08f, 0.14f, 0.42f}, kWood, {8, 0, 0});
            p = {{0, 0.06f, 0.9f}, {0.06f, 0.04f, 0.0f}, -0.62f, 0.9f};
            break;
        case 3:  // submachine gun
            box("Body", {0, 0.02f, 0.05f}, {0.1f, 0.14f, 0.5f}, body);
            tube("Barrel", {0, 0.04f, 0.38f}, 0.045f, 0.18f, kSteel);
            box("Magazine", {0, -0.17f, 0.12f}, {0.06f, 0.22f, 0.08f}, kSteel);
            box("Grip", {0, -0.14f, -0.1f}, {0.07f, 0.16f, 0.08f}, dark, {-12, 0, 0});
            box("Stock", {0, 0.0f, -0.34f}, {0.05f, 0.08f, 0.3f}, dark);
            p = {{0, 0.04f, 0.47f}, {0.06f, 0.06f, 0.1f}, -0.49f, 0.47f};
            break;
        case 4:  // assault rifle
            box("Body", {0, 0.03f, 0.02f}, {0.1f, 0.15f, 0.62f}, body);
            box("Handguard", {0, 0.03f, 0.46f}, {0.09f, 0.1f, 0.3f}, dark);
            tube("Barrel", {0, 0.04f, 0.72f}, 0.04f, 0.26f, kSteel);
            box("Magazine", {0, -0.19f, 0.12f}, {0.07f, 0.26f, 0.11f}, kSteel, {12, 0, 0});
            box("Grip", {0, -0.14f, -0.14f}, {0.07f, 0.16f, 0.08f}, dark, {-12, 0, 0});
            box("Stock", {0, -0.01f, -0.5f}, {0.08f, 0.15f, 0.34f}, dark);
            box("Sight", {0, 0.14f, 0.0f}, {0.04f, 0.05f, 0.22f}, kSteel);
            p = {{0, 0.04f, 0.85f}, {0.06f, 0.06f, 0.08f}, -0.67f, 0.85f};
            break;
        case 5:  // sniper rifle
            box("Body", {0, 0.02f, 0.0f}, {0.1f, 0.13f, 0.6f}, body);
            tube("Barrel", {0, 0.04f, 0.65f}, 0.05f, 0.7f, kSteel);
            tube("Scope", {0, 0.17f, 0.02f}, 0.09f, 0.44f, kSteel);
            box("ScopeMount", {0, 0.1f, 0.02f}, {0.04f, 0.05f, 0.16f}, kSteel);
            box("Magazine", {0, -0.13f, 0.08f}, {0.07f, 0.14f, 0.12f}, kSteel);
            box("Stock", {0, -0.04f, -0.5f}, {0.09f, 0.2f, 0.42f}, dark, {6, 0, 0});
            box("Bolt", {0.07f, 0.06f, -0.12f}, {0.07f, 0.03f, 0.03f}, kSteel);
            p = {{0, 0.04f, 1.0f}, {0.06f, 0.06f, -0.05f}, -0.71f, 1.0f};
            break;
        default:  // heavy machine gun (and anything unknown): a bulky body with a barrel cluster
            box("Body", {0, 0.0f, 0.0f}, {0.2f, 0.2f, 0.6f}, body);
            for (int i = 0; i < 6; ++i) {
                const float a = static_cast<float>(i) * 1.0471976f;
                tube("Barrel", {0.05f * std::cos(a), 0.05f * std::sin(a), 0.55f}, 0.035f, 0.5f,
                     kSteel);
            }
            box("Handle", {0, 0.16f, 0.0f}, {0.05f, 0.05f, 0.3f}, dark);
            box("Box", {-0.14f, -0.08f, 0.05f}, {0.1f, 0.16f, 0.2f}, kSteel);
            p = {{0, 0.0f, 0.8f}, {0.11f, 0.05f, 0.1f}, -0.3f, 0.8f};
            break;
    }
    return p;
}

// Where the gun container rests in front of the pivot, by type: longer guns sit further out so
// that their recoil (up to 1.8 units back) never brings them through the camera.
Vector3 OriginPosition(int type) {
    switch (type) {
        case 1:
            return {0.3f, -0.3f, 1.0f};
        case 3:
            return {0.34f, -0.36f, 1.3f};
        case 2:
        case 4:
            return {0.38f, -0.42f, 1.6f};
        default:
            return {0.4f, -0.44f, 2.2f};
    }
}

}  // namespace

std::shared_ptr<engine::ObjectTemplate> BattleTemplates::Gun(int gunId) {
    if (!ConfigTable::枪械数值().ContainsKey(gunId)) return nullptr;
    const 枪械数值Data row = ConfigTable::枪械数值().Get(gunId);
    const int type = row.枪械类型;
    const bool byHand = row.进弹类型 == 1;
    const Color body = GunArt::LevelColor(gunId);
    return engine::ObjectTemplate::Make(row.PName, [name = row.PName, type, byHand, body] {
        engine::Ref<engine::GameObject> root = engine::GameObject::Create(name);
        engine::Ref<engine::GameObject> model =
            engine::GameObject::Create("Model", root->transform());
        const ModelPoints p = BuildModel(model->transform(), type, body);

        // The turntable turns the model about its middle.
        engine::Ref<engine::GameObject> center =
            engine::GameObject::Create("CenterOffset", root->transform());
        center->transform()->SetLocalPosition({0, 0, (p.rear + p.front) * 0.5f});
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
