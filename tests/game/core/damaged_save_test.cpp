// A returning player's save with one row that this game never wrote: each saved key and each of
// the sound settings in turn holds a value of a wrong shape or type. Loading the store, setting
// the player up, reading every saved property and starting the audio service must not crash,
// must not hang, must keep the player a returning one, and must leave every row of the file as
// it was, that row included.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "engine/log/debug.h"
#include "engine/storage/prefs.h"
#include "engine/testing/harness.h"
#include "game/core/big_number.h"
#include "game/core/user_data.h"
#include "game/services/audio_manager.h"
#include "tests/engine/storage/store_test_support.h"

namespace {

namespace fs = std::filesystem;
using store_test::RawDb;
using store_test::TempDir;

// The save of a player at level 12 on stage 50, past the tutorial, with guns in the grid.
const std::pair<const char*, const char*> kSave[] = {
    {"user_Version", "'202004011123'"},
    {"user_Guide", "5"},
    {"user_Level", "12"},
    {"user_Exp", "'350'"},
    {"user_Stage", "50"},
    {"user_CurrentGunID", "7"},
    {"user_FreeGunID", "6"},
    {"user_Gold", "'123456789012345678901234567890'"},
    {"user_AllGold", "'923456789012345678901234567890'"},
    {"user_Diamond", "'54321'"},
    {"user_Slots", "'7,6,5,0,0,0,0,0,0,0,0,1'"},
    {"user_GunBuyCount", "'1#3,2#1'"},
    {"user_AutoMergeTime", "20000"},
    {"user_ProfitQuickenTime", "15000"},
    {"user_DoubleProfitTime", "0"},
    {"user_GunStoreAdTime", "3000"},
    {"user_IsShock", "1"},
    {"user_GunSupplyBoxNum", "2"},
    {"user_FreeChallengeCount", "1"},
    {"user_MaxMergeGunId", "7"},
    {"user_OfflineTime", "'638450000000000000'"},
    {"SoundVolume", "0.75"},
    {"MusicVolume", "0.5"},
    {"Mute", "0"},
};

// SQL for the shapes a damaged or foreign row may take. SQLite keeps no NaN (it stores NULL,
// which the table refuses), so a NaN arrives as the text another program would write.
const std::pair<const char*, const char*> kShapes[] = {
    {"empty text", "''"},
    {"garbage", "'x7#,,#-!?'"},
    {"1 MB of letters", "replace(hex(zeroblob(524288)), '0', 'x')"},
    {"1 MB of digits", "'9' || hex(zeroblob(524287)) || '1'"},
    {"negative integer", "-5"},
    {"negative text", "'-5'"},
    {"10 to the power 4000", "'1' || hex(zeroblob(2000))"},
    {"int64 max", "9223372036854775807"},
    {"REAL 1e308", "1e308"},
    {"NaN", "'NaN'"},
    {"infinity", "9e999"},
    {"BLOB", "x'deadbeef00'"},
    {"REAL for an integer", "2.5"},
    {"INTEGER for a text", "7"},
    {"embedded NUL", "'12' || char(0) || '34'"},
    {"invalid UTF-8", "cast(x'c328ff31' as text)"},
};

// Every row of the file as its type and bytes.
std::map<std::string, std::string> Rows(const std::string& path) {
    std::map<std::string, std::string> rows;
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, "SELECT key, typeof(value) || ':' || hex(value) FROM prefs", -1, &stmt,
                       nullptr);
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        rows[reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0))] =
            reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1));
    }
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return rows;
}

// Reads every saved property as the game does, and each display text made of them.
void ReadEverything() {
    for (const BigNumber* amount :
         {&UserData::Gold(), &UserData::AllGold(), &UserData::Diamond(), &UserData::Exp()}) {
        EXPECT_LE(amount->ToString().size(), 20u) << amount->ToString().substr(0, 40);
        EXPECT_LE(amount->IntegerString().size(), 20u);
        EXPECT_TRUE(amount->IsDisplayable());
        (void)amount->ParseToInt();
    }
    EXPECT_EQ(UserData::Slots().size(), 12u);
    for (const auto& entry : UserData::GunBuyCount()) (void)entry;
    using Getter = int (*)();
    const Getter getters[] = {&UserData::Guide,
                              &UserData::Level,
                              &UserData::Stage,
                              &UserData::CurrentGunID,
                              &UserData::FreeGunID,
                              &UserData::AutoMergeTime,
                              &UserData::ProfitQuickenTime,
                              &UserData::DoubleProfitTime,
                              &UserData::GunStoreAdTime,
                              &UserData::GunSupplyBoxNum,
                              &UserData::FreeChallengeCount,
                              &UserData::MaxMergeGunId};
    for (Getter get : getters) (void)get();
    (void)UserData::IsShock();
    (void)UserData::OfflineTime();
}

