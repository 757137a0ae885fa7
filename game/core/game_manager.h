// GameManager: a plain object created on first use that carries the battle kind and the debug
// settings asset, and can load a level row and a wave row into their battle records.
#pragma once

#include <memory>

#include "game/core/battle_type.h"
#include "game/core/game_config.h"
#include "game/data/level_config.h"
#include "game/data/wave_config.h"

class GameManager {
  public:
    // The single instance of the run, created (and its settings asset loaded) on first access.
    static GameManager& Instance();
    // Drops the instance, so that the next access creates it again and loads the settings asset
    // anew, as at the start of a run. The game never calls it; the engine's reset does, so that
    // each run (a test, a harness) starts fresh whatever ran before it.
    static void Reset();

    // Always off: every use of a GameConfig value is guarded by it, so none takes effect.
    static constexpr bool debugMode = false;

    // The battle manager clears and tests it; nothing sets it.
    bool gameDidStart = false;
    // Ordinary from creation; nothing changes it.
    BattleType battleType = BattleType::Ordinary;
    int level = 1;
    // The loaded "GameConfig" asset; null when the resources have none.
    std::shared_ptr<GameConfig> gameConfig;
    LevelConfig m_levelConfig;
    WaveConfig m_waveConfig;
    int waveIndex = 0;

    // Loads the level that a battle of the given type would play (the saved stage, or 1000 plus
    // the free gun for a challenge) into m_levelConfig. m_level is not used. Nothing calls it.
    void LoadLevelInfo(BattleType type, int m_level);
    // Loads the wave row waveId into m_waveConfig. Nothing calls it.
    void GetWave(int waveId);

    GameManager(const GameManager&) = delete;
    GameManager& operator=(const GameManager&) = delete;

  private:
    GameManager() = default;
    // Loads the settings asset; a missing one is logged and left null.
    void Init();

    static inline std::unique_ptr<GameManager> _Instance;
};
