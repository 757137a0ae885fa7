// A returning player's save survives the real program, however another tool or the disk left it:
// merge_range runs headless on a seeded save into the game scene, earns a grid tick or two, is
// quit by SIGINT, and the save is read back from the file.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "game/core/big_number.h"
#include "tests/app/program_run.h"
#include "tests/engine/storage/store_test_support.h"

namespace {
namespace fs = std::filesystem;
using app_test::ProgramRun;
using app_test::ReadAll;
using store_test::RawDb;

// The game scene has started once the battle gun is on the turntable; the splash has no gun.
constexpr const char* kInTheGameScene = "Gun_";

class SeededSaveTest : public ::testing::Test {
  protected:
    void SetUp() override {
        home = fs::path(::testing::TempDir()) /
               ("merge-range-seeded-" + std::to_string(getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(home);
        store = home / "merge-range" / "prefs.sqlite3";
        fs::create_directories(store.parent_path());
    }
    void TearDown() override { fs::remove_all(home); }

    // Writes the rows of a returning player past the tutorial (one level-1 gun in the grid), then
    // runs `more` on the same file.
    void Seed(const std::string& more) {
        RawDb raw(store.string());
        ASSERT_TRUE(raw.Exec(
            "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, value NOT NULL) WITHOUT ROWID;"
            "INSERT INTO prefs VALUES ('user_Version', '202004011123'), ('user_Guide', 5),"
            "('user_Level', 3), ('user_Exp', '0'), ('user_CurrentGunID', 1),"
            "('user_FreeGunID', 1), ('user_MaxMergeGunId', 3), ('user_FreeChallengeCount', 3),"
            "('user_IsShock', 1), ('user_Slots', '1,0,0,0,0,0,0,0,0,0,0,0'),"
            "('user_GunBuyCount', '');" +
            more))
            << raw.lastError();
    }
    // One run, in the game scene for `seconds`; answers its log.
    std::string Run(const std::string& name, double seconds) {
        const fs::path log = home / (name + ".txt");
        ProgramRun run(home, log);
        EXPECT_TRUE(run.started());
        EXPECT_TRUE(run.WaitForLog(kInTheGameScene, 40.0)) << ReadAll(log);
        std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
        EXPECT_EQ(run.Interrupt(), 0);
        return ReadAll(log);
    }
    std::string Saved(const std::string& key) {
        return RawDb(store.string())
            .Text("SELECT typeof(value) || ':' || value FROM prefs WHERE key = ?1", key)
            .value_or("missing");
    }
    static std::size_t Occurrences(const std::string& text, const std::string& part) {
        std::size_t n = 0;
        for (std::size_t at = text.find(part); at != std::string::npos;
             at = text.find(part, at + 1))
            ++n;
        return n;
    }

    fs::path home;
    fs::path store;
};

// Gold saved as an INTEGER and a stage saved as TEXT are the player's: the income adds to that
// gold instead of writing over it. Negative diamonds are damage, kept beside their key. A
// lifetime gold far past the largest shown amount stops at it and stays there from run to run.
TEST_F(SeededSaveTest, ValuesOfAnotherTypeAndAmountsPastTheCapKeepThePlayersSave) {
    const std::string cap(BigNumber::MaxDisplayDigits, '9');
    Seed(
        "INSERT INTO prefs VALUES ('user_Gold', 123456789012), ('user_Stage', '40'),"
        "('user_Diamond', '-7'), ('user_AllGold', '1' || replace(hex(zeroblob(50000)), '0', "
        "'5'));");
    const std::string first = Run("first", 6.5);
    const BigNumber gold(Saved("user_Gold").substr(5));
    EXPECT_EQ(Saved("user_Gold").substr(0, 5), "text:");
    EXPECT_TRUE(gold > BigNumber("123456789012") && gold <= BigNumber("123456789062"))
        << "the first run's income is added to the saved gold: " << Saved("user_Gold");
    EXPECT_EQ(Saved("user_Stage"), "text:40") << "read, not written over";
    EXPECT_EQ(Saved("user_Diamond.unreadable"), "text:-7");
    EXPECT_EQ(Occurrences(first, "user_Diamond: the saved amount is negative"), 1u) << first;
    EXPECT_EQ(Occurrences(first, "user_AllGold: the saved amount has more than"), 1u) << first;
    EXPECT_EQ(Saved("user_AllGold"), "text:" + cap) << "the income's gain stops at the cap";
    EXPECT_EQ(Occurrences(first, "user_Gold:"), 0u) << first;
    EXPECT_EQ(Occurrences(first, "user_Stage"), 0u) << first;

    // The next run finds the same save and takes nothing of it for damage.
    const std::string second = Run("second", 6.5);
    EXPECT_TRUE(BigNumber(Saved("user_Gold").substr(5)) > gold) << Saved("user_Gold");
    EXPECT_EQ(Saved("user_AllGold"), "text:" + cap);
    EXPECT_EQ(Occurrences(second, "user_AllGold:"), 0u) << second;
    EXPECT_EQ(Saved("user_Stage"), "text:40");
}

// A store that fails its check over one NULL value is moved aside as before, and every other row
// comes into the fresh store: the returning player keeps the tutorial done, the level, the stage,
// the gold and the grid, and does not start again at the beginning.
TEST_F(SeededSaveTest, OneNullValueCostsNothingElseOfTheSave) {
    {
        // The value column without NOT NULL while the NULL goes in, then the real schema back.
        RawDb raw(store.string());
        ASSERT_TRUE(raw.Exec(
            "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID;"
            "INSERT INTO prefs VALUES ('user_Version', '202004011123'), ('user_Guide', 5),"
            "('user_Level', 3), ('user_Exp', '0'), ('user_CurrentGunID', 1),"
            "('user_FreeGunID', 1), ('user_MaxMergeGunId', 3), ('user_FreeChallengeCount', 3),"
            "('user_IsShock', 1), ('user_Slots', '3,2,1,0,0,0,0,0,0,0,0,0'),"
            "('user_GunBuyCount', '1#4'), ('user_Stage', 12), ('user_Gold', '5000000'),"
            "('user_Diamond', '77'), ('user_GunStoreAdTime', NULL);"
            "PRAGMA writable_schema = ON;"
            "UPDATE sqlite_schema SET sql = 'CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, "
            "value NOT NULL) WITHOUT ROWID' WHERE name = 'prefs';"
            "PRAGMA writable_schema = OFF;"))
            << raw.lastError();
    }
    ASSERT_NE(RawDb(store.string()).IntegrityCheck(), "ok");
    const std::string log = Run("run", 6.5);
    EXPECT_NE(log.find("moved aside"), std::string::npos) << log;
    EXPECT_NE(log.find("\"user_GunStoreAdTime\""), std::string::npos)
        << "the log names what was dropped:\n"
        << log;
    bool movedAside = false;
    for (const auto& entry : fs::directory_iterator(store.parent_path()))
        movedAside |= entry.path().filename().string().starts_with("prefs.sqlite3.corrupt-");
    EXPECT_TRUE(movedAside);

    EXPECT_EQ(RawDb(store.string()).IntegrityCheck(), "ok");
    EXPECT_EQ(Saved("user_Guide"), "integer:5");
    EXPECT_EQ(Saved("user_Level"), "integer:3");
    EXPECT_EQ(Saved("user_Stage"), "integer:12");
    EXPECT_EQ(Saved("user_Diamond"), "text:77");
    EXPECT_EQ(Saved("user_GunBuyCount"), "text:1#4");
    EXPECT_EQ(Saved("user_Slots"), "text:3,2,1,0,0,0,0,0,0,0,0,0");
    const BigNumber gold(Saved("user_Gold").substr(5));
    EXPECT_TRUE(gold > BigNumber(5000000))
        << "the income adds to the kept gold: " << gold.ToString();
}

}  // namespace
