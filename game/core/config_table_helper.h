// Small lookups over the game-data tables: a gun's display name in the current language, the gun
// ids by merge level, and the ranges of the ordinary stages and challenge levels.
#pragma once

#include <string>
#include <utility>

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

    // The ordinary stages are the level rows below 1000 (1 to 208 shipped): the first and the
    // last of them. {1, 1} when the table has none.
    static std::pair<int, int> GetStageRange();
    // The free guns that have a challenge level (1000 plus the gun id; 1 to 25 shipped): the
    // first and the last. {1, 1} when the table has none.
    static std::pair<int, int> GetChallengeGunRange();
};
