// Economy queries the idle screen asks every frame or on every purchase: the gold price of a gun
// (table lookup, growth factor, big-number product) and the highest gun in the grid.
#include <benchmark/benchmark.h>

#include "engine/log/debug.h"
#include "engine/storage/prefs.h"
#include "game/core/user_data.h"
#include "game/core/user_data_helper.h"

namespace {

// A returning player with a full grid and a purchase history, so prices grow.
void SetUpPlayer() {
    engine::Debug::SetEchoToStderr(false);
    engine::Prefs::OpenInMemory();
    UserData::Reset();
    UserData::Init();
    for (int id = 1; id <= 25; ++id) UserDataHelper::AddBuyGunCount(id, id * 3);
    for (int i = 0; i < 12; ++i) UserData::Slots()[static_cast<std::size_t>(i)] = i + 1;
    UserData::Slots().Save();
}

void BM_GunGoldPrice(benchmark::State& state) {
    SetUpPlayer();
    int id = 1;
    for (auto _ : state) {
        BigNumber price = UserDataHelper::GetGunGold(id);
        benchmark::DoNotOptimize(price);
        id = id % 25 + 1;
    }
}
BENCHMARK(BM_GunGoldPrice);

void BM_TopGunId(benchmark::State& state) {
    SetUpPlayer();
    for (auto _ : state) benchmark::DoNotOptimize(UserDataHelper::GetTopGunID());
}
BENCHMARK(BM_TopGunId);

}  // namespace
