// The battle flow end to end: a battle from the start event to victory and back to the main page,
// failures by time-out and by a hostage, the revive, the pause, the quit and the challenge.
#include <cmath>

#include "battle_fixture.h"
#include "engine/core/math/mathf.h"
#include "game/core/big_number.h"

using namespace battletest;

namespace {
// The bonus is added to a running float timer, so that sum is compared to within a thousandth of a
// second and not for equality.
constexpr float kNear = 1e-3f;

// Goes by activeInHierarchy, so a panel under a hidden parent counts as hidden even if its own
// flag is on. A null component gives false.
bool Active(const engine::Component* c) { return c && c->gameObject()->activeInHierarchy(); }
}  // namespace

TEST_F(BattleTest, AnOrdinaryBattleRunsFromTheStartEventToVictoryAndBackToTheMainPage) {
    // Load() has to come first: the expectations below read what the manager set up from the saved
    // data while the scene started.
    Load();
    // At its start the manager loaded the saved stage and set the rig down at its first position.
    EXPECT_EQ(manager->gameStatus, GameState::idle);
    EXPECT_EQ(manager->level, 1);
    EXPECT_EQ(rigObject->transform()->position(), NodePosition(1000));

    StartBattle(BattleType::Ordinary);
    EXPECT_EQ(manager->gameStatus, GameState::fighting);
    EXPECT_FLOAT_EQ(manager->countDown, 60.0f);
    EXPECT_EQ(hud->titleText->text(), "Stage 1");
    EXPECT_EQ(hud->countDownText->text(), "01:00");
    EXPECT_TRUE(hud->pauseBt->activeSelf());
    ASSERT_EQ(dots->yellowDots.size(), 3u);
    EXPECT_TRUE(dots->yellowDots[0]->activeSelf());
    EXPECT_FALSE(dots->yellowDots[1]->activeSelf());

    // The first wave comes 2.8 s after the start, riding on the rig.
    harness.StepSeconds(2.7);
    // Checked at 2.7 s and again up to 2.9 s, so the 2.8 s delay is bracketed from both sides and
    // a wave that comes too early fails as well.
    EXPECT_FALSE(manager->currentWave);
    ASSERT_TRUE(StepUntil([&] { return CurrentWaves() != nullptr; }, 0.2));
    EXPECT_EQ(manager->currentWave->transform()->parent(), rigObject->transform());
    EXPECT_EQ(CurrentWaves()->totalCount, 2);
    EXPECT_EQ(manager->waveIndex, 1);

    // The rig starts at node 1000. The stage has three waves and so two walks, which end at nodes
    // 1001 and 1002; the third clearance is handled after the loop because it wins the stage.
    const int nodesAfter[] = {1001, 1002};
    for (int wave = 0; wave < 2; ++wave) {
        SCOPED_TRACE(wave);
        // An own reference is needed because the manager puts the next wave into currentWave
        // during the walk. It also shows the removal later, since a Ref to a destroyed object
        // tests false.
        Ref<GameObject> cleared = manager->currentWave;
        const float before = manager->countDown;
        ClearWave();
        // The time bonus is paid, the timer stops and the wave stays behind.
        EXPECT_NEAR(manager->countDown, before + 10.0f, kNear);
        EXPECT_FALSE(manager->countDownEnable);
        EXPECT_EQ(cleared->transform()->parent(), nullptr);
        EXPECT_EQ(hud->addTimeText->text(), "+10");
        harness.StepSeconds(0.1);
        EXPECT_EQ(manager->gameStatus, GameState::fighting) << "the walk waits 0.2 s";
        ASSERT_TRUE(StepUntil([&] { return manager->gameStatus == GameState::moveing; }, 0.2));
        // Sampled once the walk has begun, so a timer that starts again before the arrival would
        // show as a difference after 0.3 s.
        const float walking = manager->countDown;
        harness.StepSeconds(0.3);
        EXPECT_FLOAT_EQ(manager->countDown, walking) << "the timer stands still during the walk";
        ASSERT_TRUE(StepUntil([&] { return manager->gameStatus == GameState::fighting; }, 2.0));
        EXPECT_EQ(rigObject->transform()->position(), NodePosition(nodesAfter[wave]));
        ASSERT_NE(CurrentWaves(), nullptr);
        EXPECT_NE(manager->currentWave.get(), cleared.get());
        // Dot 0 has been lit since the start, so wave 0 lights dot 1 and wave 1 lights dot 2.
        EXPECT_TRUE(dots->yellowDots[static_cast<std::size_t>(wave) + 1]->activeSelf());
        // The cleared wave removes itself 3 s after its clearance.
        harness.StepSeconds(3.0);
        EXPECT_FALSE(cleared);
    }

    // No walk follows the last wave: the state, the panel and the payment are checked with no
    // frame in between, so all of them must happen inside the clearance itself. The gold, the
    // diamonds and the next stage are therefore saved before the player closes the panel.
    ClearWave();
    EXPECT_EQ(manager->gameStatus, GameState::victory);
    EXPECT_FALSE(hud->pauseBt->activeSelf());
    EXPECT_TRUE(Active(victory));
    EXPECT_EQ(UserData::Gold(), BigNumber(1100));
    EXPECT_EQ(UserData::Diamond(), BigNumber(12));
    EXPECT_EQ(UserData::Stage(), 2);
    EXPECT_EQ(victory->m_Gold->text(), "+100");
    EXPECT_EQ(victory->m_Diamond->text(), "+2");
    harness.Step();
    EXPECT_LT(engine::Time::timeScale(), 1.0f) << "the slow motion of the last kill";
    harness.StepSeconds(1.0);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    // The close button's group is expected to show by about 4 s after the victory.
    harness.StepSeconds(3.0);
    EXPECT_TRUE(victory->m_CloseGroup->gameObject()->activeSelf());

    // Closing the panel ends the battle: the next stage is loaded and the rig stands at its first
    // position; the main page returns 0.2 s later.
    Ref<GameObject> last = manager->currentWave;
    // The handler runs synchronously. The panel, the mask, the level number and the rig's position
    // are checked before any frame passes, so the reset must not be put off to a later update.
    victory->m_CloseBtn->onClick.Invoke();
    EXPECT_FALSE(Active(victory));
    EXPECT_TRUE(blackMask->gameObject()->activeSelf());
    EXPECT_EQ(manager->level, 2);
    EXPECT_EQ(rigObject->transform()->position(), NodePosition(1003));
    // Unlike the reset above, the removal of the last wave is given one frame to take effect.
    harness.Step();
    EXPECT_FALSE(last);
    EXPECT_FALSE(manager->countDownEnable);
    // The mask then clears over a short fade.
    ASSERT_TRUE(StepUntil([&] { return !blackMask->gameObject()->activeSelf(); },
                          0.3 + UIMain::kBlackMaskHold + UIMain::kBlackMaskFade));
}

