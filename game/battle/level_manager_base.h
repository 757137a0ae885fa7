// LevelManagerBase: what the battle's two managers, LevelManager and LevelManager1, do alike: the
// scene parts they are given or take at creation, the level row and its waves, the wave
// positions, the rig set down at the first one, the spawn of a wave, the start of a stage, a
// wave's reward, the stage timer as the display shows it, the pause, the music and the way back
// to the main page. What each does with them (the course of the battle, its states and its
// guards) stays with the manager.
#pragma once

#include <vector>

#include "engine/base/event.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "game/battle/game_state.h"
#include "game/core/battle_type.h"
#include "game/data/level_config.h"
#include "game/data/wave_config.h"

namespace engine {
class Transform;
}  // namespace engine

class FightPanel;
class GunnerWalk;
class PlayerController;
class WaveLocationNode;
class Waves;
class WordsAnimation;

class LevelManagerBase : public engine::Component {
  public:
    // Both managers sit on the scene object of this name.
    static constexpr const char* kObjectName = "LevelManager";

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

    // Loads the level row for the battle type and sets the rig down at its first wave position.
    void InitAndToFirstLocation(BattleType type);
    virtual void LoadLevelInfo(BattleType type) = 0;
    // The row of the wave at waveIndex in levelConfig.waveIds.
    void GetWave();
    // The position of that wave among locationNodes; null, with an error, when there is none.
    void GetLocationNode(const WaveConfig& config);
    // Spawns a wave at the current position: an ordinary one rides on the rig, a challenge's
    // stands in the world. Its clearance calls WaveComplete.
    void CreateNextWave();
    virtual void WaveComplete(Waves* wave) = 0;
    // The rig has arrived where it was walking.
    virtual void ArriveDes() = 0;
    void RemoveWave();
    void PlayBgMusic();

  protected:
    // Seconds of the start banner, and of the wait before the first wave.
    static constexpr float kStartTipSeconds = 2.0f;
    static constexpr float kFirstWaveDelay = 2.8f;

    // `logWaves`: whether each spawned wave is named in the log.
    explicit LevelManagerBase(bool logWaves);

    void Awake() override;

    // The manager of type T on the scene object, found on first use and cached in `cache`; null
    // when the object is missing.
    template <class T>
    static T* FindOnSceneObject(engine::Ref<T>& cache) {
        if (!cache) {
            if (engine::Ref<engine::GameObject> object = engine::GameObject::Find(kObjectName))
                cache = object->GetComponent<T>();
        }
        return cache.get();
    }

    // The level row a battle of this type plays: the stage, or 1000 plus the free gun id.
    static int LevelFor(BattleType type);
    // What every start of a stage shows and sets going: the cross-hair centred, the display with
    // the level and its full time, the timer running, the music, the start banner, the first
    // wave 2.8 s later (the manager's "DelayCreateWave") and the player in battle.
    void StartStage();
    // A wave's reward on its clearance: its extra seconds with their text, the timer stopped, and
    // a reload shortly after (the manager's "DelayReloadBullet") when the magazine is not full.
    void CreditWaveReward();
    // One frame of the stage timer: the display's text and its shake. True when the time has
    // just run out with the timer running; the manager decides what follows.
    bool CountDownRunsOut();
    // The pause menu over a frozen battle, with the music paused and the timer stopped.
    void PauseBattle();

    // The listeners on the walk, on the main screen's events and on the wave being fought; they
    // end with the manager. A new wave's connection ends the last wave's, which has completed or
    // been given up by then.
    std::vector<engine::ScopedConnection> connections;
    engine::ScopedConnection waveCompleted;

  private:
    const bool logsWaves;

    void DelayShowMainPage();
    engine::Routine AsyncLoadMusic();
};
