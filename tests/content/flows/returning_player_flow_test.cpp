// A returning player's session on the main page, by touch: the grid pays its income every five
// seconds, the quick buy buys the cheapest gun, a gun dragged onto the bin is sold for what it
// cost, a merge by drag earns the experience that raises the level with its reward and shows the
// new gun, and a boost bought with diamonds runs down and speeds the income up five-fold.
#include <gtest/gtest.h>

#include <map>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "flow_fixture.h"
#include "game/core/user_data_helper.h"
#include "game/economy/panels/buff_item.h"
#include "game/economy/panels/buff_panel.h"
#include "game/economy/panels/player_lv_up_panel.h"
#include "game/economy/panels/unlock_gun_panel.h"
#include "game/economy/top_panel.h"

namespace flows_test {
namespace {

using ReturningPlayerFlowTest = FlowTest;

TEST_F(ReturningPlayerFlowTest, IncomeBuyingSellingMergingALevelUpAndABoost) {
    // Two guns 3 and a gun 1 in the four cells of level 1, 450 experience short of level 2.
    ReturningPlayer({3, 3, 1});
    UserData::MaxMergeGunId(3);
    UserData::Exp(BigNumber(300));
    UserData::Reset();
    Load();
    const BigNumber start = UserData::Gold();
    ASSERT_EQ(start, BigNumber(1000));
    EXPECT_EQ(main->m_TopPanel->m_UserLevel->text(), "1");

    // Five seconds of income: 103 from each gun 3 and 25 from the gun 1, and each cell shows
    // what it paid.
    harness.StepSeconds(4.9);
    EXPECT_EQ(UserData::Gold(), start);
    ASSERT_TRUE(StepUntil([&] { return UserData::Gold() != start; }, 0.2));
    harness.Step();
    EXPECT_EQ(UserData::Gold(), BigNumber(1231));
    EXPECT_EQ(SavedGold(), BigNumber(1231));
    EXPECT_EQ(main->m_TopPanel->m_Gold->text(), BigNumber(1231).ToString());
    EXPECT_EQ(Cell(0)->m_ProfitTxt->text(), "+103");
    EXPECT_EQ(Cell(2)->m_ProfitTxt->text(), "+25");
    // The next payment comes five seconds later, not before.
    harness.StepSeconds(4.8);
    EXPECT_EQ(UserData::Gold(), BigNumber(1231));
    ASSERT_TRUE(StepUntil([&] { return UserData::Gold() != BigNumber(1231); }, 0.3));
    harness.Step();
    EXPECT_EQ(UserData::Gold(), BigNumber(1462));

    // The quick buy offers gun 1 at its price and puts it in the free cell.
    const BigNumber gold = UserData::Gold();
    const BigNumber price = UserDataHelper::GetGunGold(1);
    EXPECT_EQ(main->m_MainPage->m_QuickBuyGold->text(), price.ToString());
    Tap(main->m_MainPage->m_QuickBuyBtn);
    harness.Step(2);
    ASSERT_EQ(Cell(3)->CfgId, 1);
    EXPECT_EQ(UserData::Gold(), gold - price);
    EXPECT_EQ(main->m_MainPage->m_QuickBuyGold->text(), UserDataHelper::GetGunGold(1).ToString());
    EXPECT_TRUE(UserDataHelper::GetGunGold(1) > price) << "each purchase raises the price";

    // A gun 1 dragged onto the bin is sold for what the last one cost.
    pointer.Drag(CellCentre(2), ScreenOf(main->m_MainPage->m_RemoveImg->transform()), 8);
    harness.Step(2);
    EXPECT_EQ(Cell(2)->CfgId, 0);
    EXPECT_EQ(UserData::Gold(), gold);
    EXPECT_EQ(SavedSlots(), "3,3,0,1,0,0,0,0,0,0,0,0");

    // Merging the two guns 3 by drag makes the new gun 4, shown first, and earns 500
    // experience: level 2, whose panel follows and pays 500 gold and 10 diamonds.
    const BigNumber beforeMerge = UserData::Gold();
    pointer.Drag(CellCentre(0), CellCentre(1), 8);
    auto* unlock = main->m_UnlockGunPanel.get();
    ASSERT_TRUE(StepUntil([&] { return Shown(unlock); }, 2.0));
    EXPECT_EQ(unlock->mGunId, 4);
    EXPECT_EQ(Cell(0)->CfgId, 0);
    EXPECT_EQ(Cell(1)->CfgId, 4);
    EXPECT_EQ(SavedSlots(), "0,4,0,1,0,0,0,0,0,0,0,0");
    ASSERT_TRUE(StepUntil([] { return UserData::Level() == 2; }, 2.0));
    EXPECT_EQ(engine::Prefs::GetInt("user_Level"), 2);
    EXPECT_EQ(UserData::Exp(), BigNumber(50));
    EXPECT_EQ(main->m_TopPanel->m_UserLevel->text(), "2");
    // Level 2 opens a fifth cell.
    EXPECT_TRUE(Shown(Cell(4)));
    EXPECT_FALSE(Shown(Cell(5)));
    ASSERT_TRUE(StepUntil([&] { return Shown(unlock->m_CloseBtn); }, 8.0));
    Tap(unlock->m_CloseBtn);

    auto* levelUp = main->m_PlayerLvUpPanel.get();
    ASSERT_TRUE(StepUntil([&] { return Shown(levelUp); }, 2.0)) << "the level-up follows";
    harness.StepSeconds(1.0);
    EXPECT_EQ(levelUp->m_GoldText->text(), "X " + BigNumber(500).ToString());
    EXPECT_EQ(UserData::Gold(), beforeMerge + BigNumber(500));
    EXPECT_EQ(SavedGold(), beforeMerge + BigNumber(500));
    EXPECT_EQ(UserData::Diamond(), BigNumber(20));
    ASSERT_TRUE(StepUntil([&] { return Shown(levelUp->m_CloseBtn); }, 5.0));
    Tap(levelUp->m_CloseBtn);
    harness.StepSeconds(1.0);
    EXPECT_FALSE(Shown(levelUp));
    EXPECT_FALSE(Shown(unlock));

    // Five-fold speed bought for the 20 diamonds: its time runs down on the indicator and the
    // gun 4 pays its 209 every second.
    std::map<BuffItemType, BuffItem*> indicators;
    for (const auto& item : main->m_MainPage->GetComponentsInChildren<BuffItem>())
        indicators[item->m_BuffItemType] = item.get();
    BuffItem* speed = indicators[BuffItemType::加速5倍];
    ASSERT_TRUE(speed);
    Tap(speed->m_Button);
    harness.StepSeconds(1.0);
    ASSERT_TRUE(Shown(main->m_ProfitQuicken));
    Tap(main->m_ProfitQuicken->m_DiamondBtn);
    harness.StepSeconds(0.5);
    EXPECT_FALSE(Shown(main->m_ProfitQuicken));
    EXPECT_EQ(UserData::Diamond(), BigNumber(0));
    EXPECT_EQ(main->m_TopPanel->m_Diamond->text(), "0");
    ASSERT_TRUE(Shown(speed->m_TimeLable));
    harness.StepSeconds(2.0);
    EXPECT_NEAR(UserData::ProfitQuickenTime(), 120000 - 2500, 100);
    EXPECT_EQ(speed->m_TimeLable->text(), "01:57");
    const BigNumber before = UserData::Gold();
    harness.StepSeconds(5.0);
    // Five seconds pay each gun four or five times (one second's phase), where without the boost
    // they pay once.
    const BigNumber gained = UserData::Gold() - before;
    EXPECT_TRUE(gained >= BigNumber(4 * (209 + 25)) && gained <= BigNumber(5 * (209 + 25)))
        << gained.ToString();
    EXPECT_EQ(log.Count(engine::LogType::Error), 0u);
}

}  // namespace
}  // namespace flows_test
