// Questions several screens ask of the saved state: the highest gun in the grid, the gold price of
// a gun and the purchase counts behind it, and the first free cell of the grid.
#pragma once

#include <functional>

#include "game/core/big_number.h"

class UserDataHelper {
  public:
    // The highest gun id in the grid; 1 when every cell is empty.
    static int GetTopGunID();
    // The merge level (等级) of the highest gun in the grid; that of gun 1 when the grid is empty.
    static int GetTopGunLv();
    // The gold price of the next gold purchase of _gunid: 基础价格 times 价格递增系数 to the power
    // of the gun's gold purchases so far. The growth factor is computed in single precision, so
    // prices carry at most 7 significant digits of it. _gunid must be a gun of the merge table.
    static BigNumber GetGunGold(int _gunid);
    // Counts _count more gold purchases of gun _id and saves the counts.
    static void AddBuyGunCount(int _id, int _count);
    // Takes back _count purchases of gun _id (not below 0) and saves the counts; a gun never
    // bought is left alone and nothing is saved.
    static void SubBuyGunCount(int _id, int _count);
    // The first empty cell among those the current level unlocks (格子 of the player row), or -1
    // when all of them hold a gun. A cell that IsSlotHeld answers true for is not free.
    static int GetNullSlotIndex();
    // Whether an empty cell is still held by the grid (a merge in flight takes off from it); the
    // grid sets it when it is built. Unset, every empty cell is free.
    static std::function<bool(int _index)> IsSlotHeld;
};
