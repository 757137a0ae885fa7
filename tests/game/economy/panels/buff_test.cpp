// Timed boosts: every offer paid by advertisement (at once on the desktop, at the reward on a
// phone) and by diamonds, its analytics events, the failures, and the indicators' countdowns,
// bars and labels.
#include <gmock/gmock.h>

#include "engine/ui/rect_transform.h"
#include "game/economy/panels/buff_item.h"
#include "game/economy/panels/buff_panel.h"
#include "panels_fixture.h"

namespace panelstest {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// One row for each boost, so that a test can run the same steps for all four. saved reads the
// stored amount, and amount is what one grant adds to it: milliseconds for the three timed boosts
// (120000 is two minutes), a number of boxes for the supply.
struct Kind {
    BuffItemType type;
    int (*saved)();
    int amount;
    // Events expected on a phone: click at the press of the advertisement button, finish at the
    // grant, also when the grant was paid with diamonds.
    std::string click, finish;
};
// The accessors are overloaded as getter and setter under one name. The type of saved, a function
// without arguments that returns int, is what selects the getter here.
const Kind kKinds[] = {
    {BuffItemType::加速5倍, &UserData::ProfitQuickenTime, 120000, "fiveTimes_ad_click",
     "fiveTimes_ad_finish"},
    {BuffItemType::双倍收益, &UserData::DoubleProfitTime, 300000, "doubleProfit_ad_click",
     "doubleProfit_ad_finish"},
    {BuffItemType::自动合成, &UserData::AutoMergeTime, 300000, "autoMerge_ad_click",
     "autoMerge_ad_finish"},
    {BuffItemType::武器补给, &UserData::GunSupplyBoxNum, 4, "gunBox_ad_click", "gunBox_ad_finish"},
};

class BuffTest : public PanelsTest {
  protected:
    // Wires a panel by hand and sets its boost type before it is opened. Without easing the tests
    // can check whether the panel is shown straight after a tap; only the test of the close button
    // asks for Zoom, because it needs an entrance that takes time.
    BuffPanel* MakeBuffPanel(BuffItemType type, PanelEasing easing = PanelEasing::None) {
        BuffPanel* panel = MakePanel<BuffPanel>("BuffPanel");
        RectTransform* root = RectOf(panel);
        panel->m_BuffType = type;
        panel->m_LastEasing = easing;
        panel->m_AdBtn = MakeButton("Ad", {300, 900}, root);
        panel->m_DiamondBtn = MakeButton("Diamond", {780, 900}, root);
        panel->m_CloseBtn = MakeButton("Close", {900, 1700}, root);
        return panel;
    }

