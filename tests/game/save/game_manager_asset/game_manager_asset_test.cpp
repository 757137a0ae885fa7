// The game manager when the resources hold a "GameConfig" asset: it is loaded on first access.
// A program of its own, because the instance is created once per run.
#include <gtest/gtest.h>

#include "engine/log/debug.h"
#include "engine/resources/resources.h"
#include "game/core/game_manager.h"

TEST(GameManagerAssetTest, LoadsTheSettingsAssetOnFirstAccess) {
    auto asset = std::make_shared<GameConfig>();
    asset->testLevel = 1003;
    engine::Resources::Register<GameConfig>("GameConfig", asset);
    engine::LogCapture log;
    EXPECT_EQ(GameManager::Instance().gameConfig, asset);
    EXPECT_EQ(log.Count(engine::LogType::Error), 0u);
}

TEST(GameManagerAssetTest, ANewAssetHasTheDesignersDefaults) {
    const GameConfig config;
    EXPECT_FALSE(config.debugMode);
    EXPECT_EQ(config.testGunId, 0);
    EXPECT_EQ(config.testLevel, 0);
    EXPECT_EQ(config.testWaveIndex, 0);
    EXPECT_EQ(config.testWave, nullptr);
    EXPECT_FALSE(config.showChangeGunBt);
    EXPECT_EQ(config.testAutoPutDownTime, 0.0f);
    EXPECT_EQ(config.testCountDown, 9999);
    EXPECT_EQ(config.fillTimeScale, 5);
}
