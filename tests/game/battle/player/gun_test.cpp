// Guns: the row copy and the damage through penetrations, the animator timing, the shell-case
// template by cartridge kind, the ejection, the turntable and battle poses, the time scale that a
// ready gun restores, and the spinning barrel.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/tween/tween_manager.h"
#include "player_scene.h"

namespace battle_player {
namespace {

class GunTest : public PlayerScene {
  protected:
    // A gun built from its template and row outside the player, as CreateGun builds it.
    engine::Ref<Gun> MakeGun(int id) {
        const 枪械数值Data row = ConfigTable::枪械数值().Get(id);
        auto made = engine::Object::Instantiate(
            engine::Resources::Load<engine::ObjectTemplate>("Prefabs/Guns/" + row.PName));
        engine::Ref<Gun> gun = made->GetComponent<Gun>();
        gun->LoadConfig(row);
        return gun;
    }
};

TEST_F(GunTest, DamageThroughPenetrations) {
    struct Case {
        int gunId;
        int n;
        float expected;
    };
    const Case cases[] = {
        {1, 0, 22.0f},                  // the first target takes the full damage
        {1, 2, 22.0f * 0.33f * 0.33f},  // 2.3958
        {2, 1, 46.0f * 0.66f},          // a single-pellet revolver
        {17, 0, 201.0f},
        {17, 5, 201.0f},  // every pellet of a shotgun deals the full damage
        {23, 9, 414.0f},
    };
    for (const Case& c : cases) {
        engine::Ref<Gun> gun = MakeGun(c.gunId);
        EXPECT_NEAR(gun->AttackPowerOfPenetrate(c.n), c.expected, 1e-3f)
            << "gun " << c.gunId << " n " << c.n;
    }
    EXPECT_NEAR(MakeGun(1)->AttackPowerOfPenetrate(2), 2.3958f, 1e-4f);
}

TEST_F(GunTest, LoadConfigCopiesTheRowAndTimesTheAnimator) {
    engine::Ref<Gun> pistol = MakeGun(1);
    EXPECT_EQ(pistol->gunId, 1);
    EXPECT_EQ(pistol->弹夹, 7);
    EXPECT_EQ(pistol->gunType, GunType::pistol);
    EXPECT_EQ(pistol->fillType, GunFillType::auto_);
    EXPECT_FLOAT_EQ(pistol->maxPenetrate, 1.0f);
    EXPECT_FLOAT_EQ(pistol->attackPower, 22.0f);
    EXPECT_FLOAT_EQ(pistol->aimTime, 0.3f);
    EXPECT_EQ(pistol->BulletType, 3);
    // Recovery 0.571 s, no chambering: the shot clip is sped up, the fill clip keeps speed 1.
    EXPECT_NEAR(pistol->animator->GetFloat("shootSpeed"), Gun::kClipLength / 0.571f, 1e-5f);
    EXPECT_FLOAT_EQ(pistol->animator->GetFloat("fillSpeed"), 1.0f);

    engine::Ref<Gun> revolver = MakeGun(2);
    EXPECT_EQ(revolver->fillType, GunFillType::nonAuto);
    EXPECT_NEAR(revolver->animator->GetFloat("fillSpeed"), Gun::kClipLength / 0.321f, 1e-5f);
}

TEST_F(GunTest, NoRecoveryTimeKeepsTheShotClipAtSpeedOne) {
    engine::Ref<Gun> gun = MakeGun(1);
    枪械数值Data row = ConfigTable::枪械数值().Get(1);
    row.恢复时间 = 0.0f;
    gun->animator->SetFloat("shootSpeed", 7.0f);
    gun->LoadConfig(row);
    EXPECT_FLOAT_EQ(gun->animator->GetFloat("shootSpeed"), 1.0f);
}

TEST_F(GunTest, DamageTextThatIsNoNumberDealsNothing) {
    engine::Ref<Gun> gun = MakeGun(1);
    for (const char* text : {"abc", "", "-"}) {
        枪械数值Data row = ConfigTable::枪械数值().Get(1);
        row.伤害 = text;
        gun->LoadConfig(row);
        EXPECT_FLOAT_EQ(gun->attackPower, 0.0f) << '"' << text << '"';
    }
}

TEST_F(GunTest, ShellCaseTemplateByCartridgeKind) {
    const char* names[] = {"shellCase_12", "shellCase_556", "shellCase_762",
                           "shellCase_9",  "shellCase_45",  "shellCase_5"};
    for (int type = 0; type <= 5; ++type) EXPECT_EQ(Gun::ShellCaseName(type), names[type]);
    EXPECT_EQ(Gun::ShellCaseName(6), "");
    EXPECT_EQ(Gun::ShellCaseName(-1), "");
    // Gun 25 has cartridge kind 5.
    EXPECT_EQ(MakeGun(25)->shellCase,
              engine::Resources::Load<engine::ObjectTemplate>("Prefabs/ShellCase/shellCase_5"));
}

TEST_F(GunTest, EjectedShellFliesOffAlongThePortDirectionAndGoesBelowTheCamera) {
    engine::Ref<Gun> gun = MakeGun(1);
    gun->transform()->SetPosition({0, 0, 3});
    // The shooting clip's event ejects the case.
    gun->gameObject()->SendMessage("PlayShellCaseAni");
    harness.Step();
    auto shells = engine::GameObject::Find("shellCase_9(Clone)");
    ASSERT_TRUE(shells);
    engine::Ref<engine::Rigidbody> body = shells->GetComponentInChildren<engine::Rigidbody>();
    ASSERT_TRUE(body);
    harness.StepSeconds(0.1);
    EXPECT_GT(body->velocity().x, 0.0f);
    // Gravity takes it below the camera; 12 units down it is gone.
    harness.StepSeconds(4.0);
    EXPECT_FALSE(engine::GameObject::Find("shellCase_9(Clone)"));

    // Without a port nothing is ejected.
    gun->shellLocalPosition = nullptr;
    gun->PlayShellCaseAni();
    harness.Step();
    EXPECT_FALSE(engine::GameObject::Find("shellCase_9(Clone)"));
}

TEST_F(GunTest, TurntablePoseAndBattlePose) {
    engine::Ref<Gun> gun = MakeGun(1);
    gun->EnterShowStates(false);
    // The model turns about its centre.
    engine::Vector3 model = gun->gunModel->localPosition();
    EXPECT_NEAR(model.x, -0.1f, 1e-5f);
    EXPECT_NEAR(model.y, -0.2f, 1e-5f);
    EXPECT_NEAR(model.z, -0.3f, 1e-5f);
    EXPECT_NEAR(gun->transform()->localEulerAngles().y, 270.0f, 1e-3f);

    gun->EnterGameStates();
    harness.StepSeconds(0.6);
    EXPECT_NEAR(gun->gunModel->localPosition().magnitude(), 0.0f, 1e-4f);
    EXPECT_NEAR(engine::Quaternion::Angle(gun->transform()->localRotation(),
                                          engine::Quaternion::identity()),
                0.0f, 1e-2f);
}

TEST_F(GunTest, AReadyGunSetsTheTimeScaleBackToOne) {
    engine::Ref<Gun> gun = MakeGun(1);
    engine::Time::SetTimeScale(0.2f);
    gun->PlayReadyAni();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_EQ(gun->animator->GetInteger("states"), 0);
    gun->PlayShootAni();
    EXPECT_EQ(gun->animator->GetInteger("states"), 1);
    // Only a gun that chambers plays the chambering clip.
    gun->PlayFillAni();
    EXPECT_EQ(gun->animator->GetInteger("states"), 1);
    engine::Ref<Gun> revolver = MakeGun(2);
    revolver->PlayFillAni();
    EXPECT_EQ(revolver->animator->GetInteger("states"), 2);
}

TEST_F(GunTest, SpinningBarrelReachesFullSpeedInTheAimTimeAndWindsDown) {
    engine::Ref<Gun_ZJQ_A> gun = MakeGun(25).As<Gun_ZJQ_A>();
    ASSERT_TRUE(gun);
    auto barrel = engine::GameObject::Create("Barrel", gun->transform());
    gun->barrel = barrel->transform();
    EXPECT_FLOAT_EQ(gun->rotateAccelerate, 720.0f / 0.7f);
    gun->StartShootAni();
    harness.StepSeconds(0.35);
    EXPECT_NEAR(gun->rotateSpeed, 360.0f, 720.0f / 0.7f / 60.0f * 2);
    harness.StepSeconds(0.5);
    EXPECT_FLOAT_EQ(gun->rotateSpeed, 720.0f);
    gun->EndShootAni();
    harness.StepSeconds(0.8);
    EXPECT_LE(gun->rotateSpeed, 0.0f);
    EXPECT_GT(gun->rotateSpeed, -720.0f / 0.7f / 60.0f * 2);

    // Without aim time the barrel is at full speed at once and stops dead.
    gun->SetAimTime(0.0f);
    gun->StartShootAni();
    harness.Step();
    EXPECT_FLOAT_EQ(gun->rotateSpeed, 720.0f);
    gun->EndShootAni();
    harness.Step();
    EXPECT_FLOAT_EQ(gun->rotateSpeed, 0.0f);
    EXPECT_TRUE(std::isfinite(gun->barrel->localEulerAngles().x));
}

}  // namespace
}  // namespace battle_player
