// The game manager without a "GameConfig" asset, and its level and wave loads into the battle
// records.
#include "game/core/game_manager.h"

#include <gtest/gtest.h>

#include "engine/log/debug.h"
#include "engine/resources/resources.h"
#include "save_fixture.h"

using GameManagerTest = SaveTest;

TEST_F(GameManagerTest, CreationWithoutTheSettingsAssetLogsAndCarriesOn) {
    // Clearing the registered assets makes the lookup of "GameConfig" fail, which is the case
    // under test.
    engine::Resources::Clear();
    // The instance is created once per run: this test starts from a run's beginning.
    GameManager::Reset();
    // An error is expected when the instance is created, so the echo is off just around that call
    // while the capture still records it.
    engine::Debug::SetEchoToStderr(false);
    engine::LogCapture log;
    GameManager& manager = GameManager::Instance();
    engine::Debug::SetEchoToStderr(true);
    EXPECT_TRUE(log.Contains("gameConfig:", engine::LogType::Error));
    EXPECT_EQ(manager.gameConfig, nullptr);
    // A second call answers the same object: the failed asset load does not make the manager
    // create itself again.
    EXPECT_EQ(&manager, &GameManager::Instance());
    EXPECT_FALSE(GameManager::debugMode);
    EXPECT_FALSE(manager.gameDidStart);
    EXPECT_EQ(manager.battleType, BattleType::Ordinary);
    EXPECT_EQ(manager.level, 1);

    // Ordinary: the saved stage. The level argument is not used.
    ReturningPlayer({}, {{"user_Stage", 1}, {"user_FreeGunID", 2}});
    // A value left over from play, so that the 0 checked below proves that the load resets the
    // wave index.
    manager.waveIndex = 3;
    log.Clear();
    manager.LoadLevelInfo(BattleType::Ordinary, 77);
    EXPECT_TRUE(log.Contains("level:1", engine::LogType::Log));
    EXPECT_EQ(manager.level, 1);
    EXPECT_EQ(manager.waveIndex, 0);
    const LevelConfig& stage = manager.m_levelConfig;
    EXPECT_EQ(stage.levelId, 1);
    EXPECT_EQ(stage.levelTime, 60);
    // The five wave columns become five numbers in column order, and unused ones stay as 0 instead
    // of being dropped.
    EXPECT_EQ(stage.waveIds, (std::vector<int>{10000, 10010, 10020, 0, 0}));
    EXPECT_EQ(stage.levelType, static_cast<LevelType>(1));
    EXPECT_EQ(stage.rewardCoin, "100");
    EXPECT_EQ(stage.rewardDiamond, 2);
    EXPECT_EQ(stage.blood, "45");
    EXPECT_EQ(stage.loop, 1);
    EXPECT_EQ(stage.points_Dir, "0,0,0:0,0,0");

    // Challenge: 1000 plus the free gun.
    manager.LoadLevelInfo(BattleType::Challenge, 0);
    // The free gun saved above is 2, so row 1002 is loaded whatever the second argument says.
    EXPECT_EQ(manager.level, 1002);
    // The new list replaces that of stage 1 and is not appended to it.
    EXPECT_EQ(manager.m_levelConfig.waveIds, (std::vector<int>{110, 120, 130, 140, 150}));
    EXPECT_EQ(manager.m_levelConfig.rewardCoin, "47500");

    // Cleared so that the message checked next can only come from GetWave.
    log.Clear();
    manager.GetWave(10000);
    EXPECT_TRUE(log.Contains("加载波次：10000", engine::LogType::Log));
    const WaveConfig& wave = manager.m_waveConfig;
    EXPECT_EQ(wave.waveId, 10000);
    EXPECT_EQ(wave.waveLocationId, 1000);
    EXPECT_EQ(wave.rewardTime, 10);
    EXPECT_EQ(wave.waveType, WaveType::normal);
    // The ids stay texts, in the row's order and with their repeats.
    EXPECT_EQ(wave.targets, (std::vector<std::string>{"301", "1101", "301", "301", "301", "301",
                                                      "301", "301", "301"}));
}
