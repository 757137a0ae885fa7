// The battle's templates: every path the level, wave, target and gun tables can lead to resolves;
// every wave is a playable layout (enemies to win by, targets configured from their rows, nothing
// hiding an enemy behind a hostage); a gun's animator plays its shot and chambering clips with the
// events the gun expects and returns to its ready state.
#include "content/templates/battle_templates.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "content/resources/battle_resources.h"
#include "content/resources/sound_resources.h"
#include "content/templates/battle_layout.h"
#include "engine/core/game_object.h"
#include "engine/core/layer_mask.h"
#include "engine/core/object_template.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/core/transform.h"
#include "engine/render/sprite.h"
#include "engine/render/texture2d.h"
#include "engine/resources/resources.h"
#include "engine/scene3d/animator.h"
#include "engine/scene3d/box_collider.h"
#include "engine/scene3d/mesh_renderer.h"
#include "engine/scene3d/particle_system.h"
#include "engine/scene3d/physics.h"
#include "engine/scene3d/ray.h"
#include "engine/scene3d/raycast_hit.h"
#include "engine/scene3d/rigidbody.h"
#include "engine/testing/harness.h"
#include "game/battle/hurt_effect_screen_delay.h"
#include "game/battle/particle_auto_control.h"
#include "game/battle/player/bullet_hole.h"
#include "game/battle/player/gun.h"
#include "game/battle/player/shell_case.h"
#include "game/battle/target.h"
#include "game/battle/target_broke.h"
#include "game/battle/waves.h"
#include "game/battle/white_screen_effect.h"
#include "game/data/config_table.h"

namespace {

using content::BattleLayout;
using content::BattleTemplates;
using engine::GameObject;
using engine::ObjectTemplate;
using engine::Ref;
using engine::Resources;
using engine::Vector3;

// The fixture gives each test a resource registry holding only the sound and battle registrations,
// plus a harness of its own, since GoogleTest builds a new fixture object for every test.
// GunTemplateTest derives from it, so the per-gun tests start from the same state.
class BattleTemplatesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Cleared before registering, so a path left by another test in the same process cannot
        // make a lookup succeed here.
        Resources::Clear();
        content::SoundResources::Register();
        RegisterBattleTemplates();
    }
    void TearDown() override { Resources::Clear(); }

    // Answers for ObjectTemplate paths only; textures and sprites are looked up below with their
    // own typed Load calls.
    static bool Has(const std::string& path) {
        return Resources::Load<ObjectTemplate>(path) != nullptr;
    }

    engine::testing::Harness harness;
};

// The column holds the node number as text. std::stoi throws on a cell that does not begin with a
// number, and GoogleTest reports the exception as a failure of the running test.
int NodeOf(const 波次Data& row) { return std::stoi(row.预置体); }

