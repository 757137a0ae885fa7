// LevelManager1: a second battle manager, a near twin of LevelManager that works on the same
// tables, events and display through an explicit state switch. The game runs its battles with
// LevelManager; nothing creates, finds or calls this one. Its walk to the next wave waits on a
// state step that nothing drives, so a battle of this manager stops after its first wave.
#pragma once

#include <vector>

#include "engine/base/event.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "game/battle/game_state.h"
#include "game/core/battle_type.h"
#include "game/data/level_config.h"
#include "game/data/wave_config.h"
#include "game/main_screen/ui_main.h"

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

class LevelManager1 : public engine::Component {
  public:
    static constexpr const char* kObjectName = "LevelManager";

    LevelManager1();

    GameState gameStatus = GameState::idle;
    // Editor values: the camera rig, the parent of the wave positions, the display, the player.
    engine::Ref<engine::Transform> cameraRoot;
    engine::Ref<engine::Transform> waveLocationNode;
    engine::Ref<FightPanel> fightPanel;
    engine::Ref<PlayerController> playerController;
    engine::Ref<WordsAnimation> wordsAnimation;
    int level = 0;
    int m_level = 0;
    LevelConfig levelConfig;
    BattleType battleType = BattleType::Ordinary;
    engine::Ref<GunnerWalk> gunnerWalk;
    // Seconds spent waiting before a walk.
    float moveDelayCount = 0.0f;
    std::vector<engine::Ref<WaveLocationNode>> locationNodes;
    WaveConfig currentWaveConfig;
    engine::Ref<WaveLocationNode> currentLocationNode;
    int waveIndex = 0;
    bool countDownEnable = false;
    float moveDelay = 0.2f;
    engine::Ref<engine::GameObject> tempWave;
    engine::Ref<engine::GameObject> currentWave;
    float countDown = 0.0f;

    // The component of the scene object "LevelManager", found on first use and cached.
    static LevelManager1* Instance();

    void GameStart(BattleType type);
    void GameResume();
    void GameRevival();
    void RemoveWave();
    void LeaveBattle();
    void GamePause();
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
    // Switches the state and does what the new state begins with.
    void ChangeGameStatus(GameState state);
    // The walk to the next wave, once the wait before it is over; only while walking.
    void StatusUpdate();

  protected:
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;

  private:
    // The listeners on the walk, on the main screen's events and on the wave being fought; they
    // end with the manager. A new wave's connection ends the last wave's, which has completed or
    // been given up by then.
    std::vector<engine::ScopedConnection> connections;
    engine::ScopedConnection waveCompleted;

    void DelayCreateWave();
    void DelayReloadBullet();
    void DelayShowMainPage();
    engine::Routine AsyncLoadMusic();

    static inline engine::Ref<LevelManager1> _Instance;
    // Set at load time: a reset of the engine drops the handle with the scene.
    static const bool resetHooked;
};
