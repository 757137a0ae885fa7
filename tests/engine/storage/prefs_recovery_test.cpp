// Prefs facing bad files: a damaged store is logged and moved aside with its bytes intact and a
// fresh store takes its place; an unwritable place gives a logged in-memory store. The game
// always gets a working store and nothing exits.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "store_test_support.h"

using namespace store_test;

namespace {

// A file that is missing or cannot be opened reads as an empty string, not as a failure, so a
// caller that compares bytes must know that the file exists.
std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Replaces whatever the file held. The stream is a temporary that closes at the end of the
// statement, so the bytes are in the file before the next call opens it.
void WriteAll(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// A store that works: values written now come back after reopening.
void ExpectWorkingFileStore(const std::string& path) {
    // Checked first, because a store in memory would also accept the write below.
    EXPECT_TRUE(Prefs::isFileBacked());
    Prefs::SetInt("after", 5);
    // The value has to come back from the file, so the store is closed before it is opened again.
    // The capture starts after that and counts only errors from the reopening. The store stays
    // open on return, and closing it is left to the caller.
    Prefs::Close();
    LogCapture capture;
    Prefs::OpenFile(path);
    EXPECT_EQ(capture.Count(LogType::Error), 0u);
    EXPECT_EQ(Prefs::GetInt("after"), 5);
    RawDb raw(path);
    EXPECT_EQ(raw.IntegrityCheck(), "ok");
}

class PrefsRecoveryTest : public StoreTest {};

// Makes a damaged store in `here` and opens it: it is moved aside, byte for byte, the log says
// where to, and a working file store takes its place.
void OpenDamaged(const TempDir& here, const std::function<void(const std::string& path)>& make) {
    const std::string path = here / "prefs.sqlite3";
    make(path);
    const std::string original = ReadAll(path);
    LogCapture capture;
    Prefs::OpenFile(path);
    EXPECT_TRUE(Prefs::isFileBacked());
    EXPECT_TRUE(capture.Contains("moved aside", LogType::Error));
    const auto aside = FilesStartingWith(here.path(), "prefs.sqlite3.corrupt-");
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_TRUE(capture.Contains(aside[0], LogType::Error));
    EXPECT_TRUE(ReadAll(here / aside[0]) == original) << "the moved file differs";
}

struct DamageCase {
    const char* name;
    std::function<void(const std::string& path)> make;
    const char* reason;  // Part of the logged error that says what is wrong.
    // The one saved row can still be read, and is carried into the fresh store.
    bool goldCarried = false;
};

TEST_F(PrefsRecoveryTest, DamagedStoreIsMovedAsideAndReplaced) {
    const DamageCase cases[] = {
        {"garbage bytes",
         [](const std::string& path) {
             std::string bytes(5000, '\0');
             for (std::size_t i = 0; i < bytes.size(); ++i) {
                 bytes[i] = static_cast<char>((i * 131 + 7) % 251);
             }
             WriteAll(path, bytes);
         },
         "not a database"},
        {"empty file", [](const std::string& path) { WriteAll(path, ""); }, "empty"},
        {"prefs table of another shape",
         [](const std::string& path) {
             RawDb raw(path);
             raw.Exec("CREATE TABLE prefs(key TEXT, value INTEGER, extra TEXT)");
             raw.Exec("INSERT INTO prefs VALUES('user_Gold', 5, 'x')");
         },
         "another shape", true},
        {"prefs table with row ids",
         [](const std::string& path) {
             RawDb raw(path);
             raw.Exec("CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, value NOT NULL)");
         },
         "another shape"},
        {"prefs table with a typed value",
         [](const std::string& path) {
             RawDb raw(path);
             raw.Exec(
                 "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL) "
                 "WITHOUT ROWID");
         },
         "another shape"},
        {"damaged pages",
         [](const std::string& path) {
             Prefs::OpenFile(path);
             for (int i = 0; i < 3000; ++i) {
                 Prefs::SetString("key" + std::to_string(i), std::string(40, 'v'));
             }
             Prefs::Close();
             std::string bytes = ReadAll(path);
             ASSERT_GT(bytes.size(), 40000u);
             for (std::size_t i = 8192; i < 40000; ++i) bytes[i] = static_cast<char>(i * 7);
             WriteAll(path, bytes);
         },
         "damaged"},
    };
    for (const DamageCase& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir here;
        const std::string path = here / "prefs.sqlite3";
        LogCapture capture;
        OpenDamaged(here, c.make);
        EXPECT_TRUE(capture.Contains("is damaged", LogType::Error));
        EXPECT_TRUE(capture.Contains(c.reason, LogType::Error));
        EXPECT_TRUE(capture.Contains("fresh store", LogType::Error));
        EXPECT_EQ(Prefs::HasKey("user_Gold"), c.goldCarried);
        if (c.goldCarried) {
            EXPECT_EQ(Prefs::GetInt("user_Gold"), 5);
        }
        ExpectWorkingFileStore(path);
        Prefs::Close();
    }
}

TEST_F(PrefsRecoveryTest, ValidDatabaseWithoutPrefsTableGainsOne) {
    const std::string path = dir / "prefs.sqlite3";
    {
        // The inner scope closes this connection before Prefs opens the file.
        RawDb raw(path);
        raw.Exec("CREATE TABLE other(x)");
    }
    LogCapture capture;
    Prefs::OpenFile(path);
    EXPECT_EQ(capture.Count(LogType::Error), 0u);
    EXPECT_TRUE(FilesStartingWith(dir.path(), "prefs.sqlite3.corrupt-").empty());
    ExpectWorkingFileStore(path);
    RawDb raw(path);
    // The unrelated table is still there, so the file was extended and not replaced.
    EXPECT_EQ(raw.Text("SELECT count(*) FROM sqlite_schema WHERE name = 'other'"), "1");
}

// Each case leaves no file store, so the game must get a working store in memory.
void ExpectWorkingMemoryStore() {
    EXPECT_FALSE(Prefs::isFileBacked());
    Prefs::SetInt("k", 3);
    // With no file behind the store, committing and saving must neither fail nor drop the value.
    Prefs::CommitIfDirty();
    Prefs::Save();
    EXPECT_EQ(Prefs::GetInt("k"), 3);
}

TEST_F(PrefsRecoveryTest, UnwritableLocationFallsBackToMemory) {
    // A regular file as a parent makes creating the folder fail even for root, so this test needs
    // no child process.
    WriteAll(dir / "blocker", "a file where a folder should be");
    fs::create_directories(dir / "folder/prefs.sqlite3");
    struct Case {
        const char* name;
        std::string path;
        const char* reason;
    };
    const Case cases[] = {
        {"folder cannot be created", dir / "blocker/sub/prefs.sqlite3", "cannot be created"},
        {"store path is a folder", dir / "folder/prefs.sqlite3", "cannot save"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture capture;
        Prefs::OpenFile(c.path);
        EXPECT_TRUE(capture.Contains(c.reason, LogType::Error));
        EXPECT_TRUE(capture.Contains("will not be saved", LogType::Error));
        ExpectWorkingMemoryStore();
    }
    // A folder at the store's path does not count as a damaged store, so it must stay where it is.
    EXPECT_TRUE(fs::is_directory(dir / "folder/prefs.sqlite3"));
    EXPECT_TRUE(FilesStartingWith(dir / "folder", "prefs.sqlite3.corrupt-").empty());
}

TEST_F(PrefsRecoveryTest, ReadOnlyStoreKeepsTheSavedValuesInMemory) {
    // A read-only folder with a store, one with a store beside the empty log that a failed
    // open on a full disk leaves, a read-only folder without a store, and a read-only store
    // file in a writable folder.
    const std::string roFolder = dir / "ro-folder";
    const std::string roEmptyLog = dir / "ro-empty-log";
    const std::string roEmpty = dir / "ro-empty";
    const std::string roFile = dir / "ro-file";
    for (const std::string& d : {roFolder, roEmptyLog, roEmpty, roFile}) fs::create_directories(d);
    // roEmpty is left out because its case needs a folder without a store. The stores are filled
    // before any permission is taken away.
    for (const std::string& d : {roFolder, roEmptyLog, roFile}) {
        Prefs::OpenFile(d + "/prefs.sqlite3");
        Prefs::SetInt("kept", 7);
        Prefs::SetString("name", "saved");
        Prefs::Close();
    }
    // Made after Close, because SQLite normally deletes the log when the last connection closes.
    WriteAll(roEmptyLog + "/prefs.sqlite3-wal", "");
    const std::string original = ReadAll(roFolder + "/prefs.sqlite3");
    // Together with search this is 0555: files inside can be found and read, but none can be
    // created, renamed or removed. TempDir gives the owner full rights again before it deletes the
    // folders.
    const auto readOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
    const auto search = fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;
    fs::permissions(roFolder, readOnly | search);
    fs::permissions(roEmptyLog, readOnly | search);
    fs::permissions(roEmpty, readOnly | search);
    // Open to everyone, so that the file's own mode is the only obstacle, even for a child running
    // under other ids.
    fs::permissions(roFile, fs::perms::all);
    fs::permissions(roFile + "/prefs.sqlite3", readOnly);

    struct Case {
        const char* name;
        std::string path;
        const char* reason;
        bool hadValues;
    };
    const Case cases[] = {
        {"read-only folder", roFolder + "/prefs.sqlite3", "folder", true},
        {"read-only folder with an empty log", roEmptyLog + "/prefs.sqlite3", "folder", true},
        {"read-only folder without a store", roEmpty + "/prefs.sqlite3", "folder", false},
        {"read-only file", roFile + "/prefs.sqlite3", "the file is not writable", true},
    };
    // The permissions are set before the fork, while the process may still change them. The answer
    // is false only when the child could not give up root.
    const bool ran = store_test::RunInChild(
        [&] {
            for (const Case& c : cases) {
                SCOPED_TRACE(c.name);
                LogCapture capture;
                Prefs::OpenFile(c.path);
                EXPECT_TRUE(capture.Contains(c.reason, LogType::Error));
                EXPECT_TRUE(capture.Contains("not writable", LogType::Error));
                EXPECT_TRUE(capture.Contains("will not be saved", LogType::Error));
                EXPECT_EQ(Prefs::GetInt("kept"), c.hadValues ? 7 : 0);
                EXPECT_EQ(Prefs::GetString("name"), c.hadValues ? "saved" : "");
                ExpectWorkingMemoryStore();
            }
            // The child ends with _exit, so the fixture's TearDown does not run there and the
            // store is closed here.
            Prefs::Close();
        },
        true);
    if (!ran) GTEST_SKIP() << "cannot drop root rights, so permissions do not apply";
    EXPECT_TRUE(ReadAll(roFolder + "/prefs.sqlite3") == original) << "the store changed";
    for (const std::string& d : {roFolder, roFile}) {
        EXPECT_TRUE(fs::exists(d + "/prefs.sqlite3"));
        EXPECT_TRUE(FilesStartingWith(d, "prefs.sqlite3.corrupt-").empty());
    }
}

}  // namespace

// A store that fails its check is moved aside as before, and every row that can still be read is
// carried into the fresh one, row by row, with what was dropped in the log: one bad value must not
// cost the player the whole save.
TEST_F(PrefsRecoveryTest, TheReadableRowsOfADamagedStoreAreCarriedIntoTheFreshOne) {
    constexpr int kMany = 3000;
    auto key = [](int i) {
        std::string digits = std::to_string(i);
        return "key" + std::string(4 - digits.size(), '0') + digits;
    };
    auto value = [](int i) { return "value of " + std::to_string(i) + std::string(30, '.'); };
    struct Case {
        const char* name;
        std::function<void(const std::string& path)> make;
        // Rows that must come through, and how many of the many may be lost at most.
        std::vector<std::pair<std::string, std::string>> kept;
        int manyLostAtMost;
        const char* dropped;  // Part of the log that tells what was dropped.
    };
    const Case cases[] = {
        {"a NULL in the value column",
         [](const std::string& path) {
             RawDb raw(path);
             ASSERT_TRUE(raw.Exec(
                 "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID;"
                 "INSERT INTO prefs VALUES('user_Gold', '123456'), ('user_Stage', 40),"
                 "('volume', 0.5), ('picture', x'0102'), ('user_Nan', NULL);"
                 "PRAGMA writable_schema = ON;"
                 "UPDATE sqlite_schema SET sql = 'CREATE TABLE prefs(key TEXT PRIMARY KEY NOT "
                 "NULL, value NOT NULL) WITHOUT ROWID' WHERE name = 'prefs';"
                 "PRAGMA writable_schema = OFF;"))
                 << raw.lastError();
         },
         {{"user_Gold", "text:123456"},
          {"user_Stage", "integer:40"},
          {"volume", "real:0.5"},
          {"picture", "blob:0102"}},
         0,
         "\"user_Nan\""},
        {"a page of garbage among many rows",
         [&](const std::string& path) {
             Prefs::OpenFile(path);
             for (int i = 0; i < kMany; ++i) Prefs::SetString(key(i), value(i));
             Prefs::Close();
             std::string bytes = ReadAll(path);
             const std::size_t page = 4096;
             const std::size_t middle = bytes.size() / page / 2 * page;
             for (std::size_t i = middle; i < middle + page; ++i)
                 bytes[i] = static_cast<char>(i * 7);
             WriteAll(path, bytes);
         },
         {{"key0000", "text:" + value(0)}, {key(kMany - 1), "text:" + value(kMany - 1)}},
         200,
         "could not be read"},
        {"a file that is no store at all",
         [](const std::string& path) { WriteAll(path, std::string(5000, 'x')); },
         {},
         0,
         "is damaged"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir here;
        const std::string path = here / "prefs.sqlite3";
        LogCapture capture;
        OpenDamaged(here, c.make);
        EXPECT_TRUE(capture.Contains(c.dropped, LogType::Error));
        Prefs::Close();

        // The fresh store on the disk holds the rows, each of its own type.
        RawDb raw(path);
        EXPECT_EQ(raw.IntegrityCheck(), "ok");
        for (const auto& [k, v] : c.kept) {
            EXPECT_EQ(raw.Text("SELECT typeof(value) || ':' || CASE typeof(value) WHEN 'blob' "
                               "THEN hex(value) ELSE value END FROM prefs WHERE key = ?1",
                               k),
                      v)
                << k;
        }
        if (c.manyLostAtMost > 0) {
            int found = 0;
            for (int i = 0; i < kMany; ++i) {
                const std::optional<std::string> saved = raw.ValueOf(key(i));
                if (!saved) continue;
                EXPECT_EQ(*saved, value(i)) << key(i);
                ++found;
            }
            EXPECT_GE(found, kMany - c.manyLostAtMost);
            EXPECT_LT(found, kMany) << "the garbage page held rows";
        }
        if (c.kept.empty() && c.manyLostAtMost == 0) {
            EXPECT_EQ(raw.Text("SELECT count(*) FROM prefs"), "0");
        }
    }
}
