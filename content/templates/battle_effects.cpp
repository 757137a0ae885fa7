// Effect templates of the battle: the hit and death effects of targets (smoke, flash, ink,
// explosion and the white screen), the impact puffs of shots by surface, the bullet hole and the
// ejected shell cases.
#include <string>
#include <vector>

#include "content/art/battle_art.h"
#include "content/templates/battle_parts.h"
#include "content/templates/battle_templates.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/layer_mask.h"
#include "engine/core/object_template.h"
#include "engine/core/transform.h"
#include "engine/resources/resources.h"
#include "engine/scene3d/box_collider.h"
#include "engine/scene3d/mesh_renderer.h"
#include "engine/scene3d/rigidbody.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/battle/hurt_effect_screen_delay.h"
#include "game/battle/particle_auto_control.h"
#include "game/battle/player/bullet_hole.h"
#include "game/battle/player/gun.h"
#include "game/battle/player/shell_case.h"
#include "game/battle/white_screen_effect.h"

namespace content {

using engine::Color;
using Emitter = BattleParts::Emitter;

namespace {

// An effect that plays its particles and removes itself after `life` seconds (0: the caller's
// play time decides).
std::shared_ptr<engine::ObjectTemplate> Burst(const std::string& name, const Emitter& look,
                                              float life) {
    // The factory captures its arguments by copy because it runs later, each time the template is
    // instantiated, long after Burst has returned. The emitter is made with play-on-awake off, so
    // the root shows nothing until something starts it; handing it to ParticleAutoControl is what
    // ties it to the effect's life.
    return engine::ObjectTemplate::Make(name, [name, look, life] {
        engine::Ref<engine::GameObject> root = engine::GameObject::Create(name);
        engine::Ref<ParticleAutoControl> control = root->AddComponent<ParticleAutoControl>();
        control->particle = BattleParts::Particles(root.get(), look);
        control->lifeTime = life;
        return root;
    });
}

// The one looping look among the effects. At 18 particles a second living 1.2 seconds, about 22
// from the steady rate are in the air at once, on top of the opening burst. The negative gravity
// makes the smoke drift up instead of falling.
Emitter Smoke() {
    Emitter e;
    e.start = Color(0.55f, 0.55f, 0.55f, 0.8f);
    e.end = Color(0.8f, 0.8f, 0.8f, 0.0f);
    e.lifetime = 1.2f;
    e.speed = 1.2f;
    e.size = 0.9f;
    e.rate = 18.0f;
    e.burst = 4;
    e.gravity = -0.1f;
    e.loop = true;
    return e;
}

// The rate keeps its default of 0, so all 24 particles come from the burst and nothing follows
// them.
Emitter Flash() {
    Emitter e;
    e.start = Color(1.0f, 1.0f, 0.85f, 1.0f);
    e.end = Color(1.0f, 0.9f, 0.5f, 0.0f);
    e.lifetime = 0.35f;
    e.speed = 6.0f;
    e.size = 0.8f;
    e.burst = 24;
    e.angle = 80.0f;
    return e;
}

// Start and end differ only in alpha, so a blot fades without changing hue. Size, count and
// lifetime are parameters because the small splash at the target and the large blots over the view
// share this look.
Emitter Ink(float size, int burst, float lifetime) {
    Emitter e;
    e.start = Color(0.05f, 0.05f, 0.08f, 0.95f);
    e.end = Color(0.05f, 0.05f, 0.08f, 0.0f);
    e.lifetime = lifetime;
    e.speed = 2.5f;
    e.size = size;
    e.burst = burst;
    e.angle = 70.0f;
    return e;
}

// The widest and fullest burst here: 40 particles that turn from yellow-orange to dark red as they
// fade, with a little gravity to pull them down.
Emitter Blast() {
    Emitter e;
    e.start = Color(1.0f, 0.75f, 0.2f, 1.0f);
    e.end = Color(0.6f, 0.15f, 0.05f, 0.0f);
    e.lifetime = 0.8f;
    e.speed = 7.0f;
    e.size = 1.6f;
    e.burst = 40;
    e.gravity = 0.3f;
    e.angle = 90.0f;
    return e;
}

}  // namespace

// Built on the first call and kept for the rest of the program, so the returned reference stays
// valid. Each name has its own branch in HitEffect; a name added only here would get nullptr
// there.
const std::vector<std::string>& BattleTemplates::HitEffectNames() {
    static const std::vector<std::string> names = {"yanwu_Effect",    "shanguang_Effect",
                                                   "uiSplashEffect",  "shuimo_Effect_1",
                                                   "shuimo_Effect_2", "Baozha_Effect"};
    return names;
}

// Matches the name exactly, including case, and returns nullptr for one it doesn't know, so
// callers must check. Four of the names share Burst; the other two need a different controlling
// component and build their own root.
std::shared_ptr<engine::ObjectTemplate> BattleTemplates::HitEffect(const std::string& name) {
    // Smoke plays as long as the target's row says, so its own life is 0.
    if (name == "yanwu_Effect") return Burst(name, Smoke(), 0.0f);
    // The life given to these one-shot effects is longer than their particles live, so the root
    // isn't removed while some are still visible: 0.6 against 0.35 seconds here, 1.2 against 0.9
    // for the ink and 1.5 against 0.8 for the blast.
    if (name == "shanguang_Effect") return Burst(name, Flash(), 0.6f);
    if (name == "shuimo_Effect_1") return Burst(name, Ink(0.7f, 20, 0.9f), 1.2f);
    if (name == "Baozha_Effect") return Burst(name, Blast(), 1.5f);
    if (name == "shuimo_Effect_2") {
        // Ink thrown over the view: big blots 20 units in front of the camera that freeze on the
        // screen, hold, and then finish falling.
        return engine::ObjectTemplate::Make(name, [name] {
            engine::Ref<engine::GameObject> root = engine::GameObject::Create(name);
            engine::Ref<HurtEffectScreenDelay> delay = root->AddComponent<HurtEffectScreenDelay>();
            // Ten times the size of the small splash, to look large from 20 units away. The speed
            // and gravity set below replace Ink's 2.5 and 0; without the gravity the blots would
            // have nothing to pull them down after the hold.
            Emitter blots = Ink(7.0f, 16, 3.0f);
            blots.speed = 9.0f;
            blots.gravity = 0.2f;
            delay->particle = BattleParts::Particles(root.get(), blots);
            return root;
        });
    }
    if (name == "uiSplashEffect") {
        // The white flash over the whole canvas; it fades in and out by itself.
        return engine::ObjectTemplate::Make(name, [name] {
            engine::Ref<engine::GameObject> root =
                engine::GameObject::Create<engine::RectTransform>(name);
            engine::Ref<engine::Image> image = root->AddComponent<engine::Image>();
            // Starts fully transparent, so the canvas isn't covered before WhiteScreenEffect
            // begins its fade. Raycasts are off so that the overlay doesn't swallow touches meant
            // for the controls beneath it.
            image->SetColor(Color(1, 1, 1, 0));
            image->SetRaycastTarget(false);
            root->AddComponent<WhiteScreenEffect>();
            return root;
        });
    }
    return nullptr;
}

// Unlike HitEffect this never returns nullptr: a surface other than metal or wood gets pale dust
// that keeps the default gravity of 0 and so hangs in the air. The name still follows the
// argument, so "stone" gives "hit_stone" with the dust look.
std::shared_ptr<engine::ObjectTemplate> BattleTemplates::ImpactEffect(const std::string& surface) {
    Emitter e;
    e.lifetime = 0.4f;
    e.burst = 10;
    e.angle = 60.0f;
    if (surface == "metal") {
        e.start = Color(1.0f, 0.9f, 0.4f, 1.0f);
        e.end = Color(1.0f, 0.5f, 0.1f, 0.0f);
        e.speed = 5.0f;
        e.size = 0.12f;
        e.gravity = 1.0f;
    } else if (surface == "wood") {
        e.start = Color(0.55f, 0.36f, 0.18f, 1.0f);
        e.end = Color(0.55f, 0.36f, 0.18f, 0.0f);
        e.speed = 3.0f;
        e.size = 0.16f;
        e.gravity = 1.0f;
    } else {
        e.start = Color(0.75f, 0.72f, 0.66f, 0.9f);
        e.end = Color(0.85f, 0.82f, 0.76f, 0.0f);
        e.speed = 1.5f;
        e.size = 0.5f;
    }
    return Burst("hit_" + surface, e, 0.0f);
}

std::shared_ptr<engine::ObjectTemplate> BattleTemplates::BulletHole() {
    return engine::ObjectTemplate::Make("BulletHole", [] {
        engine::Ref<engine::GameObject> root = engine::GameObject::Create("BulletHole");
        // The leading :: is needed because inside this class the plain name means the template
        // function, not the component. Gun and ShellCase are qualified below for the same reason.
        root->AddComponent<::BulletHole>();
        // The hole is turned to look at the gun; the decal faces it, a hair in front of the
        // surface that was hit.
        engine::Ref<engine::GameObject> decal =
            BattleParts::Face(root->transform(), "Decal", {0, 0, 0.02f}, 0.16f, 0.16f);
        // Face's quad looks along -z while the root's +z points at the gun, so half a turn about y
        // brings the picture round. The 0.02 offset is in the root's space and isn't affected by
        // this turn.
        decal->transform()->SetLocalEulerAngles({0, 180, 0});
        // Made when the first hole is created, then shared by all later ones.
        static const std::shared_ptr<engine::Texture2D> texture = BattleArt::BulletHole();
        decal->GetComponent<engine::MeshRenderer>()->material().mainTexture = texture;
        return root;
    });
}

std::shared_ptr<engine::ObjectTemplate> BattleTemplates::Cube() {
    return engine::ObjectTemplate::Make("Cube", [] {
        engine::Ref<engine::GameObject> root = engine::GameObject::Create("Cube");
        // Layer and tag go on the root, the object that also carries the collider, so a hit on the
        // collider leads straight to them. Box and collider are both one unit, so scaling the root
        // keeps them matched.
        root->SetLayer(engine::LayerMask::NameToLayer("Target"));
        root->SetTag("tag_wood");
        BattleParts::Shape(root->transform(), "Box", engine::PrimitiveType::Cube, {},
                           engine::Vector3::one(), Color::FromHex(0x9098A0));
        root->AddComponent<engine::BoxCollider>()->SetSize(engine::Vector3::one());
        return root;
    });
}

std::shared_ptr<engine::ObjectTemplate> BattleTemplates::ShellCase(int bulletType) {
    const std::string name = ::Gun::ShellCaseName(bulletType);
    // This check also guards the table lookup below: sizes has six entries, so ShellCaseName must
    // give an empty name for any type outside 0 to 5.
    if (name.empty()) return nullptr;
    // Diameter and length by calibre: 12 gauge, 5.56, 7.62, 9 mm, .45 and .50.
    struct Size {
        float diameter, length;
    };
    static const Size sizes[] = {{0.06f, 0.16f},  {0.025f, 0.1f},  {0.03f, 0.11f},
                                 {0.028f, 0.05f}, {0.032f, 0.06f}, {0.045f, 0.16f}};
    const Size size = sizes[bulletType];
    // Type 0, the 12 gauge, has a red hull; the other calibres are brass coloured.
    const Color color = bulletType == 0 ? Color::FromHex(0xC8302A) : Color::FromHex(0xD8B048);
    return engine::ObjectTemplate::Make(name, [name, size, color] {
        engine::Ref<engine::GameObject> root = engine::GameObject::Create(name);
        // The y scale is half the length, which suits a cylinder primitive two units tall: 0.16
        // becomes a scale of 0.08. The 90 degrees about z lay the case on its side, along x.
        BattleParts::Shape(root->transform(), "Case", engine::PrimitiveType::Cylinder, {},
                           {size.diameter, size.length * 0.5f, size.diameter}, color, {0, 0, 90});
        root->AddComponent<engine::AudioSource>()->SetPlayOnAwake(false);
        engine::Ref<engine::Rigidbody> body = root->AddComponent<engine::Rigidbody>();
        body->SetMass(0.05f);
        body->SetUseGravity(true);
        engine::Ref<::ShellCase> shell = root->AddComponent<::ShellCase>();
        // Looked up when a case is created, not when the template is made.
        shell->shellCaseSound = engine::Resources::Load<engine::AudioClip>("Sounds/shell_case");
        return root;
    });
}

}  // namespace content
