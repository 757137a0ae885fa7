// The gun's state machine: the firing rule on the third on-target frame once the crosshair is
// ready, recovery and chambering before the next shot, the automatic reload of an empty
// magazine, lowering after two seconds without touch and raising on the next one, touches on
// the interface, the time scale, gun changes and the turntable.
#include <gtest/gtest.h>

#include "engine/platform/application.h"
#include "player_scene.h"

namespace battle_player {
namespace {

using S = PlayerController::States;

class PlayerStatesTest : public PlayerScene {
  protected:
    explicit PlayerStatesTest(int gunId = 1) : PlayerScene(gunId) {}
    void SetUp() override {
        PlayerScene::SetUp();
        StartBattle();
    }
    // Holds until the next shot (a cartridge spent) and answers the frames it took.
    int FramesToNextShot(int limit = 600) {
        int before = player->currBulletsNum;
        for (int i = 1; i <= limit; ++i) {
            Hold();
            if (player->currBulletsNum != before) return i;
        }
        return -1;
    }
};

TEST_F(PlayerStatesTest, StartSetsUpTheBattleGun) {
    EXPECT_EQ(engine::Screen::sleepTimeout(), engine::Screen::NeverSleep);
    EXPECT_EQ(engine::Application::targetFrameRate(), 60);
    ASSERT_TRUE(player->m_Gun);
    EXPECT_EQ(player->m_Gun->gameObject()->name(), "Gun_P1911");
    EXPECT_EQ(player->m_GunTransform->parent(), player->m_GunContainer.get());
    EXPECT_EQ(player->currBulletsNum, 7);
    EXPECT_EQ(cameraRotate->m_cross.get(), crossHair.get());
    EXPECT_TRUE(InState(S::normal));
    EXPECT_EQ(player->m_GunContainer->localPosition(), engine::Vector3(0, -1, 2));
    harness.StepSeconds(0.6);
    EXPECT_NEAR(light->intensity(), 3.0f, 1e-4f);
    // The column shows the full magazine.
    EXPECT_EQ(bulletPanel->bullets.size(), 7u);
}

TEST_F(PlayerStatesTest, FiresOnTheThirdConsecutiveOnTargetFrameOnceReady) {
    PressAndFocus();
    ASSERT_TRUE(crossHair->ReadyToShoot());
    auto target = AddTarget({0, 0, 10});
    Hold(2);
    EXPECT_EQ(player->currBulletsNum, 7);
    EXPECT_TRUE(target->hits.empty());
    Hold();
    EXPECT_EQ(player->currBulletsNum, 6);
    EXPECT_EQ(target->hits.size(), 1u);
    EXPECT_TRUE(InState(S::resume));

    // An interrupted run starts counting again.
    auto* normal = player->normalStatus.get();
    normal->frameCounter = 3;
    player->currStatrus = normal;
    target->diesOnHit = false;
    target->m_target->SetActive(true);
    Hold(2);
    target->m_target->SetActive(false);
    Hold();
    target->m_target->SetActive(true);
    Hold(2);
    EXPECT_EQ(player->currBulletsNum, 6);
    Hold();
    EXPECT_EQ(player->currBulletsNum, 5);
}

TEST_F(PlayerStatesTest, AFocusingCrosshairDoesNotFireAndTheSpentCountFiresAtOnceWhenReady) {
    AddTarget({0, 0, 10})->diesOnHit = false;
    pointer.Press(kCentre);
    int frames = 0;
    while (!crossHair->ReadyToShoot() && frames < 120) {
        EXPECT_EQ(player->currBulletsNum, 7);
        Hold();
        ++frames;
    }
    // The first on-target frame with a ready crosshair fires: the count ran out while focusing.
    EXPECT_EQ(player->currBulletsNum, 6);
}

TEST_F(PlayerStatesTest, RecoveryBeforeTheNextShot) {
    AddTarget({0, 0, 10})->diesOnHit = false;
    PressAndFocus();
    ASSERT_EQ(player->currBulletsNum, 6);
    // 恢复时间 0.571 s, no chambering.
    // At 60 frames a second: 35 frames of recovery, one to hand over to the ready state, three
    // on target.
    EXPECT_EQ(FramesToNextShot(), 35 + 1 + 3);
}

TEST_F(PlayerStatesTest, RecoilKicksTheGunAndRecoversItInTheRecoveryTime) {
    AddTarget({0, 0, 10})->diesOnHit = false;
    PressAndFocus();
    ASSERT_EQ(player->currBulletsNum, 6);
    Gun* gun = player->m_Gun;
    // The shot kicks the container from its rest at z 2 back by 后退距离 (0.5) at once; it comes
    // forward evenly over 恢复时间 (0.571 s), 0.5 / 0.571 / 60 = 0.0145943 a frame.
    struct Case {
        int frames;  // after the shot
        float z;
    };
    const Case cases[] = {{0, 1.5f}, {1, 1.5145943f}, {17, 1.7481027f}, {34, 1.9962055f}};
    int held = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frames);
        Hold(c.frames - held);
        held = c.frames;
        ASSERT_TRUE(InState(S::resume));
        EXPECT_NEAR(player->m_GunContainer->localPosition().z, c.z, 1e-4f);
    }
    for (int i = 0; i < 2 && InState(S::resume); ++i) Hold();
    EXPECT_EQ(player->m_GunContainer->localPosition(), gun->originPosition);
    EXPECT_EQ(player->m_GunTransform->localEulerAngles(), engine::Vector3::zero());
}

