// The panels on the real main screen controller: a level-up and a new gun reach their panels
// through it and queue behind each other, a won challenge opens the free-gun overlay whose quit
// leaves the battle, a boost indicator opens its offer, and the controller's start step starts the
// tutorial.
#include <gmock/gmock.h>

#include "engine/ui/canvas_group.h"
#include "game/economy/panels/buff_item.h"
#include "game/economy/panels/buff_panel.h"
#include "game/economy/panels/change_free_gun_panel.h"
#include "game/economy/panels/player_lv_up_panel.h"
#include "game/economy/panels/unlock_gun_panel.h"
#include "panels_fixture.h"

namespace panelstest {
namespace {

class WiringTest : public PanelsTest {
  protected:
    void SetUp() override {
        PanelsTest::SetUp();
        UIMain::FillMainScreenLinks();
    }

    // The controller with the panels of this folder; its start step runs on the first frame.
    UIMain* MakeMain() {
        Ref<GameObject> go = GameObject::Create("UIMain");
        go->SetActive(false);
        Ref<UIMain> main = go->AddComponent<UIMain>();

        levelUp = MakePanel<PlayerLvUpPanel>("LvUp");
        levelUp->m_CloseBtn = MakeButton("LvUpClose", {1000, 2100}, RectOf(levelUp), {60, 60});
        levelUp->m_AdBtn = MakeButton("LvUpAd", {540, 700}, RectOf(levelUp));
        levelUp->m_AdCanvasGroup =
            levelUp->m_AdBtn->gameObject()->AddComponent<engine::CanvasGroup>();
        unlock = MakePanel<UnlockGunPanel>("Unlock");
        unlock->m_CloseBtn = MakeButton("UnlockClose", {1000, 2100}, RectOf(unlock), {60, 60});
        quicken = MakePanel<BuffPanel>("Quicken");

        RectTransform* freeRoot =
            Box("FreeGun", nullptr, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        freeGun = freeRoot->gameObject()->AddComponent<ChangeFreeGunPanel>();
        freeGun->m_QuitBtn = MakeButton("Quit", {540, 300}, freeRoot);
        freeRoot->gameObject()->SetActive(false);
        mask = MakeImage("BlackMask", {540, 1080}, nullptr, {1080, 2160});

        main->m_PlayerLvUpPanel = levelUp;
        main->m_UnlockGunPanel = unlock;
        main->m_ProfitQuicken = quicken;
        main->m_ChangeFreeGunPanel = freeGun.get();
        main->m_BlackMask = mask;
        go->SetActive(true);
        harness.Step();
        mask->gameObject()->SetActive(false);
        return main.get();
    }

    PlayerLvUpPanel* levelUp = nullptr;
    UnlockGunPanel* unlock = nullptr;
    BuffPanel* quicken = nullptr;
    Ref<ChangeFreeGunPanel> freeGun;
    Ref<Image> mask;
};

TEST_F(WiringTest, ALevelUpAndANewGunReachTheirPanelsAndQueueBehindEachOther) {
    UserData::Guide(5);
    UIMain* main = MakeMain();
    UserData::Exp(BigNumber(750));
    harness.Step();
    EXPECT_TRUE(Shown(levelUp));
    EXPECT_EQ(UserData::Gold(), BigNumber(1500));
    EXPECT_EQ(levelUp->mDoubleGold, BigNumber(1000));
    // Without a top bar nothing flies, so the advertisement and the close button come at once.
    harness.StepSeconds(1.6);
    EXPECT_TRUE(Shown(levelUp->m_CloseBtn));

    main->ShowUnlockGunPanel(3);
    EXPECT_EQ(unlock->mGunId, 3);
    EXPECT_FALSE(Shown(unlock)) << "waits for the level-up panel";
    Tap(levelUp->m_CloseBtn);
    harness.Step();
    EXPECT_FALSE(Shown(levelUp));
    EXPECT_TRUE(Shown(unlock));
}

TEST_F(WiringTest, AWonChallengeBelowTheGiftOpensTheFreeGunOverlayWhoseQuitLeavesTheBattle) {
    UserData::Guide(5);
    UIMain* main = MakeMain();
    int left = 0;
    main->LeaveBattleHandle.Subscribe([&] { ++left; });
    UserData::MaxMergeGunId(9);
    UserData::FreeGunID(2);
    main->mBattleType = BattleType::Challenge;
    main->ShowBattleVictoryPanel();
    EXPECT_TRUE(Shown(freeGun));
    EXPECT_EQ(UserData::FreeGunID(), 3);
    harness.StepSeconds(5);
    Tap(freeGun->m_QuitBtn);
    EXPECT_FALSE(Shown(freeGun));
    EXPECT_TRUE(Shown(mask));
    EXPECT_EQ(left, 1);
}

TEST_F(WiringTest, ABoostIndicatorOpensItsOfferThroughTheController) {
    UserData::Guide(5);
    MakeMain();
    RectTransform* rt = At("Indicator", {540, 1900}, {300, 100});
    rt->gameObject()->AddComponent<Image>();
    Ref<BuffItem> item = rt->gameObject()->AddComponent<BuffItem>();
    item->m_Button = rt->gameObject()->AddComponent<Button>();
    harness.Step();
    pointer.Tap({540, 1900});
    EXPECT_TRUE(Shown(quicken));
    EXPECT_TRUE(UIMain::IsShowPanel);
}

TEST_F(WiringTest, TheControllersStartStepStartsTheSavedTutorialStep) {
    GuideManager* guide = MakeGuide();
    UserData::Init();
    UserData::Guide(4);
    UserData::Stage(1);
    MakeMain();
    EXPECT_TRUE(Shown(guide));
    EXPECT_EQ(UserData::Guide(), 4);
}

}  // namespace
}  // namespace panelstest