TEST_F(BattleTemplatesTest, EveryPathTheTablesLeadToResolves) {
    // Every variant a wave's node can draw, in either kind of battle.
    for (const auto& [id, row] : ConfigTable::波次()) {
        // Variants are numbered from 1 and kVariants is included, so every wave row leads to 2 ×
        // kVariants names.
        for (int variant = 1; variant <= BattleLayout::kVariants; ++variant) {
            for (bool challenge : {false, true}) {
                const std::string name = BattleTemplates::WaveName(NodeOf(row), variant, challenge);
                EXPECT_TRUE(Has("Prefabs/Waves/" + name)) << "wave " << id << ": " << name;
            }
        }
    }
    // Every wave every level names exists, so the scene has its node.
    const std::vector<int> nodes = BattleLayout::NodeIndices();
    for (const auto& [id, level] : ConfigTable::关卡()) {
        for (const std::string& column :
             {level.波次, level.波次2, level.波次3, level.波次4, level.波次5}) {
            // The columns are wave ids as text. A 0 and an id without a row are passed over, so
            // the Get two lines below is only reached for rows that exist.
            const int wave = std::stoi(column);
            if (wave == 0 || !ConfigTable::波次().ContainsKey(wave)) continue;
            const int node = NodeOf(ConfigTable::波次().Get(wave));
            EXPECT_TRUE(std::find(nodes.begin(), nodes.end(), node) != nodes.end())
                << "level " << id << " wave " << wave;
        }
    }
    // Sets, because many guns can share a type: the sight, shell case and bullet icon of each type
    // are then checked once.
    std::set<int> gunTypes, bulletTypes;
    for (int gunId = 1; gunId <= 25; ++gunId) {
        const 枪械数值Data row = ConfigTable::枪械数值().Get(gunId);
        EXPECT_TRUE(Has("Prefabs/Guns/" + row.PName)) << row.PName;
        gunTypes.insert(row.枪械类型);
        bulletTypes.insert(row.子弹类型);
    }
    // Indexed directly by 枪械类型: type 1 gives pistolSight and type 6 gives heavySight, while entry
    // 0 only fills the place before them. A new gun type needs a new entry at its own index.
    const char* sights[] = {"",
                            "pistolSight",
                            "shotGunSight",
                            "submachineSight",
                            "assaultSight",
                            "sniperSight",
                            "heavySight"};
    for (int type : gunTypes) EXPECT_TRUE(Has(std::string("Prefabs/Sights/") + sights[type]));
    // Indexed by 子弹类型 starting at 0, so type 0 leads to bullet_12 and type 5 to bullet_5. The
    // order must follow the type numbers.
    const char* icons[] = {"12", "556", "762", "9", "45", "5"};
    for (int type : bulletTypes) {
        EXPECT_TRUE(Has("Prefabs/ShellCase/" + Gun::ShellCaseName(type))) << type;
        EXPECT_TRUE(Has(std::string("Prefabs/UI/bullet_") + icons[type])) << type;
    }
    // The model and the texture come from separate columns, so each row needs both its broken
    // model and its texture to resolve.
    for (const auto& [id, row] : ConfigTable::目标物()) {
        EXPECT_TRUE(Has("Prefabs/Targets/TargetBroke_" + std::to_string(row.模型ID))) << id;
        EXPECT_TRUE(Resources::Load<engine::Texture2D>("Texture/Targets/TargetTexture_" +
                                                       std::to_string(row.贴图ID)))
            << id;
    }
    for (const char* effect : {"yanwu_Effect", "shanguang_Effect", "uiSplashEffect",
                               "shuimo_Effect_1", "shuimo_Effect_2", "Baozha_Effect"})
        EXPECT_TRUE(Has(std::string("Prefabs/HitEffects/") + effect)) << effect;
    EXPECT_TRUE(Resources::Load<engine::Sprite>("Texture/UI/-missionstart-"));
    // A gun the table does not have and a target texture no row uses stay missing.
    EXPECT_FALSE(Has("Prefabs/Guns/Gun_None"));
    // The negative lookups show that Load can answer null. If every path resolved, the checks
    // above would prove nothing.
    EXPECT_FALSE(Resources::Load<engine::Texture2D>("Texture/Targets/TargetTexture_999"));
}

// Whether the ray from the rig's eye to a point meets a hostage first.
bool HostageInTheWay(Vector3 eye, Vector3 point) {
    engine::Ray ray(eye, (point - eye).normalized());
    engine::RaycastHit hit;
    // Only the Target layer is tested, so scenery cannot count as an obstacle, and a ray that hits
    // nothing within 1000 units counts as clear.
    if (!engine::Physics::Raycast(ray, hit, 1000.0f, engine::LayerMask::GetMask({"Target"})))
        return false;
    // The collider sits on the object m_target points to, so the Target is looked up from there
    // through its parents. When the enemy aimed at is itself the first hit, its type is not
    // hostage and the answer is false.
    Ref<Target> target = hit.collider->GetComponentInParent<Target>();
    return target &&
           ConfigTable::目标物().Get(target->m_id).类型 == static_cast<int>(TargetType::hostage);
}

