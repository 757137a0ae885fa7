// The shipped game scene played as a player would, through taps on the event system: the first
// battle of a new player starts once, level rewards are paid once per level whatever is showing,
// the main page's and the boosts' timers keep time, the panel flag holds while any panel shows,
// and an advertisement reward that arrives after its panel has closed leaves the screen alone.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/loop/engine.h"
#include "engine/shell/desktop_shell.h"
#include "engine/storage/prefs.h"
#include "game/core/big_number.h"
#include "game/data/config_table.h"
#include "game/economy/panels/buff_item.h"
#include "game/main_screen/main_page.h"
#include "game/services/ad_manager_settings.h"
#include "game/services/quillon_mobile_android.h"
#include "game/services/sdk_manager.h"
#include "tests/content/scenes/game_scene_fixture.h"
#include "tests/support/android_rewards.h"

namespace gamescene_test {
namespace {

class MainScreenPlayTest : public GameSceneTest {
  protected:
    void TearDown() override {
        android.Leave();
        GameSceneTest::TearDown();
    }

    // A new run of the program on an empty store.
    void Fresh() {
        engine::Engine::Reset();
        engine::Prefs::DeleteAll();
    }

    // Experience that leaves the current level exactly: its row's reward is owed once.
    void GainALevel() {
        const 玩家Data row = ConfigTable::玩家().Get(UserData::Level());
        owedGold = owedGold + BigNumber(row.金币);
        owedDiamonds += row.钻石;
        UserData::Exp(BigNumber(row.经验上限));
    }
    // The dimming mask of the topmost panel takes a tap in the screen's corner.
    void TapMask() { pointer.Tap({20, 20}); }

    // Pretends to run on Android with the SDK started, so that a reward arrives only when the
    // native side sends it.
    void BecomeAndroid() { android.Become(); }
    void NativeReward() {
        AndroidRewards::SendReward();
        harness.Step();
    }

