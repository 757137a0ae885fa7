// Battles played from the main page by touch alone: a stage won pays its reward and opens the
// next stage; a stage lost offers the revive, which adds time, and after a second loss leads
// through the failed panel back to the main page; a challenge started by its button raises the
// free gun; a pause stops the battle, a resume lets it go on, and a quit leaves it.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/storage/prefs.h"
#include "flow_fixture.h"
#include "game/core/big_number.h"
#include "game/data/config_table.h"
#include "game/economy/panels/change_free_gun_panel.h"
#include "game/economy/top_panel.h"

namespace flows_test {
namespace {

using BattleFlowsTest = FlowTest;

TEST_F(BattleFlowsTest, AStageWonByTouchPaysItsRewardAndTheNextStageFollows) {
    LevelManager* manager = LoadBattle({5});
    ASSERT_NE(manager, nullptr);
    const 关卡Data stage = ConfigTable::关卡().Get(1);
    const BigNumber gold = UserData::Gold();
    const BigNumber diamonds = UserData::Diamond();
    EXPECT_EQ(main->m_MainPage->m_StageTip->text(), "Stage 1");

    StartStage();
    ASSERT_TRUE(WinByTouch(manager));
    // The shots kicked the gun back, about as far as its row says.
    const 枪械数值Data gun = ConfigTable::枪械数值().Get(manager->playerController->m_GunId);
    EXPECT_GT(kick, std::abs(gun.后退距离) / 2);
    ASSERT_TRUE(Shown(Victory()));
    EXPECT_EQ(UserData::Gold(), gold + BigNumber(stage.胜利奖励金币));
    EXPECT_EQ(UserData::Diamond(), diamonds + BigNumber(stage.胜利奖励钻石));
    EXPECT_EQ(UserData::Stage(), 2);
    EXPECT_EQ(engine::Prefs::GetInt("user_Stage"), 2);
    EXPECT_EQ(SavedGold(), UserData::Gold());
    harness.StepSeconds(4.0);
    EXPECT_EQ(Victory()->m_StageNum->text(), "Stage 1");
    EXPECT_EQ(Victory()->m_Gold->text(), "+" + BigNumber(stage.胜利奖励金币).ToString());
    EXPECT_EQ(Victory()->m_Diamond->text(), "+" + std::to_string(stage.胜利奖励钻石));
    Tap(Victory()->m_CloseBtn);
    ASSERT_TRUE(BackOnTheMainPage());
    EXPECT_FALSE(Shown(Victory()));
    EXPECT_EQ(main->m_TopPanel->m_Gold->text(), UserData::Gold().ToString());
    EXPECT_EQ(main->m_TopPanel->m_Diamond->text(), UserData::Diamond().ToString());
    EXPECT_EQ(main->m_MainPage->m_StageTip->text(), "Stage 2");

    // The start button now plays stage 2, and it is won the same way.
    StartStage();
    EXPECT_EQ(manager->level, 2);
    ASSERT_TRUE(WinByTouch(manager));
    EXPECT_EQ(UserData::Stage(), 3);
    EXPECT_EQ(log.Count(engine::LogType::Error), 0u);
}

// A player quick to tap the start button again, the moment the main page is back, plays the
// battle with the gun in hand; the gun does not go back onto the menu turntable under the finger.
TEST_F(BattleFlowsTest, AStageStartedTheMomentTheMainPageIsBackIsPlayable) {
    LevelManager* manager = LoadBattle({5});
    ASSERT_NE(manager, nullptr);
    StartStage();
    ASSERT_TRUE(WinByTouch(manager));
    harness.StepSeconds(4.0);
    Tap(Victory()->m_CloseBtn);
    ASSERT_TRUE(StepUntil([&] { return Shown(main->m_MainPage); }, 2.0));
    StartStage();
    harness.StepSeconds(0.5);
    ASSERT_TRUE(manager->playerController->currStatrus);
    EXPECT_NE(manager->playerController->currStatrus->States, PlayerController::States::show);
    EXPECT_TRUE(WinByTouch(manager));
}

TEST_F(BattleFlowsTest, AStageLostIsRevivedByItsButtonThenLostForGoodBackToTheMainPage) {
    LevelManager* manager = LoadBattle({5});
    ASSERT_NE(manager, nullptr);
    const BigNumber gold = UserData::Gold();
    StartStage();
    ASSERT_TRUE(StepUntil([&] { return FreshWave(manager); }, 3.5));

    // The player does not shoot: the timer runs out and the countdown offers the revive.
    const double time = ConfigTable::关卡().Get(1).倒计时;
    ASSERT_TRUE(StepUntil([&] { return Shown(Countdown()); }, time + 2.0));
    EXPECT_EQ(Countdown()->m_FailTip->text(), "Time out");
    // The offer takes the tap once it has faded in, a little over 2 s after the loss.
    harness.StepSeconds(2.5);
    EXPECT_EQ(Countdown()->m_TimeNum->text(), "8");
    Tap(Countdown()->m_AdBtn);
    harness.Step();
    EXPECT_FALSE(Shown(Countdown()));
    EXPECT_EQ(manager->gameStatus, GameState::fighting);
    EXPECT_TRUE(manager->countDownEnable);
    EXPECT_NEAR(manager->countDown, 15.0f, 0.5f);
    EXPECT_TRUE(EnemiesStanding(manager)) << "the wave in play stays";

    // Fifteen seconds later it is lost again; the offer comes again and runs out this time.
    harness.StepSeconds(14.0);
    EXPECT_FALSE(Shown(Countdown()));
    ASSERT_TRUE(StepUntil([&] { return Shown(Countdown()); }, 2.0));
    ASSERT_TRUE(StepUntil([&] { return Shown(Failed()); }, 11.0));
    EXPECT_FALSE(Shown(Countdown()));
    harness.StepSeconds(3.0);
    Tap(Failed()->m_QuitBtn);
    ASSERT_TRUE(BackOnTheMainPage());
    EXPECT_FALSE(Shown(Failed()));
    EXPECT_FALSE(manager->currentWave);
    // A lost stage pays nothing and is played again.
    EXPECT_EQ(UserData::Gold(), gold);
    EXPECT_EQ(UserData::Stage(), 1);
    StartStage();
    EXPECT_EQ(manager->level, 1);
}

TEST_F(BattleFlowsTest, AChallengeFromItsButtonRaisesTheFreeGun) {
    // The highest merged gun is 5, whose gift level is 2; the free gun stands at 1.
    LevelManager* manager = LoadBattle({5});
    ASSERT_NE(manager, nullptr);
    ASSERT_EQ(UserData::FreeGunID(), 1);
    ASSERT_TRUE(Shown(main->m_MainPage->m_ChallengeBtn));
    StartChallenge();
    EXPECT_EQ(manager->level, 1001);
    EXPECT_EQ(UserData::FreeChallengeCount(), 2) << "a free try is counted off";
    EXPECT_EQ(engine::Prefs::GetInt("user_FreeChallengeCount"), 2);

    ASSERT_TRUE(WinByTouch(manager));
    auto* reward = main->m_ChangeFreeGunPanel.get();
    ASSERT_TRUE(StepUntil([&] { return Shown(reward); }, 2.0));
    EXPECT_EQ(UserData::FreeGunID(), 2);
    EXPECT_EQ(engine::Prefs::GetInt("user_FreeGunID"), 2);
    harness.StepSeconds(6.0);
    EXPECT_EQ(reward->m_GunLvTxt->text(), "2");
    Tap(reward->m_QuitBtn);
    ASSERT_TRUE(BackOnTheMainPage());
    EXPECT_EQ(main->m_MainPage->m_ChallengeTipTxt->text(), "(2/3)");
    // The next challenge is the next level.
    StartChallenge();
    EXPECT_EQ(manager->level, 1002);
}

TEST_F(BattleFlowsTest, APauseStopsTheBattleAResumeGoesOnAndAQuitLeavesIt) {
    LevelManager* manager = LoadBattle({5});
    ASSERT_NE(manager, nullptr);
    StartStage();
    ASSERT_TRUE(StepUntil([&] { return FreshWave(manager); }, 3.5));
    harness.StepSeconds(1.0);

    Tap(manager->fightPanel->pauseBt->transform());
    ASSERT_TRUE(StepUntil([&] { return Shown(PauseMenu()); }, 1.0));
    EXPECT_EQ(manager->gameStatus, GameState::pause);
    const float timer = manager->countDown;
    const std::string shown = manager->fightPanel->countDownText->text();
    harness.StepSeconds(3.0);
    EXPECT_EQ(manager->countDown, timer);
    EXPECT_EQ(manager->fightPanel->countDownText->text(), shown);

    Tap(PauseMenu()->m_CloseBtn);
    ASSERT_TRUE(StepUntil([&] { return !Shown(PauseMenu()); }, 1.0));
    EXPECT_EQ(manager->gameStatus, GameState::fighting);
    harness.StepSeconds(2.0);
    EXPECT_NEAR(manager->countDown, timer - 2.0f, 0.2f);
    // The fight goes on: the wave still falls to the sight.
    ASSERT_TRUE(ShootWaveByTouch(manager));

    ASSERT_TRUE(StepUntil([&] { return FreshWave(manager); }, 4.0));
    Tap(manager->fightPanel->pauseBt->transform());
    ASSERT_TRUE(StepUntil([&] { return Shown(PauseMenu()); }, 1.0));
    Tap(PauseMenu()->m_QuitStageBtn);
    ASSERT_TRUE(StepUntil([&] { return Shown(Failed()); }, 1.0));
    EXPECT_FALSE(Shown(PauseMenu()));
    harness.StepSeconds(3.0);
    Tap(Failed()->m_QuitBtn);
    ASSERT_TRUE(BackOnTheMainPage());
    EXPECT_EQ(UserData::Stage(), 1);
    EXPECT_EQ(log.Count(engine::LogType::Error), 0u);
}

}  // namespace
}  // namespace flows_test
