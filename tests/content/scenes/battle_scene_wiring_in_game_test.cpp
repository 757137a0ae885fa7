// What the game scene carries for the battle besides the battle itself: the "ClipSoundsManager"
// object on which the falling shell cases and the last seconds' tick are heard, and the debug
// buttons of the gun change and the test cube, present but hidden.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "battle_game_fixture.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/silent_audio_device.h"
#include "engine/core/object_template.h"
#include "engine/core/transform.h"
#include "engine/resources/resources.h"
#include "engine/scene3d/box_collider.h"
#include "engine/scene3d/camera.h"
#include "engine/ui/button.h"
#include "game/battle/player/cross_hair.h"
#include "game/battle/player/gun.h"
#include "game/battle/player/sight.h"
#include "game/services/clip_sound_manager.h"

namespace {

using battle_content_test::BattleGameTest;
using engine::Vector2;
using engine::Vector3;

class BattleSceneWiringInGameTest : public BattleGameTest {
  protected:
    void SetUp() override {
        BattleGameTest::SetUp();
        auto device = std::make_unique<engine::SilentAudioDevice>();
        silent = device.get();
        engine::AudioDevice::Install(std::move(device));
    }
    void TearDown() override {
        engine::AudioDevice::Install(nullptr);
        BattleGameTest::TearDown();
    }
    bool Heard(const std::string& clip) const {
        const auto& played = silent->playLog();
        return std::find(played.begin(), played.end(), clip) != played.end();
    }
    // A button of the canvas by its object's name, shown or not.
    static engine::Button* CanvasButton(const std::string& name) {
        engine::Ref<engine::GameObject> canvas = engine::GameObject::Find("Canvas");
        for (const engine::Ref<engine::Button>& b :
             canvas->GetComponentsInChildren<engine::Button>(true))
            if (b->gameObject()->name() == name) return b.get();
        return nullptr;
    }
    static Vector2 ScreenOf(Vector3 world) {
        const Vector3 p = engine::Camera::main()->WorldToScreenPoint(world);
        return {p.x, p.y};
    }

    engine::SilentAudioDevice* silent = nullptr;
};

TEST_F(BattleSceneWiringInGameTest, ShellCasesAndTheLastSecondsTickAreHeardOnTheClipSoundsObject) {
    LevelManager* manager = LoadBattle({1});
    ASSERT_NE(manager, nullptr);
    engine::Ref<engine::GameObject> clips = engine::GameObject::Find("ClipSoundsManager");
    ASSERT_TRUE(clips);
    ASSERT_TRUE(clips->GetComponent<ClipSoundManager>());
    engine::Ref<engine::AudioSource> source = clips->GetComponent<engine::AudioSource>();
    ASSERT_TRUE(source);
    StartStage();
    ASSERT_TRUE(StepUntil([&] { return FreshWave(manager); }, 3.5));
    harness.Step();

    // The finger drags the sight onto an enemy and holds until the gun fires.
    PlayerController* player = manager->playerController.get();
    engine::Ref<Target> target = CurrentWaves(manager)->targets.front();
    CrossHair* cross = player->m_CrossHair.get();
    const int full = player->currBulletsNum;
    silent->ClearPlayLog();
    pointer.Press({540, 900});
    ASSERT_TRUE(StepUntil(
        [&] {
            const Vector3 sight = cross->currSight->transform()->position();
            const Vector2 goal =
                ScreenOf(target->m_target->GetComponent<engine::BoxCollider>()->bounds().center);
            pointer.MoveTo(pointer.position() +
                           (goal - Vector2(sight.x, sight.y)) * (1.0f / 1.6f) * 0.5f);
            return player->currBulletsNum < full;
        },
        4.0));
    pointer.Release();
    // The case falls out of the gun and clinks below the view.
    EXPECT_TRUE(StepUntil([&] { return Heard("shell_case"); }, 3.0));

    // Into the last ten seconds: the timer ticks once a second.
    silent->ClearPlayLog();
    manager->countDown = 10.4f;
    EXPECT_TRUE(StepUntil([&] { return Heard("countdown_tick"); }, 1.5));
    EXPECT_TRUE(source->isPlaying());
}

TEST_F(BattleSceneWiringInGameTest, TheDebugButtonsAndTheTestCubeAreThereButHidden) {
    LevelManager* manager = LoadBattle({1});
    ASSERT_NE(manager, nullptr);
    PlayerController* player = manager->playerController.get();
    ASSERT_TRUE(engine::Resources::Load<engine::ObjectTemplate>("Prefabs/Cube"));

    ASSERT_TRUE(manager->changeGunBt);
    EXPECT_FALSE(manager->changeGunBt->activeInHierarchy());
    engine::Button* change = manager->changeGunBt->GetComponent<engine::Button>().get();
    ASSERT_EQ(change, CanvasButton("ChangeGunBt"));
    const int gun = player->m_GunId;
    change->onClick.Invoke();
    EXPECT_EQ(player->m_GunId, gun % 25 + 1);
    ASSERT_TRUE(player->m_Gun);
    EXPECT_EQ(player->m_Gun->gunId, player->m_GunId);

    engine::Button* reset = CanvasButton("ResetTargetsBt");
    ASSERT_NE(reset, nullptr);
    EXPECT_FALSE(reset->gameObject()->activeInHierarchy());
    reset->onClick.Invoke();
    ASSERT_TRUE(player->tempCube);
    EXPECT_EQ(player->tempCube->transform()->parent(), engine::Camera::main()->transform());
    EXPECT_EQ(player->tempCube->transform()->localPosition(), Vector3(0, 0, 30));
}

}  // namespace
