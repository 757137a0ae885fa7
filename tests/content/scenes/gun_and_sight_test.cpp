// The battle gun, the crosshair and the sight in the game scene as the program builds it, driven
// by a finger on the screen: a reload forced after a wave's last kill puts the gun back at its
// rest position and leaves a reload under way alone, the crosshair moves from one enemy onto the
// next without a jump, the sight that comes back after a reload shows red while it rests on a
// target, and shotgun pellets spread across the view whichever way the rig faces.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/math/color.h"
#include "engine/scene3d/box_collider.h"
#include "engine/scene3d/camera.h"
#include "engine/time/time.h"
#include "engine/ui/image.h"
#include "game/battle/level_manager.h"
#include "game/battle/player/cross_hair.h"
#include "game/battle/player/gun.h"
#include "game/battle/player/pistol_sight.h"
#include "game/battle/player/player_controller.h"
#include "game/battle/player/reload_cursor.h"
#include "game/battle/target.h"
#include "game/battle/waves.h"
#include "game/main_screen/main_page.h"
#include "game/services/audio_manager.h"
#include "game_scene_fixture.h"
#include "target_at.h"

namespace {

using battle_content_test::TargetAt;
using engine::Vector2;
using engine::Vector3;
using gamescene_test::GameSceneTest;
using S = PlayerController::States;

class GunAndSightTest : public GameSceneTest {
  protected:
    // A returning player starts stage 1 with this battle gun by the start button; answers once
    // the first wave stands in front of the rig.
    void StartStageOne(int gunId) {
        ReturningPlayer({gunId});
        UserData::Stage(1);
        UserData::MaxMergeGunId(gunId);
        UserData::CurrentGunID(gunId);
        ASSERT_NO_FATAL_FAILURE(Load());
        harness.StepSeconds(0.5);
        manager = LevelManager::Instance();
        ASSERT_NE(manager, nullptr);
        player = manager->playerController.get();
        ASSERT_TRUE(player->m_Gun);
        ASSERT_EQ(player->m_Gun->gunId, gunId);
        cross = player->m_CrossHair.get();
        Tap(main->m_MainPage->m_GameStartBtn);
        ASSERT_TRUE(harness.StepUntil(
            [&] {
                return manager->gameStatus == GameState::fighting && Wave() &&
                       !Wave()->targets.empty();
            },
            4.0));
        harness.Step();
    }

    Waves* Wave() const {
        return manager->currentWave ? manager->currentWave->GetComponent<Waves>().get() : nullptr;
    }
    std::vector<engine::Ref<Target>> Enemies() const {
        std::vector<engine::Ref<Target>> out;
        for (const engine::Ref<Target>& t : Wave()->targets)
            if (t && !t->IsDead() && t->targetType == TargetType::enemy) out.push_back(t);
        return out;
    }
    void Kill(const engine::Ref<Target>& t) const {
        while (t && !t->IsDead())
            t->HitAndPenetrate(t->transform()->position(), player->m_Gun.get(), 1);
    }

    static Vector2 ScreenOf(Vector3 world) {
        const Vector3 p = engine::Camera::main()->WorldToScreenPoint(world);
        return {p.x, p.y};
    }
    static Vector2 ScreenOf(const Target& t) {
        return ScreenOf(t.m_target->GetComponent<engine::BoxCollider>()->bounds().center);
    }
    Vector2 SightOnScreen() const {
        const Vector3 p = cross->currSight->transform()->position();
        return {p.x, p.y};
    }
    // Puts the crosshair's sight on a screen point, as a quick drag would.
    void PutSightAt(Vector2 screen) {
        const Vector2 by = screen - SightOnScreen();
        cross->transform()->SetPosition(cross->transform()->position() + Vector3(by.x, by.y, 0));
    }

    // A finger on the sand drags the sight onto the target and holds it there, frame by frame,
    // until `until` holds after a frame or `seconds` have passed; the view turns toward the
    // crosshair as it moves, so the finger keeps correcting.
    template <class F>
    bool DragOntoAndHold(const engine::Ref<Target>& target, F until, double seconds) {
        if (!held) pointer.Press({540, 900});
        held = true;
        for (double t = 0; t < seconds; t += harness.frameSeconds()) {
            Vector2 step;
            if (target && !target->IsDead())
                step = (ScreenOf(*target) - SightOnScreen()) * (0.5f / 1.6f);
            pointer.MoveTo(pointer.position() + step);
            if (until()) return true;
        }
        return false;
    }

    // The sound sources that play this clip now.
    static int Playing(const std::shared_ptr<engine::AudioClip>& clip) {
        int n = 0;
        for (const engine::Ref<engine::AudioSource>& s :
             AudioManager::Instance()
                 ->SoundsTransform()
                 ->GetComponentsInChildren<engine::AudioSource>(true))
            if (s->clip() == clip && s->isPlaying()) ++n;
        return n;
    }

