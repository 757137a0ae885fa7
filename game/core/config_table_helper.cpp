// Gun-name and gun-id lookups over the gun merge table; see config_table_helper.h.
#include "game/core/config_table_helper.h"

#include "game/core/localization_manager.h"
#include "game/data/config_table.h"

std::string ConfigTableHelper::GetGunName(int gunId) {
    枪械合成Data row = ConfigTable::枪械合成().Get(gunId);
    switch (LocalizationManager::Instance().Current()) {
        case Localization::CHS:
            return row.简体名称;
        case Localization::CHT:
            return row.繁体名称;
        case Localization::ENG:
            return row.英文名称;
    }
    return "";
}

// Scans the table row by row on each call and stops at the first match, so a caller that needs
// many levels pays for a walk each time.
int ConfigTableHelper::GetGunIdByLv(int gunLv) {
    for (const auto& [key, row] : ConfigTable::枪械合成()) {
        if (row.等级 == gunLv) return row.ID;
    }
    return 0;
}

namespace {

// The first and last level ids in [low, high), less `offset`; {1, 1} when there are none.
std::pair<int, int> LevelRange(int low, int high, int offset) {
    std::pair<int, int> range{0, 0};
    bool any = false;
    for (const auto& [key, row] : ConfigTable::关卡()) {
        if (key < low || key >= high) continue;
        // Set by the first matching row only, while second is overwritten by each later one. The
        // pair therefore relies on the table being walked in ascending key order, and a gap
        // between the two ids goes unnoticed.
        if (!any) range.first = key - offset;
        range.second = key - offset;
        any = true;
    }
    return any ? range : std::pair<int, int>{1, 1};
}

}  // namespace

std::pair<int, int> ConfigTableHelper::GetStageRange() {
    // Computed at the first call and kept for the rest of the process, the {1, 1} fallback
    // included, so the level table must be filled by then.
    static const std::pair<int, int> range = LevelRange(0, 1000, 0);
    return range;
}

std::pair<int, int> ConfigTableHelper::GetChallengeGunRange() {
    // Keys 1000 to 1999 qualify; with rows 1001 to 1025 the offset turns the result into {1, 25},
    // which are gun ids again.
    static const std::pair<int, int> range = LevelRange(1000, 2000, 1000);
    return range;
}

int ConfigTableHelper::GetGunMaxId() { return ConfigTable::枪械合成().Last().second.ID; }
