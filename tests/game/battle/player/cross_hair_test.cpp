// The crosshair: focusing from the widest spread to 1 in the aim time, the spread and jump of a
// shot and their settling, the drag at 1.6 times the finger within the screen, following an
// enemy, the tint, the release and the reload ring.
#include <gtest/gtest.h>

#include <cmath>

#include "player_scene.h"

namespace battle_player {
namespace {

class CrossHairTest : public PlayerScene {
  protected:
    void SetUp() override {
        PlayerScene::SetUp();
        StartBattle();
    }
    PistolSight* View() const { return static_cast<PistolSight*>(crossHair->currSight.get()); }
};

TEST_F(CrossHairTest, HoldingFocusesFromTheWidestSpreadToOneWithinTheAimTime) {
    // Pistol: aim time 0.3 s, widest spread 3.4.
    EXPECT_FLOAT_EQ(crossHair->currScale, 3.4f);
    pointer.Press(kCentre);
    Hold();  // the first held frame starts the focusing
    ASSERT_EQ(crossHair->GetStates(), CrossHair::States::focus);
    Hold(9);  // 0.15 s: half way
    EXPECT_NEAR(crossHair->currScale, 3.4f - 2.4f * 0.5f, 0.01f);
    // The bars spread with the scale times the sight's bar factor.
    const float barFactor = crossHair->最小准心;
    EXPECT_NEAR(View()->barTrans[0]->localPosition().y, 10.0f * crossHair->currScale * barFactor,
                1e-3f);
    Hold(9);
    EXPECT_EQ(crossHair->GetStates(), CrossHair::States::ready);
    EXPECT_FLOAT_EQ(crossHair->currScale, 1.0f);
    EXPECT_TRUE(crossHair->ReadyToShoot());

    // Releasing resets the spread to the widest at once.
    pointer.Release();
    EXPECT_EQ(crossHair->GetStates(), CrossHair::States::idle);
    EXPECT_FLOAT_EQ(crossHair->currScale, 3.4f);
}

TEST_F(CrossHairTest, AShotWidensTheSpreadWhichShrinksBackWhileReady) {
    PressAndFocus();
    // 开枪放大 1.05, 缩小速度 2: from 2.05 back to 1 in 0.525 s.
    crossHair->Shoot();
    EXPECT_NEAR(crossHair->currScale, 2.05f, 1e-5f);
    harness.StepSeconds(0.25);
    EXPECT_NEAR(crossHair->currScale, 2.05f - 2.0f * 0.25f, 0.04f);
    harness.StepSeconds(0.3);
    EXPECT_FLOAT_EQ(crossHair->currScale, 1.0f);
    // Never beyond the widest spread.
    for (int i = 0; i < 5; ++i) crossHair->Shoot();
    EXPECT_FLOAT_EQ(crossHair->currScale, 3.4f);
}

TEST_F(CrossHairTest, JumpsAddUpToTheHighestAndFallBack) {
    crossHair->跳枪高度 = 120.0f;
    crossHair->最大高度 = 400.0f;
    crossHair->恢复速度 = 220.0f;
    const float steps[] = {120.0f, 240.0f, 360.0f, 400.0f, 400.0f};
    for (float expected : steps) {
        crossHair->Shoot();
        EXPECT_FLOAT_EQ(crossHair->currJumpHeight, expected);
    }
    harness.Step();
    EXPECT_NEAR(crossHair->currSight->transform()->localPosition().y, 400.0f - 220.0f / 60.0f,
                1e-2f);
    EXPECT_NEAR(crossHair->m_ReloadCursor->transform()->localPosition().y, 400.0f - 220.0f / 60.0f,
                1e-2f);
    harness.StepSeconds(400.0 / 220.0 - 0.05);
    EXPECT_GT(crossHair->currJumpHeight, 0.0f);
    harness.StepSeconds(0.1);
    EXPECT_FLOAT_EQ(crossHair->currJumpHeight, 0.0f);
    EXPECT_FLOAT_EQ(crossHair->currSight->transform()->localPosition().y, 0.0f);
}

TEST_F(CrossHairTest, TheMarkMovesOnePointSixTimesTheFingerAndStaysOnTheScreen) {
    struct Case {
        engine::Vector2 fingerMove;
        engine::Vector2 expected;
    };
    const Case cases[] = {
        {{10, 0}, {16, 0}},
        {{50, 30}, {80, 48}},
        {{-100, -200}, {-160, -320}},
        // Beyond the edges the mark stops at the screen's border.
        {{500, 0}, {540, 0}},
        {{0, -1000}, {0, -1080}},
    };
    for (const Case& c : cases) {
        player->m_CrossHair->ResetCenter();
        pointer.Press(kCentre);
        pointer.MoveTo(kCentre + c.fingerMove, 5);
        engine::Vector2 got = CrossRect()->anchoredPosition();
        EXPECT_NEAR(got.x, c.expected.x, 1e-2f) << c.fingerMove.x << "," << c.fingerMove.y;
        EXPECT_NEAR(got.y, c.expected.y, 1e-2f) << c.fingerMove.x << "," << c.fingerMove.y;
        pointer.Release();
    }
}

TEST_F(CrossHairTest, AnEnemyDrawsTheMarkAlongAndTintsItRed) {
    auto enemy = AddTarget({0, 0, 10});
    // The enemy moves 40 canvas units to the right on the screen, in world units at its depth.
    const float unitsPerPixel = 2.0f * 10.0f * std::tan(30.0f * 3.14159265f / 180.0f) / 2160.0f;
    crossHair->AimTarget(enemy->transform());
    EXPECT_FLOAT_EQ(CrossRect()->anchoredPosition().x, 0.0f);
    EXPECT_TRUE(crossHair->aimTarget);
    EXPECT_EQ(View()->lRange->color(), engine::Color::red());
    enemy->transform()->SetPosition({40.0f * unitsPerPixel, 0, 10});
    crossHair->AimTarget(enemy->transform());
    EXPECT_NEAR(CrossRect()->anchoredPosition().x, 10.0f, 1e-2f);

    // A hostage (or anything else) only tints the sight.
    crossHair->LoseTarget();
    EXPECT_EQ(View()->lRange->color(), engine::Color::white());
    crossHair->AimTarget(nullptr);
    EXPECT_FALSE(crossHair->aimTarget);
    EXPECT_EQ(View()->lRange->color(), engine::Color::red());
    EXPECT_NEAR(CrossRect()->anchoredPosition().x, 10.0f, 1e-2f);
}

TEST_F(CrossHairTest, TheFollowStartsAnewOnEachNewTarget) {
    // Two enemies standing still, 100 canvas units apart on the screen.
    const float unitsPerPixel = 2.0f * 10.0f * std::tan(30.0f * 3.14159265f / 180.0f) / 2160.0f;
    auto a = AddTarget({0, 0, 10});
    auto b = AddTarget({100.0f * unitsPerPixel, 0, 10});
    struct Case {
        const char* name;
        bool overAHostage;
    };
    for (const Case c :
         {Case{"from one enemy to the next", false}, Case{"over a hostage in between", true}}) {
        SCOPED_TRACE(c.name);
        crossHair->LoseTarget();
        CrossRect()->SetAnchoredPosition({0, 0});
        crossHair->AimTarget(a->transform());
        crossHair->AimTarget(a->transform());
        if (c.overAHostage) crossHair->AimTarget(nullptr);
        crossHair->AimTarget(b->transform());
        EXPECT_TRUE(crossHair->aimTarget);
        EXPECT_NEAR(CrossRect()->anchoredPosition().x, 0.0f, 1e-3f) << "no jump toward b";
        // From there on b's own motion draws the mark along.
        b->transform()->SetPosition({140.0f * unitsPerPixel, 0, 10});
        crossHair->AimTarget(b->transform());
        EXPECT_NEAR(CrossRect()->anchoredPosition().x, 10.0f, 1e-2f);
        b->transform()->SetPosition({100.0f * unitsPerPixel, 0, 10});
    }
}

TEST_F(CrossHairTest, TheAimStepTintsWhileSomethingIsUnderTheMark) {
    auto hostage = AddTarget({0, 0, 10}, TargetType::hostage);
    harness.Step();
    EXPECT_EQ(View()->lRange->color(), engine::Color::red());
    EXPECT_FALSE(crossHair->aimTarget);
    hostage->m_target->SetActive(false);
    harness.Step();
    EXPECT_EQ(View()->lRange->color(), engine::Color::white());
}

TEST_F(CrossHairTest, TheReloadRingReplacesTheSightUntilTheReloadEnds) {
    struct Case {
        float fill;
        bool sightShown;
        bool ringShown;
        float progress;
    };
    const Case cases[] = {
        {0.0f, false, true, 0.0f}, {0.5f, false, true, 0.5f}, {1.0f, false, true, 1.0f},
        {1.2f, true, false, 1.0f}, {0.3f, false, true, 0.3f}, {2.0f, true, false, 1.0f},
    };
    for (const Case& c : cases) {
        crossHair->Reload(c.fill);
        EXPECT_EQ(crossHair->currSight->gameObject()->activeSelf(), c.sightShown) << c.fill;
        EXPECT_EQ(crossHair->m_ReloadCursor->gameObject()->activeSelf(), c.ringShown) << c.fill;
        EXPECT_FLOAT_EQ(crossHair->m_ReloadCursor->m_Progress->fillAmount(), c.progress) << c.fill;
    }
}

TEST_F(CrossHairTest, ANewGunRebuildsTheSightAndStartsIdle) {
    PressAndFocus();
    engine::Ref<Sight> old = crossHair->currSight;
    player->ChangeGun(17);
    EXPECT_EQ(crossHair->GetStates(), CrossHair::States::idle);
    pointer.Release();
    EXPECT_FALSE(old);
    ASSERT_TRUE(crossHair->currSight);
    EXPECT_EQ(crossHair->currSight->gameObject()->name(), "shotGunSight(Clone)");
    EXPECT_EQ(crossHair->currSight->transform()->parent(), crossHair->transform());
    EXPECT_FLOAT_EQ(crossHair->currScale, 4.0f);
}

}  // namespace
}  // namespace battle_player
