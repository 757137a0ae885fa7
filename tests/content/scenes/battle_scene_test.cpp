// The battle half of the game scene in the headless harness: the rig stands at the saved stage's
// first node, the gun stands on the main screen's turntable in view, an ordinary battle of stage 1
// brings its first wave in front of the camera with every target on the "Target" layer, textured
// and hit by the ray through its screen point, the pause button pauses, and a finger that drags
// the crosshair onto an enemy and holds brings it down with the pistol.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "content/resources/battle_resources.h"
#include "content/resources/sound_resources.h"
#include "content/scenes/battle_builder.h"
#include "content/templates/battle_layout.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/game_object.h"
#include "engine/core/layer_mask.h"
#include "engine/core/transform.h"
#include "engine/platform/screen.h"
#include "engine/render/render_device.h"
#include "engine/render/texture2d.h"
#include "engine/resources/resources.h"
#include "engine/scene3d/box_collider.h"
#include "engine/scene3d/camera.h"
#include "engine/scene3d/mesh_renderer.h"
#include "engine/scene3d/physics.h"
#include "engine/scene3d/ray.h"
#include "engine/scene3d/raycast_hit.h"
#include "engine/scene3d/renderer3d.h"
#include "engine/storage/prefs.h"
#include "engine/testing/harness.h"
#include "engine/testing/pointer_driver.h"
#include "engine/time/time.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_renderer.h"
#include "game/battle/fight_panel.h"
#include "game/battle/level_manager.h"
#include "game/battle/player/cross_hair.h"
#include "game/battle/player/gun.h"
#include "game/battle/player/player_controller.h"
#include "game/battle/player/sight.h"
#include "game/battle/target.h"
#include "game/battle/ui_wave_panel.h"
#include "game/battle/wave_location_node.h"
#include "game/battle/waves.h"
#include "game/core/user_data.h"
#include "game/data/config_table.h"
#include "target_at.h"

namespace {

using battle_content_test::TargetAt;
using engine::GameObject;
using engine::Ref;
using engine::Vector2;
using engine::Vector3;

class BattleSceneTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Screen::SetSize(1080, 2160);
        engine::Resources::Clear();
        content::SoundResources::Register();
        // The battle runs without its music here: the audio service outlives one harness, and a
        // track started under the next one stops a source of the first.
        for (int n = 1; n <= 3; ++n)
            engine::Resources::Register<engine::AudioClip>("Sounds/战斗背景乐" + std::to_string(n),
                                                           nullptr);
        RegisterBattleTemplates();
        UserData::Stage(1);
        harness.LoadScene([] {
            GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
            Ref<GameObject> battle = GameObject::Create("Battle");
            Ref<GameObject> canvas = GameObject::Create<engine::RectTransform>("Canvas");
            canvas->AddComponent<engine::Canvas>();
            BuildBattle(battle->transform(), canvas->transform());
        });
        manager = LevelManager::Instance();
        ASSERT_NE(manager, nullptr);
        harness.Step();
    }
    void TearDown() override { engine::Resources::Clear(); }

    template <class F>
    bool StepUntil(F condition, double seconds) {
        return harness.StepUntil(condition, seconds);
    }

    // Starts a battle as the main page's start button does, once the gun stands on the turntable.
    void StartBattle(BattleType type = BattleType::Ordinary) {
        PlayerController* player = manager->playerController.get();
        ASSERT_TRUE(StepUntil([&] { return player->currStatrus != nullptr; }, 0.5));
        manager->GameStart(type);
    }

    // Every target of the wave is on the "Target" layer with its face textured, on the screen
    // clear of the display's top bar, and the ray through its screen point finds that very target.
    void ExpectEveryTargetInSight(Waves* waves) {
        const int targetLayer = engine::LayerMask::NameToLayer("Target");
        for (const Ref<Target>& t : waves->targets) {
            SCOPED_TRACE(t->name());
            ASSERT_TRUE(t->m_target->activeInHierarchy());
            EXPECT_EQ(t->m_target->layer(), targetLayer);
            int textured = 0;
            for (const Ref<engine::MeshRenderer>& r :
                 t->m_target->GetComponentsInChildren<engine::MeshRenderer>())
                if (r->gameObject()->tag() == "tag_target" && r->material().mainTexture) ++textured;
            EXPECT_EQ(textured, 1);
            const Vector2 at = ScreenOf(CenterOf(*t));
            EXPECT_GT(at.x, 0.0f);
            EXPECT_LT(at.x, 1080.0f);
            EXPECT_GT(at.y, 200.0f);
            EXPECT_LT(at.y, 1800.0f);
            EXPECT_EQ(TargetAt(at), t.get());
        }
    }

    Waves* CurrentWaves() const {
        return manager->currentWave ? manager->currentWave->GetComponent<Waves>().get() : nullptr;
    }

    static Vector3 CenterOf(const Target& t) {
        return t.m_target->GetComponent<engine::BoxCollider>()->bounds().center;
    }
    static Vector2 ScreenOf(Vector3 world) {
        const Vector3 p = engine::Camera::main()->WorldToScreenPoint(world);
        return {p.x, p.y};
    }

    engine::testing::Harness harness;
    engine::testing::PointerDriver pointer{harness};
    LevelManager* manager = nullptr;
};

