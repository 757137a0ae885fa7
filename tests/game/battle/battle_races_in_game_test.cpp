// The battle's races in the game scene, played from the main page: a pause tapped around the frame
// a walk arrives, starts or the gun comes up holds the whole battle until the player resumes or
// quits, and every way ends back on a working main page; every victory stops the stage timer and
// its tick; the timer stands still through every walk, however late the wave before it fell; the
// revive offer and the failed screen's way out take no tap before they have faded in, and the way
// out stands clear of where the revive was; each advertisement offer pays once per showing, and a
// reward the phone delivers after its offer closed changes nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "content/templates/battle_layout.h"
#include "engine/audio/silent_audio_device.h"
#include "engine/loop/engine.h"
#include "engine/platform/application.h"
#include "engine/platform/java_bridge.h"
#include "engine/shell/desktop_shell.h"
#include "engine/time/time.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "game/battle/gunner_walk.h"
#include "game/battle/ui_random_power.h"
#include "game/economy/panels/change_free_gun_panel.h"
#include "game/services/ad_manager_settings.h"
#include "game/services/quillon_mobile_android.h"
#include "game/services/sdk_manager.h"
#include "tests/content/flows/flow_fixture.h"
#include "tests/support/android_rewards.h"

namespace {

using engine::Vector2;

// What the player does in the pause menu.
enum class Choice { Resume, Quit };

class BattleRacesInGameTest : public flows_test::FlowTest {
  protected:
    void SetUp() override {
        FlowTest::SetUp();
        auto device = std::make_unique<engine::SilentAudioDevice>();
        silent = device.get();
        engine::AudioDevice::Install(std::move(device));
    }
    void TearDown() override {
        engine::AudioDevice::Install(nullptr);
        FlowTest::TearDown();
    }

    // Each run starts from the same save: stage 1 and the first challenge still to win.
    LevelManager* LoadFresh() {
        return LoadBattle({5}, [] {
            UserData::Stage(1);
            UserData::FreeGunID(1);
        });
    }

    int Ticks() const {
        const auto& played = silent->playLog();
        return static_cast<int>(std::count(played.begin(), played.end(), "countdown_tick"));
    }
    static int Frame() { return engine::Time::frameCount(); }
    // Runs frames until the last one run is `frame`.
    void StepToFrame(int frame) {
        while (Frame() < frame) harness.Step();
    }
    // The frame in which the walk in progress arrives, counted as the walker counts.
    int ArrivalFrame(const GunnerWalk* walk) const {
        float walked = walk->timeCounter;
        const float step = static_cast<float>(harness.frameSeconds());
        int frame = Frame();
        while (walked < walk->duration) {
            walked += step;
            ++frame;
        }
        return frame;
    }
    // A tap whose click (the release) lands in `frame`, wherever the finger finds what it aimed
    // at by then.
    void ClickInFrame(int frame, Vector2 at) {
        StepToFrame(frame - 2);
        pointer.Tap(at);
    }
    Vector2 PauseButton(const LevelManager* m) const {
        return ScreenOf(m->fightPanel->pauseBt->transform());
    }
    static bool Opaque(const engine::CanvasGroup* g) { return g && g->alpha() >= 1.0f; }

    // Plays on from wherever the battle stands as a player who looks at each result screen for a
    // few seconds before closing it, and who answers the pause menu with `choice`; answers
    // whether the main page came back and `rewarded` whether a reward screen showed on the way.
    bool PlayToTheMainPage(Choice choice, bool* rewarded = nullptr) {
        const int look = 240;
        int looked = 0;
        for (int frame = 0; frame < 60 * 40; ++frame) {
            if (Shown(main->m_MainPage) && !Shown(main->m_BlackMask)) return true;
            const engine::Transform* close = nullptr;
            if (Shown(Victory())) {
                close = Victory()->m_CloseBtn->transform();
            } else if (Shown(main->m_ChangeFreeGunPanel)) {
                close = main->m_ChangeFreeGunPanel->m_QuitBtn->transform();
            } else if (Shown(Failed())) {
                close = Failed()->m_QuitBtn->transform();
            } else if (Shown(PauseMenu())) {
                Tap(choice == Choice::Resume ? PauseMenu()->m_CloseBtn->transform()
                                             : PauseMenu()->m_QuitStageBtn->transform());
                looked = 0;
                continue;
            }
            if (close && rewarded && !Shown(Failed())) *rewarded = true;
            if (close && close->gameObject()->activeInHierarchy() && ++looked >= look) {
                pointer.Tap(ScreenOf(close));
                looked = 0;
                continue;
            }
            if (!close) looked = 0;
            harness.Step();
        }
        return false;
    }