TEST_F(BattleTest, TheTimerFailsTheStageOnceLessThanHalfASecondIsLeft) {
    Load();
    StartBattle(BattleType::Ordinary);
    // Past the 2.8 s delay, so the first wave is already there when the timer runs out and its
    // removal can be checked at the end.
    harness.StepSeconds(3.0);
    // Each frame of 0.02 s runs one fixed step. 10.52 becomes 10.5, which rounds to the even 10:
    // the display reads 10 and the last-seconds blink starts.
    manager->countDown = 10.54f;
    harness.StepWith(0.02, 1);
    // 10.54 - 0.02 = 10.52 rounds to 11, one above the value at which the blink starts.
    EXPECT_EQ(hud->countDownText->text(), "00:11");
    EXPECT_FALSE(hud->shaking);
    harness.StepWith(0.02, 1);
    EXPECT_EQ(hud->countDownText->text(), "00:10");
    EXPECT_TRUE(hud->shaking);

    // Two steps take this to 0.51 and then 0.49. The first rounds to 1 and the battle goes on; the
    // second rounds to 0 and the stage is lost. The loss follows the rounded number, not the raw
    // time reaching zero.
    manager->countDown = 0.53f;
    harness.StepWith(0.02, 1);
    EXPECT_EQ(manager->gameStatus, GameState::fighting) << "0.51 still shows 1";
    harness.StepWith(0.02, 1);
    EXPECT_EQ(manager->gameStatus, GameState::failed);
    EXPECT_EQ(hud->countDownText->text(), "00:00");
    EXPECT_FALSE(manager->countDownEnable);
    EXPECT_FALSE(hud->shaking);
    ASSERT_TRUE(Active(countdown));
    EXPECT_EQ(countdown->m_FailTip->text(), "Time out");

    // The offer runs 10 s, then the failed panel opens; its close ends the battle.
    harness.Step();
    EXPECT_EQ(countdown->m_TimeNum->text(), "10");
    // About half a second of the offer is left here and the panel still reads 1, where the battle
    // timer would round the same time down to 0.
    harness.StepSeconds(9.5);
    EXPECT_EQ(countdown->m_TimeNum->text(), "1");
    // No button is pressed: the offer lapses by itself and the failed panel takes its place.
    ASSERT_TRUE(StepUntil([&] { return Active(failed); }, 1.0));
    EXPECT_FALSE(Active(countdown));
    EXPECT_EQ(failed->m_StageNum->text(), "Stage 1");
    harness.StepSeconds(2.0);
    EXPECT_TRUE(failed->m_CloseGroup->gameObject()->activeSelf());
    failed->m_QuitBtn->onClick.Invoke();
    EXPECT_FALSE(Active(failed));
    EXPECT_TRUE(blackMask->gameObject()->activeSelf());
    // One frame lets the wave's removal take effect before it is checked.
    harness.Step();
    EXPECT_FALSE(manager->currentWave);
    EXPECT_EQ(UserData::Stage(), 1) << "nothing is paid or advanced on failure";
}