    BigNumber owedGold;
    int owedDiamonds = 0;
    AndroidRewards android;
};

// During the half second before a new player's first battle starts by itself the main page is
// live; whatever is pressed then, at most one battle starts, and never under an open panel.
TEST_F(MainScreenPlayTest, TheFirstBattleStartsOnceWhateverIsPressedBeforeIt) {
    const struct {
        const char* name;
        std::function<engine::Component*(UIMain&)> press;
        int battles;
        bool pageShown;
        bool storeShown;
    } cases[] = {
        {"nothing", nullptr, 1, false, false},
        {"start", [](UIMain& m) { return m.m_MainPage->m_GameStartBtn.get(); }, 1, false, false},
        {"store", [](UIMain& m) { return m.m_MainPage->m_StoreBtn.get(); }, 0, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        Load();
        int battles = 0;
        main->GameStartHandle += [&battles](BattleType) { ++battles; };
        if (c.press) Tap(c.press(*main));
        harness.StepSeconds(1.5);
        EXPECT_EQ(battles, c.battles);
        EXPECT_EQ(Shown(main->m_MainPage), c.pageShown);
        EXPECT_EQ(Shown(main->m_StorePanel), c.storeShown);
    }
}

// Each level gained pays its row of the player table exactly once: whether the level-up panel
// is zooming in, showing, hiding, or waiting behind the new-gun panel.
TEST_F(MainScreenPlayTest, EveryLevelGainedPaysItsRowOnceWhateverIsShowing) {
    const struct {
        const char* name;
        std::function<void()> play;
    } cases[] = {
        {"two levels 0.2 s apart",
         [this] {
             GainALevel();
             harness.StepSeconds(0.2);
             GainALevel();
         }},
        {"a level while the panel shows",
         [this] {
             GainALevel();
             harness.StepSeconds(1.5);
             GainALevel();
         }},
        {"a level while the panel hides",
         [this] {
             GainALevel();
             harness.StepSeconds(1.0);
             TapMask();
             harness.StepSeconds(0.1);
             GainALevel();
         }},
        {"a new gun and a level while the panel hides",
         [this] {
             GainALevel();
             harness.StepSeconds(1.0);
             TapMask();
             harness.StepSeconds(0.1);
             main->ShowUnlockGunPanel(2);  // waits for the hide, and the level waits for it
             GainALevel();
             harness.StepSeconds(1.0);
             ASSERT_TRUE(Shown(main->m_UnlockGunPanel));
             TapMask();
         }},
        {"two levels under the new-gun panel",
         [this] {
             main->ShowUnlockGunPanel(2);
             harness.StepSeconds(1.0);
             GainALevel();
             harness.StepSeconds(0.2);
             GainALevel();
             harness.StepSeconds(0.2);
             TapMask();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        ReturningPlayer({0});  // no guns: no income muddles the gold
        Load();
        const BigNumber gold = UserData::Gold();
        const BigNumber diamonds = UserData::Diamond();
        owedGold = BigNumber(0);
        owedDiamonds = 0;
        c.play();
        harness.StepSeconds(6.0);
        EXPECT_EQ(UserData::Level(), 3);
        EXPECT_EQ(UserData::Gold().WholeNumberString(), (gold + owedGold).WholeNumberString());
        EXPECT_EQ(UserData::Diamond().WholeNumberString(),
                  (diamonds + BigNumber(owedDiamonds)).WholeNumberString());
    }
}

// The supply box comes after 90 s of idle page and the boosts and the store's cool-down lose
// what was played, although no frame lasts a whole number of milliseconds.
TEST_F(MainScreenPlayTest, NinetySecondsOfPlayCountAsNinetySeconds) {
    ReturningPlayer({1, 2, 3, 4});  // a full grid without pairs: nothing drops, nothing merges
    UserData::ProfitQuickenTime(120000);
    UserData::DoubleProfitTime(300000);
    UserData::AutoMergeTime(300000);
    UserData::GunStoreAdTime(300000);
    UserData::Reset();
    Load();
    const engine::GameObject* box = main->m_MainPage->m_SupplyBox;
    harness.StepSeconds(89.9);
    EXPECT_FALSE(box->activeSelf());
    harness.StepSeconds(0.1);
    EXPECT_TRUE(box->activeSelf()) << "the box shows after 90 s";

    const double played = (89.9 + 0.1) * 1000.0 + 1000.0 / 60.0;  // with the loading frame
    const struct {
        const char* name;
        int (*left)();
        int bought;
    } cases[] = {
        {"five-fold speed", &UserData::ProfitQuickenTime, 120000},
        {"double income", &UserData::DoubleProfitTime, 300000},
        {"automatic merge", &UserData::AutoMergeTime, 300000},
        {"store cool-down", &UserData::GunStoreAdTime, 300000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Within one frame of the time played.
        EXPECT_NEAR(c.left(), c.bought - played, 1000.0 / 60.0);
    }
}

// Closing one panel while another still shows keeps the flag: the automatic merge waits under
// the profile until the profile has closed too.
TEST_F(MainScreenPlayTest, ThePanelFlagHoldsUntilTheLastShowingPanelHasHidden) {
    ReturningPlayer({1, 1});
    UserData::AutoMergeTime(300000);
    UserData::Reset();
    Load();
    Tap(main->m_MainPage->m_SettingBtn);
    harness.StepSeconds(1.0);
    ASSERT_TRUE(Shown(main->m_PlayerInfo));

    GainALevel();  // the level-up panel opens over the profile
    harness.StepSeconds(1.0);
    ASSERT_TRUE(Shown(main->m_PlayerLvUpPanel));
    TapMask();
    harness.StepSeconds(0.5);
    ASSERT_FALSE(Shown(main->m_PlayerLvUpPanel));
    EXPECT_TRUE(Shown(main->m_PlayerInfo));
    EXPECT_TRUE(UIMain::IsShowPanel);
    harness.StepSeconds(3.0);
    EXPECT_EQ(UserData::Slots()[0], 1) << "no automatic merge under the profile";
    EXPECT_EQ(UserData::Slots()[1], 1);

    TapMask();
    harness.StepSeconds(0.5);
    EXPECT_FALSE(Shown(main->m_PlayerInfo));
    EXPECT_FALSE(UIMain::IsShowPanel);
    harness.StepSeconds(2.0);
    EXPECT_EQ(UserData::Slots()[0] + UserData::Slots()[1], 2) << "one gun 2 out of the pair";
}

// A reward that arrives after its panel was closed is the player's, but the panel is not shown
// and is not hidden again, and the flag of the panel open now stays.
TEST_F(MainScreenPlayTest, ALateAdvertisementRewardIsGrantedAndLeavesTheScreenAlone) {
    using Measure = BigNumber (*)();
    struct Case {
        const char* name;
        std::function<void()> open;
        std::function<BasePanel*(UIMain&)> panel;
        std::function<engine::Button*(UIMain&)> ad;
        double untilAd;  // seconds from the opening until the advertisement button takes taps
        Measure measure;
        int gain;  // at least this much more of the measure once the reward is in
    };
    const Measure diamonds = [] { return UserData::Diamond(); };
    const Case cases[] = {
        {"five-fold speed", [this] { main->ShowProfitQuickenPanel(); },
         [](UIMain& m) { return m.m_ProfitQuicken.get(); },
         [](UIMain& m) { return m.m_ProfitQuicken->m_AdBtn.get(); }, 1.0,
         [] { return BigNumber(UserData::ProfitQuickenTime()); }, 100000},
        {"gold supply", [this] { main->ShowGoldSupplyPanel(); },
         [](UIMain& m) { return m.m_GoldSupplyPanel.get(); },
         [](UIMain& m) { return m.m_GoldSupplyPanel->m_AdBtn.get(); }, 1.0,
         [] { return UserData::Gold(); }, 3000},
        {"diamond supply", [this] { main->ShowDiamondSupplyPanel(); },
         [](UIMain& m) { return m.m_DiamondSupplyPanel.get(); },
         [](UIMain& m) { return m.m_DiamondSupplyPanel->m_AdBtn.get(); }, 1.0, diamonds, 10},
        {"new gun", [this] { main->ShowUnlockGunPanel(2); },
         [](UIMain& m) { return m.m_UnlockGunPanel.get(); },
         [](UIMain& m) { return m.m_UnlockGunPanel->m_AdBtn.get(); }, 5.0, diamonds,
         ConfigTable::枪械合成().Get(2).钻石金额},
        {"level-up", [this] { GainALevel(); }, [](UIMain& m) { return m.m_PlayerLvUpPanel.get(); },
         [](UIMain& m) { return m.m_PlayerLvUpPanel->m_AdBtn.get(); }, 5.0, diamonds,
         ConfigTable::玩家().Get(1).钻石},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        ReturningPlayer({1});  // gun 1 makes the gold supply worth 3000
        Load();
        BecomeAndroid();
        c.open();
        harness.StepSeconds(c.untilAd);
        BasePanel* panel = c.panel(*main);
        ASSERT_TRUE(Shown(panel));
        Tap(c.ad(*main));
        harness.Step();
        TapMask();
        harness.StepSeconds(0.5);
        ASSERT_FALSE(Shown(panel));
        Tap(main->m_MainPage->m_SettingBtn);
        harness.StepSeconds(1.0);
        ASSERT_TRUE(Shown(main->m_PlayerInfo));

        const BigNumber before = c.measure();
        NativeReward();
        EXPECT_FALSE(panel->Running()) << "no hide of a hidden panel";
        harness.StepSeconds(4.0);
        EXPECT_FALSE(c.measure() < before + BigNumber(c.gain)) << "the reward is granted";
        EXPECT_FALSE(Shown(panel));
        EXPECT_FALSE(panel->Running());
        EXPECT_TRUE(Shown(main->m_PlayerInfo));
        EXPECT_TRUE(UIMain::IsShowPanel);
        android.Leave();
    }
}

}  // namespace
}  // namespace gamescene_test
