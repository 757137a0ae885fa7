// The victory screen of a stage won in the game scene: its advertisement offer takes taps only
// once it is shown, and a reward roll that refuses to start gives the offer and the close button
// back instead of leaving the player without a way out.
#include <gtest/gtest.h>

#include "battle_game_fixture.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "game/battle/battle_victory_panel.h"
#include "game/battle/ui_random_power.h"
#include "game/core/localization_manager.h"

namespace {

using battle_content_test::BattleGameTest;

class BattleVictoryInGameTest : public BattleGameTest {
  protected:
    // Plays stage 1 to its victory; answers the victory screen, just opened.
    BattleVictoryPanel* WinStageOne() {
        LevelManager* manager = LoadBattle();
        if (!manager) return nullptr;
        StartStage();
        for (int w = 0; w < 3; ++w) {
            if (!StepUntil(
                    [&] {
                        return FreshWave(manager) && manager->gameStatus == GameState::fighting;
                    },
                    4.0))
                return nullptr;
            ClearWave(manager);
        }
        auto* victory = dynamic_cast<BattleVictoryPanel*>(main->m_BattleVictoryPanel.get());
        return Shown(victory) ? victory : nullptr;
    }
};

TEST_F(BattleVictoryInGameTest, TheOfferTakesTapsOnlyOnceItIsShown) {
    BattleVictoryPanel* victory = WinStageOne();
    ASSERT_NE(victory, nullptr);
    const BigNumber paid = UserData::Gold();
    // During the entrance the offer is still clear: a tap there is a tap on nothing.
    harness.Step(2);
    ASSERT_EQ(victory->m_AdGroup->alpha(), 0.0f);
    Tap(victory->m_AdBtn);
    harness.Step();
    EXPECT_FALSE(Shown(victory->m_UIRandomPower));
    EXPECT_TRUE(UserData::Gold() == paid);

    // Once the entrance is over, the same tap starts the roll, which pays.
    harness.StepSeconds(4.0);
    ASSERT_EQ(victory->m_AdGroup->alpha(), 1.0f);
    Tap(victory->m_AdBtn);
    harness.Step();
    EXPECT_TRUE(Shown(victory->m_UIRandomPower));
    EXPECT_TRUE(UserData::Gold() > paid);
}

TEST_F(BattleVictoryInGameTest, ARollThatRefusesGivesTheOfferAndTheCloseButtonBack) {
    BattleVictoryPanel* victory = WinStageOne();
    ASSERT_NE(victory, nullptr);
    harness.StepSeconds(4.0);
    const BigNumber paid = UserData::Gold();
    // A language without texts leaves the roll without its line, and the roll refuses.
    LocalizationManager::Instance().Init(static_cast<Localization>(9));
    Tap(victory->m_AdBtn);
    LocalizationManager::Instance().Init(Localization::ENG);
    harness.Step();
    EXPECT_FALSE(Shown(victory->m_UIRandomPower));
    EXPECT_TRUE(UserData::Gold() == paid);
    EXPECT_TRUE(Shown(victory->m_AdBtn));
    ASSERT_TRUE(Shown(victory->m_CloseBtn));
    // The way out still works.
    Tap(victory->m_CloseBtn);
    EXPECT_TRUE(StepUntil([&] { return Shown(main->m_MainPage); }, 2.0));
}

}  // namespace