TEST(DamagedSave, OneUnreadableRowCostsNothingElse) {
    TempDir dir;
    const std::string good = dir / "good.sqlite3";
    {
        engine::Prefs::OpenFile(good);
        engine::Prefs::Close();
        RawDb raw(good);
        for (const auto& [key, value] : kSave) {
            ASSERT_TRUE(
                raw.Exec(std::string("INSERT INTO prefs VALUES('") + key + "', " + value + ")"))
                << raw.lastError();
        }
    }
    const auto saved = Rows(good);
    ASSERT_EQ(saved.size(), std::size(kSave));

    engine::Debug::SetEchoToStderr(false);
    for (const auto& [key, ignored] : kSave) {
        for (const auto& [shape, valueSql] : kShapes) {
            SCOPED_TRACE(std::string(key) + " holding " + shape);
            const std::string path = dir / "case.sqlite3";
            fs::remove(path);
            fs::copy_file(good, path);
            {
                RawDb raw(path);
                ASSERT_TRUE(raw.Exec(std::string("UPDATE prefs SET value = ") + valueSql +
                                     " WHERE key = '" + key + "'"))
                    << raw.lastError();
            }
            const auto before = Rows(path);
            const auto started = std::chrono::steady_clock::now();
            {
                engine::testing::Harness harness;
                engine::Prefs::OpenFile(path);
                ASSERT_TRUE(engine::Prefs::isFileBacked());
                UserData::Reset();
                UserData::Init();
                EXPECT_FALSE(UserData::IsNewUser) << "the player is still a returning one";
                ReadEverything();
                // Saved volumes are used as read; the audio service only has to start.
                ASSERT_TRUE(AudioManager::Instance());
                harness.Step(3);
                engine::Prefs::Save();
            }
            UserData::Reset();
            EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5))
                << "reading the save does not hang";
            // Nothing saved is written over; a value the game could not take as it is may gain a
            // copy of itself beside it.
            auto after = Rows(path);
            const auto kept = after.find(std::string(key) + ".unreadable");
            if (kept != after.end()) {
                EXPECT_EQ(kept->second, before.at(key));
                after.erase(kept);
            }
            EXPECT_TRUE(after == before) << "no row was written over";
        }
    }
    engine::Debug::SetEchoToStderr(true);
}

