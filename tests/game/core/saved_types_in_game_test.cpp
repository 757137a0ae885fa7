// A returning player's values saved with another type than the game writes, in the shipped game
// scene: a stage saved as text and gold saved as a whole number are shown and played as they
// are, and the grid's income adds to that gold.
#include <gtest/gtest.h>

#include "engine/storage/prefs.h"
#include "engine/ui/text.h"
#include "game/economy/top_panel.h"
#include "game/main_screen/main_page.h"
#include "tests/content/scenes/game_scene_fixture.h"

namespace gamescene_test {
namespace {

using SavedTypesInGameTest = GameSceneTest;

TEST_F(SavedTypesInGameTest, AStageSavedAsTextAndGoldSavedAsANumberAreThePlayers) {
    ReturningPlayer({1});
    engine::Prefs::SetString("user_Stage", "40");
    engine::Prefs::SetInt("user_Gold", 2000000000);
    Load();
    EXPECT_EQ(main->m_MainPage->m_StageTip->text(), "Stage 40");
    EXPECT_EQ(main->m_TopPanel->m_Gold->text(), BigNumber(2000000000).ToString());
    // Gun 1 pays 25 every 5 s, onto the saved gold.
    harness.StepSeconds(5.5);
    EXPECT_EQ(UserData::Gold(), BigNumber(2000000025));
    EXPECT_EQ(engine::Prefs::GetString("user_Gold"), "2000000025");
    EXPECT_EQ(log.Count(engine::LogType::Error), 0u);
}

}  // namespace
}  // namespace gamescene_test