class ChamberingStatesTest : public PlayerStatesTest {
  protected:
    ChamberingStatesTest() : PlayerStatesTest(2) {}
};

TEST_F(ChamberingStatesTest, AGunThatChambersWaitsForRecoveryAndChambering) {
    AddTarget({0, 0, 10})->diesOnHit = false;
    PressAndFocus();
    ASSERT_EQ(player->currBulletsNum, 6);
    // 0.631 s recovery + 0.321 s chambering = 0.952 s, then three frames.
    // Chambering ends on frame 58 after the shot (0.952 s), then three frames on target.
    EXPECT_EQ(FramesToNextShot(), 58 + 3);
}

TEST_F(PlayerStatesTest, TheLastCartridgeFiresAndTheGunReloadsAfterItsRecoil) {
    AddTarget({0, 0, 10})->diesOnHit = false;
    // The crosshair's focusing ends with the first shot.
    PressAndFocus();
    ASSERT_EQ(player->currBulletsNum, 6);
    for (int shot = 1; shot < 7; ++shot) ASSERT_GT(FramesToNextShot(), 0);
    EXPECT_EQ(player->currBulletsNum, 0);
    EXPECT_TRUE(InState(S::resume));
    for (int i = 0; i < 40 && InState(S::resume); ++i) Hold();
    EXPECT_TRUE(InState(S::reload));
    EXPECT_FALSE(crossHair->currSight->gameObject()->activeSelf());
    // Holding through the reload (2 s) brings the gun up again with a full magazine.
    for (int i = 0; i < 200 && InState(S::reload); ++i) Hold();
    EXPECT_EQ(player->currBulletsNum, 7);
    EXPECT_TRUE(InState(S::liftup));
    EXPECT_TRUE(crossHair->currSight->gameObject()->activeSelf());
    for (int i = 0; i < 60 && InState(S::liftup); ++i) Hold();
    EXPECT_TRUE(InState(S::normal));
    EXPECT_EQ(player->m_GunLocaltor->localRotation(), engine::Quaternion::identity());
}

TEST_F(PlayerStatesTest, ReleasingDuringAReloadLowersTheGunWhenItEnds) {
    player->currBulletsNum = 0;
    player->currStatrus = player->reloadStatus.get();
    player->currStatrus->Enter({});
    harness.StepSeconds(2.2);
    EXPECT_TRUE(InState(S::putdown));
    EXPECT_EQ(player->currBulletsNum, 7);
    harness.StepSeconds(0.6);
    EXPECT_NEAR(engine::Quaternion::Angle(player->m_GunLocaltor->localRotation(),
                                          engine::Quaternion::Euler(90, 0, 0)),
                0.0f, 1e-2f);
}