// A saved amount beyond the display units is damage: it reads as the largest amount they show
// (a negative one, which play never makes, as 0), logged once, and the saved text stays until
// the amount is written again.
TEST(DamagedSave, AnAmountBeyondTheDisplayUnitsReadsAsTheLargestShown) {
    engine::Prefs::OpenInMemory();
    engine::Debug::SetEchoToStderr(false);
    struct Case {
        const char* name;
        std::string saved;
        std::string reads;
        bool damaged;
    };
    const std::string nines(BigNumber::MaxDisplayDigits, '9');
    const Case cases[] = {
        {"a million digits", std::string(1000000, '7'), nines, true},
        {"one digit beyond", "1" + std::string(BigNumber::MaxDisplayDigits, '0'), nines, true},
        {"negative", "-" + std::string(5000, '3'), "0", true},
        {"the largest shown itself", nines, nines, false},
        {"leading zeros do not count", std::string(3000, '0') + "42", "42", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Prefs::SetString("user_Version", UserData::Version);
        engine::Prefs::SetString("user_Gold", c.saved);
        UserData::Reset();
        UserData::Init();
        engine::LogCapture log;
        EXPECT_EQ(UserData::Gold().WholeNumberString(), c.reads);
        (void)UserData::Gold();
        EXPECT_EQ(log.Count(engine::LogType::Error), c.damaged ? 1u : 0u);
        EXPECT_EQ(engine::Prefs::GetString("user_Gold"), c.saved) << "not written back on reading";
        EXPECT_LE(UserData::Gold().ToString().size(), 20u);
    }
    UserData::Reset();
    engine::Debug::SetEchoToStderr(true);
}

// A value saved with another SQL type than the game writes (by a save editor or another tool) is
// read as what it holds. One that holds nothing the game can read is told once and kept under a
// key of its own beside it, so that the first write over it destroys nothing; a negative amount
// is damage and reads as 0. The next run finds the copy there and makes no second one.
TEST(DamagedSave, ValuesOfAnotherTypeReadAsWhatTheyHoldAndTheRestIsKeptAside) {
    struct Case {
        const char* name;
        const char* key;
        const char* valueSql;
        std::function<std::string()> read;
        std::string reads;
        bool keptAside;
    };
    auto gold = [] { return UserData::Gold().WholeNumberString(); };
    auto diamond = [] { return UserData::Diamond().WholeNumberString(); };
    auto stage = [] { return std::to_string(UserData::Stage()); };
    auto guide = [] { return std::to_string(UserData::Guide()); };
    const Case cases[] = {
        {"gold as an INTEGER", "user_Gold", "123456789012", gold, "123456789012", false},
        {"gold as a whole REAL", "user_Gold", "150000000000.0", gold, "150000000000", false},
        {"stage as TEXT", "user_Stage", "'40'", stage, "40", false},
        {"tutorial step as a whole REAL", "user_Guide", "5.0", guide, "5", false},
        {"gold as letters", "user_Gold", "'lots'", gold, "0", true},
        {"gold as a BLOB", "user_Gold", "x'31323334'", gold, "0", true},
        {"negative diamonds", "user_Diamond", "'-7'", diamond, "0", true},
        {"stage as a BLOB", "user_Stage", "x'3430'", stage, "1", true},
    };
    TempDir dir;
    engine::Debug::SetEchoToStderr(false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = dir / "case.sqlite3";
        fs::remove(path);
        engine::Prefs::OpenFile(path);
        engine::Prefs::Close();
        {
            RawDb raw(path);
            for (const auto& [key, value] : kSave) {
                ASSERT_TRUE(raw.Exec(std::string("INSERT INTO prefs VALUES('") + key + "', " +
                                     (std::string(key) == c.key ? c.valueSql : value) + ")"));
            }
        }
        const std::string saved =
            RawDb(path)
                .Text("SELECT typeof(value) || hex(value) FROM prefs WHERE key = ?1", c.key)
                .value_or("missing");
        for (int run = 0; run < 2; ++run) {
            SCOPED_TRACE("run " + std::to_string(run + 1));
            engine::Prefs::OpenFile(path);
            UserData::Reset();
            UserData::Init();
            engine::LogCapture log;
            EXPECT_EQ(c.read(), c.reads);
            EXPECT_EQ(c.read(), c.reads);
            EXPECT_EQ(log.Count(engine::LogType::Error), c.keptAside ? 1u : 0u);
            engine::Prefs::Close();
            RawDb raw(path);
            const std::string aside = std::string(c.key) + ".unreadable";
            EXPECT_EQ(
                raw.Text("SELECT typeof(value) || hex(value) FROM prefs WHERE key = ?1", aside),
                c.keptAside ? std::optional<std::string>(saved) : std::nullopt);
            EXPECT_EQ(raw.Text("SELECT count(*) FROM prefs WHERE key LIKE ?1", aside + "%"),
                      c.keptAside ? "1" : "0");
        }
    }
    UserData::Reset();
    engine::Debug::SetEchoToStderr(true);
}

// An amount stops at the largest the display units show: adding to the cap leaves the cap, so a
// capped save reads the same at every start and is not taken for damage again.
TEST(DamagedSave, AnAmountAtTheCapStaysThere) {
    engine::Prefs::OpenInMemory();
    engine::Debug::SetEchoToStderr(false);
    const BigNumber cap = BigNumber::LargestDisplayable();
    engine::Prefs::SetString("user_Version", UserData::Version);
    engine::Prefs::SetString("user_Gold", std::string(1000000, '7'));
    engine::Prefs::SetString("user_AllGold", cap.WholeNumberString());
    for (int run = 0; run < 3; ++run) {
        SCOPED_TRACE("run " + std::to_string(run + 1));
        UserData::Reset();
        UserData::Init();
        engine::LogCapture log;
        EXPECT_EQ(UserData::Gold(), cap);
        EXPECT_EQ(log.Count(engine::LogType::Error), run == 0 ? 1u : 0u)
            << "only the million digits are damage";
        // A run's income.
        UserData::Gold(UserData::Gold() + BigNumber(25));
        EXPECT_EQ(UserData::Gold(), cap);
        EXPECT_EQ(UserData::AllGold(), cap);
        EXPECT_EQ(engine::Prefs::GetString("user_Gold"), cap.WholeNumberString());
        EXPECT_EQ(engine::Prefs::GetString("user_AllGold"), cap.WholeNumberString());
    }
    UserData::Reset();
    engine::Debug::SetEchoToStderr(true);
}

}  // namespace
