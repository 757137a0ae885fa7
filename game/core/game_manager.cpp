// The game manager object: its creation with the settings asset, and the level and wave loads.
#include "game/core/game_manager.h"

#include <string>

#include "engine/log/debug.h"
#include "engine/loop/engine.h"
#include "engine/resources/resources.h"
#include "game/core/user_data.h"
#include "game/data/config_table.h"

GameManager& GameManager::Instance() {
    if (!_Instance) {
        _Instance.reset(new GameManager());
        _Instance->Init();
    }
    return *_Instance;
}

void GameManager::Reset() { _Instance.reset(); }

namespace {
// A reset of the engine starts a new run, which loads its settings asset anew.
[[maybe_unused]] const bool g_resetHooked = [] {
    engine::Engine::resetting().Subscribe([] { GameManager::Reset(); });
    return true;
}();
}  // namespace

void GameManager::Init() {
    gameConfig = engine::Resources::Load<GameConfig>("GameConfig");
    // The message ends with the value that was found, which is empty here.
    if (!gameConfig) engine::Debug::LogError("gameConfig:");
}

void GameManager::LoadLevelInfo(BattleType type, int /*m_level*/) {
    waveIndex = 0;
    level = type == BattleType::Challenge ? 1000 + UserData::FreeGunID() : UserData::Stage();
    engine::Debug::Log("level:" + std::to_string(level));
    m_levelConfig = LevelConfig::FromRow(ConfigTable::关卡().Get(level));
}

void GameManager::GetWave(int waveId) {
    engine::Debug::Log("加载波次：" + std::to_string(waveId));
    m_waveConfig = WaveConfig::FromRow(ConfigTable::波次().Get(waveId));
}
