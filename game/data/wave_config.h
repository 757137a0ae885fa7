// The battle's copy of one row of the wave table 波次: where the wave is fought and the time that
// clearing it gives back.
#pragma once

#include <charconv>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/table_enums.h"
#include "game/data/wave_data.h"

struct WaveConfig {
    int waveId = 0;
    WaveType waveType = WaveType::normal;
    // 目标列表 split at every ","; a wave's targets are really those of its object template.
    std::vector<std::string> targets;
    // Seconds added to the stage timer when the wave is cleared.
    int rewardTime = 0;
    // The nodeIndex of the location node where the wave is fought (预置体 as a decimal integer;
    // text that is not one reads as 0).
    int waveLocationId = 0;

    static WaveConfig FromRow(const 波次Data& row) {
        WaveConfig config;
        config.waveId = row.ID;
        config.waveType = static_cast<WaveType>(row.类型);
        std::string_view list = row.目标列表;
        for (std::size_t start = 0;;) {
            const std::size_t stop = list.find(',', start);
            config.targets.emplace_back(list.substr(start, stop - start));
            if (stop == std::string_view::npos) break;
            start = stop + 1;
        }
        config.rewardTime = row.时间奖励;
        config.waveLocationId = ParseId(row.预置体);
        return config;
    }

    // An id that a table holds as text (wave ids, location numbers): the whole text as a decimal
    // integer, 0 when it is not one.
    static int ParseId(std::string_view text) {
        int value = 0;
        const char* end = text.data() + text.size();
        auto [ptr, ec] = std::from_chars(text.data(), end, value);
        return ec == std::errc() && ptr == end ? value : 0;
    }
};
