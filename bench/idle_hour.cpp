// One hour of idle play on the real game scene, headless: a returning player past the tutorial
// at the level that opens all twelve cells, every cell holding gun 25 (the last gun, so nothing
// merges) and every boost running for longer than the hour, stepped at 60 frames a second with
// nothing drawn. With the speed boost each gun pays once a second, and the double boost pays
// that twice, so the gold earned is known exactly; the run reports an error when it differs.
// The resident memory before the hour, after its first quarter and at its end shows whether
// anything piles up. Target: the hour in 2 s or less.
#include <benchmark/benchmark.h>

#include <fstream>
#include <optional>
#include <string>

#include "content/testing/headless_game.h"
#include "engine/testing/harness.h"
#include "engine/ui/layout_rebuilder.h"
#include "game/core/big_number.h"
#include "game/core/user_data.h"
#include "game/data/config_table.h"

namespace {

constexpr int kGun = 25;
constexpr int kCells = 12;
// The first player level with all twelve cells open.
constexpr int kLevel = 9;
constexpr int kSeconds = 3600;
constexpr int kFramesPerSecond = 60;
// Boost time left, in milliseconds: longer than the hour, so no boost runs out on the way.
constexpr int kBoostMilliseconds = 2 * kSeconds * 1000;

// Resident set size in kibibytes, from the kernel's status file of this process.
double ResidentKiB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6));
    }
    return 0.0;
}

void SetUpPlayer() {
    UserData::Init();
    for (int i = 0; i < kCells; ++i) UserData::Slots()[static_cast<std::size_t>(i)] = kGun;
    UserData::Slots().Save();
    UserData::Guide(5);
    UserData::Level(kLevel);
    UserData::MaxMergeGunId(kGun);
    UserData::ProfitQuickenTime(kBoostMilliseconds);
    UserData::DoubleProfitTime(kBoostMilliseconds);
    UserData::AutoMergeTime(kBoostMilliseconds);
    UserData::Reset();
}

void BM_IdleHour(benchmark::State& state) {
    double rssBefore = 0.0, rssQuarter = 0.0, rssAfter = 0.0, layouts = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        headless_game::Enter();
        std::optional<engine::testing::Harness> harness;
        harness.emplace();
        SetUpPlayer();
        harness->LoadScene(1);
        // The first second settles the scene (start steps, the first layout).
        harness->Step(kFramesPerSecond);
        const BigNumber goldBefore = UserData::Gold();
        rssBefore = ResidentKiB();
        const long long layoutsBefore = engine::LayoutRebuilder::rebuildCount();
        state.ResumeTiming();

        // Caches fill in the first minutes (texts met for the first time); from the quarter
        // hour on the memory must stay where it is.
        harness->Step(kSeconds * kFramesPerSecond / 4);
        rssQuarter = ResidentKiB();
        harness->Step(kSeconds * kFramesPerSecond * 3 / 4);

        state.PauseTiming();
        rssAfter = ResidentKiB();
        layouts = static_cast<double>(engine::LayoutRebuilder::rebuildCount() - layoutsBefore);
        const BigNumber earned = UserData::Gold() - goldBefore;
        const BigNumber expected =
            BigNumber(ConfigTable::枪械合成().Get(kGun).每5秒收益) * (2 * kCells * kSeconds);
        std::string error;
        if (earned != expected) {
            error = "earned " + earned.ToString() + " gold in the hour instead of " +
                    expected.ToString();
        }
        harness.reset();
        headless_game::Leave();
        if (!error.empty()) {
            state.SkipWithError(error.c_str());
            break;
        }
        state.ResumeTiming();
    }
    state.counters["rss_before_KiB"] = rssBefore;
    state.counters["rss_quarter_KiB"] = rssQuarter;
    state.counters["rss_after_KiB"] = rssAfter;
    state.counters["frames"] = kSeconds * kFramesPerSecond;
    // Layout roots laid out in the hour: only those that something changed (the income popups,
    // the gold figures), by the frame or by the game's own immediate rebuilds.
    state.counters["layouts"] = layouts;
}
BENCHMARK(BM_IdleHour)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
