// The pause menu, the revive countdown, the failed panel, the victory panel with its rewards and
// analytics, and the bonus roll.
#include <set>

#include "battle_fixture.h"
#include "engine/audio/audio_clip.h"
#include "engine/platform/application.h"
#include "engine/platform/java_bridge.h"
#include "game/services/ad_manager_settings.h"
#include "game/services/audio_manager.h"
#include "game/services/quillon_mobile_android.h"
#include "game/services/sdk_manager.h"

using namespace battletest;

namespace {

// False for a null component, and also for one whose own object is active under a hidden parent,
// so a panel counts as shown only when its whole chain of parents is active.
bool Active(const engine::Component* c) { return c && c->gameObject()->activeInHierarchy(); }

// 441 samples at 44100 Hz make a silent mono clip of 10 ms. Each call creates a new clip.
std::shared_ptr<engine::AudioClip> Tick() {
    return engine::AudioClip::Create("tick", 44100, 1, std::vector<float>(441, 0.0f));
}

}  // namespace

TEST_F(BattleTest, ThePauseSwitchesSetTheDefaultVolumesWhateverTheyWereBefore) {
    Load();
    StartBattle(BattleType::Ordinary);
    engine::Ref<AudioManager> audio = AudioManager::Instance();
    // 0.3 differs from the 0.75 expected below, so switching the sound off and on again shows that
    // the switch sets a fixed volume and does not bring back the earlier one.
    audio->SoundVolume(0.3f);
    audio->MusicVolume(0.0f);
    UserData::IsShock(true);
    manager->GamePause();
    EXPECT_TRUE(pause->m_SoundBtn->isOn());
    EXPECT_FALSE(pause->m_MusicBtn->isOn()) << "the music toggle shows a silent music";
    EXPECT_TRUE(pause->m_ShockBtn->isOn());
    harness.Step();

    struct Case {
        engine::Toggle* toggle;
        bool on;
        float sound;
        float music;
    };
    // The order of the rows matters: each one flips its toggle from the state it is in and keeps
    // the other volume as the row before left it. Music stays at 0 through both sound rows and
    // reaches 0.5 only in the third.
    for (const Case& c :
         {Case{pause->m_SoundBtn, false, 0.0f, 0.0f}, Case{pause->m_SoundBtn, true, 0.75f, 0.0f},
          Case{pause->m_MusicBtn, true, 0.75f, 0.5f},
          Case{pause->m_MusicBtn, false, 0.75f, 0.0f}}) {
        c.toggle->SetIsOn(c.on);
        EXPECT_FLOAT_EQ(audio->SoundVolume(), c.sound);
        EXPECT_FLOAT_EQ(audio->MusicVolume(), c.music);
    }
    // The handler sets this only when it is called with false, so both a missing call and a wrong
    // argument fail the check.
    bool told = false;
    main->SetSoundHandle += [&](bool on) { told = !on; };
    pause->m_SoundBtn->SetIsOn(false);
    EXPECT_TRUE(told);
    pause->m_ShockBtn->SetIsOn(false);
    EXPECT_FALSE(UserData::IsShock());
    pause->m_CloseBtn->onClick.Invoke();
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(BattleTest, TheReviveOfferCountsTenSecondsWithATickEachSecond) {
    Load();
    countdown->m_CountdownSound = Tick();
    engine::Ref<AudioManager> audio = AudioManager::Instance();
    main->ShowCountdownPanel(FailType::时间到了);
    // This takes an id of its own as the base for the count below. If it is 5, three ticks take 6,
    // 7 and 8, the closing call gets 9, and 9 - 5 - 1 gives 3.
    const std::uint32_t before = audio->PlaySound(Tick());
    harness.Step();
    EXPECT_EQ(countdown->m_TimeNum->text(), "10");
    harness.StepSeconds(3.5);
    // The number rounds up while the ring runs smoothly: with 6.5 s left the text reads 7 and the
    // fill is 0.65.
    EXPECT_EQ(countdown->m_TimeNum->text(), "7");
    EXPECT_NEAR(countdown->m_TimeImg->fillAmount(), 6.5f / 10.0f, 0.01f);
    // Sound ids only grow, so the next id tells how many sounds played meanwhile.
    EXPECT_EQ(audio->PlaySound(Tick()) - before - 1, 3u) << "three ticks in 3.5 s";

    // A failed advertisement changes nothing: the countdown goes on to the failed panel.
    countdown->AdFailedCallback();
    EXPECT_TRUE(Active(countdown));
    // About 6.5 s of the ten remain here, so the 7 s limit leaves roughly half a second to spare.
    ASSERT_TRUE(StepUntil([&] { return Active(failed); }, 7.0));
    EXPECT_FALSE(Active(countdown));
    EXPECT_EQ(manager->gameStatus, GameState::idle) << "the manager never failed here";
}

TEST_F(BattleTest, TheFailedPanelTitlesAChallengeAndFadesItsQuitButtonIn) {
    UserData::Stage(12);
    Load();
    main->mBattleType = BattleType::Challenge;
    main->ShowBattleFailedPanel();
    ASSERT_TRUE(Active(failed));
    EXPECT_EQ(failed->m_StageNum->text(), "Challenge mode");
    EXPECT_FALSE(failed->m_CloseGroup->gameObject()->activeSelf());
    // The backdrop is dark from the first frame: the countdown it follows was just as dark.
    EXPECT_FLOAT_EQ(failed->m_Bg->color().a, BattleFailedPanel::kBackdropAlpha);
    // The quit button is inactive at first, active by 1.8 s and fully opaque by 2.4 s.
    harness.StepSeconds(1.8);
    EXPECT_TRUE(failed->m_CloseGroup->gameObject()->activeSelf());
    harness.StepSeconds(0.6);
    EXPECT_FLOAT_EQ(failed->m_CloseGroup->alpha(), 1.0f);
    EXPECT_NEAR(failed->m_Bg->color().a, 0.627451f, 1e-4f);

    main->mBattleType = BattleType::Ordinary;
    // Hidden first, so that the second call opens the panel anew and has to replace the challenge
    // title.
    failed->gameObject()->SetActive(false);
    main->ShowBattleFailedPanel();
    EXPECT_EQ(failed->m_StageNum->text(), "Stage 12");
}

TEST_F(BattleTest, TheResultPanelsAnimateOnUnscaledTime) {
    Load();
    // At scale 0 scaled time stands still, so a fade that ran on it would never bring the button
    // to alpha 1. The scale is global state and is put back at the end.
    engine::Time::SetTimeScale(0.0f);
    main->ShowBattleFailedPanel();
    harness.StepSeconds(2.5);
    EXPECT_FLOAT_EQ(failed->m_CloseGroup->alpha(), 1.0f);
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(BattleTest, WinningTheLastOrdinaryStageKeepsItAsTheStageToPlay) {
    Load();
    EXPECT_EQ(BattleVictoryPanel::LastOrdinaryStage(), 208);
    struct Case {
        int stage;
        int next;
    };
    // An ordinary stage, the step onto the last one, and the last one itself, where 208 stays 208
    // instead of becoming 209.
    for (const Case& c : {Case{1, 2}, Case{207, 208}, Case{208, 208}}) {
        UserData::Stage(c.stage);
        victory->Show(BattleType::Ordinary);
        EXPECT_EQ(UserData::Stage(), c.next) << c.stage;
        victory->gameObject()->SetActive(false);
    }
}

TEST_F(BattleTest, OrdinaryWinsAtStagesOneToTwentySendFinishStage) {
    Load();
    engine::JavaBridge::Reset();
    engine::Application::SetPlatformForTesting(engine::RuntimePlatform::Android);
    engine::Resources::Register<AdManagerSettings>("AdManagerSettings",
                                                   std::make_shared<AdManagerSettings>());
    // Cleared before the SDK starts and again at the end, so that no settings instance is carried
    // over from one test to another.
    AdManagerSettings::instance = nullptr;
    SDKManager::InitializeSDK();
    // Comes after the SDK's start, so that calls recorded during it are not counted with those of
    // the victories.
    engine::JavaBridge::ClearCalls();
    struct Case {
        BattleType type;
        int stage;
    };
    // 1 and 20 are the ends of the range that sends the event and 21 is the first stage past it.
    // Challenge 3 has a stage within the range but the wrong battle type.
    for (const Case& c : {Case{BattleType::Ordinary, 1}, Case{BattleType::Ordinary, 20},
                          Case{BattleType::Ordinary, 21}, Case{BattleType::Challenge, 3}}) {
        UserData::Stage(c.stage);
        victory->Show(c.type);
        victory->gameObject()->SetActive(false);
    }
    std::vector<std::string> sent;
    for (const engine::JavaCall& call :
         engine::JavaBridge::CallsTo(QuillonMobileAndroid::kStatisticsClass, "customEvent"))
        sent.push_back(std::get<std::string>(call.args[0]));
    EXPECT_EQ(sent, (std::vector<std::string>{"finish_stage1", "finish_stage20"}));
    engine::Application::SetPlatformForTesting(std::nullopt);
    engine::JavaBridge::Reset();
    AdManagerSettings::instance = nullptr;
}

TEST_F(BattleTest, TheVictoryPanelPaysAtOnceAndRevealsItselfStepByStep) {
    Load();
    UserData::Stage(3);  // 1000 gold, 2 diamonds
    main->ShowBattleVictoryPanel();
    ASSERT_TRUE(Active(victory));
    EXPECT_EQ(victory->m_StageNum->text(), "Stage 3");
    EXPECT_EQ(victory->m_Gold->text(), "+1K");
    // Read before any step, so the reward is paid on showing the panel and not when the coins
    // land: 1000 gold held plus 1000 won, and 10 diamonds plus 2.
    EXPECT_EQ(UserData::Gold(), BigNumber(2000));
    EXPECT_EQ(UserData::Diamond(), BigNumber(12));
    EXPECT_TRUE(victory->m_GoldGroupRT->gameObject()->activeSelf());
    EXPECT_TRUE(victory->m_DiamondGroupRT->gameObject()->activeSelf());
    EXPECT_FALSE(victory->m_CloseGroup->gameObject()->activeSelf());
    EXPECT_FALSE(Active(roll));
    harness.StepSeconds(1.4);
    EXPECT_TRUE(Active(top)) << "the top bar is there for the coins";
    EXPECT_FALSE(top->mGolds.empty()) << "coins burst out";
    harness.StepSeconds(1.5);
    EXPECT_TRUE(victory->m_CloseGroup->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(victory->m_AdGroup->alpha(), 1.0f);
}

TEST_F(BattleTest, TheBonusPaysTheRewardTimesTheRolledFactorAndEndsTheBattle) {
    Load();
    UserData::Stage(1);  // 100 gold, 2 diamonds
    StartBattle(BattleType::Ordinary);
    main->ShowBattleVictoryPanel();
    harness.StepSeconds(3.0);
    // Taken after the victory has paid its plain reward, so the differences below are the bonus
    // alone. A factor of 4 adds 400 gold and 8 diamonds.
    const BigNumber gold = UserData::Gold();
    const BigNumber diamonds = UserData::Diamond();
    victory->m_AdBtn->onClick.Invoke();  // off the phones the advertisement completes at once
    EXPECT_FALSE(victory->m_AdBtn->gameObject()->activeSelf());
    EXPECT_FALSE(victory->m_CloseBtn->gameObject()->activeSelf());
    ASSERT_TRUE(Active(roll));
    const int factor = roll->mRandomNum;
    EXPECT_GE(factor, 3);
    EXPECT_LE(factor, 10);
    EXPECT_EQ(UserData::Gold(), gold + BigNumber(100 * factor)) << "paid as the roll starts";
    EXPECT_EQ(UserData::Diamond(), diamonds + BigNumber(2 * factor));

    // About 2 s of scrolling, then the lines stop on the factor and the amounts show.
    harness.StepSeconds(3.5);
    // Either of the two scrolling lines may be the one that ends up with the factor.
    EXPECT_TRUE(roll->m_Tip1->text() == std::to_string(factor) + " times income" ||
                roll->m_Tip2->text() == std::to_string(factor) + " times income");
    EXPECT_TRUE(roll->m_GoldGroup->gameObject()->activeSelf());
    EXPECT_EQ(roll->m_GoldText->text(), BigNumber(100 * factor).ToString());
    EXPECT_EQ(roll->m_DiamondText->text(), std::to_string(2 * factor));
    // The coins fly, and 1 s after they land the panel closes and the battle ends.
    ASSERT_TRUE(StepUntil([&] { return !Active(victory); }, 6.0));
    EXPECT_TRUE(blackMask->gameObject()->activeSelf());
    EXPECT_FALSE(manager->countDownEnable);

    // The next victory offers its close button again.
    main->ShowBattleVictoryPanel();
    // The bonus click above hid both buttons, so showing the panel has to turn them on again.
    EXPECT_TRUE(victory->m_CloseBtn->gameObject()->activeSelf());
    EXPECT_TRUE(victory->m_AdBtn->gameObject()->activeSelf());
}

TEST_F(BattleTest, TheRollDrawsEachFactorFromThreeToTenAndRefusesAFormatWithoutPlaceholder) {
    Load();
    std::set<int> factors;
    for (int i = 0; i < 400; ++i) {
        const BigNumber before = UserData::Gold();
        // The upper bound 11 is exclusive. With a reward of 1 gold the amount paid equals the
        // factor, and the null callback is accepted.
        roll->Show(3, 11, "{0}", BigNumber(1), 0, nullptr);
        const int paid = (UserData::Gold() - before).ParseToInt();
        EXPECT_EQ(paid, roll->mRandomNum);
        factors.insert(paid);
    }
    EXPECT_EQ(factors, (std::set<int>{3, 4, 5, 6, 7, 8, 9, 10}));

    const BigNumber before = UserData::Gold();
    engine::LogCapture capture;
    // Without "{0}" the roll logs the error and pays nothing, though the amounts are not zero.
    roll->Show(3, 11, "times", BigNumber(100), 2, nullptr);
    EXPECT_TRUE(capture.Contains("UIRandomPower : 提示文字错误"));
    EXPECT_EQ(UserData::Gold(), before);
}

TEST_F(BattleTest, TheRollHidesTheRowsOfAmountsThatAreZero) {
    Load();
    bool arrived = false;
    // The callback still arrives when there is nothing to pay, so a caller that waits for it is
    // not left hanging.
    roll->Show(3, 11, "{0}", BigNumber(0), 0, [&] { arrived = true; });
    ASSERT_TRUE(StepUntil([&] { return arrived; }, 9.0));
    EXPECT_FALSE(roll->m_GoldGroup->gameObject()->activeSelf());
    EXPECT_FALSE(roll->m_DiamondGroup->gameObject()->activeSelf());
}
