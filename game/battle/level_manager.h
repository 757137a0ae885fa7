// LevelManager: runs one shooting battle at a time. It loads the level row and its waves, sets the
// camera rig down at the first wave position, runs the stage timer, spawns each wave, walks the
// rig between wave positions, decides victory and failure, and handles pause, revive, quit and the
// return to the main screen. It sits on the scene object "LevelManager". What it does as
// LevelManager1 does is in LevelManagerBase.
#pragma once

#include <vector>

#include "game/battle/level_manager_base.h"
#include "game/core/fail_type.h"

class LevelManager : public LevelManagerBase {
  public:
    LevelManager();

    // Debug button; stays hidden.
    engine::Ref<engine::GameObject> changeGunBt;
    // The pause button works only while true; the white flash clears it while it plays.
    bool pauseEnable = true;
    // What the battle was doing when the pause menu opened, so that a resume returns to it: a
    // walk goes on with the timer standing still.
    GameState stateBeforePause = GameState::idle;
    // Every wave is cleared, but the battle was not fighting then (a challenge's last wave shot
    // down during the walk toward it, a pause, or a loss with the revive offer open): the stage
    // is won once it fights again, at the latest on arrival.
    bool levelPassPending = false;
    // A wave is cleared and the walk to the next one has not begun: the timer stands still until
    // the rig arrives there, even when it arrives where it was going first (a challenge wave shot
    // down just before the rig got to it).
    bool walkDue = false;
    // From the start of a battle until it is quit or left: only then do the pause, the resume and
    // the revive mean anything.
    bool battleRunning = false;

    // The component of the scene object "LevelManager", found on first use and cached; null when
    // the object is missing.
    static LevelManager* Instance();

    // Handlers of the main screen's events.
    void GameStart(BattleType type);
    void GameResume();
    void GameRevival();
    void LeaveBattle();
    void ExitBattle();
    // The heads-up display's pause button.
    void GamePause();
    // The stage is lost (only while fighting).
    void GameOver(FailType type);

    void LoadLevelInfo(BattleType type) override;
    void WaveComplete(Waves* wave) override;
    void WaveLoopComplete();
    void BeginMove();
    void ArriveDes() override;
    void LevelPass();
    void CountDownTimer();

  protected:
    void Start() override;
    void FixedUpdate() override;

  private:
    using Step = void (LevelManager::*)();

    // The steps of the battle's own course (the first wave, the reload after a clearance, the
    // start of a walk, the arrival) that came due while the battle stood still: under the pause
    // menu, or lost with the revive offer open. They wait, in the order they came, for the
    // resume or the revive; a quit drops them.
    std::vector<Step> heldSteps;
    // True, and `step` kept for later, while the battle stands still.
    bool Held(Step step);
    void RunHeldSteps();
    // The battle fights or walks again after a pause or a revive: the timer follows its rule, the
    // steps held meanwhile run in order, and a victory that came meanwhile is won.
    void GoOn();
    // Whether the stage timer runs in the battle's present state.
    bool TimerRuns() const;

    // Stops everything that keeps a battle going by itself: the pending wave, walk and reload,
    // the walk itself, the stage timer and the display. A quit from the pause menu and leaving
    // the battle both end with it.
    void StopBattle();
    void DelayCreateWave();
    void DelayReloadBullet();

    static inline engine::Ref<LevelManager> _Instance;
    // Set at load time: a reset of the engine drops the handle with the scene.
    static const bool resetHooked;
};
