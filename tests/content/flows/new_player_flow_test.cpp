// A new player's first minutes, from the splash on: the game scene loads by itself, the first
// battle starts by itself and is won by dragging the sight onto the targets, and back on the main
// page the tutorial asks for a quick buy, a merge by drag and a start, each taken by the touch it
// asks for, until the tutorial is done and stage 2 is under way.
#include <gtest/gtest.h>

#include <string>

#include "engine/storage/prefs.h"
#include "engine/ui/image.h"
#include "flow_fixture.h"
#include "game/core/big_number.h"
#include "game/core/user_data_helper.h"
#include "game/data/config_table.h"
#include "game/economy/panels/unlock_gun_panel.h"
#include "game/main_screen/guide/guide_manager.h"
#include "game/main_screen/guide/guide_mask.h"

namespace flows_test {
namespace {

using NewPlayerFlowTest = FlowTest;

TEST_F(NewPlayerFlowTest, FromTheSplashThroughTheFirstBattleAndTheTutorial) {
    harness.LoadScene(0);
    harness.StepSeconds(2.5);
    ASSERT_FALSE(UIMain::Instance) << "the splash shows for 3 s";
    ASSERT_TRUE(StepUntil([] { return bool(UIMain::Instance); }, 2.0));
    main = UIMain::Instance;
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->buildIndex(), 1);
    // The first run wrote the starting save.
    EXPECT_EQ(UserData::Guide(), 1);
    EXPECT_EQ(UserData::Gold(), BigNumber(1000));
    EXPECT_EQ(SavedSlots(), "1,0,0,0,0,0,0,0,0,0,0,0");

    // The first battle starts by itself half a second later and is won by touch.
    LevelManager* manager = LevelManager::Instance();
    ASSERT_NE(manager, nullptr);
    ASSERT_TRUE(StepUntil([&] { return manager->gameStatus == GameState::fighting; }, 1.0));
    EXPECT_FALSE(Shown(main->m_MainPage));
    EXPECT_EQ(manager->level, 1);
    ASSERT_TRUE(WinByTouch(manager));
    ASSERT_TRUE(Shown(Victory()));
    EXPECT_EQ(UserData::Gold(),
              BigNumber(1000) + BigNumber(ConfigTable::关卡().Get(1).胜利奖励金币));
    harness.StepSeconds(4.0);
    Tap(Victory()->m_CloseBtn);
    ASSERT_TRUE(BackOnTheMainPage());

    // Step 2: the mask leaves only the quick buy free; a tap elsewhere does nothing.
    GuideManager* guide = GuideManager::Instance;
    ASSERT_TRUE(guide);
    EXPECT_EQ(UserData::Guide(), 2);
    EXPECT_EQ(engine::Prefs::GetInt("user_Guide"), 2);
    ASSERT_TRUE(Shown(guide));
    EXPECT_EQ(guide->m_GuideMask->_target.get(), main->m_MainPage->GetQuickBuyBtnRT());
    Tap(main->m_MainPage->m_StoreBtn);
    harness.StepSeconds(1.0);
    EXPECT_FALSE(Shown(main->m_StorePanel));
    const BigNumber gold = UserData::Gold();
    const BigNumber price = UserDataHelper::GetGunGold(1);
    Tap(main->m_MainPage->m_QuickBuyBtn);
    harness.Step(2);
    EXPECT_EQ(Cell(1)->CfgId, 1);
    EXPECT_EQ(UserData::Gold(), gold - price);
    EXPECT_EQ(SavedGold(), gold - price);

    // Step 3: the hand shows the merge; the player drags one gun onto the other.
    ASSERT_TRUE(StepUntil([] { return UserData::Guide() == 3; }, 2.0));
    EXPECT_TRUE(Shown(guide));
    EXPECT_FALSE(Shown(main->m_MainPage->m_RemoveImg)) << "no bin during the first steps";
    pointer.Drag(CellCentre(0), CellCentre(1), 8);
    harness.StepSeconds(0.5);
    EXPECT_EQ(Cell(0)->CfgId, 0);
    EXPECT_EQ(Cell(1)->CfgId, 2);
    EXPECT_EQ(SavedSlots(), "0,2,0,0,0,0,0,0,0,0,0,0");
    EXPECT_EQ(UserData::MaxMergeGunId(), 2);

    // The new gun is presented; closing its panel leads on to step 4.
    auto* unlock = dynamic_cast<UnlockGunPanel*>(main->m_UnlockGunPanel.get());
    ASSERT_TRUE(unlock);
    ASSERT_TRUE(StepUntil([&] { return Shown(unlock->m_CloseBtn); }, 8.0));
    EXPECT_EQ(unlock->mGunId, 2);
    Tap(unlock->m_CloseBtn);
    harness.StepSeconds(1.0);
    EXPECT_FALSE(Shown(unlock));

    // Step 4: the hand points at the start button, which starts stage 2 and ends the tutorial.
    EXPECT_EQ(UserData::Guide(), 4);
    ASSERT_TRUE(Shown(guide));
    EXPECT_EQ(guide->m_GuideMask->_target.get(), main->m_MainPage->GetGameStartBtnRT());
    Tap(main->m_MainPage->m_GameStartBtn);
    EXPECT_EQ(UserData::Guide(), 5);
    EXPECT_EQ(engine::Prefs::GetInt("user_Guide"), 5);
    EXPECT_EQ(manager->level, 2);
    harness.StepSeconds(0.5);
    EXPECT_FALSE(Shown(guide));
    EXPECT_TRUE(WinByTouch(manager));
    EXPECT_EQ(UserData::Stage(), 3);
    harness.StepSeconds(4.0);
    Tap(Victory()->m_CloseBtn);
    ASSERT_TRUE(BackOnTheMainPage());
    EXPECT_FALSE(Shown(guide));
    EXPECT_TRUE(Shown(main->m_MainPage->m_RemoveImg)) << "the bin shows once the tutorial is done";
    EXPECT_EQ(log.Count(engine::LogType::Error), 0u);
}

}  // namespace
}  // namespace flows_test