TEST_F(BattleSceneTest, OnTheMainScreenTheRigWaitsAtTheFirstNodeWithTheGunOnTheTurntable) {
    EXPECT_EQ(manager->level, 1);
    ASSERT_TRUE(manager->currentLocationNode);
    EXPECT_EQ(manager->currentLocationNode->nodeIndex, 1000);
    EXPECT_EQ(manager->cameraRoot->position(), content::BattleLayout::NodePosition(1000));
    EXPECT_FALSE(manager->fightPanel->pauseBt->activeSelf());

    PlayerController* player = manager->playerController.get();
    ASSERT_TRUE(StepUntil([&] { return player->currStatrus != nullptr; }, 0.5));
    EXPECT_EQ(player->currStatrus->States, PlayerController::States::show);
    ASSERT_TRUE(player->m_Gun);
    EXPECT_EQ(player->m_Gun->gunName, "Gun_P1911");
    // The ray through the main screen's gun point met the display plane: the gun stands there,
    // in front of the camera and on the screen where the main page leaves room for it.
    const Vector3 gun = player->m_GunTransform->position();
    EXPECT_LT((gun - player->showPoint).magnitude(), 1e-3f);
    const Vector3 screen = engine::Camera::main()->WorldToScreenPoint(gun);
    EXPECT_GT(screen.z, 1.0f);
    EXPECT_NEAR(screen.x, 540.0f, 5.0f);
    EXPECT_NEAR(screen.y, 1080.0f + 330.0f, 5.0f);
}

TEST_F(BattleSceneTest, StageOneBringsItsFirstWaveInFrontOfTheCameraReadyToBeShot) {
    StartBattle();
    EXPECT_EQ(manager->gameStatus, GameState::fighting);
    EXPECT_TRUE(manager->fightPanel->pauseBt->activeSelf());
    ASSERT_TRUE(StepUntil([&] { return CurrentWaves() != nullptr; }, 3.0));
    Waves* waves = CurrentWaves();
    EXPECT_EQ(manager->currentWave->transform()->parent(), manager->cameraRoot.get());
    ASSERT_GE(waves->targets.size(), 2u);
    EXPECT_EQ(waves->totalCount, static_cast<int>(waves->targets.size()))
        << "the first stage holds enemies only";
    harness.Step();
    for (const Ref<Target>& t : waves->targets)
        EXPECT_FLOAT_EQ(t->blood, 45.0f) << "strength 1 times the stage's 45";
    ExpectEveryTargetInSight(waves);

    // The display's pause button pauses the battle.
    manager->fightPanel->pauseBt->GetComponent<engine::Button>()->onClick.Invoke();
    EXPECT_EQ(manager->gameStatus, GameState::pause);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    manager->GameResume();
}