    // Back on the main page, nothing of the battle goes on: long enough for a timer left running
    // to run out, no panel of the battle opens, and the clock runs.
    void ExpectTheBattleOver(const LevelManager* m) {
        EXPECT_EQ(engine::Time::timeScale(), 1.0f);
        EXPECT_FALSE(m->countDownEnable);
        EXPECT_NE(m->gameStatus, GameState::fighting);
        EXPECT_NE(m->gameStatus, GameState::moveing);
        EXPECT_FALSE(m->gunnerWalk->moving);
        const int ticks = Ticks();
        harness.StepSeconds(35.0);
        EXPECT_TRUE(Shown(main->m_MainPage));
        EXPECT_FALSE(Shown(Countdown()));
        EXPECT_FALSE(Shown(Failed()));
        EXPECT_FALSE(m->currentWave);
        EXPECT_EQ(Ticks(), ticks) << "the last seconds' tick sounds on the main page";
    }

    // Shoots down the next `waves` waves as each comes up in the fight.
    void ClearWavesInTheFight(LevelManager* m, int waves) {
        for (int w = 0; w < waves; ++w) {
            ASSERT_TRUE(StepUntil(
                [&] { return FreshWave(m) && m->gameStatus == GameState::fighting; }, 4.0));
            ClearWave(m);
        }
    }

    // A challenge up to the walk toward its last wave, which the player shoots down as soon as it
    // stands there: its victory is due on the arrival.
    void ToTheArrivalThatWinsAChallenge(LevelManager* m) {
        StartChallenge();
        ASSERT_EQ(m->level, 1001);
        ASSERT_NO_FATAL_FAILURE(ClearWavesInTheFight(m, 4));
        ASSERT_TRUE(
            StepUntil([&] { return FreshWave(m) && m->gameStatus == GameState::moveing; }, 4.0));
        ClearWave(m);
        ASSERT_EQ(m->gameStatus, GameState::moveing);
    }

