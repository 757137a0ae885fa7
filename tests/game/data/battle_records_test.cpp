// The battle's records of a level row and a wave row.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/data/level_config.h"
#include "game/data/wave_config.h"

TEST(BattleRecordsTest, TextColumnsThatAreNotNumbersReadAsZero) {
    关卡Data row;
    row.ID = 5;
    row.波次 = "10";
    row.波次2 = "x";
    row.波次3 = "";
    row.波次4 = "30";
    row.波次5 = "0";
    // An unreadable column keeps its place as 0, so 30 remains the fourth wave.
    EXPECT_EQ(LevelConfig::FromRow(row).waveIds, (std::vector<int>{10, 0, 0, 30, 0}));

    波次Data wave;
    wave.预置体 = "7a";
    wave.目标列表 = "1,,2";
    const WaveConfig config = WaveConfig::FromRow(wave);
    // Leading digits are not enough: "7a" gives 0, not 7.
    EXPECT_EQ(config.waveLocationId, 0);
    // The empty item between two commas is kept.
    EXPECT_EQ(config.targets, (std::vector<std::string>{"1", "", "2"}));
}