TEST_F(BattleTest, TheDisplayRoundsTheTimerHalvesToEven) {
    Load();
    struct Case {
        float seconds;
        const char* shown;
    };
    // A stopped timer is still shown at every fixed step, rounded as the running one is.
    manager->countDownEnable = false;
    // Halves go to the even neighbour: 1.5 and 2.5 both show 2, while 0.5 shows 0 and 10.5 shows
    // 10. 59.5 becomes 60 and must carry into the minutes as 01:00, and a negative time is shown
    // as zero. These values are exact in a float, so no rounding noise decides a case.
    for (const Case& c : {Case{0.5f, "00:00"}, Case{1.5f, "00:02"}, Case{2.5f, "00:02"},
                          Case{10.5f, "00:10"}, Case{59.5f, "01:00"}, Case{-3.0f, "00:00"}}) {
        SCOPED_TRACE(c.seconds);
        manager->countDown = c.seconds;
        harness.StepWith(0.02, 1);
        EXPECT_EQ(hud->countDownText->text(), c.shown);
        // Rounding and the floor at zero belong to the display; the timer keeps its exact value,
        // even -3.
        EXPECT_FLOAT_EQ(manager->countDown, c.seconds);
    }
}

TEST_F(BattleTest, AWaveBonusThatLiftsTheTimerAboveTenSecondsStopsTheBlink) {
    Load();
    StartBattle(BattleType::Ordinary);
    harness.StepSeconds(3.0);
    manager->countDown = 8.0f;
    // Two steps bring 8.0 to 7.96, shown as 8 and so within the blinking range.
    harness.StepWith(0.02, 2);
    ASSERT_TRUE(hud->shaking);
    ClearWave();  // +10 s
    // The clearance lifts 7.96 to 17.96 and stops the timer. The display is refreshed at the next
    // fixed step even so, and that step must end the blink.
    harness.StepWith(0.02, 1);
    EXPECT_FALSE(hud->shaking);
    // The blink may be stopped at any point of its cycle, so the text has to be set back to full
    // opacity.
    EXPECT_EQ(hud->countDownText->color().a, 1.0f);
}

TEST_F(BattleTest, DestroyingAHostageFailsAndEachReviveAddsFifteenSeconds) {
    Load();
    StartBattle(BattleType::Ordinary);
    harness.StepSeconds(3.0);
    EXPECT_TRUE(MusicPlays()) << "one of the three battle tracks";
    Ref<Target> hostage;
    for (const Ref<Target>& t : CurrentWaves()->targets)
        if (t->targetType == TargetType::hostage) hostage = t;
    // Guards the test data: without a hostage in the first wave, the hits below would have nothing
    // to strike.
    ASSERT_TRUE(hostage);
    // Two rounds show that a revive can be repeated within one battle. The first loss comes from
    // real hits; the hostage is dead by the second, so that loss is reported to the manager
    // directly.
    for (int revive = 0; revive < 2; ++revive) {
        SCOPED_TRACE(revive);
        if (revive == 0) {
            // Hostage 101 takes three hits on its armour, a second apart, and dies on the fourth.
            for (int hit = 0; hit < 4; ++hit) {
                hostage->HitAndPenetrate(hostage->transform()->position(), gun, 1);
                harness.StepSeconds(1.05);
            }
        } else {
            // A loss is ignored unless the state is fighting, so this call also relies on the
            // first revive having restored that state.
            manager->GameOver(FailType::打到X靶);
        }
        EXPECT_EQ(manager->gameStatus, GameState::failed);
        EXPECT_FALSE(MusicPlays());
        ASSERT_TRUE(Active(countdown));
        EXPECT_EQ(countdown->m_FailTip->text(), "Don's shoot the hostages!");
        // Taken after the loss, so it serves two checks: the timer must not move for 2 s, and the
        // revive must add exactly 15 s to it. Over both rounds that makes 30 s.
        const float left = manager->countDown;
        harness.StepSeconds(2.0);
        EXPECT_FLOAT_EQ(manager->countDown, left) << "the timer stands still after a loss";
        // Off the phones the advertisement completes at once.
        countdown->m_AdBtn->onClick.Invoke();
        EXPECT_FALSE(Active(countdown));
        EXPECT_FALSE(Active(failed));
        EXPECT_EQ(manager->gameStatus, GameState::fighting);
        EXPECT_FLOAT_EQ(manager->countDown, left + 15.0f);
        EXPECT_TRUE(manager->countDownEnable);
        EXPECT_FALSE(MusicPlays()) << "a revived battle goes on without music";
    }
}

