// The battle's course in the game scene, played from the main page: a quit from the pause menu
// stops the battle at once whatever it was doing, a resume returns to what the battle did before
// the pause, a challenge whose last wave falls during the walk is won on arrival, a saved stage or
// free gun outside the level table plays the nearest level there is, and the wave dots count the
// waves that are played.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle_game_fixture.h"
#include "content/templates/battle_layout.h"
#include "engine/core/transform.h"
#include "engine/storage/prefs.h"
#include "engine/time/time.h"
#include "game/battle/battle_failed_panel.h"
#include "game/battle/countdown_panel.h"
#include "game/battle/fight_panel.h"
#include "game/battle/gunner_walk.h"
#include "game/battle/pause_panel.h"
#include "game/battle/ui_wave_panel.h"
#include "game/main_screen/main_page.h"

namespace {

using battle_content_test::BattleGameTest;
using engine::Vector3;

class BattleFlowInGameTest : public BattleGameTest {
  protected:
    void Pause(LevelManager* m) { Tap(m->fightPanel->pauseBt->transform()); }
    PausePanel* PauseMenu() const { return dynamic_cast<PausePanel*>(main->m_PausePanel.get()); }
    BattleFailedPanel* Failed() const {
        return dynamic_cast<BattleFailedPanel*>(main->m_BattleFailedPanel.get());
    }
    void Tap(const engine::Transform* t) {
        ASSERT_TRUE(t->gameObject()->activeInHierarchy()) << t->gameObject()->name();
        pointer.Tap(ScreenOf(t));
    }
    using BattleGameTest::Tap;
};

// Where in the battle the player pauses and then quits.
enum class QuitMoment { BeforeTheFirstWave, RightAfterAClearance, DuringTheWalk };

TEST_F(BattleFlowInGameTest, AQuitFromThePauseMenuStopsTheBattleAtOnceWhateverItWasDoing) {
    LevelManager* manager = LoadBattle();
    ASSERT_NE(manager, nullptr);
    const struct {
        const char* name;
        QuitMoment moment;
    } cases[] = {
        {"before the first wave", QuitMoment::BeforeTheFirstWave},
        {"right after a clearance", QuitMoment::RightAfterAClearance},
        {"during the walk", QuitMoment::DuringTheWalk},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StartStage();
        if (c.moment == QuitMoment::BeforeTheFirstWave) {
            harness.StepSeconds(1.0);
        } else {
            ASSERT_TRUE(StepUntil([&] { return FreshWave(manager); }, 3.5));
            ClearWave(manager);
            if (c.moment == QuitMoment::DuringTheWalk) {
                ASSERT_TRUE(
                    StepUntil([&] { return manager->gameStatus == GameState::moveing; }, 1.0));
                harness.Step(2);
            }
        }
        Pause(manager);
        ASSERT_EQ(manager->gameStatus, GameState::pause);
        Tap(PauseMenu()->m_QuitStageBtn);
        EXPECT_EQ(engine::Time::timeScale(), 1.0f);
        ASSERT_TRUE(Shown(Failed()));

        // Behind the failed panel nothing of the battle goes on: no wave comes (a cleared one
        // removes itself), the rig stands, the timer stands still and never runs out into the
        // revive offer.
        const Vector3 rig = manager->cameraRoot->position();
        const engine::GameObject* wave = manager->currentWave.get();
        const float timer = manager->countDown;
        harness.StepSeconds(4.0);
        EXPECT_TRUE(!manager->currentWave || manager->currentWave.get() == wave);
        EXPECT_FALSE(FreshWave(manager));
        EXPECT_EQ(manager->cameraRoot->position(), rig);
        EXPECT_FALSE(manager->countDownEnable);
        EXPECT_EQ(manager->countDown, timer);
        EXPECT_FALSE(manager->fightPanel->pauseBt->activeSelf());
        EXPECT_NE(manager->gameStatus, GameState::fighting);
        EXPECT_EQ(engine::Time::timeScale(), 1.0f);

        ASSERT_TRUE(Shown(Failed()->m_QuitBtn));
        Tap(Failed()->m_QuitBtn);
        ASSERT_TRUE(StepUntil([&] { return Shown(main->m_MainPage); }, 2.0));
        // Long enough for a stage timer left running to run out and its panels to open.
        harness.StepSeconds(65.0);
        EXPECT_TRUE(Shown(main->m_MainPage));
        EXPECT_FALSE(Shown(main->m_CountdownPanel));
        EXPECT_FALSE(Shown(main->m_BattleFailedPanel));
        EXPECT_FALSE(manager->currentWave);
        EXPECT_EQ(manager->cameraRoot->position(), content::BattleLayout::NodePosition(1000));
    }
    // The next battle runs its own course: its first wave comes 2.8 s after the start.
    StartStage();
    harness.StepSeconds(2.5);
    EXPECT_FALSE(manager->currentWave);
    EXPECT_TRUE(StepUntil([&] { return FreshWave(manager); }, 0.5));
}

TEST_F(BattleFlowInGameTest, AResumeReturnsToWhatTheBattleDidBeforeThePause) {
    LevelManager* manager = LoadBattle();
    ASSERT_NE(manager, nullptr);
    StartStage();
    ASSERT_TRUE(StepUntil([&] { return FreshWave(manager); }, 3.5));

    // Paused while fighting: the timer runs on after the resume.
    Pause(manager);
    Tap(PauseMenu()->m_CloseBtn);
    EXPECT_EQ(manager->gameStatus, GameState::fighting);
    EXPECT_TRUE(manager->countDownEnable);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);