TEST_F(BattleTemplatesTest, EveryWaveHoldsEnemiesInReachAndTargetsAsTheGameExpectsThem) {
    // The scene starts empty, so the rays below have only the instantiated waves to meet.
    harness.LoadScene([] {});
    const int targetLayer = engine::LayerMask::NameToLayer("Target");
    std::set<int> idsSeen;
    int waves = 0;
    for (int node : BattleLayout::NodeIndices()) {
        for (int variant = 1; variant <= BattleLayout::kVariants; ++variant) {
            for (bool challenge : {false, true}) {
                const std::string name = BattleTemplates::WaveName(node, variant, challenge);
                SCOPED_TRACE(name);
                Ref<GameObject> wave = engine::Object::Instantiate(
                    Resources::Load<ObjectTemplate>("Prefabs/Waves/" + name));
                ASSERT_TRUE(wave);
                ASSERT_TRUE(wave->GetComponent<Waves>());
                // A challenge wave is laid out around its node's position and an ordinary one
                // around the origin. The eye has to move with it, or the depth, width and
                // line-of-sight checks would be measured from the wrong place.
                const Vector3 origin =
                    challenge ? BattleLayout::NodePosition(node) : Vector3::zero();
                const Vector3 eye = origin + Vector3(0, BattleLayout::kEyeHeight, 0);
                int enemies = 0;
                for (const Ref<Target>& t : wave->GetComponentsInChildren<Target>()) {
                    // An ASSERT, since the row fetched two lines below is what the remaining
                    // checks of this target compare against.
                    ASSERT_TRUE(ConfigTable::目标物().ContainsKey(t->m_id)) << t->m_id;
                    idsSeen.insert(t->m_id);
                    const 目标物Data row = ConfigTable::目标物().Get(t->m_id);
                    // Named after its model, so its broken model is found; under a carrier of
                    // its own, hidden when it is destroyed.
                    EXPECT_EQ(t->name().substr(0, t->name().find(' ')),
                              "Target_" + std::to_string(row.模型ID));
                    ASSERT_NE(t->transform()->parent(), wave->transform());
                    // One child per carrier means that hiding the carrier cannot take a second
                    // target with it.
                    EXPECT_EQ(t->transform()->parent()->childCount(), 1);
                    ASSERT_TRUE(t->m_target);
                    EXPECT_EQ(t->m_target->layer(), targetLayer);
                    // The tag only has to contain tag_target, so longer tags built around that
                    // text pass as well.
                    EXPECT_NE(t->m_target->tag().find("tag_target"), std::string::npos);
                    Ref<engine::BoxCollider> box = t->m_target->GetComponent<engine::BoxCollider>();
                    ASSERT_TRUE(box);
                    // In front of the rig and within the view's reach.
                    const Vector3 c = box->bounds().center - eye;
                    // Depth and sideways offset are measured from the eye to the middle of the
                    // collider. The allowed width grows with depth: at 10 units ahead, the centre
                    // must lie less than 4.5 units to either side.
                    EXPECT_GT(c.z, 8.0f);
                    EXPECT_LT(std::abs(c.x), c.z * 0.45f);
                    if (row.类型 == static_cast<int>(TargetType::enemy)) {
                        ++enemies;
                        // The ray goes to the centre of the box, so a hostage may overlap an
                        // enemy's edge but not cover its middle.
                        EXPECT_FALSE(HostageInTheWay(eye, box->bounds().center))
                            << "enemy " << t->m_id << " behind a hostage";
                    }
                }
                EXPECT_GE(enemies, 2);
                ++waves;
                // Out of the way of the next wave's rays at once, gone at the end of the frame.
                wave->SetActive(false);
                engine::Object::Destroy(wave.get());
            }
        }
        // One frame per node lets the queued Destroy calls take effect, so no more than 2 ×
        // kVariants switched-off waves pile up before they are removed.
        harness.Step();
    }
    EXPECT_EQ(waves,
              static_cast<int>(BattleLayout::NodeIndices().size()) * 2 * BattleLayout::kVariants);
    // The layouts use every kind of target the table offers.
    for (const auto& [id, row] : ConfigTable::目标物()) EXPECT_TRUE(idsSeen.count(id)) << id;
}