TEST_F(BattleTest, PauseStopsEverythingAndResumeGoesOn) {
    Load();
    StartBattle(BattleType::Ordinary);
    // Stops well before the first wave at 2.8 s, so its delay is still running when the pause
    // begins.
    harness.StepSeconds(1.0);
    const float left = manager->countDown;
    ASSERT_TRUE(MusicPlays());
    manager->GamePause();
    EXPECT_FALSE(MusicPlays());
    EXPECT_EQ(manager->gameStatus, GameState::pause);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_TRUE(Active(pause));
    // Five seconds of frames are more than the 1.8 s left of the wave's delay, so a delay that
    // ignored the time scale would bring the wave in here.
    harness.StepSeconds(5.0);
    EXPECT_FLOAT_EQ(manager->countDown, left);
    EXPECT_FALSE(manager->currentWave) << "the delayed first wave waits too";
    pause->m_CloseBtn->onClick.Invoke();
    EXPECT_EQ(manager->gameStatus, GameState::fighting);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_TRUE(manager->countDownEnable);
    EXPECT_TRUE(MusicPlays());
    // The state, time scale, timer and music are back within the click itself; the panel is given
    // one more frame to disappear.
    harness.Step();
    EXPECT_FALSE(Active(pause));
    // 1.8 s of the delay are left after the pause, so 2 s are enough if it carries on where it
    // stopped. A delay started afresh would need 2.8 s and miss this limit.
    ASSERT_TRUE(StepUntil([&] { return CurrentWaves() != nullptr; }, 2.0));

    // The white flash locks the pause button while it plays.
    manager->pauseEnable = false;
    // With the lock set the call must change nothing: neither the state nor the time scale.
    manager->GamePause();
    EXPECT_EQ(manager->gameStatus, GameState::fighting);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(BattleTest, APauseDuringAWalkResumesTheWalkAndTheArrivalFights) {
    Load();
    StartBattle(BattleType::Ordinary);
    harness.StepSeconds(3.0);
    ClearWave();
    ASSERT_TRUE(StepUntil([&] { return manager->gameStatus == GameState::moveing; }, 0.5));
    manager->GamePause();
    harness.Step();
    pause->m_CloseBtn->onClick.Invoke();
    // Resuming goes back to the state held before the pause. If it went to fighting regardless,
    // the timer would run during the walk and a loss could count before the arrival.
    EXPECT_EQ(manager->gameStatus, GameState::moveing);
    EXPECT_FALSE(manager->countDownEnable) << "the timer stands still for the rest of the walk";
    EXPECT_TRUE(walk->moving);
    // Waits for the end of the walk itself, then checks what the arrival must bring: the timer on,
    // the fighting state and the second wave.
    ASSERT_TRUE(StepUntil([&] { return !walk->moving; }, 2.0));
    EXPECT_TRUE(manager->countDownEnable);
    EXPECT_EQ(manager->gameStatus, GameState::fighting);
    ASSERT_NE(CurrentWaves(), nullptr);
    EXPECT_EQ(manager->waveIndex, 2);
}

TEST_F(BattleTest, AQuitDuringAWalkStopsTheRigAndTheReturnSetsItDownAtTheFirstPosition) {
    Load();
    StartBattle(BattleType::Ordinary);
    harness.StepSeconds(3.0);
    ClearWave();
    ASSERT_TRUE(StepUntil([&] { return manager->gameStatus == GameState::moveing; }, 0.5));
    // Leaves the rig part of the way between nodes 1000 and 1001, which the strict bounds on its z
    // below rely on.
    harness.StepSeconds(0.2);
    manager->GamePause();
    harness.Step();
    pause->m_QuitStageBtn->onClick.Invoke();
    EXPECT_FALSE(walk->moving);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f) << "restored before the failed panel shows";
    EXPECT_TRUE(Active(failed));
    // A copy of the position taken after the quit. Time runs at normal speed again during the next
    // second, so an unchanged position shows that the walk was cancelled and not merely frozen by
    // the pause.
    const Vector3 stopped = rigObject->transform()->position();
    EXPECT_GT(stopped.z, NodePosition(1000).z);
    EXPECT_LT(stopped.z, NodePosition(1001).z);
    harness.StepSeconds(1.0);
    EXPECT_EQ(rigObject->transform()->position(), stopped);
    EXPECT_EQ(manager->gameStatus, GameState::pause) << "the state waits for the next start";
    failed->m_QuitBtn->onClick.Invoke();
    // The stage was not won, so the return goes to its own first node, 1000, and not to 1003 of
    // the next stage.
    EXPECT_EQ(rigObject->transform()->position(), NodePosition(1000));
}

