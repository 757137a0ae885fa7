// Small lookups over the gun merge table: a gun's display name in the current language, and the
// gun ids by merge level.
#pragma once

#include <string>

class ConfigTableHelper {
  public:
    // The name of gun gunId in the current language of LocalizationManager: 简体名称 for CHS,
    // 繁体名称 for CHT, 英文名称 for ENG, "" for any other value. An unknown gun logs the missing
    // row and answers "".
    static std::string GetGunName(int gunId);
    // The ID of the first gun, in key order, whose 等级 is gunLv; 0 when none is.
    static int GetGunIdByLv(int gunLv);
    // The ID of the last gun in key order (the one that cannot be merged further).
    static int GetGunMaxId();
};
