// GameConfig: the designer's debug settings, a settings asset loaded from the resources path
// "GameConfig". Its values only take effect while GameManager::debugMode is on, which it never is
// in this game; the defaults are what a new asset gets.
#pragma once

#include <memory>

namespace engine {
class ObjectTemplate;
}

class GameConfig {
  public:
    // Nothing reads it.
    bool debugMode = false;
    // Gun id that the player controller takes when the gun changes.
    int testGunId = 0;
    // Level id that the battle manager loads.
    int testLevel = 0;
    // Wave index that the battle manager starts from.
    int testWaveIndex = 0;
    // Wave template spawned instead of the level's waves.
    std::shared_ptr<engine::ObjectTemplate> testWave;
    // Shows a change-gun button in battle.
    bool showChangeGunBt = false;
    // Put-down delay of the player's gun, in seconds.
    float testAutoPutDownTime = 0.0f;
    // Stage time in seconds.
    int testCountDown = 9999;
    // Nothing reads it.
    int fillTimeScale = 5;
};
