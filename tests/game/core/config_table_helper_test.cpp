// The gun lookups over the shipped gun merge table (the names by language are with the
// localization tests).
#include "game/core/config_table_helper.h"

#include <gtest/gtest.h>

TEST(ConfigTableHelper, GunIdsByLevelAndLastGun) {
    EXPECT_EQ(ConfigTableHelper::GetGunIdByLv(7), 7);
    EXPECT_EQ(ConfigTableHelper::GetGunIdByLv(1), 1);
    EXPECT_EQ(ConfigTableHelper::GetGunIdByLv(26), 0);
    EXPECT_EQ(ConfigTableHelper::GetGunIdByLv(0), 0);
    EXPECT_EQ(ConfigTableHelper::GetGunMaxId(), 25);
}