TEST_F(PlayerStatesTest, TwoSecondsWithoutTouchLowerTheGunAndATouchRaisesIt) {
    pointer.Press(kCentre);
    Hold(5);
    pointer.Release();
    harness.StepSeconds(1.9);
    EXPECT_TRUE(InState(S::normal));
    harness.StepSeconds(0.2);
    EXPECT_TRUE(InState(S::putdown));
    harness.StepSeconds(0.55);
    EXPECT_NEAR(engine::Quaternion::Angle(player->m_GunLocaltor->localRotation(),
                                          engine::Quaternion::Euler(90, 0, 0)),
                0.0f, 1e-2f);
    // A touch on the interface raises nothing.
    pointer.Press(kButton);
    Hold(3);
    pointer.Release();
    EXPECT_TRUE(InState(S::putdown));
    EXPECT_FALSE(player->pressing);
    // A touch elsewhere raises the gun along its lift curves: 0.22 s up, 0.1 s to align.
    pointer.Press(kCentre);
    EXPECT_TRUE(InState(S::liftup));
    Hold(10);
    EXPECT_TRUE(InState(S::liftup));
    Hold(12);
    EXPECT_TRUE(InState(S::normal));
    EXPECT_EQ(player->m_GunLocaltor->localRotation(), engine::Quaternion::identity());
}

TEST_F(PlayerStatesTest, APressOnTheInterfaceStillMovesTheRecordedTouchPoint) {
    pointer.Press(kButton);
    EXPECT_FALSE(player->pressing);
    engine::Vector2 expected = kButton - kCentre;
    EXPECT_NEAR(crossHair->lastTapPoint.x, expected.x, 1e-3f);
    EXPECT_NEAR(crossHair->lastTapPoint.y, expected.y, 1e-3f);
    pointer.Release();
}

TEST_F(PlayerStatesTest, TheAimStepOverTheInterfaceNeitherTurnsNorFires) {
    auto target = AddTarget({0, 0, 10});
    target->diesOnHit = false;
    AddWall(50, "CrossLayer", "wall");
    PressAndFocus();
    // The finger slides onto the button: the aim answers nothing and the crosshair keeps its tint.
    int bullets = player->currBulletsNum;
    engine::Color tint = static_cast<PistolSight*>(crossHair->currSight.get())->lRange->color();
    EXPECT_EQ(tint, engine::Color::red());
    player->m_GunContainer->SetRotation(engine::Quaternion::Euler(0, 30, 0));
    engine::Quaternion before = player->m_GunContainer->rotation();
    pointer.MoveTo(kButton);
    Hold(10);
    EXPECT_EQ(player->m_GunContainer->rotation(), before);
    EXPECT_EQ(static_cast<PistolSight*>(crossHair->currSight.get())->lRange->color(), tint);
    // Shots that were already under way finish; no new one starts.
    EXPECT_GE(player->currBulletsNum, bullets - 1);
    int settled = player->currBulletsNum;
    Hold(60);
    EXPECT_EQ(player->currBulletsNum, settled);
}

