// The real program keeps a player's game from one run to the next: merge_range runs past its
// splash into the game scene, earns income on the saved grid, is quit by SIGINT, and the next run
// finds the gold it had earned, the same grid and the same level, and keeps them.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "engine/storage/prefs.h"
#include "game/core/big_number.h"
#include "game/core/user_data.h"
#include "game/data/config_table.h"
#include "program_run.h"

namespace {
namespace fs = std::filesystem;
using app_test::ProgramRun;
using app_test::ReadAll;

// The saved game as the game itself reads it back.
struct SavedGame {
    BigNumber gold;
    std::string slots;
    int level = 0;
};

SavedGame ReadSave(const fs::path& store) {
    engine::Prefs::OpenFile(store.string());
    UserData::Reset();
    UserData::Init();
    SavedGame game{UserData::Gold(), engine::Prefs::GetString("user_Slots"), UserData::Level()};
    UserData::Reset();
    engine::Prefs::Close();
    return game;
}

// What the saved grid earns every five seconds.
BigNumber IncomeOf(const std::vector<int>& guns) {
    BigNumber sum;
    for (int id : guns) sum = sum + BigNumber(ConfigTable::枪械合成().Get(id).每5秒收益);
    return sum;
}

// The game scene has started once the battle gun is on the turntable; the splash has no gun.
constexpr const char* kInTheGameScene = "Gun_";

TEST(AppSavedGame, TheNextRunFindsTheGoldTheGridAndTheLevelAsTheyWere) {
    const fs::path home =
        fs::path(::testing::TempDir()) / ("merge-range-save-" + std::to_string(getpid()));
    fs::remove_all(home);
    // The folder goes when the test ends, however it ends.
    struct Cleanup {
        fs::path folder;
        ~Cleanup() { fs::remove_all(folder); }
    } cleanup{home};
    const fs::path store = home / "merge-range" / "prefs.sqlite3";
    fs::create_directories(store.parent_path());

    // A player past the tutorial, at level 3, with three guns and some gold.
    const std::vector<int> guns = {5, 5, 3};
    engine::Prefs::OpenFile(store.string());
    UserData::Reset();
    UserData::Init();
    for (std::size_t i = 0; i < guns.size(); ++i) UserData::Slots()[i] = guns[i];
    UserData::Slots().Save();
    UserData::Guide(5);
    UserData::Level(3);
    UserData::Gold(BigNumber(123456));
    UserData::Reset();
    engine::Prefs::Close();
    const std::string grid = "5,5,3,0,0,0,0,0,0,0,0,0";

    // The first run stays in the game scene past a five-second income tick.
    SavedGame first;
    {
        ProgramRun run(home, home / "first.txt");
        ASSERT_TRUE(run.started());
        ASSERT_TRUE(run.WaitForLog(kInTheGameScene, 40.0)) << ReadAll(home / "first.txt");
        std::this_thread::sleep_for(std::chrono::milliseconds(6500));
        ASSERT_EQ(run.Interrupt(), 0);
        first = ReadSave(store);
    }
    EXPECT_EQ(first.slots, grid);
    EXPECT_EQ(first.level, 3);
    // The grid paid whole ticks of its income onto the saved gold.
    const BigNumber earned = first.gold - BigNumber(123456);
    bool wholeTicks = false;
    for (int ticks = 1; ticks <= 3; ++ticks) wholeTicks |= earned == IncomeOf(guns) * ticks;
    EXPECT_TRUE(wholeTicks) << "earned " << earned.ToString() << ", a tick pays "
                            << IncomeOf(guns).ToString();

    // The second run reads that save and, quit before its own first tick, keeps it unchanged.
    {
        ProgramRun run(home, home / "second.txt");
        ASSERT_TRUE(run.started());
        ASSERT_TRUE(run.WaitForLog(kInTheGameScene, 40.0)) << ReadAll(home / "second.txt");
        std::this_thread::sleep_for(std::chrono::milliseconds(1000));
        ASSERT_EQ(run.Interrupt(), 0);
    }
    const SavedGame second = ReadSave(store);
    EXPECT_EQ(second.gold, first.gold)
        << second.gold.ToString() << " after " << first.gold.ToString();
    EXPECT_EQ(second.slots, grid);
    EXPECT_EQ(second.level, 3);
    for (const char* log : {"first.txt", "second.txt"}) {
        const std::string text = ReadAll(home / log);
        EXPECT_EQ(text.find("[error]"), std::string::npos) << log << ":\n" << text;
    }
}

}  // namespace
