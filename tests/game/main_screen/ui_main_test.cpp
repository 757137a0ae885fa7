// UIMain: the start-up road for a new and a returning player, the language, the daily reset of the
// free challenges, the tutorial routing, the return from a battle, the result routing and the
// level-up and new-gun panels queued behind each other.
#include "game/main_screen/ui_main.h"

#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/loop/engine.h"
#include "game/core/localization_manager.h"
#include "game/services/audio_manager.h"
#include "tests/game/economy/main_screen_scene.h"

namespace mainscreen_test {
namespace {

using Events = std::vector<std::string>;

class UIMainTest : public MainScreenTest {};

TEST_F(UIMainTest, FirstRunStartsTheFirstBattleByItselfAndReturnsToTutorialStepTwo) {
    Build();
    // The creation step set the new player up.
    EXPECT_EQ(engine::Prefs::GetString("user_Version", ""), UserData::Version);
    EXPECT_EQ(UserData::Guide(), 1);
    EXPECT_EQ(UIMain::Instance.get(), main.get());
    // The start step: mask off, grid built with gun 1 in the first cell, music, first refresh.
    EXPECT_FALSE(Shown(blackMask));
    ASSERT_EQ(grid->Items().size(), 12u);
    EXPECT_EQ(Cell(0)->CfgId, 1);
    EXPECT_EQ(AudioManager::Instance()->MusicSource()->clip(), music);
    EXPECT_TRUE(AudioManager::Instance()->MusicSource()->loop());
    EXPECT_EQ(battle->events, (Events{"ChangeGun:1"}));
    EXPECT_TRUE(Shown(page));

    harness.StepSeconds(0.45);
    EXPECT_EQ(battle->events.size(), 1u) << "no battle before 0.5 s";
    harness.StepSeconds(0.1);
    EXPECT_EQ(battle->events, (Events{"ChangeGun:1", "GameStart:Ordinary"}));
    EXPECT_EQ(main->mBattleType, BattleType::Ordinary);
    EXPECT_FALSE(Shown(page));
    EXPECT_FALSE(Shown(top));

    // A result panel closes: black mask, leave the battle, and 0.2 s later the main page.
    main->ShowBlackMask();
    main->LeaveBattleHandle.Invoke();
    EXPECT_TRUE(Shown(blackMask));
    main->ShowMainPage();
    // The mask fades out, taking no touches while it does.
    EXPECT_FALSE(blackMask->raycastTarget());
    harness.StepSeconds(UIMain::kBlackMaskHold + UIMain::kBlackMaskFade + 0.05);
    EXPECT_FALSE(Shown(blackMask));
    EXPECT_TRUE(Shown(page));
    EXPECT_TRUE(Shown(top));
    EXPECT_EQ(battle->events.back(), "ShowGunModel");
    EXPECT_EQ(UserData::Guide(), 2);
    EXPECT_TRUE(GuideShown()) << "tutorial step 2 begins";
}

TEST_F(UIMainTest, AStartWithTutorialStepOneStillSavedStartsThatBattleAgain) {
    ReturningPlayer({1}, 1);
    Build();
    harness.StepSeconds(0.6);
    EXPECT_EQ(battle->events, (Events{"ChangeGun:1", "GameStart:Ordinary"}));
    EXPECT_FALSE(GuideShown());
}

TEST_F(UIMainTest, TutorialStepsTwoToFourShowTheirHintAndStepFiveNothing) {
    const struct {
        int guide;
        bool hint;
    } cases[] = {{2, true}, {3, true}, {4, true}, {5, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.guide);
        Fresh();
        ReturningPlayer({1}, c.guide);
        Build();
        harness.StepSeconds(1.0);
        EXPECT_EQ(GuideShown(), c.hint);
        EXPECT_EQ(UserData::Guide(), c.guide);
        EXPECT_EQ(battle->events, (Events{"ChangeGun:1"})) << "no battle starts by itself";
    }
}

TEST_F(UIMainTest, TheLanguageFollowsTheDevice) {
    using engine::SystemLanguage;
    const struct {
        SystemLanguage device;
        Localization texts;
        const char* stage;
    } cases[] = {
        {SystemLanguage::ChineseSimplified, Localization::CHS, "第1关"},
        {SystemLanguage::ChineseTraditional, Localization::CHT, "第1關"},
        {SystemLanguage::Chinese, Localization::CHT, "第1關"},
        {SystemLanguage::English, Localization::ENG, "Stage 1"},
        {SystemLanguage::Japanese, Localization::ENG, "Stage 1"},
        {SystemLanguage::Unknown, Localization::ENG, "Stage 1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.device));
        Fresh();
        engine::Application::SetSystemLanguageForTesting(c.device);
        Build();
        EXPECT_EQ(LocalizationManager::Instance().Current(), c.texts);
        EXPECT_EQ(page->m_StageTip->text(), c.stage);
    }
}

// The daily reset compares the calendar date of the saved stamp with today's, and a reset records
// itself by writing the stamp of now.
TEST_F(UIMainTest, FreeChallengesResetOnANewCalendarDateAndRecordTheReset) {
    using engine::WallClock;
    const struct {
        const char* name;
        std::string stamp;
        int nowYear, nowMonth, nowDay;
        bool reset;
    } cases[] = {
        {"same day", std::to_string(WallClock::FromDateTime(2023, 6, 1, 8)), 2023, 6, 1, false},
        {"next day", std::to_string(WallClock::FromDateTime(2023, 6, 1, 8)), 2023, 6, 2, true},
        {"same day a year later", std::to_string(WallClock::FromDateTime(2023, 1, 10)), 2024, 1, 10,
         true},
        {"same day of the year in a leap year", std::to_string(WallClock::FromDateTime(2023, 3, 1)),
         2024, 2, 29, true},
        {"new year", std::to_string(WallClock::FromDateTime(2023, 12, 31, 23)), 2024, 1, 1, true},
        {"not a tick count", "yesterday", 2024, 1, 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        SetNow(c.nowYear, c.nowMonth, c.nowDay);
        ReturningPlayer({1});
        engine::Prefs::SetInt("user_FreeChallengeCount", 1);
        engine::Prefs::SetString("user_OfflineTime", c.stamp);
        Build();
        EXPECT_EQ(UserData::FreeChallengeCount(), c.reset ? 3 : 1);
        EXPECT_EQ(UserData::OfflineTime(),
                  c.reset ? std::to_string(WallClock::NowTicks()) : c.stamp);
    }
}

TEST_F(UIMainTest, TheOfflineStampIsWrittenWhenEmptyAndOnFocusLossOnly) {
    ReturningPlayer({1});
    engine::Prefs::DeleteKey("user_OfflineTime");
    engine::Prefs::SetInt("user_FreeChallengeCount", 0);
    Build();
    const std::string today = std::to_string(engine::WallClock::NowTicks());
    EXPECT_EQ(UserData::OfflineTime(), today);
    EXPECT_EQ(UserData::FreeChallengeCount(), 0) << "a stamp of today resets nothing";

    // Regaining focus on a new day neither resets the tries nor writes the stamp.
    SetNow(2024, 3, 6);
    engine::Engine::SetFocus(true);
    harness.Step();
    EXPECT_EQ(UserData::FreeChallengeCount(), 0);
    EXPECT_EQ(UserData::OfflineTime(), today);
    // Losing it writes the stamp of now.
    engine::Engine::SetFocus(false);
    EXPECT_EQ(UserData::OfflineTime(), std::to_string(engine::WallClock::NowTicks()));
    EXPECT_EQ(UserData::FreeChallengeCount(), 0);
}

// Tries spent after the reset of a new day stay spent at the next start of that day, crash or
// not: the reset wrote the stamp.
TEST_F(UIMainTest, AStartOnANewDayResetsOnceThatDay) {
    ReturningPlayer({1});
    engine::Prefs::SetString("user_OfflineTime",
                             std::to_string(engine::WallClock::FromDateTime(2024, 3, 4)));
    engine::Prefs::SetInt("user_FreeChallengeCount", 0);
    const int expected[] = {3, 0, 0};
    for (int start = 0; start < 3; ++start) {
        SCOPED_TRACE(start);
        Restart();
        Build();
        EXPECT_EQ(UserData::FreeChallengeCount(), expected[start]);
        engine::Prefs::SetInt("user_FreeChallengeCount", 0);  // every try spent, then a crash
    }
}

TEST_F(UIMainTest, VictoryRoutingByBattleTypeAndFreeGun) {
    // The gift level of gun 9 (the highest ever merged) is free gun 4.
    const struct {
        BattleType type;
        int freeGun;
        Events victoryCalls;
        bool freeGunRaised;
    } cases[] = {
        {BattleType::Ordinary, 1, {"Ordinary"}, false},
        {BattleType::Challenge, 3, {}, true},
        {BattleType::Challenge, 4, {"Challenge"}, false},
        {static_cast<BattleType>(7), 1, {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.freeGun);
        Fresh();
        ReturningPlayer({9});
        engine::Prefs::SetInt("user_MaxMergeGunId", 9);
        engine::Prefs::SetInt("user_FreeGunID", c.freeGun);
        Build();
        main->mBattleType = c.type;
        main->ShowBattleVictoryPanel();
        EXPECT_EQ(victory->calls, c.victoryCalls);
        EXPECT_EQ(Shown(freeGunOverlay), c.freeGunRaised);
        EXPECT_EQ(UserData::FreeGunID(), c.freeGun + (c.freeGunRaised ? 1 : 0));
    }
}

TEST_F(UIMainTest, LossesReachTheCountdownAndTheFailedPanelWithTheBattleType) {
    ReturningPlayer({1});
    Build();
    main->ShowCountdownPanel(FailType::打到X靶);
    main->ShowCountdownPanel(FailType::时间到了);
    main->mBattleType = BattleType::Challenge;
    main->ShowBattleFailedPanel();
    EXPECT_EQ(countdown->calls, (Events{"Hostage", "TimeUp"}));
    EXPECT_EQ(failed->calls, (Events{"Challenge"}));
}

TEST_F(UIMainTest, LevelUpAndNewGunPanelsWaitForEachOther) {
    ReturningPlayer({1});
    Build();
    // A level-up while the new-gun panel is open waits for it to hide.
    main->ShowUnlockGunPanel(5);
    EXPECT_TRUE(Shown(unlockPanel));
    EXPECT_EQ(unlockPanel->mGunId, 5);
    main->OnLevelUp(BigNumber(1500), 20);
    EXPECT_FALSE(Shown(levelUpPanel));
    EXPECT_EQ(UserData::Diamond(), BigNumber(10)) << "credited by the panel when it shows";
    unlockPanel->Hide(0.3f);
    EXPECT_TRUE(Shown(levelUpPanel));
    EXPECT_EQ(levelUpPanel->mGold, BigNumber(1500));
    EXPECT_EQ(levelUpPanel->mDiamond, 20);
    EXPECT_EQ(UserData::Diamond(), BigNumber(30));

    // A new gun while the level-up panel is open waits for it in turn.
    main->ShowUnlockGunPanel(6);
    EXPECT_FALSE(Shown(unlockPanel));
    EXPECT_EQ(unlockPanel->mGunId, 6);
    levelUpPanel->Hide(0.3f);
    EXPECT_TRUE(Shown(unlockPanel));
    // Another open panel delays neither.
    unlockPanel->Hide(0.3f);
    storePanel->Show({}, 0.6f, Vector3::zero());
    main->OnLevelUp(BigNumber(0), 0);
    EXPECT_TRUE(Shown(levelUpPanel));
}

TEST_F(UIMainTest, ExperienceThatGainsLevelsOpensTheLevelUpPanelOnce) {
    ReturningPlayer({1});
    Build();
    ASSERT_EQ(grid->m_Container->lastUnlocked(), 4);
    // 750 leaves level 1 (500 gold, 10 diamonds), 1500 more leaves level 2 (1500, 10).
    UserData::Exp(BigNumber(2300));
    EXPECT_EQ(UserData::Level(), 3);
    EXPECT_TRUE(Shown(levelUpPanel));
    EXPECT_EQ(levelUpPanel->mGold, BigNumber(2000));
    EXPECT_EQ(levelUpPanel->mDiamond, 20);
    EXPECT_EQ(grid->m_Container->lastUnlocked(), 6) << "the grid unlocks its new cells";
    EXPECT_TRUE(Shown(Cell(5)));
}

TEST_F(UIMainTest, ReturningFromABattleHidesEveryToastAndStartsTheMusicAgain) {
    ReturningPlayer({1, 2, 3, 4});
    Build();
    page->OnQuickBuyClick();  // grid full: a toast
    ASSERT_EQ(ToastTexts().size(), 1u);
    page->OnGameStartBtnClick();
    AudioManager::Instance()->StopMusic();
    main->ShowMainPage();
    EXPECT_TRUE(ToastTexts().empty());
    EXPECT_TRUE(AudioManager::Instance()->MusicSource()->isPlaying());
    EXPECT_EQ(AudioManager::Instance()->MusicSource()->clip(), music);
    EXPECT_FALSE(GuideShown()) << "step 5 stays";
}

TEST_F(UIMainTest, PanelOpenersShowTheirPanels) {
    ReturningPlayer({1});
    Build();
    const struct {
        void (UIMain::*open)();
        BasePanel* panel;
    } cases[] = {
        {&UIMain::ShowChangeGunPanel, changeGunPanel},
        {&UIMain::ShowProfitQuickenPanel, quickenPanel},
        {&UIMain::ShowDoubleProfitPanel, doublePanel},
        {&UIMain::ShowAutoMergePanel, autoMergePanel},
        {&UIMain::ShowGunSupplyBoxPanel, gunSupplyPanel},
        {&UIMain::ShowGoldSupplyPanel, goldPanel},
        {&UIMain::ShowDiamondSupplyPanel, diamondPanel},
        {&UIMain::ShowPausePanel, pausePanel},
    };
    for (const auto& c : cases) {
        UIMain::IsShowPanel = false;
        (main.get()->*c.open)();
        EXPECT_TRUE(Shown(c.panel)) << c.panel->name();
        EXPECT_TRUE(UIMain::IsShowPanel);
    }
}

}  // namespace
}  // namespace mainscreen_test

namespace mainscreen_test {
namespace {

// The panels and the tutorial reach the screen through links that the controller fills when it
// wakes and empties when it goes.
TEST_F(UIMainTest, TheControllerLinksThePanelsAndTheTutorialToTheScreen) {
    ReturningPlayer({2, 0, 2});
    Build();
    using Links = MainScreenLinks;
    EXPECT_EQ(Links::GetQuickBuyBtnRT(), page->GetQuickBuyBtnRT());
    EXPECT_EQ(Links::GetGameStartBtnRT(), page->GetGameStartBtnRT());
    EXPECT_EQ(Links::GetContainerRT(), grid->GetContainerRT());
    EXPECT_EQ(Links::GetMergeItemIndex(), (std::pair<int, int>{0, 2}));
    EXPECT_EQ(Links::GetSlotItem(2), Cell(2)->transform());
    EXPECT_EQ(Links::GetSlotItem(12), nullptr);

    UserData::Slots()[1] = 3;
    UserData::Slots().Save();
    Links::ItemSetGun(3, 1);
    EXPECT_EQ(Cell(1)->CfgId, 3);
    EXPECT_FALSE(Shown(Cell(1)->m_MergeEffect)) << "a store purchase arrives without effect";
    Links::RefreshUI();
    EXPECT_EQ(top->m_Profit->text(), "40/S") << "(50 + 103 + 50) / 5";
    Links::SetGunID(3);
    Links::RaiseLeaveBattle();
    EXPECT_EQ(battle->events, (Events{"ChangeGun:1", "ChangeGun:3", "LeaveBattle"}));
    Links::ShowBlackMask();
    EXPECT_TRUE(Shown(blackMask));
    Links::ShowAutoMergePanel();
    EXPECT_TRUE(Shown(autoMergePanel));
    int bursts = 0;
    Links::ShowAddGoldTween({540, 1080, 0}, 15, [&] { ++bursts; });
    Links::ShowAddDiamondTween({540, 1080, 0}, 2, [&] { ++bursts; });
    harness.StepSeconds(3.0);
    EXPECT_EQ(bursts, 2);

    // A new run starts with the links of a fresh program: aimed at a main screen not built yet.
    Restart();
    ASSERT_TRUE(Links::GetSlotItem);
    EXPECT_EQ(Links::GetSlotItem(0), nullptr);
    ASSERT_TRUE(Links::GetMergeItemIndex);
    EXPECT_EQ(Links::GetMergeItemIndex(), std::make_pair(-1, -1));
}

}  // namespace
}  // namespace mainscreen_test