TEST_F(PlayerStatesTest, ReadyAndReloadSetTheTimeScaleBackToOne) {
    engine::Time::SetTimeScale(0.25f);
    player->currStatrus = player->reloadStatus.get();
    player->currStatrus->Enter({});
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    engine::Time::SetTimeScale(0.25f);
    player->currStatrus = player->normalStatus.get();
    player->currStatrus->Enter({});
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(PlayerStatesTest, ChangingTheGun) {
    engine::Ref<Gun> old = player->m_Gun;
    player->currBulletsNum = 3;
    // The same id does nothing.
    player->ChangeGun(1);
    EXPECT_EQ(player->m_Gun.get(), old.get());
    EXPECT_EQ(player->currBulletsNum, 3);
    // A new id rebuilds the gun and refills the magazine.
    player->ChangeGun(7);
    harness.Step();
    EXPECT_FALSE(old);
    EXPECT_EQ(player->m_Gun->gunId, 7);
    EXPECT_EQ(player->currBulletsNum, 30);
    EXPECT_EQ(bulletPanel->bullets.size(), 30u);
    // A missing row or template keeps the old gun, while the id moves on.
    player->ChangeGun(999);
    EXPECT_EQ(player->m_GunId, 999);
    EXPECT_EQ(player->m_Gun->gunId, 7);
    engine::Resources::Register<engine::ObjectTemplate>("Prefabs/Guns/Gun_AKM", nullptr);
    player->ChangeGun(13);
    EXPECT_EQ(player->m_Gun->gunId, 7);
    EXPECT_EQ(player->currBulletsNum, 30);
}

TEST_F(PlayerStatesTest, ATouchSpinsUpTheBarrelOfTheSpinningBarrelGun) {
    player->ChangeGun(25);
    engine::Ref<Gun_ZJQ_A> gun = player->m_Gun.As<Gun_ZJQ_A>();
    ASSERT_TRUE(gun);
    // On the interface nothing spins.
    pointer.Press(kButton);
    pointer.Release();
    EXPECT_FALSE(gun->shootting);
    pointer.Press(kCentre);
    EXPECT_TRUE(gun->shootting);
    pointer.Release();
}

TEST_F(PlayerStatesTest, TheDebugButtonWrapsFrom25To1) {
    struct Case {
        int from;
        int to;
    };
    const Case cases[] = {{1, 2}, {24, 25}, {25, 1}};
    for (const Case& c : cases) {
        player->m_GunId = c.from;
        player->ChangeGunBtClick();
        EXPECT_EQ(player->m_GunId, c.to);
        EXPECT_EQ(player->m_Gun->gunId, c.to);
    }
}

TEST_F(PlayerStatesTest, TheTurntableShowsTheGunAndTurnsIt) {
    // The battle pose has settled.
    harness.StepSeconds(0.6);
    player->ToShowState();
    EXPECT_TRUE(showCollider->gameObject()->activeSelf());
    harness.StepSeconds(0.12);
    ASSERT_TRUE(InState(S::show));
    // The display collider's front face at z 4.5 straight ahead of the ray node's screen point.
    EXPECT_NEAR(player->showPoint.z, 4.5f, 1e-3f);
    EXPECT_NEAR(player->m_GunTransform->position().z, 4.5f, 1e-3f);
    EXPECT_FALSE(crossHair->gameObject()->activeSelf());
    EXPECT_EQ(player->currBulletsNum, 7);
    float y0 = player->m_GunTransform->localEulerAngles().y;
    harness.StepSeconds(1.0);
    EXPECT_NEAR(player->m_GunTransform->localEulerAngles().y, y0 + 10.0f, 0.5f);
    // A drag turns it half a degree per pixel, against the drag.
    float y1 = player->m_GunTransform->localEulerAngles().y;
    pointer.Press({300, 800});
    pointer.MoveTo({340, 800}, 4);
    EXPECT_NEAR(player->m_GunTransform->localEulerAngles().y, y1 - 20.0f, 0.5f);
    pointer.Release();

    // A new gun takes the turntable place.
    player->ChangeGun(7);
    EXPECT_NEAR(player->m_GunTransform->position().z, 4.5f, 1e-3f);
    // The battle leaves the turntable.
    player->GameStart(BattleType::Ordinary);
    EXPECT_TRUE(InState(S::normal));
    EXPECT_FALSE(showCollider->gameObject()->activeSelf());
    EXPECT_TRUE(crossHair->gameObject()->activeSelf());
}

TEST_F(PlayerStatesTest, ATurntableRayThatMissesKeepsTheOldPoint) {
    player->showPoint = {1, 2, 3};
    showCollider->transform()->SetPosition({0, 500, 5});
    player->ToShowState();
    harness.StepSeconds(0.12);
    EXPECT_TRUE(InState(S::show));
    EXPECT_EQ(player->showPoint, engine::Vector3(1, 2, 3));
}

}  // namespace
}  // namespace battle_player