    engine::SilentAudioDevice* silent = nullptr;
};

// A pause click near an arrival and what the player then does in the menu. The click lands from
// two frames before to three frames after the frame the walk arrives in.
struct Click {
    Choice choice;
    int offset;
    std::string Name() const {
        return std::string(choice == Choice::Resume ? "resume" : "quit") + ", click " +
               std::to_string(offset) + " frames from the arrival";
    }
};
std::vector<Click> ClicksAroundTheArrival() {
    std::vector<Click> clicks;
    for (Choice choice : {Choice::Resume, Choice::Quit})
        for (int offset = -2; offset <= 3; ++offset) clicks.push_back({choice, offset});
    return clicks;
}

TEST_F(BattleRacesInGameTest, APauseAroundTheArrivalThatWinsAChallengeEndsOnTheMainPage) {
    for (const Click& click : ClicksAroundTheArrival()) {
        SCOPED_TRACE(click.Name());
        LevelManager* manager = LoadFresh();
        ASSERT_NE(manager, nullptr);
        ASSERT_NO_FATAL_FAILURE(ToTheArrivalThatWinsAChallenge(manager));
        GunnerWalk* walk = manager->gunnerWalk.get();
        int arrived = -1;
        engine::ScopedConnection arrival =
            walk->arriveDestinationHandle.Connect([&] { arrived = Frame(); });
        const int arrives = ArrivalFrame(walk);
        ClickInFrame(arrives + click.offset, PauseButton(manager));
        if (click.offset >= 0) {
            EXPECT_EQ(arrived, arrives) << "the walk came in as counted";
        }

        if (click.offset <= 0) {
            // The pause came first: the battle stands still under its menu, the victory
            // included, until the player chooses.
            harness.Step();
            EXPECT_EQ(manager->gameStatus, GameState::pause);
            EXPECT_EQ(engine::Time::timeScale(), 0.0f);
            EXPECT_TRUE(Shown(PauseMenu()));
            EXPECT_FALSE(Shown(main->m_ChangeFreeGunPanel));
            EXPECT_FALSE(Shown(Victory()));
            EXPECT_FALSE(manager->countDownEnable);
        }
        bool rewarded = false;
        ASSERT_TRUE(PlayToTheMainPage(click.choice, &rewarded));
        // The win is paid exactly when its screen showed; resuming always gets to it.
        EXPECT_EQ(UserData::FreeGunID(), rewarded ? 2 : 1);
        if (click.choice == Choice::Resume) {
            EXPECT_TRUE(rewarded);
        }
        ExpectTheBattleOver(manager);
    }
}

TEST_F(BattleRacesInGameTest, APauseAroundAnArrivalHoldsTheNextWaveUntilTheResume) {
    for (const Click& click : ClicksAroundTheArrival()) {
        SCOPED_TRACE(click.Name());
        LevelManager* manager = LoadFresh();
        ASSERT_NE(manager, nullptr);
        StartStage();
        ASSERT_NO_FATAL_FAILURE(ClearWavesInTheFight(manager, 1));
        ASSERT_TRUE(StepUntil([&] { return manager->gameStatus == GameState::moveing; }, 1.0));
        GunnerWalk* walk = manager->gunnerWalk.get();
        const engine::GameObject* cleared = manager->currentWave.get();
        const int arrives = ArrivalFrame(walk);
        ClickInFrame(arrives + click.offset, PauseButton(manager));
        harness.Step();
        ASSERT_TRUE(Shown(PauseMenu()));
        EXPECT_EQ(manager->gameStatus, GameState::pause);
        EXPECT_EQ(engine::Time::timeScale(), 0.0f);
        EXPECT_FALSE(manager->countDownEnable);
        const bool before = click.offset <= 0;
        // Paused before the arrival's turn, the next wave waits for the resume; after it, the
        // wave had come.
        EXPECT_EQ(manager->currentWave.get() == cleared, before);
        const float timer = manager->countDown;
        harness.StepSeconds(1.0);
        EXPECT_EQ(manager->countDown, timer);

        if (click.choice == Choice::Resume) {
            Tap(PauseMenu()->m_CloseBtn);
            ASSERT_TRUE(StepUntil(
                [&] { return FreshWave(manager) && manager->gameStatus == GameState::fighting; },
                1.0));
            EXPECT_TRUE(manager->countDownEnable);
            harness.StepSeconds(1.0);
            EXPECT_LT(manager->countDown, timer);
            // The fight goes on as usual; the player leaves it through the menu.
            pointer.Tap(PauseButton(manager));
            ASSERT_TRUE(Shown(PauseMenu()));
        }
        ASSERT_TRUE(PlayToTheMainPage(Choice::Quit));
        ExpectTheBattleOver(manager);
    }
}

TEST_F(BattleRacesInGameTest, APauseAroundTheStartOfAWalkHoldsTheWalkAndTheReload) {
    // The frame of the walk's start after a wave shot down by touch, learnt from a first run.
    int startsAfter = -1;
    for (int offset : {0, -2, -1, 0, 1, 2}) {
        const bool probe = startsAfter < 0;
        SCOPED_TRACE(probe ? std::string("probe")
                           : "click " + std::to_string(offset) + " frames from the walk's start");
        LevelManager* manager = LoadFresh();
        ASSERT_NE(manager, nullptr);
        StartStage();
        ASSERT_TRUE(ShootWaveByTouch(manager));
        PlayerController* player = manager->playerController.get();
        ASSERT_LT(player->currBulletsNum, player->m_Gun->弹夹) << "a reload is due with the walk";
        const int shotDown = Frame();
        if (probe) {
            ASSERT_TRUE(StepUntil([&] { return manager->gameStatus == GameState::moveing; }, 1.0));
            startsAfter = Frame() - shotDown;
            continue;
        }
        const engine::Vector3 rig = manager->cameraRoot->position();
        ClickInFrame(shotDown + startsAfter + offset, PauseButton(manager));
        harness.Step();
        ASSERT_TRUE(Shown(PauseMenu()));
        const engine::Vector3 paused = manager->cameraRoot->position();
        harness.StepSeconds(1.0);
        // Nothing moves or lifts the pause: not the walk, not the reload (a gun that starts one
        // sets the clock going again).
        EXPECT_EQ(manager->gameStatus, GameState::pause);
        EXPECT_EQ(engine::Time::timeScale(), 0.0f);
        EXPECT_EQ(manager->cameraRoot->position(), paused);
        if (offset < 0) {
            EXPECT_EQ(paused, rig);
        }
        EXPECT_FALSE(manager->countDownEnable);

        Tap(PauseMenu()->m_CloseBtn);
        const float timer = manager->countDown;
        // The walk goes on with the timer standing still, and the next wave is fought.
        ASSERT_TRUE(StepUntil([&] { return manager->gameStatus == GameState::moveing; }, 0.5));
        ASSERT_TRUE(StepUntil([&] { return manager->gameStatus == GameState::fighting; }, 3.0));
        EXPECT_EQ(manager->countDown, timer);
        EXPECT_TRUE(FreshWave(manager));
        EXPECT_TRUE(StepUntil([&] { return player->currBulletsNum == player->m_Gun->弹夹; }, 5.0))
            << "the reload came after the resume";
    }
}

TEST_F(BattleRacesInGameTest, APauseTappedAsTheGunComesUpStaysPaused) {
    LevelManager* manager = LoadFresh();
    ASSERT_NE(manager, nullptr);
    StartStage();
    ASSERT_TRUE(StepUntil(
        [&] { return FreshWave(manager) && manager->gameStatus == GameState::fighting; }, 4.0));
    PlayerController* player = manager->playerController.get();
    const Vector2 field(540, 900);
    // Frames from a touch on the field to the gun ready in the hand, learnt from a first lift.
    int readyAfter = -1;
    for (int offset : {0, -2, -1, 0, 1, 2}) {
        const bool probe = readyAfter < 0;
        SCOPED_TRACE(probe ? std::string("probe")
                           : "click " + std::to_string(offset) + " frames from the gun's ready");
        // Left alone, the gun goes down; a touch on the field brings it up.
        ASSERT_TRUE(
            StepUntil([&] { return player->currStatrus == player->putDownStatus.get(); }, 4.0));
        harness.StepSeconds(0.5);
        pointer.Tap(field);
        ASSERT_EQ(player->currStatrus, player->liftUpStatus.get());
        const int touched = Frame();
        if (probe) {
            ASSERT_TRUE(
                StepUntil([&] { return player->currStatrus == player->normalStatus.get(); }, 2.0));
            readyAfter = Frame() - touched;
            continue;
        }
        ClickInFrame(touched + readyAfter + offset, PauseButton(manager));
        harness.Step();
        ASSERT_TRUE(Shown(PauseMenu()));
        const float timer = manager->countDown;
        harness.StepSeconds(1.0);
        EXPECT_EQ(manager->gameStatus, GameState::pause);
        EXPECT_EQ(engine::Time::timeScale(), 0.0f);
        EXPECT_EQ(manager->countDown, timer);
        Tap(PauseMenu()->m_CloseBtn);
        EXPECT_EQ(manager->gameStatus, GameState::fighting);
        EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    }
}

TEST_F(BattleRacesInGameTest, EveryVictoryStopsTheStageTimerAndItsTick) {
    for (bool onArrival : {true, false}) {
        SCOPED_TRACE(onArrival ? "won on the arrival" : "won in the fight");
        LevelManager* manager = LoadFresh();
        ASSERT_NE(manager, nullptr);
        if (onArrival) {
            ASSERT_NO_FATAL_FAILURE(ToTheArrivalThatWinsAChallenge(manager));
        } else {
            StartChallenge();
            ASSERT_NO_FATAL_FAILURE(ClearWavesInTheFight(manager, 5));
        }
        ASSERT_TRUE(StepUntil([&] { return manager->gameStatus == GameState::victory; }, 2.0));
        ASSERT_TRUE(StepUntil([&] { return Shown(main->m_ChangeFreeGunPanel); }, 2.0));
        // The player takes the free-gun screen in for a long while.
        const float timer = manager->countDown;
        const int ticks = Ticks();
        harness.StepSeconds(35.0);
        EXPECT_EQ(manager->countDown, timer);
        EXPECT_FALSE(manager->countDownEnable);
        EXPECT_FALSE(manager->fightPanel->shaking);
        EXPECT_EQ(Ticks(), ticks);
        ASSERT_TRUE(PlayToTheMainPage(Choice::Resume));
    }
}

TEST_F(BattleRacesInGameTest, TheTimerStandsStillThroughEveryWalkHoweverLateTheWaveFalls) {
    // How many frames before the rig gets there the wave it walks to is shot down: in the walk's
    // last frame, within the last 0.2 s, just before them, and well before.
    for (int early : {1, 6, 11, 13, 30}) {
        SCOPED_TRACE(std::to_string(early) + " frames before the arrival");
        LevelManager* manager = LoadFresh();
        ASSERT_NE(manager, nullptr);
        StartChallenge();
        ASSERT_NO_FATAL_FAILURE(ClearWavesInTheFight(manager, 1));
        // A challenge's next wave stands there as the walk toward it begins.
        ASSERT_TRUE(StepUntil(
            [&] { return FreshWave(manager) && manager->gameStatus == GameState::moveing; }, 1.0));
        GunnerWalk* walk = manager->gunnerWalk.get();
        StepToFrame(ArrivalFrame(walk) - early);
        ASSERT_TRUE(walk->moving);
        ClearWave(manager);
        const float timer = manager->countDown;

        // Through the rest of this walk, the next one, up to the arrival at the third wave.
        float lowest = timer;
        ASSERT_TRUE(StepUntil(
            [&] {
                lowest = std::min(lowest, manager->countDown);
                return manager->gameStatus == GameState::fighting && FreshWave(manager) &&
                       !walk->moving &&
                       manager->cameraRoot->position() == content::BattleLayout::NodePosition(3);
            },
            4.0));
        EXPECT_EQ(lowest, timer);
        // There it runs again.
        EXPECT_TRUE(manager->countDownEnable);
        harness.StepSeconds(0.5);
        EXPECT_LT(manager->countDown, timer);
    }
}

// Loses stage 1 on time as soon as its first wave stands; answers the revive offer, just opened.
class OfferTest : public BattleRacesInGameTest {
  protected:
    CountdownPanel* LoseStageOne() {
        manager = LoadFresh();
        if (!manager) return nullptr;
        StartStage();
        if (!StepUntil([&] { return FreshWave(manager); }, 3.5)) return nullptr;
        manager->countDown = 0.6f;
        if (!StepUntil([&] { return Shown(Countdown()); }, 1.0)) return nullptr;
        return Countdown();
    }

