// The battle's copy of one row of the level table 关卡: timer, the five wave ids, loop count,
// rewards and the level's base monster hit points.
#pragma once

#include <charconv>
#include <string>
#include <vector>

#include "game/data/config_table.h"
#include "game/data/level_data.h"
#include "game/data/table_enums.h"
#include "game/data/wave_config.h"

struct LevelConfig {
    int levelId = 0;
    std::string scenesId;
    LevelType levelType = LevelType::normal;
    // Starting value of the stage timer, in seconds.
    int levelTime = 0;
    // Always five entries, from 波次 to 波次5; the first 0 ends the wave sequence.
    std::vector<int> waveIds;
    std::string points_Dir;
    // Passes through the wave sequence.
    int loop = 0;
    float loopIncrease = 0.0f;
    // Victory gold as decimal text.
    std::string rewardCoin;
    int rewardDiamond = 0;
    // Base monster hit points as decimal integer text.
    std::string blood;

    // The record of a level row. A wave id that is not a decimal integer reads as 0 (no wave).
    static LevelConfig FromRow(const 关卡Data& row) {
        LevelConfig config;
        config.levelId = row.ID;
        config.scenesId = row.场景ID;
        config.levelType = static_cast<LevelType>(row.关卡类型);
        config.levelTime = row.倒计时;
        for (const std::string* text : {&row.波次, &row.波次2, &row.波次3, &row.波次4, &row.波次5})
            config.waveIds.push_back(WaveConfig::ParseId(*text));
        config.points_Dir = row.位置点;
        config.loop = row.循环;
        config.loopIncrease = row.循环递增;
        config.rewardCoin = row.胜利奖励金币;
        config.rewardDiamond = row.胜利奖励钻石;
        config.blood = row.怪物血量;
        return config;
    }

    // The number of waves the level plays: its leading wave ids up to the first 0 or the first
    // id that the wave table lacks, since the sequence cannot go on past a wave that is not
    // there. The heads-up dots and the battle's course both count this.
    int PlayedWaveCount() const {
        int n = 0;
        while (n < static_cast<int>(waveIds.size())) {
            const int id = waveIds[static_cast<std::size_t>(n)];
            if (id == 0 || !ConfigTable::波次().ContainsKey(id)) break;
            ++n;
        }
        return n;
    }

    // The base monster hit points as a number: targets' hit points and blasts scale with it.
    // Text that is not a decimal number reads as 0.
    double MonsterBlood() const {
        double value = 0.0;
        const char* end = blood.data() + blood.size();
        auto [ptr, ec] = std::from_chars(blood.data(), end, value);
        return ec == std::errc() && ptr == end ? value : 0.0;
    }
};
