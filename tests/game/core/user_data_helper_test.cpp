// Shared queries on the saved state: top gun, prices that grow with purchases, purchase counts
// and the first free unlocked cell.
#include "game/core/user_data_helper.h"

#include <gtest/gtest.h>

#include "save_fixture.h"

namespace {

// Puts a saved state in place through UserData and checks what UserDataHelper answers from it.
// SetCells changes the live slot list without saving it, so the grid queries are tested on memory.
// Loops over cases call SetUp and Init again for each case, because the fixture runs only once per
// test and purchases or cells would carry over; Init comes before SetCells since it writes the
// starting grid.
void SetCells(std::vector<int> cells) {
    // Padding also overwrites the gun that Init puts in cell 0; without it the empty-grid cases
    // would still see gun 1.
    cells.resize(12, 0);
    std::copy(cells.begin(), cells.end(), UserData::Slots().begin());
}

}  // namespace

using UserDataHelperTest = SaveTest;

TEST_F(UserDataHelperTest, TopGunOfTheGrid) {
    struct Case {
        std::vector<int> cells;
        int id;
        int lv;
    };
    // An empty grid answers gun 1 rather than 0, and 25 in the last cell shows that the whole grid
    // is searched.
    const Case cases[] = {
        {{3, 0, 7}, 7, 7},
        {{}, 1, 1},
        {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 25}, 25, 25},
        {{2, 2, 1}, 2, 2},
    };
    for (const Case& c : cases) {
        SetUp();
        UserData::Init();
        SetCells(c.cells);
        EXPECT_EQ(UserDataHelper::GetTopGunID(), c.id);
        EXPECT_EQ(UserDataHelper::GetTopGunLv(), c.lv);
    }
}

TEST_F(UserDataHelperTest, GoldPriceGrowsWithGoldPurchases) {
    struct Case {
        int gun;
        int bought;
        const char* price;
    };
    // Each purchase multiplies the price by 1.11: 100, 111, 123.21. The texts carry at most four
    // decimals, so 151.807041 after four purchases reads 151.807.
    const Case cases[] = {
        {1, 0, "100"},     {1, 1, "111"},       {1, 2, "123.21"}, {1, 3, "136.7631"},
        {1, 4, "151.807"}, {1, 10, "283.9421"}, {2, 0, "1400"},   {25, 1, "215496189998100"},
    };
    for (const Case& c : cases) {
        SetUp();
        UserData::Init();
        if (c.bought > 0) UserDataHelper::AddBuyGunCount(c.gun, c.bought);
        EXPECT_EQ(UserDataHelper::GetGunGold(c.gun).WholeNumberString(), c.price)
            << "gun " << c.gun << " after " << c.bought;
    }
}

TEST_F(UserDataHelperTest, PricesFollowEachGunsOwnCount) {
    UserData::Init();
    for (int i = 0; i < 3; ++i) UserDataHelper::AddBuyGunCount(1, 1);
    UserDataHelper::AddBuyGunCount(2, 1);
    EXPECT_EQ(UserDataHelper::GetGunGold(1).WholeNumberString(), "136.7631");
    EXPECT_EQ(UserDataHelper::GetGunGold(2).WholeNumberString(), "1554");
    EXPECT_EQ(UserDataHelper::GetGunGold(3).WholeNumberString(), "4600");
    // The test never calls Save, so AddBuyGunCount has to write the store itself.
    EXPECT_EQ(Text("user_GunBuyCount"), "1#3,2#1");
}

TEST_F(UserDataHelperTest, SellingTakesPurchasesBack) {
    UserData::Init();
    // Init stored an empty text under this key. With the key gone, the check below shows that
    // taking back a gun never bought writes nothing.
    engine::Prefs::DeleteKey("user_GunBuyCount");
    UserDataHelper::SubBuyGunCount(4, 1);
    EXPECT_FALSE(engine::Prefs::HasKey("user_GunBuyCount"));

    UserDataHelper::AddBuyGunCount(4, 1);
    UserDataHelper::AddBuyGunCount(6, 3);
    // One purchase minus two stops at 0, and the entry stays in the list as "4#0".
    UserDataHelper::SubBuyGunCount(4, 2);
    EXPECT_EQ(Text("user_GunBuyCount"), "4#0,6#3");
    UserDataHelper::SubBuyGunCount(6, 1);
    EXPECT_EQ(Text("user_GunBuyCount"), "4#0,6#2");
    EXPECT_EQ(UserDataHelper::GetGunGold(4).WholeNumberString(), "15000");
}

TEST_F(UserDataHelperTest, FirstEmptyUnlockedCell) {
    struct Case {
        int level;
        std::vector<int> cells;
        int index;
    };
    // The same grid gives -1 at level 1 and 4 at level 2: an empty cell counts only once it is
    // unlocked.
    const Case cases[] = {
        {1, {1, 1, 1, 1, 0}, -1},  // level 1 unlocks 4 cells
        {1, {1, 1, 0, 1}, 2},
        {1, {}, 0},
        {2, {1, 1, 1, 1, 0}, 4},
        {9, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0}, 11},
        {30, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, -1},
    };
    for (const Case& c : cases) {
        SetUp();
        UserData::Init();
        UserData::Level(c.level);
        SetCells(c.cells);
        EXPECT_EQ(UserDataHelper::GetNullSlotIndex(), c.index) << "level " << c.level;
    }
}