// Outside the fight a loss is dropped for good and a win waits for the arrival: a hostage lost
// during a walk and a time-out under the pause fail nothing, not even later, while a last wave
// cleared during the walk wins the stage as the rig arrives.
TEST_F(BattleTest, LossesAndWinsCountOnlyWhileFighting) {
    Load();
    StartBattle(BattleType::Ordinary);
    harness.StepSeconds(3.0);
    ClearWave();
    ASSERT_TRUE(StepUntil([&] { return manager->gameStatus == GameState::moveing; }, 0.5));
    manager->GameOver(FailType::打到X靶);
    EXPECT_EQ(manager->gameStatus, GameState::moveing) << "a hostage lost during a walk";
    EXPECT_FALSE(Active(countdown));
    manager->GamePause();
    manager->GameOver(FailType::时间到了);
    EXPECT_EQ(manager->gameStatus, GameState::pause) << "the time running out under the pause";
    harness.Step();
    EXPECT_FALSE(Active(countdown));
    pause->m_CloseBtn->onClick.Invoke();
    EXPECT_EQ(manager->gameStatus, GameState::moveing) << "the resume goes on with the walk";

    manager->LevelPass();
    EXPECT_EQ(manager->gameStatus, GameState::moveing) << "a last wave cleared during a walk";
    EXPECT_FALSE(Active(victory));
    ASSERT_TRUE(StepUntil([&] { return !walk->moving; }, 2.0));
    EXPECT_EQ(manager->gameStatus, GameState::victory) << "won on arrival";
    EXPECT_TRUE(Active(victory));
    EXPECT_EQ(UserData::Stage(), 2);
    EXPECT_FALSE(Active(countdown)) << "the losses of the walk and the pause stay dropped";
    EXPECT_FALSE(Active(failed));
}

