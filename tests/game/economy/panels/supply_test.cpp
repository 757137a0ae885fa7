// Supply and level-up rewards: the gold supply's amount and its two ways of paying, the diamond
// supply, and the level-up panel that credits the summed rewards as it opens and once more for an
// advertisement, with its bursts, fade and self-closing.
#include <gmock/gmock.h>

#include "engine/ui/canvas_group.h"
#include "game/economy/panels/diamond_supply_panel.h"
#include "game/economy/panels/gold_supply_panel.h"
#include "game/economy/panels/player_lv_up_panel.h"
#include "panels_fixture.h"

namespace panelstest {
namespace {

using ::testing::ElementsAre;

// Wires the two supply panels and the level-up panel by hand, drives them with taps and frame
// steps, and checks them against the save, the toasts and the recorded bursts. The gold supply
// takes its worth from the gun slots and the level-up panel from SetData, so either has to be set
// before the panel opens. On the fixture's desktop platform an advertisement pays within the tap
// itself; after BecomeAndroid the outcome waits for the native message a test sends. Absolute
// balances count from the fresh save's 1000 gold and 10 diamonds.
class SupplyTest : public PanelsTest {
  protected:
    // MakePanel returns the root inactive, so the references are all in place before Open first
    // shows the panel. The buttons stand at separate points because Tap presses a screen position
    // and not the button object.
    GoldSupplyPanel* MakeGoldPanel() {
        GoldSupplyPanel* panel = MakePanel<GoldSupplyPanel>("GoldSupply");
        RectTransform* root = RectOf(panel);
        panel->m_GoldNumTxt = MakeText("Amount", root);
        panel->m_AdBtn = MakeButton("Ad", {300, 900}, root);
        panel->m_DiamondBtn = MakeButton("Diamond", {780, 900}, root);
        panel->m_CloseBtn = MakeButton("Close", {900, 1700}, root);
        return panel;
    }
    DiamondSupplyPanel* MakeDiamondPanel() {
        DiamondSupplyPanel* panel = MakePanel<DiamondSupplyPanel>("DiamondSupply");
        RectTransform* root = RectOf(panel);
        panel->m_DiamondNumTxt = MakeText("Amount", root);
        panel->m_AdBtn = MakeButton("Ad", {540, 900}, root);
        panel->m_CloseBtn = MakeButton("Close", {900, 1700}, root);
        return panel;
    }
    // The four image rects need distinct positions, since they are the sources of the bursts: the
    // row at y 1200 for the rewards credited on opening, the row at y 1000 for the
    // advertisement's. The canvas group sits on the advertisement button's own object, where its
    // alpha shows the fade.
    PlayerLvUpPanel* MakeLvUpPanel() {
        PlayerLvUpPanel* panel = MakePanel<PlayerLvUpPanel>("LvUp");
        RectTransform* root = RectOf(panel);
        panel->m_PlayerLv = MakeText("Lv", root);
        panel->m_GoldText = MakeText("Gold", root);
        panel->m_DiamondText = MakeText("Diamond", root);
        panel->m_DoubleGoldText = MakeText("DoubleGold", root);
        panel->m_DoubleDiamondText = MakeText("DoubleDiamond", root);
        panel->m_GoldImgRT = At("GoldImg", {300, 1200}, {50, 50}, root);
        panel->m_DiamondImgRT = At("DiamondImg", {780, 1200}, {50, 50}, root);
        panel->m_DoubleGoldImgRT = At("DoubleGoldImg", {300, 1000}, {50, 50}, root);
        panel->m_DoubleDiamondImgRT = At("DoubleDiamondImg", {780, 1000}, {50, 50}, root);
        panel->m_CloseBtn = MakeButton("Close", {900, 1700}, root);
        panel->m_AdBtn = MakeButton("Ad", {540, 700}, root);
        panel->m_AdCanvasGroup = panel->m_AdBtn->gameObject()->AddComponent<engine::CanvasGroup>();
        return panel;
    }
    // Rewrites the whole grid: slots beyond the given guns become 0, which is empty, so nothing
    // carries over from an earlier case. Guns beyond the number of slots are ignored.
    static void SetSlots(const std::vector<int>& guns) {
        SaveableList<int>& slots = UserData::Slots();
        for (std::size_t i = 0; i < slots.size(); ++i) slots[i] = i < guns.size() ? guns[i] : 0;
        slots.Save();
    }
};

// An empty grid's supply is worth nothing: it says so (+0, both buttons shown unavailable), and
// its advertisement button plays nothing and pays nothing, as its diamond button does.
TEST_F(SupplyTest, TheGoldSupplyIsTenMinutesOfBaseIncomeWithTheFractionDroppedFirst) {
    struct Case {
        std::vector<int> guns;
        std::string amount;
        int quickenMs;
        bool offered;
    };
    // Gun 1 earns 25 and gun 3 earns 103 every 5 s; boosts do not count.
    const Case cases[] = {
        {{}, "+0", 0, false},
        {{1}, "+3K", 0, true},
        {{1}, "+3K", 120000, true},
        // 128 / 5 drops to 25 before the multiplication: 15000, not 15360.
        {{1, 3}, "+15K", 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amount);
        SetSlots(c.guns);
        // Written in every case, so the boost of the third case is back to 0 before the fourth.
        // With gun 1 both runs give 25 / 5 = 5 a second, times 600 seconds = 3000.
        UserData::ProfitQuickenTime(c.quickenMs);
        GoldSupplyPanel* panel = MakeGoldPanel();
        Open(panel);
        EXPECT_EQ(panel->m_GoldNumTxt->text(), c.amount);
        EXPECT_EQ(panel->m_AdBtn->interactable(), c.offered);
        EXPECT_EQ(panel->m_DiamondBtn->interactable(), c.offered);
        // Read anew in each case because the gold paid by earlier cases stays in the save.
        const BigNumber gold = UserData::Gold();
        Tap(panel->m_AdBtn);
        EXPECT_EQ(UserData::Gold(), gold + panel->mGoldProfit);
        EXPECT_EQ(Shown(panel), !c.offered);
        EXPECT_THAT(Toasts(), ::testing::ElementsAreArray(c.offered ? std::vector<std::string>{kGot}
                                                                    : std::vector<std::string>{}));
        // A panel that paid has closed itself; the unpaid one is still open, with its buttons at
        // the very points where the next case puts its own.
        if (!c.offered) panel->Hide();
        DrainToasts();
    }
}

// Twenty diamonds buy the gold supply, and only while it is worth some gold: an empty grid's
// supply of nothing takes nothing.
TEST_F(SupplyTest, GoldSupplyForDiamondsCostsTwentyAndNothingWhenItIsWorthNothing) {
    struct Case {
        const char* name;
        std::vector<int> guns;
        int diamonds;
        bool paid;
        std::vector<std::string> toasts;
    };
    // Each refusal has a single cause: nineteen diamonds fall one short with a supply worth 3000,
    // while the empty grid has the full price at hand but nothing to sell. Only the first refusal
    // shows a toast.
    const Case cases[] = {
        {"exactly twenty", {1}, 20, true, {kGot}},
        {"nineteen", {1}, 19, false, {kNoDiamond}},
        {"an empty grid", {}, 20, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetSlots(c.guns);
        UserData::Diamond(BigNumber(c.diamonds));
        GoldSupplyPanel* panel = MakeGoldPanel();
        Open(panel);
        const BigNumber gold = UserData::Gold();
        // Cleared after Open, so that only refreshes caused by the tap are counted.
        refreshes = 0;
        Tap(panel->m_DiamondBtn);
        EXPECT_THAT(Toasts(), ::testing::ElementsAreArray(c.toasts));
        if (c.paid) {
            EXPECT_EQ(UserData::Diamond(), BigNumber(0));
            EXPECT_EQ(UserData::Gold(), gold + panel->mGoldProfit);
            EXPECT_FALSE(Shown(panel));
            EXPECT_EQ(refreshes, 2) << "after the payment and after the gold";
        } else {
            EXPECT_EQ(UserData::Diamond(), BigNumber(c.diamonds));
            EXPECT_EQ(UserData::Gold(), gold);
            EXPECT_EQ(refreshes, 0);
            EXPECT_TRUE(Shown(panel));
        }
        DrainToasts();
    }
}

TEST_F(SupplyTest, SupplyAdvertisementsSendNoEventsAndAFailureChangesNothing) {
    BecomeAndroid(/*adReady=*/false);
    SetSlots({1});
    GoldSupplyPanel* gold = MakeGoldPanel();
    DiamondSupplyPanel* diamond = MakeDiamondPanel();

    Open(gold);
    Tap(gold->m_AdBtn);
    EXPECT_THAT(Toasts(), ElementsAre(kNoAd));
    EXPECT_EQ(AdRequests(), 1u) << "the request goes out without an advertisement too";
    // Sends the message and steps one frame, in which the fixture's hook delivers it to the SDK
    // object. The first toast is still playing, hence both in the list.
    NativeFailedToPlay();
    EXPECT_THAT(Toasts(), ElementsAre(kNoAd, kFailed));
    EXPECT_EQ(UserData::Gold(), BigNumber(1000));
    EXPECT_TRUE(Shown(gold));
    Tap(gold->m_CloseBtn);
    // Toasts reports whatever is still playing, so the two old ones must run out before the
    // diamond half can expect an empty list.
    DrainToasts();

    SetAdReady(true);
    Open(diamond);
    EXPECT_EQ(diamond->m_DiamondNumTxt->text(), "+10");
    Tap(diamond->m_AdBtn);
    EXPECT_TRUE(Toasts().empty());
    EXPECT_EQ(UserData::Diamond(), BigNumber(10)) << "nothing before the reward";
    NativeReward();
    EXPECT_EQ(UserData::Diamond(), BigNumber(20));
    EXPECT_THAT(Toasts(), ElementsAre(kGot));
    EXPECT_FALSE(Shown(diamond));
    EXPECT_TRUE(Events().empty());
}

TEST_F(SupplyTest, SupplyCloseButtonsWaitForTheEntrance) {
    GoldSupplyPanel* gold = MakeGoldPanel();
    DiamondSupplyPanel* diamond = MakeDiamondPanel();
    // Without an easing the entrance ends at once and there would be no wait to see. The samples
    // at 0.3 s and 0.65 s lie on either side of the fade's end.
    for (BasePanel* panel : {static_cast<BasePanel*>(gold), static_cast<BasePanel*>(diamond)})
        panel->m_LastEasing = PanelEasing::Fade;
    for (auto [panel, close] : {std::pair<BasePanel*, Button*>{gold, gold->m_CloseBtn},
                                std::pair<BasePanel*, Button*>{diamond, diamond->m_CloseBtn}}) {
        panel->Show();
        harness.StepSeconds(0.3);
        EXPECT_FALSE(Shown(close));
        harness.StepSeconds(0.35);
        EXPECT_TRUE(Shown(close));
    }
}

TEST_F(SupplyTest, ALevelUpFromOneToThreeCreditsBothLevelsAndTheAdvertisementPaysThemAgain) {
    PlayerLvUpPanel* panel = MakeLvUpPanel();
    // The level-up loop of the save tells whoever listens, as the main screen does.
    UserData::OnLevelUp = [panel](const BigNumber& gold, int diamond) {
        panel->SetData(gold, diamond);
        panel->Show();
    };
    // Levels 1 and 2 need 750 + 1500 experience (caps of the player table).
    UserData::Exp(BigNumber(750 + 1500));
    // The callback holds a raw pointer to this test's panel, so it is dropped before the first
    // ASSERT, which could leave the test early.
    UserData::OnLevelUp = nullptr;
    ASSERT_EQ(UserData::Level(), 3);
    // No frame has run since the experience was added: the credit, the texts and the burst
    // requests all happen inside Show.
    EXPECT_EQ(UserData::Gold(), BigNumber(1000 + 500 + 1500)) << "credited as the panel opens";
    EXPECT_EQ(UserData::Diamond(), BigNumber(10 + 10 + 10));
    EXPECT_EQ(panel->m_PlayerLv->text(), "3");
    EXPECT_EQ(panel->m_GoldText->text(), "X 2K");
    EXPECT_EQ(panel->m_DiamondText->text(), "X 20");
    // The doubled texts show the total after the advertisement, 2 x 2000, while the advertisement
    // itself adds just another 2000.
    EXPECT_EQ(panel->m_DoubleGoldText->text(), "X 4K");
    EXPECT_EQ(panel->m_DoubleDiamondText->text(), "X 40");
    EXPECT_FALSE(Shown(panel->m_AdBtn));
    EXPECT_FALSE(Shown(panel->m_CloseBtn));
    EXPECT_FLOAT_EQ(panel->m_AdCanvasGroup->alpha(), 0.0f);

    // The entrance has ended at once (no easing): 15 coins and the real diamonds fly.
    ASSERT_EQ(bursts.size(), 2u);
    EXPECT_EQ(bursts[0].kind, "gold");
    EXPECT_EQ(bursts[0].count, 15);
    engine::uitest::ExpectVec(bursts[0].from, Vector3(300, 1200, 0));
    EXPECT_EQ(bursts[1].kind, "diamond");
    EXPECT_EQ(bursts[1].count, 20);

    // Once the coins have landed the advertisement fades in over 0.5 s, and the close button
    // follows a second later.
    LandBursts();
    harness.Step();
    EXPECT_TRUE(Shown(panel->m_AdBtn));
    harness.StepSeconds(0.55);
    EXPECT_NEAR(panel->m_AdCanvasGroup->alpha(), 1.0f, 1e-4f);
    EXPECT_FALSE(Shown(panel->m_CloseBtn));
    harness.StepSeconds(1.0);
    EXPECT_TRUE(Shown(panel->m_CloseBtn));

    // Emptied so that indexes 0 and 1 below are the advertisement's bursts and not those of the
    // opening.
    bursts.clear();
    Tap(panel->m_AdBtn);
    EXPECT_EQ(UserData::Gold(), BigNumber(3000 + 2000));
    EXPECT_EQ(UserData::Diamond(), BigNumber(30 + 20));
    EXPECT_FALSE(Shown(panel->m_CloseBtn)) << "the panel closes by itself now";
    EXPECT_FALSE(panel->m_AdBtn->enabled()) << "one payment per showing";
    ASSERT_EQ(bursts.size(), 2u);
    engine::uitest::ExpectVec(bursts[0].from, Vector3(300, 1000, 0));
    EXPECT_EQ(bursts[0].count, 15);
    EXPECT_EQ(bursts[1].count, 20);

    // A second tap on the disabled button pays nothing.
    pointer.Tap({540, 700});
    // The tap goes to the raw screen point of the advertisement button's centre.
    EXPECT_EQ(UserData::Gold(), BigNumber(5000));

    LandBursts();
    // 0.45 s and then 0.55 s after landing bracket the half-second delay.
    harness.StepSeconds(0.45);
    EXPECT_TRUE(Shown(panel));
    harness.StepSeconds(0.1);
    EXPECT_FALSE(Shown(panel)) << "0.5 s after the coins landed";

    // The next opening takes the advertisement again.
    panel->SetData(BigNumber(100), 0);
    Open(panel);
    EXPECT_TRUE(panel->m_AdBtn->enabled());
    EXPECT_EQ(bursts.back().kind, "diamond");
    // A reward of zero diamonds still asks for a burst, with count 0; the recorder logs it but
    // keeps no callback for it.
    EXPECT_EQ(bursts.back().count, 0);
}

TEST_F(SupplyTest, ALevelUpAdvertisementThatFailsLeavesTheCloseButton) {
    // On the desktop platform the tap would pay at once, leaving no room for a failure.
    BecomeAndroid();
    PlayerLvUpPanel* panel = MakeLvUpPanel();
    panel->SetData(BigNumber(500), 10);
    Open(panel);
    LandBursts();
    // Covers the 0.5 s fade and the further second before the close button appears.
    harness.StepSeconds(1.6);
    Tap(panel->m_AdBtn);
    NativeFailedToPlay();
    EXPECT_THAT(Toasts(), ElementsAre(kFailed));
    EXPECT_TRUE(Shown(panel->m_CloseBtn));
    // 1000 + 500 from the opening: the failure neither adds the second payment nor takes back the
    // first.
    EXPECT_EQ(UserData::Gold(), BigNumber(1500));
    EXPECT_TRUE(Events().empty());
    Tap(panel->m_CloseBtn);
    EXPECT_FALSE(Shown(panel));
}

}  // namespace
}  // namespace panelstest