TEST_F(BattleSceneTest, AChallengeFightsItsFirstWaveAtTheChallengeNodeInWorldPlace) {
    UserData::FreeGunID(1);
    StartBattle(BattleType::Challenge);
    EXPECT_EQ(manager->level, 1001);
    EXPECT_EQ(manager->cameraRoot->position(), content::BattleLayout::NodePosition(1));
    ASSERT_TRUE(StepUntil([&] { return CurrentWaves() != nullptr; }, 3.0));
    EXPECT_EQ(manager->currentWave->transform()->parent(), nullptr);
    EXPECT_EQ(manager->currentWave->name().rfind("WaveNode1_", 0), 0u);
    harness.Step();
    ExpectEveryTargetInSight(CurrentWaves());
}

TEST_F(BattleSceneTest, AFrameOfTheBattleShowsTheRedEnemiesOnTheSandUnderTheDisplay) {
    StartBattle();
    ASSERT_TRUE(StepUntil([&] { return CurrentWaves() != nullptr; }, 3.0));
    // A finger on the sand keeps the gun up.
    pointer.Press({540, 400});
    for (int i = 0; i < 30; ++i) pointer.MoveTo({540, 400});
    // Half the logical size is plenty to tell colours apart.
    auto device = engine::RenderDevice::CreateOffscreen(1080, 2160, 540, 1080);
    device->BeginFrame(engine::Color::black());
    engine::Renderer3D::DrawAll(*device);
    engine::UIRenderer::Draw(*device);
    std::shared_ptr<engine::Texture2D> frame = device->Capture();
    device->SavePng(::testing::TempDir() + "battle_stage1.png");
    auto at = [&](Vector2 screen) {
        return frame->GetPixel(static_cast<int>(screen.x / 2), static_cast<int>(screen.y / 2));
    };
    for (const Ref<Target>& t : CurrentWaves()->targets) {
        // The middle of the upper face: the red bullseye on the figure's chest.
        const engine::Color c = at(ScreenOf(CenterOf(*t) + Vector3(0, 0.25f, -0.3f)));
        EXPECT_GT(c.r, c.b + 0.25f) << t->name();
    }
    // The sand in the lower left, below the targets and clear of the gun.
    const engine::Color sand = at({150, 500});
    EXPECT_GT(sand.r, sand.b + 0.15f);
    EXPECT_GT(sand.g, sand.b + 0.1f);
    // The sky above the far wall, under the timer's plate.
    const engine::Color sky = at({540, 1500});
    EXPECT_GT(sky.b, sky.r + 0.2f);
    // The timer's dark plate at the top.
    const engine::Color plate = at({540 - 110, 2160 - 200});
    EXPECT_LT(plate.r + plate.g + plate.b, 1.0f);
}

TEST_F(BattleSceneTest, DraggingTheCrosshairOntoAnEnemyAndHoldingShootsItDown) {
    StartBattle();
    ASSERT_TRUE(StepUntil([&] { return CurrentWaves() != nullptr; }, 3.0));
    harness.Step();
    Ref<Target> target = CurrentWaves()->targets.front();
    PlayerController* player = manager->playerController.get();
    CrossHair* cross = player->m_CrossHair.get();
    ASSERT_TRUE(cross->gameObject()->activeInHierarchy());

    // The view turns toward the crosshair as it moves, so the finger follows the target's
    // screen point until the sight rests on it.
    pointer.Press({540, 900});
    for (int i = 0; i < 60 && !target->IsDead(); ++i) {
        const Vector3 sight = cross->currSight->transform()->position();
        const Vector2 goal = ScreenOf(CenterOf(*target));
        const Vector2 step = (goal - Vector2(sight.x, sight.y)) * (1.0f / 1.6f) * 0.5f;
        pointer.MoveTo(pointer.position() + step);
    }
    ASSERT_TRUE(StepUntil(
        [&] {
            pointer.MoveTo(pointer.position());
            return target->IsDead();
        },
        4.0));
    EXPECT_LT(player->currBulletsNum, player->m_Gun->弹夹);
    EXPECT_GE(target->hurtCount, target->blood);
    pointer.Release();
}

}  // namespace