// The first half compares average texture colours, which needs no scene. The second half
// instantiates each broken model, gives it a texture and inspects its pieces before any burst.
TEST_F(BattleTemplatesTest, TargetsLookLikeTheirKindAndBreakIntoTexturedPieces) {
    // The families differ in their overall hue: red enemies, blue hostages, the yellow drum, grey
    // steel.
    auto average = [](int id) {
        auto t = Resources::Load<engine::Texture2D>("Texture/Targets/TargetTexture_" +
                                                    std::to_string(id));
        float r = 0, g = 0, b = 0, n = 0;
        for (int y = 0; y < t->height(); ++y)
            for (int x = 0; x < t->width(); ++x) {
                // Each pixel counts by its alpha, so clear areas around the shape do not pull the
                // mean down. One opaque red pixel and one fully transparent black pixel average to
                // a red of 1, not 0.5. The texture needs some visible pixels, because the summed
                // alpha is the divisor.
                const engine::Color c = t->GetPixel(x, y);
                r += c.r * c.a;
                g += c.g * c.a;
                b += c.b * c.a;
                n += c.a;
            }
        return engine::Color(r / n, g / n, b / n);
    };
    for (int id : {201, 202, 203, 204, 205, 1201, 1202, 1203}) {
        const engine::Color enemy = average(id);
        // The hue is judged by the gap between red and blue rather than by exact colours, so
        // shades may change as long as red leads by more than 0.2.
        EXPECT_GT(enemy.r, enemy.b + 0.2f) << id;
    }
    for (int id : {101, 102, 103, 104, 1101, 1102, 1103}) {
        const engine::Color hostage = average(id);
        EXPECT_GT(hostage.b, hostage.r + 0.1f) << id;
    }
    const engine::Color drum = average(401), steel = average(303);
    // Yellow shows as green well above blue, and grey as red and blue less than 0.12 apart.
    EXPECT_GT(drum.g, drum.b + 0.2f);
    EXPECT_LT(std::abs(steel.r - steel.b), 0.12f);

    harness.LoadScene([] {});
    for (int model : BattleTemplates::TargetModels()) {
        SCOPED_TRACE(model);
        Ref<GameObject> broke = engine::Object::Instantiate(Resources::Load<ObjectTemplate>(
            "Prefabs/Targets/TargetBroke_" + std::to_string(model)));
        Ref<TargetBroke> component = broke->GetComponent<TargetBroke>();
        ASSERT_TRUE(component);
        ASSERT_GE(component->children.size(), 4u);
        EXPECT_GT(component->m_force, 0.0f);
        // One texture id serves for all models, because the check below asks only whether each
        // piece has a main texture, not which one.
        component->ChangeTexture(301);
        int textured = 0;
        for (const Ref<engine::MeshRenderer>& r :
             broke->GetComponentsInChildren<engine::MeshRenderer>())
            if (r->gameObject()->tag() == "tag_brokeTarget" && r->material().mainTexture)
                ++textured;
        // The tagged, textured renderers must equal the listed pieces in number, so a piece that
        // ChangeTexture missed makes the count fall short.
        EXPECT_EQ(textured, static_cast<int>(component->children.size()));
        // The pieces wait, without gravity and with their colliders off, for the burst.
        for (const Ref<engine::Rigidbody>& piece : component->children) {
            EXPECT_FALSE(piece->useGravity());
            EXPECT_FALSE(piece->GetComponent<engine::BoxCollider>()->enabled());
        }
        engine::Object::Destroy(broke.get());
    }
}

TEST_F(BattleTemplatesTest, EffectsCarryTheComponentsThatPlayAndRemoveThem) {
    harness.LoadScene([] {});
    auto make = [](const std::shared_ptr<ObjectTemplate>& t) {
        Ref<GameObject> go = engine::Object::Instantiate(t);
        // EXPECT rather than ASSERT, because a failed ASSERT returns without a value and this
        // lambda has to return the object.
        EXPECT_TRUE(go);
        return go;
    };
    // Effects placed in the world play particles and remove themselves.
    for (const char* name :
         {"yanwu_Effect", "shanguang_Effect", "shuimo_Effect_1", "Baozha_Effect"}) {
        SCOPED_TRACE(name);
        Ref<GameObject> go =
            make(Resources::Load<ObjectTemplate>(std::string("Prefabs/HitEffects/") + name));
        Ref<ParticleAutoControl> control = go->GetComponent<ParticleAutoControl>();
        ASSERT_TRUE(control);
        ASSERT_TRUE(control->particle);
        // The life of 0.3 seconds is shorter than the 0.5 seconds stepped below. The single frame
        // in between catches the effect while it is still playing.
        control->Play(0.3f);
        harness.Step();
        EXPECT_TRUE(control->particle->isPlaying());
        harness.StepSeconds(0.5);
        // The Ref itself outlives the object and reads as false once the object has been
        // destroyed.
        EXPECT_FALSE(go) << "gone after its life";
    }
    for (const char* surface : {"metal", "wood", "concrete"})
        EXPECT_TRUE(
            make(BattleTemplates::ImpactEffect(surface))->GetComponent<ParticleAutoControl>());
    // The two screen effects are checked for their component and what it refers to, without being
    // played.
    Ref<GameObject> ink =
        make(Resources::Load<ObjectTemplate>("Prefabs/HitEffects/shuimo_Effect_2"));
    ASSERT_TRUE(ink->GetComponent<HurtEffectScreenDelay>());
    EXPECT_TRUE(ink->GetComponent<HurtEffectScreenDelay>()->particle);
    Ref<GameObject> flash =
        make(Resources::Load<ObjectTemplate>("Prefabs/HitEffects/uiSplashEffect"));
    ASSERT_TRUE(flash->GetComponent<WhiteScreenEffect>());
    EXPECT_TRUE(flash->GetComponent<WhiteScreenEffect>()->image);
    EXPECT_TRUE(make(BattleTemplates::BulletHole())->GetComponent<BulletHole>());
}

