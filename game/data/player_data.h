// One row of the player-level table 玩家: the experience a level needs, the grid cells it
// unlocks and what leaving it pays.
// A plain value record: lookups hand out copies; fields follow the table's column order.
#pragma once

#include <string>
#include <utility>

struct 玩家Data {
    // Player level 1 to 30.
    int 玩家等级 = 0;
    // Experience needed to leave this level (decimal text).
    std::string 经验上限;
    // Number of unlocked grid cells at this level.
    int 格子 = 0;
    // Gold granted when this level is left (decimal text).
    std::string 金币;
    // Diamonds granted when this level is left.
    int 钻石 = 0;

    玩家Data() = default;
    // Takes every column in the table's order; only the table builder calls it.
    玩家Data(int 玩家等级_, std::string 经验上限_, int 格子_, std::string 金币_, int 钻石_)
        : 玩家等级(玩家等级_),
          经验上限(std::move(经验上限_)),
          格子(格子_),
          金币(std::move(金币_)),
          钻石(钻石_) {}

    bool operator==(const 玩家Data&) const = default;
};
