// Prefs costs that the frame budget depends on: an int write to an existing key (per-frame
// countdowns do it every frame) and the end-of-frame commit of ten changed keys to a file store.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/storage/prefs.h"

namespace {

namespace fs = std::filesystem;

// A scratch folder for the file store, removed when the benchmark ends.
class ScratchDir {
  public:
    ScratchDir() {
        std::string pattern = (fs::temp_directory_path() / "prefs-bench-XXXXXX").string();
        path_ = mkdtemp(pattern.data());
    }
    ~ScratchDir() {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    std::string File() const { return path_ + "/prefs.sqlite3"; }

  private:
    std::string path_;
};

void BM_SetIntExistingKey(benchmark::State& state) {
    engine::Prefs::OpenInMemory();
    // A store the size of a real save, so that lookups do not run in an empty table.
    for (int i = 0; i < 40; ++i) engine::Prefs::SetInt("user_Key" + std::to_string(i), i);
    engine::Prefs::SetInt("user_AutoMergeTime", 0);
    int value = 0;
    for (auto _ : state) {
        // A new value each time, as a countdown writes, so the write really changes the copy.
        engine::Prefs::SetInt("user_AutoMergeTime", ++value);
    }
    engine::Prefs::Close();
}
BENCHMARK(BM_SetIntExistingKey);

void BM_CommitTenChangedKeys(benchmark::State& state) {
    ScratchDir dir;
    engine::Prefs::OpenFile(dir.File());
    std::vector<std::string> keys;
    for (int i = 0; i < 40; ++i) {
        keys.push_back("user_Key" + std::to_string(i));
        engine::Prefs::SetString(keys.back(), "1,0,0,0,0,0,0,0,0,0,0,0");
    }
    engine::Prefs::CommitIfDirty();
    // Each commit is timed on its own too: the log is checkpointed (and synced) every thousand
    // pages, so the median and the 99th percentile tell more than the mean.
    std::vector<double> micros;
    micros.reserve(1 << 18);
    int value = 0;
    for (auto _ : state) {
        ++value;
        const auto start = std::chrono::steady_clock::now();
        for (std::size_t i = 0; i < 10; ++i) engine::Prefs::SetInt(keys[i], value);
        engine::Prefs::CommitIfDirty();
        const std::chrono::duration<double, std::micro> took =
            std::chrono::steady_clock::now() - start;
        if (micros.size() < micros.capacity()) micros.push_back(took.count());
    }
    engine::Prefs::Close();
    if (!micros.empty()) {
        std::sort(micros.begin(), micros.end());
        state.counters["median_us"] = micros[micros.size() / 2];
        state.counters["p99_us"] = micros[micros.size() * 99 / 100];
    }
}
BENCHMARK(BM_CommitTenChangedKeys)->Unit(benchmark::kMicrosecond);

}  // namespace
