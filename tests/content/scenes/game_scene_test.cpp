// The game scene as built: a new player's start-up, the controller's references, the merge
// grid's drag, the store and every other panel opening with its easing, the tutorial's wiring and
// the text keys of every self-translating label.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "content/templates/ui_localized_label.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/battle/battle_victory_panel.h"
#include "game/battle/level_manager.h"
#include "game/battle/player/player_controller.h"
#include "game/core/big_number.h"
#include "game/core/localization_manager.h"
#include "game/economy/panels/buff_item.h"
#include "game/economy/panels/change_free_gun_panel.h"
#include "game/economy/panels/gun_store_item.h"
#include "game/economy/panels/gun_store_panel.h"
#include "game/economy/panels/player_lv_up_panel.h"
#include "game/economy/panels/unlock_gun_panel.h"
#include "game/economy/top_panel.h"
#include "game/main_screen/guide/guide_manager.h"
#include "game/main_screen/guide/guide_mask.h"
#include "game/main_screen/main_page.h"
#include "game/ui/generic_tip.h"
#include "game/ui/tips_manager.h"
#include "game/ui/ui_warp_content.h"
#include "game/ui/ui_warp_content_item.h"
#include "tests/content/scenes/game_scene_fixture.h"

namespace gamescene_test {
namespace {

TEST_F(GameSceneTest, NewPlayerStartsWithoutErrorsAndSeesGunOneAndTheStartingPurse) {
    Load();
    harness.Step(3);
    EXPECT_EQ(log.Count(engine::LogType::Error), 0u) << log.entries().front().message;

    SlotItem* first = Cell(0);
    EXPECT_EQ(first->CfgId, 1);
    ASSERT_TRUE(first->m_Icon->sprite()) << "gun 1 has no icon";
    EXPECT_EQ(first->m_Icon->gameObject()->name(), "gunslot_icon_1");
    EXPECT_TRUE(Shown(first->m_Icon));
    EXPECT_EQ(first->m_Level->text(), "1");
    for (int i = 1; i < 12; ++i) EXPECT_EQ(Cell(i)->CfgId, 0) << "cell " << i;

    EXPECT_EQ(UserData::Gold(), BigNumber(1000));
    EXPECT_EQ(main->m_TopPanel->m_Gold->text(), BigNumber(1000).ToString());
    EXPECT_EQ(main->m_TopPanel->m_Diamond->text(), "10");
    EXPECT_EQ(main->m_TopPanel->m_UserLevel->text(), "1");
}

// The battle's listeners stand before the controller, so its first announcements reach them:
// the gun of the save is on the turntable at once, and a new player's first battle starts by
// itself half a second later.
TEST_F(GameSceneTest, TheBattleHearsTheControllersFirstEvents) {
    ReturningPlayer({1, 2, 3}, 1);
    UserData::Reset();
    UserData::CurrentGunID(3);
    UserData::Reset();
    Load();
    auto player = engine::GameObject::Find("Player");
    ASSERT_TRUE(player);
    EXPECT_EQ(player->GetComponent<PlayerController>()->m_GunId, 3);

    harness.StepSeconds(0.6);
    EXPECT_FALSE(Shown(main->m_MainPage));
    EXPECT_FALSE(Shown(main->m_TopPanel));
    auto manager = engine::GameObject::Find(LevelManager::kObjectName);
    ASSERT_TRUE(manager);
    EXPECT_NE(manager->GetComponent<LevelManager>()->gameStatus, GameState::idle);
}

// The first run end to end: the first battle starts by itself, its victory screen closes, the
// black mask covers the way back, and the main page returns with the tutorial's step 2.
TEST_F(GameSceneTest, FirstBattlesVictoryLeadsBackToTheMainPageAndTheTutorial) {
    Load();
    harness.StepSeconds(1.0);
    ASSERT_FALSE(Shown(main->m_MainPage));

    main->ShowBattleVictoryPanel();
    auto* victory = dynamic_cast<BattleVictoryPanel*>(main->m_BattleVictoryPanel.get());
    ASSERT_TRUE(victory);
    harness.StepSeconds(4.0);
    ASSERT_TRUE(Shown(victory));
    Tap(victory->m_CloseBtn);
    harness.Step();
    EXPECT_FALSE(Shown(victory));
    EXPECT_TRUE(Shown(main->m_BlackMask));

    harness.StepSeconds(1.0);
    EXPECT_FALSE(Shown(main->m_BlackMask));
    EXPECT_TRUE(Shown(main->m_MainPage));
    EXPECT_TRUE(Shown(main->m_TopPanel));
    EXPECT_EQ(UserData::Guide(), 2);
    EXPECT_TRUE(GuideManager::Instance->gameObject()->activeInHierarchy());
    EXPECT_EQ(log.Count(engine::LogType::Error), 0u) << log.entries().front().message;
}

TEST_F(GameSceneTest, EveryControllerReferenceIsWired) {
    Load();
    struct Field {
        const char* name;
        bool set;
    };
    const std::vector<Field> mainScreen = {
        {"m_BlackMask", bool(main->m_BlackMask)},
        {"m_TopPanel", bool(main->m_TopPanel)},
        {"m_SlotController", bool(main->m_SlotController)},
        {"m_MainPage", bool(main->m_MainPage)},
        {"m_StorePanel", bool(main->m_StorePanel)},
        {"m_PlayerInfo", bool(main->m_PlayerInfo)},
        {"m_ProfitQuicken", bool(main->m_ProfitQuicken)},
        {"m_DoubleProfit", bool(main->m_DoubleProfit)},
        {"m_AutoMerge", bool(main->m_AutoMerge)},
        {"m_GunSupplyBox", bool(main->m_GunSupplyBox)},
        {"m_GoldSupplyPanel", bool(main->m_GoldSupplyPanel)},
        {"m_DiamondSupplyPanel", bool(main->m_DiamondSupplyPanel)},
        {"m_PlayerLvUpPanel", bool(main->m_PlayerLvUpPanel)},
        {"m_UnlockGunPanel", bool(main->m_UnlockGunPanel)},
        {"m_ChangeGunPanel", bool(main->m_ChangeGunPanel)},
        {"m_ChangeFreeGunPanel", bool(main->m_ChangeFreeGunPanel)},
        {"m_MainPageBGM", bool(main->m_MainPageBGM)},
    };
    for (const Field& f : mainScreen) EXPECT_TRUE(f.set) << f.name;

    // The battle's screens, which the controller shows through its small interfaces.
    EXPECT_TRUE(main->m_PausePanel);
    EXPECT_NE(dynamic_cast<UIMain::ICountdownPanel*>(main->m_CountdownPanel.get()), nullptr);
    EXPECT_NE(dynamic_cast<UIMain::IBattleResultPanel*>(main->m_BattleFailedPanel.get()), nullptr);
    EXPECT_NE(dynamic_cast<UIMain::IBattleResultPanel*>(main->m_BattleVictoryPanel.get()), nullptr);

    // The battle's display makes the turntable point; the scene moves it into the main page's
    // showcase, above the gun's name.
    PlayerController* player = LevelManager::Instance()->playerController.get();
    ASSERT_TRUE(player && player->m_rayNode);
    const engine::Vector3 point = player->m_rayNode->position();
    const engine::Vector3 name = main->m_MainPage->m_GunName->transform()->position();
    EXPECT_NEAR(point.x, name.x, 1e-3f);
    EXPECT_GT(point.y, name.y);
}

TEST_F(GameSceneTest, DraggingAGunOntoItsEqualMergesThem) {
    ReturningPlayer({1, 1});
    Load();
    harness.Step(2);
    ASSERT_EQ(Cell(0)->CfgId, 1);
    ASSERT_EQ(Cell(1)->CfgId, 1);

    pointer.Drag(CellCentre(0), CellCentre(1), 8);
    harness.StepSeconds(0.5);

    EXPECT_EQ(Cell(0)->CfgId, 0);
    EXPECT_EQ(Cell(1)->CfgId, 2);
    EXPECT_EQ(UserData::Slots()[0], 0);
    EXPECT_EQ(UserData::Slots()[1], 2);
    EXPECT_EQ(Cell(1)->m_Icon->gameObject()->name(), "gunslot_icon_2");

    // Gun 2 is new: the new-gun panel presents it.
    EXPECT_EQ(UserData::MaxMergeGunId(), 2);
    auto* unlock = dynamic_cast<UnlockGunPanel*>(main->m_UnlockGunPanel.get());
    ASSERT_TRUE(unlock);
    EXPECT_TRUE(Shown(unlock));
    EXPECT_EQ(unlock->mGunId, 2);
    EXPECT_EQ(log.Count(engine::LogType::Error), 0u) << log.entries().front().message;
}

TEST_F(GameSceneTest, DraggingAGunOntoTheBinSellsIt) {
    ReturningPlayer({1, 2});
    Load();
    harness.Step(2);
    const BigNumber before = UserData::Gold();
    ASSERT_TRUE(Shown(main->m_MainPage->m_RemoveImg)) << "the bin shows once the tutorial is done";

    pointer.Drag(CellCentre(1), ScreenOf(main->m_MainPage->m_RemoveImg->transform()), 8);
    harness.Step(2);

    EXPECT_EQ(Cell(1)->CfgId, 0);
    EXPECT_EQ(UserData::Slots()[1], 0);
    EXPECT_GT(UserData::Gold(), before);
}

TEST_F(GameSceneTest, TheStoreButtonOpensTheStoreAndItsFirstRowBuysGunOne) {
    ReturningPlayer({1});
    // While the advertisement cools down the highest row sells for gold.
    UserData::GunStoreAdTime(300000);
    Load();
    harness.Step(2);

    Tap(main->m_MainPage->m_StoreBtn);
    harness.StepSeconds(1.0);
    auto* store = dynamic_cast<GunStorePanel*>(main->m_StorePanel.get());
    ASSERT_TRUE(store);
    ASSERT_TRUE(Shown(store));
    EXPECT_FALSE(store->Running());
    EXPECT_TRUE(UIMain::IsShowPanel);

    // The list is filled from the first gun; gun 1 is for sale with gold.
    UIWarpContent* list = store->m_UIWarpContent;
    ASSERT_FALSE(list->listItem.empty());
    GunStoreItem* row = nullptr;
    for (const auto& item : list->listItem) {
        auto* candidate = item->GetComponent<GunStoreItem>().get();
        if (candidate && candidate->mGunId == 1) row = candidate;
    }
    ASSERT_TRUE(row) << "no row shows gun 1";
    ASSERT_TRUE(Shown(row->m_GoldBtn));
    const BigNumber gold = UserData::Gold();

    Tap(row->m_GoldBtn);
    harness.Step(2);

    EXPECT_EQ(UserData::Slots()[1], 1) << "the bought gun goes into the first empty cell";
    EXPECT_EQ(Cell(1)->CfgId, 1);
    EXPECT_LT(UserData::Gold(), gold);
    EXPECT_EQ(main->m_TopPanel->m_Gold->text(), UserData::Gold().ToString());
}

// Every panel opens from its control (or its opener, for the supply box's outcomes) with its
// easing, and closes both by the dimming mask behind its card and by its close badge.
TEST_F(GameSceneTest, EveryMainScreenPanelOpensFromItsControlAndCloses) {
    ReturningPlayer({1, 2, 3});
    Load();
    harness.Step(2);
    std::map<BuffItemType, engine::Button*> indicators;
    for (const auto& item : main->m_MainPage->GetComponentsInChildren<BuffItem>())
        indicators[item->m_BuffItemType] = item->m_Button;
    ASSERT_EQ(indicators.size(), 3u) << "one indicator per timed boost";

    auto tap = [this](engine::Component* c) { return [this, c] { Tap(c); }; };
    auto call = [this](void (UIMain::*open)()) { return [this, open] { (main.get()->*open)(); }; };
    struct Case {
        const char* name;
        std::function<void()> open;
        BasePanel* panel;
        engine::Button* close;
    };
    const std::vector<Case> cases = {
        {"profile from the level badge", tap(main->m_TopPanel->m_PlayerInfoBtn),
         main->m_PlayerInfo.get(), main->m_PlayerInfo->m_CloseBtn},
        {"profile from the settings", tap(main->m_MainPage->m_SettingBtn), main->m_PlayerInfo.get(),
         main->m_PlayerInfo->m_CloseBtn},
        {"store", tap(main->m_MainPage->m_StoreBtn), main->m_StorePanel.get(),
         main->m_StorePanel->m_CloseBtn},
        {"change gun", tap(main->m_MainPage->m_ChangeGunBtn), main->m_ChangeGunPanel.get(),
         main->m_ChangeGunPanel->m_CloseBtn},
        {"five-fold speed", tap(indicators[BuffItemType::加速5倍]), main->m_ProfitQuicken.get(),
         main->m_ProfitQuicken->m_CloseBtn},
        {"double income", tap(indicators[BuffItemType::双倍收益]), main->m_DoubleProfit.get(),
         main->m_DoubleProfit->m_CloseBtn},
        {"automatic merge", tap(indicators[BuffItemType::自动合成]), main->m_AutoMerge.get(),
         main->m_AutoMerge->m_CloseBtn},
        {"supply pack", call(&UIMain::ShowGunSupplyBoxPanel), main->m_GunSupplyBox.get(),
         main->m_GunSupplyBox->m_CloseBtn},
        {"gold supply", call(&UIMain::ShowGoldSupplyPanel), main->m_GoldSupplyPanel.get(),
         main->m_GoldSupplyPanel->m_CloseBtn},
        {"diamond supply", call(&UIMain::ShowDiamondSupplyPanel), main->m_DiamondSupplyPanel.get(),
         main->m_DiamondSupplyPanel->m_CloseBtn},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(c.panel);
        ASSERT_TRUE(c.close);
        EXPECT_NE(c.panel->m_LastEasing, PanelEasing::None);
        for (bool byBadge : {false, true}) {
            c.open();
            harness.StepSeconds(1.0);
            ASSERT_TRUE(Shown(c.panel));
            EXPECT_FALSE(c.panel->Running());
            if (byBadge)
                Tap(c.close);
            else
                pointer.Tap({20, 20});
            harness.StepSeconds(0.5);
            EXPECT_FALSE(Shown(c.panel)) << (byBadge ? "close badge" : "dimming mask");
        }
    }
    EXPECT_EQ(log.Count(engine::LogType::Error), 0u);
}

TEST_F(GameSceneTest, TutorialStepTwoFramesTheQuickBuyButton) {
    ReturningPlayer({1}, 2);
    Load();
    harness.Step(2);
    GuideManager* guide = GuideManager::Instance;
    ASSERT_TRUE(guide);
    EXPECT_TRUE(guide->gameObject()->activeInHierarchy());
    ASSERT_TRUE(guide->m_GuideMask);
    EXPECT_EQ(guide->m_GuideMask->_target.get(), main->m_MainPage->GetQuickBuyBtnRT());

    // Outside the hole the mask swallows the press; through it the quick buy buys a gun.
    Tap(main->m_MainPage->m_StoreBtn);
    harness.StepSeconds(1.0);
    EXPECT_FALSE(Shown(main->m_StorePanel));
    Tap(main->m_MainPage->m_QuickBuyBtn);
    harness.Step(2);
    EXPECT_EQ(UserData::Slots()[1], 1);
}

TEST_F(GameSceneTest, QuickBuyOnAFullGridToastsThatNoCellIsFree) {
    ReturningPlayer({1, 2, 3, 4});  // level 1 opens four cells
    Load();
    harness.Step(2);
    Tap(main->m_MainPage->m_QuickBuyBtn);
    harness.Step(2);

    std::vector<std::string> shown;
    engine::Transform* tips = TipsManager::Instance->m_TipContainer;
    for (int i = 0; i < tips->childCount(); ++i) {
        engine::Transform* tip = tips->GetChild(i);
        if (tip->gameObject()->activeInHierarchy())
            shown.push_back(tip->GetComponent<GenericTip>()->m_Text->text());
    }
    EXPECT_EQ(shown, std::vector<std::string>{"No free slot"});
    harness.StepSeconds(2.0);
    EXPECT_FALSE(tips->GetChild(0)->gameObject()->activeSelf()) << "the toast is gone after 1.9 s";
}

// The controller hands the level-up panel its rewards and the new-gun panel its gun.
TEST_F(GameSceneTest, LevelUpPanelPaysWhatTheControllerHandsIt) {
    ReturningPlayer({1});
    Load();
    harness.Step(2);
    const BigNumber gold = UserData::Gold();
    main->OnLevelUp(BigNumber(500), 10);
    harness.StepSeconds(1.0);
    auto* panel = dynamic_cast<PlayerLvUpPanel*>(main->m_PlayerLvUpPanel.get());
    ASSERT_TRUE(panel);
    EXPECT_TRUE(Shown(panel));
    EXPECT_EQ(UserData::Gold(), gold + BigNumber(500));
    EXPECT_EQ(UserData::Diamond(), BigNumber(20));
    EXPECT_EQ(panel->m_GoldText->text(), "X " + BigNumber(500).ToString());
    EXPECT_EQ(panel->m_DoubleDiamondText->text(), "X 20");

    // A new gun waits until the level-up panel has hidden.
    main->ShowUnlockGunPanel(2);
    harness.Step();
    EXPECT_FALSE(Shown(main->m_UnlockGunPanel));
    panel->Hide(0.3f);
    harness.StepSeconds(1.0);
    EXPECT_TRUE(Shown(main->m_UnlockGunPanel));
    EXPECT_EQ(dynamic_cast<UnlockGunPanel*>(main->m_UnlockGunPanel.get())->mGunId, 2);
}

// After a won challenge the free gun rises; closing the overlay leaves the battle.
TEST_F(GameSceneTest, WonChallengeRaisesTheFreeGunAndItsOverlayLeavesTheBattle) {
    ReturningPlayer({5});
    UserData::MaxMergeGunId(5);  // gift level 2
    Load();
    harness.Step(2);
    int leaves = 0;
    main->LeaveBattleHandle += [&leaves] { ++leaves; };
    main->mBattleType = BattleType::Challenge;

    main->ShowBattleVictoryPanel();
    EXPECT_EQ(UserData::FreeGunID(), 2);
    auto* overlay = dynamic_cast<ChangeFreeGunPanel*>(main->m_ChangeFreeGunPanel.get());
    ASSERT_TRUE(overlay);
    EXPECT_TRUE(Shown(overlay));
    harness.StepSeconds(6.0);
    EXPECT_EQ(overlay->m_GunLvTxt->text(), "2");
    Tap(overlay->m_QuitBtn);
    harness.Step();

    EXPECT_FALSE(Shown(overlay));
    EXPECT_TRUE(Shown(main->m_BlackMask));
    EXPECT_EQ(leaves, 1);
}

// A missing key would leave a label empty; every self-translating label's key has a text in
// each of the three languages, and the shown labels carry it.
TEST_F(GameSceneTest, EveryTranslatedLabelHasItsText) {
    Load();
    harness.Step(2);
    std::vector<engine::Ref<content::LocalizedLabel>> labels;
    for (const auto& root : engine::SceneManager::GetActiveScene()->GetRootGameObjects())
        for (auto& label : root->GetComponentsInChildren<content::LocalizedLabel>(true))
            labels.push_back(label);
    ASSERT_GT(labels.size(), 50u);
    for (Localization language : {Localization::ENG, Localization::CHS, Localization::CHT}) {
        LocalizationManager::Instance().Init(language);
        for (const auto& label : labels)
            EXPECT_TRUE(LocalizationManager::Instance().GetText(label->key()).has_value())
                << label->gameObject()->name() << " key " << label->key();
    }
    LocalizationManager::Instance().Init(Localization::ENG);
    harness.Step(2);
    auto start = main->m_MainPage->m_GameStartBtn->GetComponentInChildren<engine::Text>();
    ASSERT_TRUE(start);
    EXPECT_EQ(start->text(), "Start");
}

}  // namespace
}  // namespace gamescene_test