    LevelManager* manager = nullptr;
};

TEST_F(OfferTest, TheReviveOfferTakesNoTapUntilItHasFadedIn) {
    CountdownPanel* countdown = LoseStageOne();
    ASSERT_NE(countdown, nullptr);
    const Vector2 revive = ScreenOf(countdown->m_AdBtn->transform());
    // Taps while the offer pops and fades in revive nothing.
    const engine::CanvasGroup* offer = countdown->m_AdGroup.get();
    int tapsDuringTheFade = 0;
    while (!offer->interactable()) {
        ASSERT_TRUE(Shown(countdown)) << "the offer ran out before it took a tap";
        if (offer->alpha() > 0.0f) ++tapsDuringTheFade;
        pointer.Tap(revive);
        EXPECT_EQ(manager->gameStatus, GameState::failed)
            << "revived by a tap at alpha " << offer->alpha();
        ASSERT_TRUE(Shown(countdown));
    }
    EXPECT_GT(tapsDuringTheFade, 3);
    EXPECT_TRUE(Opaque(offer)) << "the offer takes taps only once it is fully shown";
    // Once it is shown, the same tap revives.
    pointer.Tap(revive);
    EXPECT_FALSE(Shown(countdown));
    EXPECT_EQ(manager->gameStatus, GameState::fighting);
}

TEST_F(OfferTest, ATapMeantForTheReviveAfterTheOfferRanOutDoesNotEndTheBattle) {
    CountdownPanel* countdown = LoseStageOne();
    ASSERT_NE(countdown, nullptr);
    const Vector2 revive = ScreenOf(countdown->m_AdBtn->transform());
    ASSERT_TRUE(StepUntil([&] { return Shown(Failed()); }, 11.0));
    BattleFailedPanel* failed = Failed();
    const Vector2 back = ScreenOf(failed->m_QuitBtn->transform());
    // The player, a little late for the revive, keeps tapping where it was; and taps the way out
    // while it is still fading in.
    int tapsOnTheFadingWayOut = 0;
    for (int frame = 0; frame < 60 * 4; frame += 4) {
        pointer.Tap(revive);
        ASSERT_TRUE(Shown(failed)) << "a tap at the revive's place ended the battle";
        const engine::CanvasGroup* group = failed->m_CloseGroup.get();
        if (Shown(group) && !Opaque(group)) {
            ++tapsOnTheFadingWayOut;
            pointer.Tap(back);
            ASSERT_TRUE(Shown(failed)) << "the way out took a tap at alpha " << group->alpha();
        } else {
            harness.Step(2);
        }
    }
    EXPECT_GT(tapsOnTheFadingWayOut, 2);
    ASSERT_TRUE(Opaque(failed->m_CloseGroup.get()));
    // Shown, the way out works.
    pointer.Tap(back);
    EXPECT_FALSE(Shown(failed));
    EXPECT_TRUE(PlayToTheMainPage(Choice::Quit));
}

TEST_F(OfferTest, EachOfferPaysOncePerShowingHoweverSoonTheSecondTap) {
    for (int later : {0, 1, 5, 12}) {
        SCOPED_TRACE("second tap " + std::to_string(later) + " frames after the first");
        {
            SCOPED_TRACE("the revive");
            CountdownPanel* countdown = LoseStageOne();
            ASSERT_NE(countdown, nullptr);
            ASSERT_TRUE(StepUntil([&] { return countdown->m_AdGroup->interactable(); }, 3.0));
            const Vector2 revive = ScreenOf(countdown->m_AdBtn->transform());
            const float left = manager->countDown;
            pointer.Tap(revive);
            ASSERT_EQ(manager->gameStatus, GameState::fighting);
            const float revived = manager->countDown;
            EXPECT_NEAR(revived, left + 15.0f, 0.1f);
            harness.Step(later);
            pointer.Tap(revive);
            harness.Step();
            EXPECT_LE(manager->countDown, revived);
        }
        {
            SCOPED_TRACE("the victory bonus");
            manager = LoadFresh();
            ASSERT_NE(manager, nullptr);
            StartStage();
            ASSERT_NO_FATAL_FAILURE(ClearWavesInTheFight(manager, 3));
            BattleVictoryPanel* victory = Victory();
            ASSERT_TRUE(Shown(victory));
            ASSERT_TRUE(StepUntil([&] { return Opaque(victory->m_AdGroup.get()); }, 5.0));
            const Vector2 offer = ScreenOf(victory->m_AdBtn->transform());
            const BigNumber before = UserData::Gold();
            pointer.Tap(offer);
            ASSERT_TRUE(Shown(victory->m_UIRandomPower));
            harness.Step(later);
            pointer.Tap(offer);
            harness.Step();
            const int factor = victory->m_UIRandomPower->mRandomNum;
            EXPECT_EQ(UserData::Gold(), before + victory->mRewardGold * factor);
        }
    }
}

TEST_F(OfferTest, ALastWaveThatFallsJustAfterAHostageIsWonOnTheRevive) {
    manager = LoadFresh();
    ASSERT_NE(manager, nullptr);
    StartChallenge();
    ASSERT_NO_FATAL_FAILURE(ClearWavesInTheFight(manager, 4));
    ASSERT_TRUE(StepUntil(
        [&] { return FreshWave(manager) && manager->gameStatus == GameState::fighting; }, 4.0));
    engine::Ref<Target> hostage;
    for (const engine::Ref<Target>& t : CurrentWaves(manager)->targets)
        if (t && t->targetType == TargetType::hostage) hostage = t;
    ASSERT_TRUE(hostage) << "the last wave of challenge 1001 holds a hostage";
    // The hostage goes down first; the last enemies fall right after it, as from one burst.
    Gun* gun = manager->playerController->m_Gun.get();
    while (hostage && !hostage->IsDead()) {
        hostage->HitAndPenetrate(hostage->transform()->position(), gun, 1);
        if (manager->gameStatus == GameState::failed) break;
        harness.StepSeconds(1.05);
    }
    ASSERT_EQ(manager->gameStatus, GameState::failed);
    ClearWave(manager);
    CountdownPanel* countdown = Countdown();
    ASSERT_TRUE(
        StepUntil([&] { return Shown(countdown) && countdown->m_AdGroup->interactable(); }, 3.0));
    pointer.Tap(ScreenOf(countdown->m_AdBtn->transform()));
    // Revived with nothing left to shoot, the stage is won at once.
    EXPECT_TRUE(StepUntil([&] { return manager->gameStatus == GameState::victory; }, 1.0));
    EXPECT_FALSE(manager->countDownEnable);
    ASSERT_TRUE(PlayToTheMainPage(Choice::Resume));
    EXPECT_EQ(UserData::FreeGunID(), 2);
}

// On a phone the advertisement's reward comes from the native side, some time after the tap.
class LateRewardTest : public OfferTest {
  protected:
    void TearDown() override {
        android.Leave();
        OfferTest::TearDown();
    }
    void BecomeAndroid() { android.Become(); }
    void NativeReward() {
        AndroidRewards::SendReward();
        harness.Step();
    }