    void Release() {
        pointer.Release();
        held = false;
    }

    LevelManager* manager = nullptr;
    PlayerController* player = nullptr;
    CrossHair* cross = nullptr;
    bool held = false;
};

// The pistol and the rifle with the longest kick: both are still recoiling when the reload comes,
// 0.2 s after the shot that clears the wave.
class ForcedReloadTest : public GunAndSightTest, public ::testing::WithParamInterface<int> {};
INSTANTIATE_TEST_SUITE_P(Guns, ForcedReloadTest, ::testing::Values(1, 14));

TEST_P(ForcedReloadTest, AReloadForcedAfterTheLastKillBringsTheGunBackToItsRestPosition) {
    ASSERT_NO_FATAL_FAILURE(StartStageOne(GetParam()));
    std::vector<engine::Ref<Target>> enemies = Enemies();
    ASSERT_FALSE(enemies.empty());
    const engine::Ref<Target> last = enemies.back();
    enemies.pop_back();
    for (const engine::Ref<Target>& t : enemies) Kill(t);
    ASSERT_TRUE(DragOntoAndHold(
        last, [&] { return last->IsDead(); }, 6.0));
    EXPECT_EQ(player->currStatrus->States, S::resume);
    ASSERT_TRUE(DragOntoAndHold(
        last, [&] { return player->currStatrus->States == S::reload; }, 0.5));
    // Holding through the reload brings the gun up and ready again.
    ASSERT_TRUE(DragOntoAndHold(
        last, [&] { return player->currStatrus->States == S::normal; }, 4.0));
    EXPECT_EQ(player->currBulletsNum, player->m_Gun->弹夹);
    const Vector3 rest = player->m_Gun->originPosition;
    EXPECT_LT((player->m_GunContainer->localPosition() - rest).magnitude(), 1e-4f)
        << "z " << player->m_GunContainer->localPosition().z << " at rest " << rest.z;
}

TEST_F(GunAndSightTest, AReloadUnderWayGoesOnWhenTheClearedWaveForcesOne) {
    ASSERT_NO_FATAL_FAILURE(StartStageOne(1));
    std::vector<engine::Ref<Target>> enemies = Enemies();
    ASSERT_GE(enemies.size(), 2u);
    const engine::Ref<Target> last = enemies.back();
    enemies.pop_back();
    for (const engine::Ref<Target>& t : enemies) Kill(t);
    // The last cartridge is fired at the last enemy, which survives it; the gun reloads.
    player->currBulletsNum = 1;
    ASSERT_TRUE(DragOntoAndHold(
        last, [&] { return player->currStatrus->States == S::reload; }, 6.0));
    ASSERT_FALSE(last->IsDead());
    Kill(last);
    // From here the ring fills without going back, the reload sound starts no second time, and
    // the reload ends on time.
    const engine::Image* ring = cross->m_ReloadCursor->m_Progress.get();
    const std::shared_ptr<engine::AudioClip>& sound = player->m_Gun->clip_reload;
    const double began = engine::Time::time() - ring->fillAmount() * player->m_Gun->换弹时间;
    float progress = ring->fillAmount();
    int playing = Playing(sound);
    int started = playing;
    ASSERT_TRUE(DragOntoAndHold(
        nullptr,
        [&] {
            EXPECT_GE(ring->fillAmount(), progress) << "at " << engine::Time::time();
            progress = ring->fillAmount();
            started += std::max(Playing(sound) - playing, 0);
            playing = Playing(sound);
            return player->currStatrus->States != S::reload;
        },
        4.0));
    EXPECT_EQ(started, 1);
    EXPECT_LE(engine::Time::time() - began, player->m_Gun->换弹时间 + 0.1);
    EXPECT_EQ(player->currBulletsNum, player->m_Gun->弹夹);
}

TEST_F(GunAndSightTest, TheCrosshairGoesFromOneEnemyOntoAnotherWithoutAJump) {
    ASSERT_NO_FATAL_FAILURE(StartStageOne(1));
    // A touch on the sand raises the gun; for two seconds after it, it aims without firing.
    pointer.Press({540, 900});
    pointer.MoveTo({540, 900});
    pointer.Release();
    harness.StepSeconds(0.4);
    ASSERT_EQ(player->currStatrus->States, S::normal);
    std::vector<engine::Ref<Target>> enemies = Enemies();
    ASSERT_GE(enemies.size(), 2u);
    // The two enemies farthest apart on the screen.
    engine::Ref<Target> a = enemies.front();
    engine::Ref<Target> b = enemies.back();
    for (const engine::Ref<Target>& x : enemies)
        for (const engine::Ref<Target>& y : enemies)
            if ((ScreenOf(*x) - ScreenOf(*y)).magnitude() >
                (ScreenOf(*a) - ScreenOf(*b)).magnitude()) {
                a = x;
                b = y;
            }
    for (const engine::Ref<Target>& to : {a, b, a}) {
        SCOPED_TRACE(to->name());
        const Vector2 goal = ScreenOf(*to);
        ASSERT_EQ(TargetAt(goal), to.get());
        PutSightAt(goal);
        const Vector3 put = cross->transform()->position();
        harness.Step();
        // The enemy is now followed from where the sight found it: nothing moved yet.
        EXPECT_TRUE(cross->aimTarget);
        EXPECT_LT((cross->transform()->position() - put).magnitude(), 0.01f);
    }
}

TEST_F(GunAndSightTest, TheSightThatComesBackAfterAReloadIsRedOnTheEnemyUnderIt) {
    ASSERT_NO_FATAL_FAILURE(StartStageOne(1));
    const engine::Ref<Target> enemy = Enemies().front();
    player->currBulletsNum = 1;
    // The last cartridge leaves the enemy standing; the gun reloads with the finger held.
    ASSERT_TRUE(DragOntoAndHold(
        enemy, [&] { return player->currStatrus->States == S::reload; }, 6.0));
    ASSERT_FALSE(enemy->IsDead());
    ASSERT_TRUE(DragOntoAndHold(
        enemy, [&] { return player->currStatrus->States != S::reload; }, 4.0));
    ASSERT_TRUE(cross->currSight->gameObject()->activeInHierarchy());
    ASSERT_EQ(TargetAt(SightOnScreen()), enemy.get());
    auto* sight = dynamic_cast<PistolSight*>(cross->currSight.get());
    ASSERT_NE(sight, nullptr);
    EXPECT_EQ(sight->lRange->color(), engine::Color::red());
    for (const engine::Ref<engine::Image>& bar : sight->bars)
        EXPECT_EQ(bar->color(), engine::Color::red());
}

TEST_F(GunAndSightTest, ShotgunPelletsSpreadAcrossTheViewWhicheverWayTheRigFaces) {
    ASSERT_NO_FATAL_FAILURE(StartStageOne(17));
    for (float yaw : {0.0f, 90.0f, 225.0f}) {
        SCOPED_TRACE(yaw);
        // A wave that the last shots cleared makes way for the next one.
        ASSERT_TRUE(harness.StepUntil(
            [&] { return manager->gameStatus == GameState::fighting && !Enemies().empty(); }, 4.0));
        // The wave stands on the rig and turns with it.
        manager->cameraRoot->SetRotation(engine::Quaternion::Euler(0, yaw, 0));
        player->currBulletsNum = player->m_Gun->弹夹;
        const engine::Ref<Target> enemy = Enemies().front();
        const std::vector<engine::Ref<engine::GameObject>> holesBefore = player->bulletHolesList;
        const int bullets = player->currBulletsNum;
        // The view as the shot leaves, which is the view at the end of the frame before: the
        // camera kicks only after the shot, and the tilt follows the crosshair after the gun.
        Vector3 eye, right, up, forward;
        const auto takeView = [&] {
            const engine::Transform* cam = engine::Camera::main()->transform();
            eye = cam->position();
            right = cam->right();
            up = cam->up();
            forward = cam->forward();
        };
        takeView();
        ASSERT_TRUE(DragOntoAndHold(
            enemy,
            [&] {
                if (player->currBulletsNum != bullets) return true;
                takeView();
                return false;
            },
            6.0));
        // Each pellet's hole, seen through the view as it was: where its ray crosses the plane
        // one unit ahead of the camera.
        std::vector<float> xs, ys;
        for (const engine::Ref<engine::GameObject>& hole : player->bulletHolesList) {
            if (!hole ||
                std::find(holesBefore.begin(), holesBefore.end(), hole) != holesBefore.end())
                continue;
            const Vector3 d = hole->transform()->position() - eye;
            xs.push_back(Vector3::Dot(d, right) / Vector3::Dot(d, forward));
            ys.push_back(Vector3::Dot(d, up) / Vector3::Dot(d, forward));
        }
        ASSERT_GE(xs.size(), 6u);
        const float across =
            *std::max_element(xs.begin(), xs.end()) - *std::min_element(xs.begin(), xs.end());
        const float upward =
            *std::max_element(ys.begin(), ys.end()) - *std::min_element(ys.begin(), ys.end());
        EXPECT_GT(upward, 0.0f);
        EXPECT_GT(across, upward / 3) << "across " << across << ", up " << upward;
        EXPECT_LT(across, upward * 3) << "across " << across << ", up " << upward;
        Release();
        harness.StepSeconds(0.5);
    }
}

}  // namespace
