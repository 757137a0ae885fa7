// WaveLocationNode: the template name of a wave variant for this position.
#include "game/battle/wave_location_node.h"

#include "engine/time/random.h"
#include "game/battle/level_manager.h"

std::string WaveLocationNode::GetRandomWaveName() const {
    LevelManager* manager = LevelManager::Instance();
    const bool challenge = manager && manager->battleType == BattleType::Challenge;
    return std::string(challenge ? "WaveNode" : "Wave") + std::to_string(nodeIndex) + "_" +
           std::to_string(engine::Random::Range(1, waveCount + 1));
}