    AndroidRewards android;
};

TEST_F(LateRewardTest, ARewardThatArrivesAfterItsOfferClosedChangesNothing) {
    {
        SCOPED_TRACE("the revive, after the offer ran out");
        CountdownPanel* countdown = LoseStageOne();
        ASSERT_NE(countdown, nullptr);
        BecomeAndroid();
        ASSERT_TRUE(StepUntil([&] { return countdown->m_AdGroup->interactable(); }, 3.0));
        pointer.Tap(ScreenOf(countdown->m_AdBtn->transform()));
        ASSERT_TRUE(Shown(countdown)) << "the revive waits for the native side";
        ASSERT_TRUE(StepUntil([&] { return Shown(Failed()); }, 11.0));
        NativeReward();
        // The lost battle stays lost: nothing runs behind the failed panel, no second offer.
        EXPECT_EQ(manager->gameStatus, GameState::failed);
        EXPECT_FALSE(manager->countDownEnable);
        harness.StepSeconds(20.0);
        EXPECT_FALSE(Shown(countdown));
        EXPECT_TRUE(Shown(Failed()));
        ASSERT_TRUE(PlayToTheMainPage(Choice::Quit));
    }
    {
        SCOPED_TRACE("the victory bonus, after the panel closed");
        manager = LoadFresh();
        ASSERT_NE(manager, nullptr);
        BecomeAndroid();
        StartStage();
        ASSERT_NO_FATAL_FAILURE(ClearWavesInTheFight(manager, 3));
        BattleVictoryPanel* victory = Victory();
        ASSERT_TRUE(StepUntil([&] { return Opaque(victory->m_CloseGroup.get()); }, 5.0));
        pointer.Tap(ScreenOf(victory->m_AdBtn->transform()));
        pointer.Tap(ScreenOf(victory->m_CloseBtn->transform()));
        ASSERT_TRUE(PlayToTheMainPage(Choice::Quit));
        // The bonus would be paid as its roll starts; the guns on the grid earn far less in a
        // frame.
        const BigNumber gold = UserData::Gold();
        NativeReward();
        EXPECT_TRUE(UserData::Gold() - gold < victory->mRewardGold * 3);
        harness.StepSeconds(6.0);
        EXPECT_FALSE(Shown(victory->m_UIRandomPower));
        EXPECT_TRUE(Shown(main->m_MainPage));
        EXPECT_FALSE(Shown(main->m_BlackMask)) << "a second end of the battle on the main page";
    }
}

}  // namespace