TEST_F(BattleTest, AChallengeIsFoughtFromItsOwnPositionsAndPaysTheChallengeRow) {
    // Set before Load(), because the manager reads the saved stage as it starts. With both
    // balances at zero, the final sums are the challenge's payment alone.
    UserData::Stage(2);
    UserData::Gold(BigNumber(0));
    UserData::Diamond(BigNumber(0));
    Load();
    EXPECT_EQ(manager->level, 2);
    StartBattle(BattleType::Challenge);
    // The challenge replaces the manager's level number while the saved stage stays at 2, which is
    // what lets the level be restored at the end.
    EXPECT_EQ(manager->level, 1001);
    EXPECT_EQ(rigObject->transform()->position(), NodePosition(1));
    EXPECT_EQ(hud->titleText->text(), "Challenge mode");
    EXPECT_EQ(dots->yellowDots.size(), 5u);
    ASSERT_TRUE(StepUntil([&] { return CurrentWaves() != nullptr; }, 3.0));
    // A challenge wave stands in the world, not on the rig.
    EXPECT_EQ(manager->currentWave->transform()->parent(), nullptr);
    EXPECT_EQ(manager->currentWave->transform()->position(), Vector3::zero());

    // Five waves need four walks. The rig starts at node 1, so the walk after wave 1 ends at node
    // 2 and the one after wave 4 at node 5; the fifth clearance wins.
    for (int wave = 1; wave < 5; ++wave) {
        SCOPED_TRACE(wave);
        // Kept to tell the next wave from the cleared one, which may still exist because it is
        // removed with a delay.
        Ref<GameObject> cleared = manager->currentWave;
        ClearWave();
        ASSERT_TRUE(StepUntil([&] { return manager->gameStatus == GameState::moveing; }, 0.5));
        // The next wave is there as the walk toward it begins.
        EXPECT_NE(manager->currentWave.get(), cleared.get());
        EXPECT_TRUE(walk->moving);
        ASSERT_TRUE(StepUntil([&] { return manager->gameStatus == GameState::fighting; }, 2.0));
        EXPECT_EQ(rigObject->transform()->position(), NodePosition(wave + 1));
    }
    ClearWave();
    EXPECT_EQ(manager->gameStatus, GameState::victory);
    ASSERT_TRUE(Active(victory));
    EXPECT_EQ(victory->m_StageNum->text(), "Challenge mode");
    EXPECT_EQ(UserData::Gold(), BigNumber(4600));
    EXPECT_EQ(UserData::Diamond(), BigNumber(25));
    EXPECT_EQ(UserData::Stage(), 2) << "a challenge leaves the stage alone";
    harness.StepSeconds(4.0);
    victory->m_CloseBtn->onClick.Invoke();
    // Afterwards the rig stands again at the ordinary stage's first position.
    EXPECT_EQ(manager->level, 2);
    // The same node as after winning stage 1, since both cases leave the manager at stage 2.
    EXPECT_EQ(rigObject->transform()->position(), NodePosition(1003));
}

TEST_F(BattleTest, AWaveMissingFromTheWaveTableEndsTheLevelAfterTheWavesBeforeIt) {
    // Challenge 1008 lists wave 550 last, which the wave table lacks.
    UserData::FreeGunID(8);
    // With these two values the battle picks challenge 1008, where the test above got 1001.
    UserData::MaxMergeGunId(1);
    Load();
    // Must exist before StartBattle, because the error is logged while the level loads and not
    // when the missing wave falls due.
    engine::LogCapture capture;
    StartBattle(BattleType::Challenge);
    EXPECT_EQ(manager->level, 1008);
    // The level says so as it loads.
    EXPECT_TRUE(capture.Contains("550", engine::LogType::Error));
    SetGun(1e6f);  // its targets have 3626 hit points
    ASSERT_TRUE(StepUntil([&] { return CurrentWaves() != nullptr; }, 3.0));
    // Four waves can be played, so there are three walks, ending at nodes 52, 53 and 54.
    for (int wave = 1; wave < 4; ++wave) {
        ClearWave();
        ASSERT_TRUE(StepUntil([&] { return manager->gameStatus == GameState::moveing; }, 0.5));
        ASSERT_TRUE(StepUntil([&] { return manager->gameStatus == GameState::fighting; }, 3.0));
        EXPECT_EQ(rigObject->transform()->position(), NodePosition(50 + wave + 1));
    }
    // The missing wave would come next. The clearance before it must win at once, or the battle
    // would wait for a wave that never comes.
    ClearWave();
    EXPECT_EQ(manager->gameStatus, GameState::victory);
    EXPECT_TRUE(Active(victory));
}

TEST_F(BattleTest, ABattleLeftBeforeItsFirstWaveSpawnsNothingLaterAndTheNextOneStartsAtWaveOne) {
    Load();
    StartBattle(BattleType::Ordinary);
    // Leaves 2.3 s of the first wave's delay outstanding when the battle is abandoned.
    harness.StepSeconds(0.5);
    manager->GamePause();
    harness.Step();
    pause->m_QuitStageBtn->onClick.Invoke();
    harness.Step();
    failed->m_QuitBtn->onClick.Invoke();
    // Longer than the whole 2.8 s delay and at normal time scale, so a delayed call that survived
    // the quit would have fired by now.
    harness.StepSeconds(4.0);
    EXPECT_FALSE(manager->currentWave) << "no wave appears behind the main page";
    EXPECT_EQ(manager->waveIndex, 0);

    StartBattle(BattleType::Ordinary);
    ASSERT_TRUE(StepUntil([&] { return CurrentWaves() != nullptr; }, 3.0));
    // The index and the wave's id together show that the abandoned battle left no progress behind:
    // the new one begins at the head of the stage's list.
    EXPECT_EQ(CurrentWaves()->waveConfig.waveId, 10000) << "the first wave of the stage";
    EXPECT_EQ(manager->waveIndex, 1);
}
