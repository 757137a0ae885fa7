// One row of the wave table 波次: the location node a wave stands at and the time it gives back.
// A plain value record: lookups hand out copies; fields follow the table's column order.
#pragma once

#include <string>
#include <utility>

struct 波次Data {
    // Wave id.
    int ID = 0;
    // `WaveType` (normal 0, boss 1, coin 2, random 9).
    int 类型 = 0;
    // Number of the scene's wave location node at which the wave is placed (integer as text).
    std::string 预置体;
    // Nine comma-separated `目标物` ids.
    std::string 目标列表;
    // Seconds added to the stage timer when the wave is cleared.
    int 时间奖励 = 0;

    波次Data() = default;
    // Takes every column in the table's order; only the table builder calls it.
    波次Data(int ID_, int 类型_, std::string 预置体_, std::string 目标列表_, int 时间奖励_)
        : ID(ID_),
          类型(类型_),
          预置体(std::move(预置体_)),
          目标列表(std::move(目标列表_)),
          时间奖励(时间奖励_) {}

    bool operator==(const 波次Data&) const = default;
};
