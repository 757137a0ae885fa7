// The game's eight read-only content tables, compiled into the program and built together on the
// first access to any of them. Each accessor hands out the table; rows are looked up by key.
#pragma once

#include "game/data/data_table.h"
#include "game/data/gun_merge_data.h"
#include "game/data/gun_value_data.h"
#include "game/data/level_data.h"
#include "game/data/player_data.h"
#include "game/data/power_data.h"
#include "game/data/target_data.h"
#include "game/data/text_data.h"
#include "game/data/wave_data.h"

// Usage: ConfigTable::枪械合成().Get(gunId).每5秒收益, ConfigTable::玩家().Count(),
// for (const auto& [key, row] : ConfigTable::文字()) ..., ConfigTable::关卡().Last().first.
// Get on a missing key logs an error and answers an empty row (see DataTable::Get).
class ConfigTable {
  public:
    // Player levels, keys 1 to 30.
    static const DataTable<玩家Data>& 玩家();
    // Gun combat values, keys 1 to 66 (only 1 to 25 are guns of the merge table).
    static const DataTable<枪械数值Data>& 枪械数值();
    // Gun merge economy, keys 1 to 25.
    static const DataTable<枪械合成Data>& 枪械合成();
    // Battle targets, keys 101 to 1302 with gaps.
    static const DataTable<目标物Data>& 目标物();
    // Ordinary stages 1 to 208, then challenge levels 1001 to 1025.
    static const DataTable<关卡Data>& 关卡();
    // Waves, keys 10 to 10740 with gaps.
    static const DataTable<波次Data>& 波次();
    // Power series, keys 0 to 207.
    static const DataTable<次方系数Data>& 次方系数();
    // Interface texts, keys 1 to 70.
    static const DataTable<文字Data>& 文字();
};
