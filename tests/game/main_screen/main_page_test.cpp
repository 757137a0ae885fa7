// MainPage: the supply box and store cool-down timers, the supply box odds, the quick buy and its
// offer, the challenge button, the start button and the tutorial step, and the page's labels.
#include "game/main_screen/main_page.h"

#include <gtest/gtest.h>

#include <map>

#include "engine/time/random.h"
#include "game/core/cfg.h"
#include "game/core/user_data_helper.h"
#include "game/services/quillon_mobile_android.h"
#include "game/services/sdk_manager.h"
#include "tests/game/economy/main_screen_scene.h"

namespace mainscreen_test {
namespace {

using Events = std::vector<std::string>;

// Builds the main screen from a saved game and then drives the page by taps, direct handler calls
// or frames of a fixed length. The saved values have to be in the store before Build, since the
// tests expect the page to show them right after it.
class MainPageTest : public MainScreenTest {
  protected:
    void Player(const std::vector<int>& slots, const std::string& gold = "1000", int step = 5) {
        ReturningPlayer(slots, step);
        // Written after ReturningPlayer and before Build, so that this amount is the one the
        // screen starts with.
        engine::Prefs::SetString("user_Gold", gold);
        Build();
    }
    // Frames of a quarter second: exact milliseconds for the page's timers.
    void Quarters(int n) { harness.StepWith(0.25, n); }
    // Leaves out the ChangeGun entries that the same log receives, so a test can compare battle
    // starts alone.
    Events Battles() const {
        Events found;
        for (const std::string& e : battle->events)
            if (e.starts_with("GameStart")) found.push_back(e);
        return found;
    }
};

TEST_F(MainPageTest, TheSupplyBoxShowsForThirtySecondsAfterEveryNinetySecondsOfIdlePage) {
    Player({1});
    ASSERT_FALSE(page->m_SupplyBox->activeSelf());
    // 90 s are 360 quarters, so after 359 the box must still be hidden. A quarter second is
    // exactly 250 ms, which lets the test name the very frame of the change.
    Quarters(359);
    EXPECT_FALSE(page->m_SupplyBox->activeSelf());
    Quarters(1);  // 90 s
    EXPECT_TRUE(page->m_SupplyBox->activeSelf());
    EXPECT_EQ(page->m_SupplyBoxTime->text(), "00:30");
    Quarters(4);
    EXPECT_EQ(page->m_SupplyBoxTime->text(), "00:29");
    // With the 4 quarters above this makes 118 after the frame that showed the box, and the next
    // one hides it. Counting the showing frame too, 120 quarters make the 30 s.
    Quarters(114);
    EXPECT_TRUE(page->m_SupplyBox->activeSelf());
    Quarters(1);  // 30 s shown
    EXPECT_FALSE(page->m_SupplyBox->activeSelf());
    // No time passes while a battle keeps the page hidden.
    page->OnGameStartBtnClick();
    // 400 quarters are 100 s, enough to bring the box if they counted. The 360 quarters needed
    // afterwards prove that they did not.
    Quarters(400);
    main->ShowMainPage();
    Quarters(359);
    EXPECT_FALSE(page->m_SupplyBox->activeSelf());
    Quarters(1);
    EXPECT_TRUE(page->m_SupplyBox->activeSelf());
    // Pressed, it hides and the 90 s start again.
    page->OnSupplyBoxBtnClick();
    EXPECT_FALSE(page->m_SupplyBox->activeSelf());
    // The waiting time is back at its full span and the showing time is used up, so the box cannot
    // reappear at once.
    EXPECT_EQ(page->mSupplyBoxTimeSpan, Cfg::SupplyBoxTimeSpan);
    EXPECT_EQ(page->mSupplyBoxLifeTime, 0);
}

// The edges split 0 to 99 into 40 numbers for the gun supply, 30 for the quicken panel, 20 for
// gold and 10 for diamonds. Testing the first and last number of each part pins the borders.
TEST_F(MainPageTest, TheSupplyBoxOpensOneOfFourOffersByARandomNumber) {
    Player({1});
    // For each edge of the odds, a seed whose first number out of 0..99 is that value.
    const std::map<int, BasePanel*> expected = {
        {0, gunSupplyPanel}, {39, gunSupplyPanel}, {40, quickenPanel}, {69, quickenPanel},
        {70, goldPanel},     {89, goldPanel},      {90, diamondPanel}, {99, diamondPanel},
    };
    std::map<int, std::uint32_t> seeds;
    // Seeds are tried in order until one is known for each of the eight edges. The upper limit
    // ends the search if a value never turns up, and the assertion after the loop then reports it.
    for (std::uint32_t seed = 0; seeds.size() < expected.size() && seed < 100000; ++seed) {
        engine::Random::InitState(seed);
        const int r = engine::Random::Range(0, 100);
        // The first seed found for a value is kept; later ones add nothing.
        if (expected.count(r) && !seeds.count(r)) seeds[r] = seed;
    }
    ASSERT_EQ(seeds.size(), expected.size());
    for (const auto& [r, panel] : expected) {
        SCOPED_TRACE(r);
        const std::vector<BasePanel*> offers = {gunSupplyPanel.get(), quickenPanel.get(),
                                                goldPanel.get(), diamondPanel.get()};
        // The offer opened in the previous pass would otherwise still be showing and spoil the
        // comparison below.
        for (BasePanel* p : offers) p->HideImmediately();
        // Seeded directly before the press, so the page's draw is the first number after the seed
        // and equals r.
        engine::Random::InitState(seeds[r]);
        page->OnSupplyBoxBtnClick();
        for (BasePanel* p : offers) EXPECT_EQ(Shown(p), p == panel) << p->name();
    }
}

// The first case has gold to spare and still gets the message about the slot. The second has free
// cells but 99 gold against a price of 100, one short.
TEST_F(MainPageTest, QuickBuyNeedsAnEmptyCellFirstAndThenTheGold) {
    const struct {
        const char* name;
        std::vector<int> slots;
        const char* gold;
        const char* toast;
    } cases[] = {
        {"full grid, gold enough", {1, 1, 1, 1}, "1000000", "No free slot"},
        {"too little gold", {1}, "99", "Not enough money"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        Player(c.slots, c.gold);
        // A copy of the values, so that the comparison after the tap is with the state before it.
        const std::vector<int> before(UserData::Slots().begin(), UserData::Slots().end());
        pointer.Tap(Screen(page->m_QuickBuyBtn->transform()));
        EXPECT_EQ(ToastTexts(), (std::vector<std::string>{c.toast}));
        EXPECT_EQ(std::vector<int>(UserData::Slots().begin(), UserData::Slots().end()), before);
        EXPECT_EQ(UserData::Gold(), BigNumber(c.gold));
        // A refused purchase must not be counted, because the count raises the gun's next price.
        EXPECT_FALSE(engine::Prefs::HasKey("user_GunBuyCount"));
    }
}

TEST_F(MainPageTest, QuickBuyPlacesTheGunPaysForItAndRaisesItsNextPrice) {
    Player({1});
    ASSERT_EQ(page->mQuickBuyGunId, 1);
    EXPECT_EQ(page->m_QuickBuyGold->text(), "100");
    pointer.Tap(Screen(page->m_QuickBuyBtn->transform()));
    // Slot 0 is taken, so the bought gun goes into the first empty cell, slot 1.
    EXPECT_EQ(SavedSlot(1), 1);
    EXPECT_EQ(Cell(1)->CfgId, 1);
    EXPECT_TRUE(Shown(Cell(1)->m_MergeEffect)) << "bought guns arrive with the merge effect";
    // 1000 - 100 = 900; the top bar has to follow without a separate refresh by the test.
    EXPECT_EQ(UserData::Gold(), BigNumber(900));
    EXPECT_EQ(top->m_Gold->text(), "900");
    EXPECT_EQ(engine::Prefs::GetString("user_GunBuyCount", ""), "1#1");
    EXPECT_EQ(page->m_QuickBuyGold->text(), "111") << "100 x 1.11";
}

// The candidates for gun 9 run from 5 down to 1, and those for gun 25 from 21 down to 17. If none
// is affordable the lowest is offered all the same, so the offer may cost more than the player
// has: 17 with 1 gold.
TEST_F(MainPageTest, QuickBuyOffersTheHighestAffordableOfTheTopGunsGoldLevelAndFourBelow) {
    const struct {
        int topGun;
        const char* gold;
        int offer;
    } cases[] = {
        {9, "1000000", 5},  // gun 9 buys up to 5 with gold: 47500 affordable
        {9, "20000", 4},    // 15000 affordable, 47500 not
        {9, "50", 1},       // nothing affordable: the lowest candidate
        {25, "1", 17},      // gold level 21: candidates 21 down to 17
        {1, "0", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.topGun);
        Fresh();
        Player({c.topGun}, c.gold);
        // The fresh calculation, the stored offer and the price on the button must agree, because
        // the player pays for the stored one.
        EXPECT_EQ(page->GetQuickBuyGunIdByGold(), c.offer);
        EXPECT_EQ(page->mQuickBuyGunId, c.offer);
        EXPECT_EQ(page->m_QuickBuyGold->text(), UserDataHelper::GetGunGold(c.offer).ToString());
    }
}

TEST_F(MainPageTest, TheChallengeOpensAtMergeLevelFiveAndSpendsFreeTriesFirst) {
    // Below merge level 5: a toast naming the level, no battle.
    Player({4});
    EXPECT_EQ(page->m_ChallengeTipTxt->text(), "Merge weapon to lv.5 unlock");
    page->OnChallengeBtnClick();
    EXPECT_EQ(ToastTexts(), (std::vector<std::string>{"Merge weapon to lv.5 unlock"}));
    EXPECT_TRUE(Battles().empty());

    Fresh();
    // Tutorial step 4 is chosen on purpose: the start button would raise it to 5, and the check
    // below shows that a challenge does not.
    ReturningPlayer({5}, 4);
    engine::Prefs::SetInt("user_FreeChallengeCount", 2);
    Build();
    EXPECT_EQ(page->m_ChallengeTipTxt->text(), "(2/3)");
    EXPECT_FALSE(Shown(page->m_ChallengeAdImg));
    // The battle type is recorded after the event, so its listeners still read the last one.
    std::vector<BattleType> typeDuringEvent;
    main->GameStartHandle += [&](BattleType) { typeDuringEvent.push_back(main->mBattleType); };
    page->OnChallengeBtnClick();
    EXPECT_EQ(Battles(), (Events{"GameStart:Challenge"}));
    EXPECT_EQ(typeDuringEvent, (std::vector<BattleType>{BattleType::Ordinary}));
    EXPECT_EQ(main->mBattleType, BattleType::Challenge);
    // The try is taken at the press, 2 - 1 = 1, while the label keeps its old text until the page
    // comes back.
    EXPECT_EQ(UserData::FreeChallengeCount(), 1);
    EXPECT_FALSE(Shown(page));
    EXPECT_EQ(UserData::Guide(), 4) << "a challenge does not finish the tutorial";
    EXPECT_EQ(page->m_ChallengeTipTxt->text(), "(2/3)") << "refreshed only when the page returns";
    main->ShowMainPage();
    EXPECT_EQ(page->m_ChallengeTipTxt->text(), "(1/3)");
}

TEST_F(MainPageTest, WithoutFreeTriesTheChallengeWaitsForTheAdvertisement) {
    // On Android the advertisement goes through the Java bridge, where the test can set the answer
    // and read the calls. Both settings come before Build, so the page's first refresh already
    // sees them.
    engine::Application::SetPlatformForTesting(engine::RuntimePlatform::Android);
    engine::JavaBridge::SetResult(QuillonMobileAndroid::kAdManagerClass, "hasRewardedVideo", false);
    ReturningPlayer({6});
    engine::Prefs::SetInt("user_FreeChallengeCount", 0);
    Build();
    EXPECT_FALSE(Shown(page->m_ChallengeTipTxt));
    EXPECT_TRUE(Shown(page->m_ChallengeAdImg));
    page->OnChallengeBtnClick();
    // No advertisement is ready: the toast, and the request all the same.
    EXPECT_EQ(ToastTexts(), (std::vector<std::string>{"No available advertisement now"}));
    EXPECT_EQ(
        engine::JavaBridge::CallsTo(QuillonMobileAndroid::kAdManagerClass, "showRewardedVideoAd")
            .size(),
        1u);
    EXPECT_TRUE(Battles().empty());
    // Plays the part of the native side reporting the reward. Only this call starts the battle;
    // the press alone did not.
    SDKManager::OnRewardedVideoReceivedReward("", "", 1.0f);
    EXPECT_EQ(Battles(), (Events{"GameStart:Challenge"}));
    // A battle paid for by an advertisement takes nothing off the free tries, so the count stays
    // at 0 and does not become -1.
    EXPECT_EQ(UserData::FreeChallengeCount(), 0);
}

TEST_F(MainPageTest, OffThePhonesTheAdvertisementRewardsAtOnce) {
    ReturningPlayer({6});
    engine::Prefs::SetInt("user_FreeChallengeCount", 0);
    Build();
    // No platform is set and no reward is sent here, and no frame passes after the press: the
    // battle has to start within the handler.
    page->OnChallengeBtnClick();
    EXPECT_TRUE(ToastTexts().empty());
    EXPECT_EQ(Battles(), (Events{"GameStart:Challenge"}));
}

TEST_F(MainPageTest, TheStartButtonStartsAnOrdinaryBattleAndFinishesTutorialStepFour) {
    for (int step : {4, 5}) {
        SCOPED_TRACE(step);
        Fresh();
        Player({1}, "1000", step);
        EXPECT_EQ(GuideShown(), step == 4) << "step 4 points at the start button";
        // A real tap rather than a handler call, so in step 4 it also has to get through the
        // tutorial overlay.
        pointer.Tap(Screen(page->m_GameStartBtn->transform()));
        EXPECT_EQ(Battles(), (Events{"GameStart:Ordinary"}));
        EXPECT_EQ(main->mBattleType, BattleType::Ordinary);
        EXPECT_FALSE(Shown(page));
        EXPECT_FALSE(Shown(top));
        // Both passes end at 5: step 4 is raised by one and step 5 is left as it is.
        EXPECT_EQ(UserData::Guide(), 5);
    }
}

TEST_F(MainPageTest, TheStoreRedDotFollowsTheCoolDownAndTheAdvertisement) {
    engine::Application::SetPlatformForTesting(engine::RuntimePlatform::Android);
    engine::JavaBridge::SetResult(QuillonMobileAndroid::kAdManagerClass, "hasRewardedVideo", true);
    ReturningPlayer({1});
    engine::Prefs::SetInt("user_GunStoreAdTime", 1000);
    Build();
    EXPECT_FALSE(Shown(page->m_GunStoreRedPointImg));
    // The bridge records its calls, so an empty list proves that the cool-down is tested before
    // the advertisement is asked for.
    EXPECT_TRUE(
        engine::JavaBridge::CallsTo(QuillonMobileAndroid::kAdManagerClass, "hasRewardedVideo")
            .empty())
        << "not asked while the cool-down runs";
    Quarters(3);
    // 16 ms are already gone when the quarters begin, and three quarters take 750, which leaves
    // 234. The next quarter passes zero and ends below it, so the check after it accepts negative
    // values.
    EXPECT_EQ(UserData::GunStoreAdTime(), 1000 - 16 - 750);
    Quarters(1);
    EXPECT_LE(UserData::GunStoreAdTime(), 0);
    EXPECT_TRUE(Shown(page->m_GunStoreRedPointImg));
    // The next refresh asks for an advertisement and hides the dot when none is ready.
    engine::JavaBridge::SetResult(QuillonMobileAndroid::kAdManagerClass, "hasRewardedVideo", false);
    // The changed answer reaches the dot through this refresh; the test does not expect it
    // earlier.
    page->RefreshUI();
    EXPECT_FALSE(Shown(page->m_GunStoreRedPointImg));
}

TEST_F(MainPageTest, TheBattleGunIsAnnouncedAtTheFirstRefreshAndWhenChosen) {
    Player({1});
    // Build has already run the first refresh, so one announcement is in the log before the test
    // does anything.
    EXPECT_EQ(battle->events, (Events{"ChangeGun:1"}));
    EXPECT_EQ(page->m_GunName->text(), "P1911");
    page->RefreshUI();
    EXPECT_EQ(battle->events.size(), 1u) << "an unchanged gun is not announced again";
    // Choosing a gun saves it and announces it in the same call, without waiting for a refresh.
    page->SetGunID(2);
    EXPECT_EQ(UserData::CurrentGunID(), 2);
    EXPECT_EQ(battle->events.back(), "ChangeGun:2");
    // The chosen gun was not recorded as shown, so the next refresh announces it once more.
    page->RefreshUI();
    EXPECT_EQ(battle->events, (Events{"ChangeGun:1", "ChangeGun:2", "ChangeGun:2"}));
    // The refresh before this one recorded gun 2 as shown, so the log stays at three entries.
    page->RefreshUI();
    EXPECT_EQ(battle->events.size(), 3u);
}

TEST_F(MainPageTest, TheButtonsOpenTheirPanels) {
    Player({1});
    const struct {
        engine::Button* button;
        BasePanel* panel;
    } cases[] = {
        {page->m_StoreBtn, storePanel},
        {page->m_ChangeGunBtn, changeGunPanel},
        {page->m_SettingBtn, playerInfo},
    };
    for (const auto& c : cases) {
        pointer.Tap(Screen(c.button->transform()));
        EXPECT_TRUE(Shown(c.panel)) << c.panel->name();
        // Closed without its animation, so that the panel is gone before the next button is
        // tapped.
        c.panel->HideImmediately();
    }
}

}  // namespace
}  // namespace mainscreen_test