    // Builds an indicator around (200, 1900), the point that the tapping test presses. The time
    // label sits inside the bar group while the tip hangs directly from the root, so the tip can
    // show while the bar group is hidden. Every call uses the same place, which is why tests that
    // loop destroy their item before the next one is made.
    BuffItem* MakeItem(BuffItemType type) {
        RectTransform* root = At("BuffItem", {200, 1900}, {300, 100});
        Ref<BuffItem> item = root->gameObject()->AddComponent<BuffItem>();
        item->m_BuffItemType = type;
        item->m_Button = root->gameObject()->AddComponent<Button>();
        root->gameObject()->AddComponent<Image>();
        item->m_Tip = MakeText("Tip", root);
        RectTransform* group = At("Bar", {200, 1900}, {300, 40}, root);
        item->m_BarGroup = group->gameObject();
        item->m_TimeBarRT = At("Fill", {200, 1900}, {300, 40}, group);
        item->m_TimeLable = MakeText("Time", group);
        return item.get();
    }
};

TEST_F(BuffTest, OnTheDesktopTheAdvertisementGrantsEachBoostInsideTheRequest) {
    for (const Kind& k : kKinds) {
        SCOPED_TRACE(static_cast<int>(k.type));
        BuffPanel* panel = MakeBuffPanel(k.type);
        Open(panel);
        const int before = k.saved();
        // Cleared after the opening, so that only refreshes caused by the grant are counted.
        refreshes = 0;
        Tap(panel->m_AdBtn);
        EXPECT_EQ(k.saved(), before + k.amount);
        EXPECT_THAT(Toasts(), ElementsAre(kGot));
        EXPECT_FALSE(Shown(panel)) << "a grant closes the offer";
        // The income figures change with the first two boosts only.
        const bool incomeBoost =
            k.type == BuffItemType::加速5倍 || k.type == BuffItemType::双倍收益;
        EXPECT_EQ(refreshes, incomeBoost ? 1 : 0);
        EXPECT_EQ(UserData::Diamond(), BigNumber(10)) << "nothing spent";
        // Each round expects exactly one toast, so the toasts of this round must be gone before
        // the next one starts.
        DrainToasts();
    }
}

TEST_F(BuffTest, DiamondsPayExactlyTwentyOrNothing) {
    struct Case {
        int diamonds;
        bool paid;
    };
    for (const Kind& k : kKinds) {
        // The balances lie around the price of 20: 20 leaves 0, 21 leaves 1 and so shows that the
        // price is taken rather than the whole balance, and 19 is one short.
        for (const Case c : {Case{20, true}, Case{21, true}, Case{19, false}, Case{0, false}}) {
            SCOPED_TRACE(std::to_string(static_cast<int>(k.type)) + " with " +
                         std::to_string(c.diamonds));
            UserData::Diamond(BigNumber(c.diamonds));
            BuffPanel* panel = MakeBuffPanel(k.type);
            Open(panel);
            // The saved amount carries over from case to case, since each boost is bought twice
            // here. Comparing with the value read just before the tap keeps the check independent
            // of the earlier purchases.
            const int before = k.saved();
            Tap(panel->m_DiamondBtn);
            if (c.paid) {
                EXPECT_EQ(UserData::Diamond(), BigNumber(c.diamonds - 20));
                EXPECT_EQ(k.saved(), before + k.amount);
                EXPECT_THAT(Toasts(), ElementsAre(kGot));
                EXPECT_FALSE(Shown(panel));
            } else {
                EXPECT_EQ(UserData::Diamond(), BigNumber(c.diamonds));
                EXPECT_EQ(k.saved(), before);
                EXPECT_THAT(Toasts(), ElementsAre(kNoDiamond));
                EXPECT_TRUE(Shown(panel)) << "the offer stays open";
            }
            DrainToasts();
        }
    }
}

// On a phone the press only sends the request. The grant, its event and the closing of the panel
// all wait for NativeReward, so the state is checked once on each side of that call.
TEST_F(BuffTest, OnAPhoneTheRequestEventFollowsThePressAndTheGrantEventTheReward) {
    BecomeAndroid();
    for (const Kind& k : kKinds) {
        SCOPED_TRACE(static_cast<int>(k.type));
        // The recorded calls pile up over the loop; without clearing them, the request count and
        // the event list would include those of the previous boost.
        engine::JavaBridge::ClearCalls();
        BuffPanel* panel = MakeBuffPanel(k.type);
        Open(panel);
        const int before = k.saved();
        Tap(panel->m_AdBtn);
        EXPECT_EQ(AdRequests(), 1u);
        EXPECT_THAT(Events(), ElementsAre(k.click));
        EXPECT_EQ(k.saved(), before) << "nothing before the reward";
        EXPECT_TRUE(Shown(panel));

        NativeReward();
        EXPECT_THAT(Events(), ElementsAre(k.click, k.finish));
        EXPECT_EQ(k.saved(), before + k.amount);
        EXPECT_FALSE(Shown(panel));

        // Paid with diamonds, only the grant event goes out.
        engine::JavaBridge::ClearCalls();
        UserData::Diamond(BigNumber(20));
        Open(panel);
        Tap(panel->m_DiamondBtn);
        EXPECT_THAT(Events(), ElementsAre(k.finish));
        // before still dates from ahead of the advertisement, so both grants count: for the supply
        // 4 boxes from the reward and 4 from the diamonds make 8.
        EXPECT_EQ(k.saved(), before + 2 * k.amount);
        DrainToasts();
    }
}

TEST_F(BuffTest, WithoutAnAdvertisementTheRequestStillGoesOutAndAFailureGrantsNothing) {
    BecomeAndroid(/*adReady=*/false);
    BuffPanel* panel = MakeBuffPanel(BuffItemType::双倍收益);
    Open(panel);
    Tap(panel->m_AdBtn);
    EXPECT_THAT(Toasts(), ElementsAre(kNoAd));
    EXPECT_EQ(AdRequests(), 1u);
    EXPECT_THAT(Events(), ElementsAre("doubleProfit_ad_click"));

    NativeFailedToPlay();
    // The toasts are not drained in between, so the list holds the one from the press followed by
    // the one from the failure.
    EXPECT_THAT(Toasts(), ElementsAre(kNoAd, kFailed));
    EXPECT_EQ(UserData::DoubleProfitTime(), 0);
    EXPECT_TRUE(Shown(panel)) << "the offer stays open after a failure";
    EXPECT_THAT(Events(), ElementsAre("doubleProfit_ad_click"));

    // A reward that arrives after the player closed the offer still grants it.
    Tap(panel->m_AdBtn);
    // Closing the panel does not cancel the request in progress. The total afterwards is one grant
    // of 300000, although two requests went out, because the failed one added nothing.
    Tap(panel->m_CloseBtn);
    EXPECT_FALSE(Shown(panel));
    NativeReward();
    EXPECT_EQ(UserData::DoubleProfitTime(), 300000);
}

TEST_F(BuffTest, TheCloseButtonShowsOnlyOnceTheEntranceHasEnded) {
    BuffPanel* panel = MakeBuffPanel(BuffItemType::加速5倍, PanelEasing::Zoom);
    // Show is called directly so that the entrance can be observed halfway: at 0.3 s the button is
    // still hidden, at 0.65 s it must be there.
    panel->Show();
    harness.StepSeconds(0.3);
    EXPECT_FALSE(Shown(panel->m_CloseBtn));
    harness.StepSeconds(0.35);
    EXPECT_TRUE(Shown(panel->m_CloseBtn));
    Tap(panel->m_CloseBtn);
    harness.StepSeconds(0.35);
    EXPECT_FALSE(Shown(panel));
    EXPECT_EQ(UserData::ProfitQuickenTime(), 0);
}

TEST_F(BuffTest, TwoPurchasesStackAndTheBarStaysFullUntilLessThanOneIsLeft) {
    BuffPanel* panel = MakeBuffPanel(BuffItemType::加速5倍);
    UserData::Diamond(BigNumber(40));
    Open(panel);
    Tap(panel->m_DiamondBtn);
    // The first grant closed the offer, so it has to be opened again for the second purchase.
    Open(panel);
    Tap(panel->m_DiamondBtn);
    EXPECT_EQ(UserData::ProfitQuickenTime(), 240000);

    BuffItem* item = MakeItem(BuffItemType::加速5倍);
    // No frame has run since the indicator was made, so it is refreshed by hand. 240000 ms reads
    // as 04:00, and the bar stops at scale 1 although the time left is twice one purchase.
    item->RefreshUI();
    EXPECT_EQ(item->m_TimeLable->text(), "04:00");
    EXPECT_TRUE(Shown(item->m_TimeLable));
    EXPECT_FALSE(Shown(item->m_Tip));
    EXPECT_FLOAT_EQ(item->m_TimeBarRT->localScale().x, 1.0f);

    // 0.25 s frames count 250 ms each.
    UserData::ProfitQuickenTime(120250);
    harness.StepWith(0.25, 1);
    EXPECT_EQ(UserData::ProfitQuickenTime(), 120000);
    EXPECT_FLOAT_EQ(item->m_TimeBarRT->localScale().x, 1.0f);
    // One more frame leaves 119750 ms, the first value below a full purchase. The bar shrinks to
    // about 0.998, and the label drops the fraction of 119.75 s to read 01:59.
    harness.StepWith(0.25, 1);
    EXPECT_FLOAT_EQ(item->m_TimeBarRT->localScale().x, 119750.0f / 120000.0f);
    EXPECT_EQ(item->m_TimeLable->text(), "01:59");
}

TEST_F(BuffTest, AnOpenPanelFreezesOnlyTheAutomaticMergeTime) {
    BuffItem* quicken = MakeItem(BuffItemType::加速5倍);
    BuffItem* doubled = MakeItem(BuffItemType::双倍收益);
    BuffItem* merge = MakeItem(BuffItemType::自动合成);
    (void)quicken;
    (void)doubled;
    (void)merge;
    // The times are set only after this frame, so its length is not taken from them and the
    // figures below stay exact.
    harness.Step();  // start
    UserData::ProfitQuickenTime(10000);
    UserData::DoubleProfitTime(10000);
    UserData::AutoMergeTime(10000);

    UIMain::IsShowPanel = true;
    // Four frames of 0.25 s take 1000 ms from each running boost: 10000 becomes 9000, while the
    // frozen one keeps its 10000.
    harness.StepWith(0.25, 4);
    EXPECT_EQ(UserData::ProfitQuickenTime(), 9000);
    EXPECT_EQ(UserData::DoubleProfitTime(), 9000);
    EXPECT_EQ(UserData::AutoMergeTime(), 10000);

    UIMain::IsShowPanel = false;
    harness.StepWith(0.25, 4);
    EXPECT_EQ(UserData::AutoMergeTime(), 9000);
}

TEST_F(BuffTest, RunningOutRefreshesTheIncomeFiguresAndShowsTheTipAgain) {
    struct Case {
        BuffItemType type;
        // This pointer type takes an int and so selects the setter overload, the counterpart of
        // the getter in Kind.
        void (*set)(int);
        int refreshes;
    };
    for (const Case& c : {Case{BuffItemType::加速5倍, &UserData::ProfitQuickenTime, 1},
                          Case{BuffItemType::双倍收益, &UserData::DoubleProfitTime, 1},
                          Case{BuffItemType::自动合成, &UserData::AutoMergeTime, 0}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        BuffItem* item = MakeItem(c.type);
        c.set(300);
        harness.Step();
        // Refreshes from the first frame of the indicator do not count; only the one at the moment
        // the time runs out is wanted.
        refreshes = 0;
        // Two frames take 500 ms from at most 300, so the time runs out within them. The last
        // frame may take it past zero, hence the check for zero or less instead of equality.
        harness.StepWith(0.25, 2);
        EXPECT_LE(BuffItem::GetBuffTime(c.type), 0);
        EXPECT_EQ(refreshes, c.refreshes);
        EXPECT_TRUE(Shown(item->m_Tip));
        EXPECT_FALSE(Shown(item->m_TimeLable));
        harness.StepWith(0.25, 2);
        EXPECT_EQ(refreshes, c.refreshes) << "no refresh once the time is out";
        engine::Object::Destroy(item->gameObject());
    }
}

TEST_F(BuffTest, TappingAnIndicatorOpensItsOfferWhetherOrNotTheBoostRuns) {
    // Collects the name of each offer that is opened. The three links below hold this vector by
    // reference, so they may only be called while this test runs.
    std::vector<std::string> opened;
    MainScreenLinks::ShowProfitQuickenPanel = [&] { opened.push_back("quicken"); };
    MainScreenLinks::ShowDoubleProfitPanel = [&] { opened.push_back("double"); };
    MainScreenLinks::ShowAutoMergePanel = [&] { opened.push_back("merge"); };
    struct Case {
        BuffItemType type;
        // The offers expected from two taps, the first with every time at zero and the second with
        // a minute left on each. The supply indicator opens nothing either time.
        std::vector<std::string> opened;
    };
    for (const Case& c :
         {Case{BuffItemType::加速5倍, {"quicken", "quicken"}},
          Case{BuffItemType::双倍收益, {"double", "double"}},
          Case{BuffItemType::自动合成, {"merge", "merge"}}, Case{BuffItemType::武器补给, {}}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        opened.clear();
        UserData::ProfitQuickenTime(0);
        UserData::DoubleProfitTime(0);
        UserData::AutoMergeTime(0);
        BuffItem* item = MakeItem(c.type);
        harness.Step();
        pointer.Tap({200, 1900});
        UserData::ProfitQuickenTime(60000);
        UserData::DoubleProfitTime(60000);
        UserData::AutoMergeTime(60000);
        pointer.Tap({200, 1900});
        EXPECT_EQ(opened, c.opened);
        engine::Object::Destroy(item->gameObject());
        harness.Step();
    }
}

}  // namespace
}  // namespace panelstest