class GunTemplateTest : public BattleTemplatesTest, public ::testing::WithParamInterface<int> {};

// Counts the shell cases in flight.
int ShellCases() {
    int n = 0;
    // Only root objects are looked at, so a case counts once it stands in the scene on its own;
    // one parented to the gun would not be found.
    for (const Ref<GameObject>& root : engine::SceneManager::GetActiveScene()->GetRootGameObjects())
        if (root->GetComponent<ShellCase>()) ++n;
    return n;
}

TEST_P(GunTemplateTest, TheShotAndChamberingClipsEjectOneCaseAndReturnToReady) {
    const 枪械数值Data row = ConfigTable::枪械数值().Get(GetParam());
    SCOPED_TRACE(row.PName);
    Ref<Gun> gun;
    harness.LoadScene([&] {
        Ref<GameObject> go = engine::Object::Instantiate(
            Resources::Load<ObjectTemplate>("Prefabs/Guns/" + row.PName));
        gun = go->GetComponent<Gun>();
    });
    ASSERT_TRUE(gun);
    // The row is loaded before the first Step, so the gun's first stepped frame already runs with
    // its own settings.
    gun->LoadConfig(row);
    ASSERT_TRUE(gun->animator && gun->gunModel && gun->centerOffset && gun->shellLocalPosition);
    ASSERT_TRUE(gun->shellCase);
    ASSERT_TRUE(gun->gun_Fire);
    harness.Step();
    EXPECT_EQ(gun->animator->currentStateName(), "ready");

    gun->PlayShootAni();
    // The margin of 0.1 seconds past the recovery time lets the shot clip end and the animator
    // change state before the checks.
    harness.StepSeconds(gun->恢复时间 + 0.1);
    const bool byHand = gun->fillType == GunFillType::nonAuto;
    // A nonAuto gun keeps its case until it is chambered by hand, so the count is 0 after the shot
    // and 1 after the fill clip. Every other gun ejects during the shot and already stands at 1.
    EXPECT_EQ(ShellCases(), byHand ? 0 : 1);
    EXPECT_EQ(gun->animator->GetInteger("states"), 0);
    if (byHand) {
        gun->PlayFillAni();
        harness.Step();
        EXPECT_EQ(gun->animator->currentStateName(), "fill");
        harness.StepSeconds(gun->进弹时间 + 0.1);
        // Still one case in total: the shot and the fill together must not eject two.
        EXPECT_EQ(ShellCases(), 1);
    }
    EXPECT_EQ(gun->animator->currentStateName(), "ready");
    // A second shot plays the clip again.
    gun->PlayShootAni();
    // A single frame is enough to see the state change, and stepping past the recovery time would
    // find the gun back in ready.
    harness.Step();
    EXPECT_EQ(gun->animator->currentStateName(), "shoot");
}

// A pistol, a hand-chambered revolver, a submachine gun, a shotgun, a rifle and two bolt-action
// sniper rifles.
INSTANTIATE_TEST_SUITE_P(Guns, GunTemplateTest, ::testing::Values(1, 2, 6, 17, 13, 16, 25));

}  // namespace
