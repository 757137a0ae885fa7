// Gun-name and gun-id lookups over the gun merge table; see config_table_helper.h.
#include "game/data/config_table_helper.h"

#include "game/core/localization_manager.h"
#include "game/data/config_table.h"

std::string ConfigTableHelper::GetGunName(int gunId) {
    // An unknown id still gives a usable row with empty names, so the switch needs no check of its
    // own.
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

int ConfigTableHelper::GetGunIdByLv(int gunLv) {
    // The table is keyed by ID, not 等级, hence the scan; level 7 stops at gun 7.
    for (const auto& [key, row] : ConfigTable::枪械合成()) {
        if (row.等级 == gunLv) return row.ID;
    }
    // Gun ids start at 1, so 0 cannot be mistaken for a gun.
    return 0;
}

int ConfigTableHelper::GetGunMaxId() { return ConfigTable::枪械合成().Last().second.ID; }
