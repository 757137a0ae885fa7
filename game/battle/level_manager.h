// LevelManager: runs one shooting battle at a time. It loads the level row and its waves, sets the
// camera rig down at the first wave position, runs the stage timer, spawns each wave, walks the
// rig between wave positions, decides victory and failure, and handles pause, revive, quit and the
// return to the main screen. It sits on the scene object "LevelManager".
#pragma once

#include <vector>

#include "engine/base/event.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "game/battle/game_state.h"
#include "game/core/battle_type.h"
#include "game/core/fail_type.h"
#include "game/data/level_config.h"
#include "game/data/wave_config.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class FightPanel;
class GunnerWalk;
class PlayerController;
class WaveLocationNode;
class Waves;
class WordsAnimation;

class LevelManager : public engine::Component {
  public:
    static constexpr const char* kObjectName = "LevelManager";

    LevelManager();

    GameState gameStatus = GameState::idle;
    // Editor values: the root of the camera rig (it carries the GunnerWalk, and ordinary waves
    // ride on it), the parent of every WaveLocationNode, the heads-up display and the player.
    engine::Ref<engine::Transform> cameraRoot;
    engine::Ref<engine::Transform> waveLocationNode;
    engine::Ref<FightPanel> fightPanel;
    engine::Ref<PlayerController> playerController;
    // The component on the same object, taken at creation; targets ask it for their words.
    engine::Ref<WordsAnimation> wordsAnimation;
    // The level row in play: the stage number, or 1000 plus the free gun id.
    int level = 0;
    LevelConfig levelConfig;
    BattleType battleType = BattleType::Ordinary;
    engine::Ref<GunnerWalk> gunnerWalk;
    // Debug button; stays hidden.
    engine::Ref<engine::GameObject> changeGunBt;
    // The pause button works only while true; the white flash clears it while it plays.
    bool pauseEnable = true;
    std::vector<engine::Ref<WaveLocationNode>> locationNodes;
    // The wave being fought or walked to, and its position.
    WaveConfig currentWaveConfig;
    engine::Ref<WaveLocationNode> currentLocationNode;
    // Index in levelConfig.waveIds of the next wave to spawn.
    int waveIndex = 0;
    // The stage timer runs only while true.
    bool countDownEnable = false;
    // Seconds between a wave's clearance and the start of the walk.
    float moveDelay = 0.2f;
    // The wave object spawned last.
    engine::Ref<engine::GameObject> currentWave;
    // The stage timer, in seconds.
    float countDown = 0.0f;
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
    void RemoveWave();
    void LeaveBattle();
    void ExitBattle();
    // The heads-up display's pause button.
    void GamePause();
    // The stage is lost (only while fighting).
    void GameOver(FailType type);

    void InitAndToFirstLocation(BattleType type);
    void LoadLevelInfo(BattleType type);
    void GetWave();
    void GetLocationNode(const WaveConfig& config);
    void CreateNextWave();
    void WaveComplete(Waves* wave);
    void WaveLoopComplete();
    void BeginMove();
    void ArriveDes();
    void LevelPass();
    void CountDownTimer();
    void PlayBgMusic();

  protected:
    void Awake() override;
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
    // Whether the stage timer runs in the battle's present state.
    bool TimerRuns() const;

    // The listeners on the walk, on the main screen's events and on the wave being fought; they
    // end with the manager. A new wave's connection ends the last wave's, which has completed or
    // been given up by then.
    std::vector<engine::ScopedConnection> connections;
    engine::ScopedConnection waveCompleted;

    // Stops everything that keeps a battle going by itself: the pending wave, walk and reload,
    // the walk itself, the stage timer and the display. A quit from the pause menu and leaving
    // the battle both end with it.
    void StopBattle();
    void DelayCreateWave();
    void DelayReloadBullet();
    void DelayShowMainPage();
    engine::Routine AsyncLoadMusic();

    static inline engine::Ref<LevelManager> _Instance;
    // Set at load time: a reset of the engine drops the handle with the scene.
    static const bool resetHooked;
};
