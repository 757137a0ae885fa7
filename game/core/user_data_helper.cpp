// The shared queries on the saved state, on the gun merge table and the player table.
#include "game/core/user_data_helper.h"

#include <algorithm>
#include <cmath>

#include "engine/loop/engine.h"
#include "game/core/user_data.h"
#include "game/data/config_table.h"

namespace {

// The highest id in the grid, 0 when every cell is empty.
int MaxSlotId() {
    const SaveableList<int>& slots = UserData::Slots();
    int top = 0;
    for (int id : slots) top = std::max(top, id);
    return top;
}

}  // namespace

std::function<bool(int _index)> UserDataHelper::IsSlotHeld;

namespace {
// The grid that answers belongs to the scene a reset of the engine tears down.
[[maybe_unused]] const bool g_resetHooked = [] {
    engine::Engine::resetting().Subscribe([] { UserDataHelper::IsSlotHeld = nullptr; });
    return true;
}();
}  // namespace

int UserDataHelper::GetTopGunID() {
    const int top = MaxSlotId();
    return top == 0 ? 1 : top;
}

int UserDataHelper::GetTopGunLv() { return ConfigTable::枪械合成().Get(GetTopGunID()).等级; }

BigNumber UserDataHelper::GetGunGold(int _gunid) {
    const int* bought = UserData::GunBuyCount().Find(_gunid);
    const int n = bought ? *bought : 0;
    const 枪械合成Data row = ConfigTable::枪械合成().Get(_gunid);
    // The power is taken in double and rounded to float, so every price keeps the float's
    // rounding of the growth factor (1.11^2 is 1.2321, not 1.23210001...).
    const float factor =
        static_cast<float>(std::pow(static_cast<double>(row.价格递增系数), static_cast<double>(n)));
    return BigNumber(row.基础价格) * BigNumber(factor);
}

void UserDataHelper::AddBuyGunCount(int _id, int _count) {
    SaveableDict<int, int>& counts = UserData::GunBuyCount();
    counts[_id] += _count;
    counts.Save();
}

void UserDataHelper::SubBuyGunCount(int _id, int _count) {
    SaveableDict<int, int>& counts = UserData::GunBuyCount();
    int* count = counts.Find(_id);
    if (!count) return;
    *count = std::max(0, *count - _count);
    counts.Save();
}

int UserDataHelper::GetNullSlotIndex() {
    const int unlocked = ConfigTable::玩家().Get(UserData::Level()).格子;
    const SaveableList<int>& slots = UserData::Slots();
    const int cells = std::min(unlocked, static_cast<int>(slots.size()));
    for (int i = 0; i < cells; ++i)
        if (slots[static_cast<std::size_t>(i)] == 0 && !(IsSlotHeld && IsSlotHeld(i))) return i;
    return -1;
}