    // Paused while walking: the walk goes on with the timer standing still until the arrival.
    ClearWave(manager);
    ASSERT_TRUE(StepUntil([&] { return manager->gameStatus == GameState::moveing; }, 1.0));
    Pause(manager);
    Tap(PauseMenu()->m_CloseBtn);
    EXPECT_EQ(manager->gameStatus, GameState::moveing);
    EXPECT_FALSE(manager->countDownEnable);
    const float timer = manager->countDown;
    harness.Step(3);
    EXPECT_EQ(manager->countDown, timer);
    ASSERT_TRUE(StepUntil([&] { return manager->gameStatus == GameState::fighting; }, 2.0));
    EXPECT_TRUE(manager->countDownEnable);
    EXPECT_EQ(manager->cameraRoot->position(), content::BattleLayout::NodePosition(1001));
}

TEST_F(BattleFlowInGameTest, AChallengeWhoseLastWaveFallsDuringTheWalkIsWonOnArrival) {
    LevelManager* manager = LoadBattle();
    ASSERT_NE(manager, nullptr);
    StartChallenge();
    ASSERT_EQ(manager->level, 1001);
    const int waves = 5;
    for (int w = 0; w < waves; ++w) {
        SCOPED_TRACE(w);
        const bool last = w == waves - 1;
        // A challenge creates each later wave as the walk toward it begins; the last one is shot
        // down before the rig gets there.
        ASSERT_TRUE(StepUntil(
            [&] {
                return FreshWave(manager) &&
                       manager->gameStatus == (last ? GameState::moveing : GameState::fighting);
            },
            4.0));
        ClearWave(manager);
    }
    EXPECT_TRUE(StepUntil([&] { return manager->gameStatus == GameState::victory; }, 2.0));
    EXPECT_FALSE(manager->gunnerWalk->moving);
}

TEST_F(BattleFlowInGameTest, ASavedStageOrFreeGunOutsideTheTablePlaysTheNearestLevel) {
    const struct {
        const char* name;
        int stage;
        int freeGun;
        BattleType type;
        int level;
    } cases[] = {
        {"stage past the last", 209, 1, BattleType::Ordinary, 208},
        {"stage 0", 0, 1, BattleType::Ordinary, 1},
        {"free gun past the last", 1, 30, BattleType::Challenge, 1025},
        {"free gun 0", 1, 0, BattleType::Challenge, 1001},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        log.Clear();
        LevelManager* manager = LoadBattle({5}, [&] {
            engine::Prefs::SetInt("user_Stage", c.stage);
            engine::Prefs::SetInt("user_FreeGunID", c.freeGun);
        });
        ASSERT_NE(manager, nullptr);
        c.type == BattleType::Challenge ? StartChallenge() : StartStage();
        EXPECT_EQ(manager->level, c.level);
        // The level plays: its first wave comes and the timer runs on.
        EXPECT_TRUE(StepUntil([&] { return FreshWave(manager); }, 3.5));
        harness.StepSeconds(1.0);
        EXPECT_EQ(manager->gameStatus, GameState::fighting);
        EXPECT_FALSE(log.Contains("no row", engine::LogType::Error));
        // The value out of range is told once, however often it is read.
        const char* key = c.type == BattleType::Challenge ? "user_FreeGunID" : "user_Stage";
        int told = 0;
        for (const engine::LogEntry& e : log.entries())
            if (e.type == engine::LogType::Warning && e.message.find(key) != std::string::npos)
                ++told;
        EXPECT_EQ(told, 1);
    }
}

TEST_F(BattleFlowInGameTest, TheWaveDotsOfAChallengeCountTheWavesItPlays) {
    LevelManager* manager = LoadBattle();
    ASSERT_NE(manager, nullptr);
    // Challenge 1008 lists a fifth wave that the wave table lacks.
    UserData::FreeGunID(8);
    StartChallenge();
    ASSERT_EQ(manager->level, 1008);
    UIWavePanel* dots = manager->fightPanel->wavePanel.get();
    EXPECT_EQ(dots->yellowDots.size(), 4u);
    EXPECT_EQ(dots->blackDots.size(), 4u);
    EXPECT_EQ(dots->rectangleBg->sizeDelta().x, 240.0f);
    // Four waves are played, and clearing them wins.
    for (int w = 0; w < 4; ++w) {
        SCOPED_TRACE(w);
        ASSERT_TRUE(StepUntil(
            [&] { return FreshWave(manager) && manager->gameStatus == GameState::fighting; }, 4.0));
        for (std::size_t k = 0; k < dots->yellowDots.size(); ++k)
            EXPECT_EQ(dots->yellowDots[k]->activeSelf(), static_cast<int>(k) <= w);
        ClearWave(manager);
    }
    EXPECT_EQ(manager->gameStatus, GameState::victory);
}

}  // namespace
