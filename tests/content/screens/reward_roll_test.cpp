// The victory screen's reward roll at its result, for stages that pay gold and diamonds: both
// amounts, with their icons, show in full on the screen and stand apart, in each language.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/application.h"
#include "game/battle/battle_victory_panel.h"
#include "game/battle/ui_random_power.h"
#include "game/core/battle_type.h"
#include "screen_probe.h"
#include "tests/content/scenes/game_scene_fixture.h"

namespace gamescene_test {
namespace {

using screen_probe::Inside;
using screen_probe::Rect;
using screen_probe::ScreenRect;

class RewardRollTest : public GameSceneTest,
                       public ::testing::WithParamInterface<engine::SystemLanguage> {
  protected:
    void SetUp() override {
        GameSceneTest::SetUp();
        engine::Application::SetSystemLanguageForTesting(GetParam());
    }
};

TEST_P(RewardRollTest, BothAmountsOfTheResultShowInFullOnTheScreen) {
    // The first stage, a middle one and the last ordinary stage (the largest gold) all pay both.
    for (const int stage : {1, 100, 208}) {
        SCOPED_TRACE("stage " + std::to_string(stage));
        ReturningPlayer({5});
        UserData::Stage(stage);
        Load();
        harness.Step(2);
        main->mBattleType = BattleType::Ordinary;
        main->ShowBattleVictoryPanel();
        harness.StepSeconds(4.0);
        auto* victory = dynamic_cast<BattleVictoryPanel*>(main->m_BattleVictoryPanel.get());
        ASSERT_TRUE(victory);
        Tap(victory->m_AdBtn);
        UIRandomPower* roll = victory->m_UIRandomPower.get();
        ASSERT_TRUE(Shown(roll));
        // The lines scroll for about two seconds and the result comes a second later; the coins
        // fly half a second after that, and the panel closes a second after they land.
        harness.StepSeconds(3.5);
        ASSERT_TRUE(Shown(roll->m_GoldText));
        ASSERT_TRUE(Shown(roll->m_DiamondText));
        screen_probe::DrawFrame("reward_roll_" + std::to_string(stage));

        const Rect screen(0, 0, 1080, 2160);
        const Rect goldInk = screen_probe::InkRect(*roll->m_GoldText);
        const Rect diamondInk = screen_probe::InkRect(*roll->m_DiamondText);
        EXPECT_TRUE(Inside(goldInk, screen)) << goldInk.xMin() << ".." << goldInk.xMax();
        EXPECT_TRUE(Inside(diamondInk, screen)) << diamondInk.xMin() << ".." << diamondInk.xMax();
        // Each amount fits its own box, so no row runs into the other.
        EXPECT_TRUE(Inside(goldInk, ScreenRect(roll->m_GoldText->transform())));
        EXPECT_TRUE(Inside(diamondInk, ScreenRect(roll->m_DiamondText->transform())));
        const Rect gold = ScreenRect(roll->m_GoldGroup);
        const Rect diamond = ScreenRect(roll->m_DiamondGroup);
        EXPECT_TRUE(Inside(gold, screen)) << gold.xMin() << ".." << gold.xMax();
        EXPECT_TRUE(Inside(diamond, screen)) << diamond.xMin() << ".." << diamond.xMax();
        EXPECT_TRUE(Inside(ScreenRect(roll->m_GoldImgRT), gold));
        EXPECT_TRUE(Inside(ScreenRect(roll->m_DiamondImgRT), diamond));
        EXPECT_LE(gold.xMax(), diamond.xMin() + 0.5f);
        Unconfigure();
        Configure();
        engine::Application::SetSystemLanguageForTesting(GetParam());
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, RewardRollTest, screen_probe::EveryLanguage(),
                         screen_probe::LanguageName);

}  // namespace
}  // namespace gamescene_test
