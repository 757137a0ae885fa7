// Prefs: values keep their type in memory and across reopening a file, deletes reach the file,
// the file changes only at the end-of-frame commit, and a failed commit keeps its changes.
#include "engine/storage/prefs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <functional>

#include "store_test_support.h"

using namespace store_test;

namespace {

// Each test starts with an empty store in memory, and the tests about files replace it through
// OpenFile. SetUp calls the base version first so that the log is quiet before any store opens.
class PrefsTest : public StoreTest {
  protected:
    void SetUp() override {
        StoreTest::SetUp();
        Prefs::OpenInMemory();
    }
};

// write acts on the key "k", and the other fields are what ExpectCase must then read. An expected
// -1, -1.5 or "none" means that the getter of that type must answer with its default.
struct TypeCase {
    const char* name;
    std::function<void()> write;
    bool has;
    int asInt;
    float asFloat;
    std::string asString;
};

// Reads with defaults that no case writes, so a default answer is always recognisable.
const std::vector<TypeCase>& TypeCases() {
    // Static, so the returned reference stays valid. The same cases serve the test in memory and
    // the one on a file.
    static const std::vector<TypeCase> cases = {
        {"never written", [] {}, false, -1, -1.5f, "none"},
        {"int", [] { Prefs::SetInt("k", 42); }, true, 42, -1.5f, "none"},
        {"int zero", [] { Prefs::SetInt("k", 0); }, true, 0, -1.5f, "none"},
        {"int extremes", [] { Prefs::SetInt("k", INT_MIN); }, true, INT_MIN, -1.5f, "none"},
        {"float", [] { Prefs::SetFloat("k", 2.25f); }, true, -1, 2.25f, "none"},
        {"float not exact in decimal", [] { Prefs::SetFloat("k", 0.1f); }, true, -1, 0.1f, "none"},
        {"numeric text stays text", [] { Prefs::SetString("k", "12"); }, true, -1, -1.5f, "12"},
        {"empty text is a value", [] { Prefs::SetString("k", ""); }, true, -1, -1.5f, ""},
        {"utf-8 text", [] { Prefs::SetString("k", "金币 1,0,0"); }, true, -1, -1.5f, "金币 1,0,0"},
        {"last write sets the type",
         [] {
             // The later string must replace the integer, not sit beside it: GetInt then answers
             // -1, not 5.
             Prefs::SetInt("k", 5);
             Prefs::SetString("k", "five");
         },
         true, -1, -1.5f, "five"},
        {"deleted",
         [] {
             Prefs::SetInt("k", 5);
             Prefs::DeleteKey("k");
         },
         false, -1, -1.5f, "none"},
        {"deleted then written again",
         [] {
             Prefs::SetFloat("k", 1.0f);
             Prefs::DeleteKey("k");
             Prefs::SetInt("k", 9);
         },
         true, 9, -1.5f, "none"},
    };
    return cases;
}

void ExpectCase(const TypeCase& c) {
    EXPECT_EQ(Prefs::HasKey("k"), c.has);
    EXPECT_EQ(Prefs::GetInt("k", -1), c.asInt);
    // Exact equality holds even for 0.1f, because a float widened to SQLite's 8-byte real and
    // narrowed again is unchanged.
    EXPECT_EQ(Prefs::GetFloat("k", -1.5f), c.asFloat);
    EXPECT_EQ(Prefs::GetString("k", "none"), c.asString);
}

TEST_F(PrefsTest, ValuesKeepTheirTypeAndOtherTypesReadAsDefault) {
    for (const TypeCase& c : TypeCases()) {
        SCOPED_TRACE(c.name);
        // Drops the "k" of the previous case.
        Prefs::OpenInMemory();
        c.write();
        ExpectCase(c);
    }
    Prefs::OpenInMemory();
    EXPECT_EQ(Prefs::GetInt("missing"), 0);
    EXPECT_EQ(Prefs::GetFloat("missing"), 0.0f);
    EXPECT_EQ(Prefs::GetString("missing"), "");
}

TEST_F(PrefsTest, ReopeningAFileKeepsValuesAndTypes) {
    const std::string path = dir / "prefs.sqlite3";
    for (const TypeCase& c : TypeCases()) {
        SCOPED_TRACE(c.name);
        Prefs::OpenFile(path);
        ASSERT_TRUE(Prefs::isFileBacked());
        // The cases share one file, so what the previous one left under "k" has to go first.
        Prefs::DeleteAll();
        c.write();
        // No commit is requested before this, so Close itself has to write the pending changes.
        Prefs::Close();
        Prefs::OpenFile(path);
        ExpectCase(c);
    }
    Prefs::OpenFile(path);
    Prefs::SetInt("i", 3);
    // A whole number on purpose: it must be stored as a real and not collapse into the integer 3.
    Prefs::SetFloat("f", 3.0f);
    Prefs::SetString("s", "3");
    Prefs::Close();
    RawDb raw(path);
    EXPECT_EQ(raw.TypeOf("i"), "integer");
    EXPECT_EQ(raw.TypeOf("f"), "real");
    EXPECT_EQ(raw.TypeOf("s"), "text");
}

TEST_F(PrefsTest, NewFileHasTheExpectedSchemaInItsOwnFolders) {
    const std::string path = dir / "nested/deeper/prefs.sqlite3";
    Prefs::OpenFile(path);
    EXPECT_TRUE(Prefs::isFileBacked());
    RawDb raw(path);
    // SQLite keeps the text of the column list as it was written, so even a change of spacing
    // there fails this check.
    EXPECT_EQ(raw.Text("SELECT sql FROM sqlite_schema WHERE name = 'prefs'"),
              "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, value NOT NULL) WITHOUT ROWID");
    // WAL mode is recorded in the file, so a second connection reports it too.
    EXPECT_EQ(raw.Text("PRAGMA journal_mode"), "wal");
}

TEST_F(PrefsTest, FileChangesOnlyAtTheEndOfFrameCommit) {
    const std::string path = dir / "prefs.sqlite3";
    Prefs::OpenFile(path);
    // Sees only what has been committed, so it tells the file's content apart from what Prefs
    // holds in memory.
    RawDb other(path);

    Prefs::SetInt("gold", 10);
    Prefs::SetString("name", "a");
    EXPECT_EQ(other.ValueOf("gold"), std::nullopt);
    Prefs::CommitIfDirty();
    EXPECT_EQ(other.ValueOf("gold"), "10");
    EXPECT_EQ(other.ValueOf("name"), "a");

    Prefs::SetInt("gold", 11);
    Prefs::DeleteKey("name");
    // Prefs sees its own deletion at once, while the other connection still reads the old row
    // until the commit.
    EXPECT_FALSE(Prefs::HasKey("name"));
    EXPECT_EQ(other.ValueOf("gold"), "10");
    EXPECT_EQ(other.ValueOf("name"), "a");
    Prefs::CommitIfDirty();
    EXPECT_EQ(other.ValueOf("gold"), "11");
    EXPECT_EQ(other.ValueOf("name"), std::nullopt);

    // DeleteAll empties the file at the next commit, keeping what was written after it.
    Prefs::SetInt("a", 1);
    Prefs::CommitIfDirty();
    Prefs::DeleteAll();
    Prefs::SetInt("b", 2);
    EXPECT_FALSE(Prefs::HasKey("a"));
    EXPECT_EQ(other.ValueOf("a"), "1");
    Prefs::CommitIfDirty();
    // Lists every key in the table, so "b" alone shows that "gold" from the earlier commits is
    // gone as well as "a".
    EXPECT_EQ(other.Text("SELECT group_concat(key) FROM prefs"), "b");

    // Save commits as well.
    Prefs::SetInt("c", 3);
    Prefs::Save();
    EXPECT_EQ(other.ValueOf("c"), "3");
}

TEST_F(PrefsTest, FailedCommitIsLoggedOnceAndItsChangesAreSavedLater) {
    const std::string path = dir / "prefs.sqlite3";
    Prefs::OpenFile(path);
    RawDb other(path);
    ASSERT_TRUE(other.Exec("BEGIN IMMEDIATE"));  // Holds the write lock like a stuck writer.

    LogCapture capture;
    Prefs::SetInt("a", 1);
    Prefs::CommitIfDirty();
    Prefs::SetInt("b", 2);
    // The failed commit still holds a write of "a", and this deletion must win over it when the
    // changes are finally saved.
    Prefs::DeleteKey("a");
    Prefs::SetInt("c", 3);
    // Fails like the first commit but must add no second error, or a stuck writer would fill the
    // log frame after frame.
    Prefs::CommitIfDirty();
    EXPECT_EQ(capture.Count(LogType::Error), 1u);
    EXPECT_TRUE(capture.Contains("kept", LogType::Error));
    EXPECT_EQ(Prefs::GetInt("b"), 2);

    ASSERT_TRUE(other.Exec("COMMIT"));
    // Nothing has changed since the failure, so this succeeds only if the kept changes still count
    // as unsaved.
    Prefs::CommitIfDirty();
    EXPECT_TRUE(capture.Contains("works again", LogType::Log));
    EXPECT_EQ(other.ValueOf("a"), std::nullopt);
    EXPECT_EQ(other.ValueOf("b"), "2");
    EXPECT_EQ(other.ValueOf("c"), "3");
    EXPECT_EQ(capture.Count(LogType::Error), 1u);
}

TEST_F(PrefsTest, WriteAheadLogStaysSmallAndSavingEmptiesIt) {
    // Thousands of frames that each change a few keys would grow an unbounded log to megabytes.
    const std::string path = dir / "prefs.sqlite3";
    const std::string log = path + "-wal";
    Prefs::OpenFile(path);
    std::uintmax_t largest = 0;
    for (int frame = 0; frame < 3000; ++frame) {
        // Only 40 keys are in use, so the data stays small while the log receives new pages each
        // frame. Frame 41 rewrites key1 with 300 times 'p' where frame 1 had put 'b', so each
        // write is a real change.
        Prefs::SetString("key" + std::to_string(frame % 40),
                         std::string(300, static_cast<char>('a' + frame % 26)));
        Prefs::SetInt("frame", frame);
        Prefs::CommitIfDirty();
        // Measured after each commit, since a peak between two resets of the log would not show at
        // the end. file_size throws if the log does not exist.
        largest = std::max(largest, std::filesystem::file_size(log));
    }
    EXPECT_LE(largest, 512u * 1024u);
    Prefs::Save();
    // The log is cut to zero length but still exists while the store is open.
    EXPECT_EQ(std::filesystem::file_size(log), 0u);
    EXPECT_EQ(RawDb(path).ValueOf("frame"), "2999");
}

TEST_F(PrefsTest, DefaultPathFollowsXdgDataHome) {
    struct Case {
        // Only an absolute path is used. Unset, empty and relative values all lead to the folder
        // under HOME.
        const char* xdg;  // nullptr: unset
        const char* expected;
    };
    const Case cases[] = {
        {"/data/xdg", "/data/xdg/merge-range/prefs.sqlite3"},
        {nullptr, "/home/player/.local/share/merge-range/prefs.sqlite3"},
        {"", "/home/player/.local/share/merge-range/prefs.sqlite3"},
        {"relative/dir", "/home/player/.local/share/merge-range/prefs.sqlite3"},
    };
    const char* oldXdg = std::getenv("XDG_DATA_HOME");
    const char* oldHome = std::getenv("HOME");
    // Copied because setenv may invalidate the text that getenv returned. The old pointers are
    // later used only to tell an unset variable from an empty one.
    const std::string savedXdg = oldXdg ? oldXdg : "";
    const std::string savedHome = oldHome ? oldHome : "";
    setenv("HOME", "/home/player", 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.xdg ? c.xdg : "(unset)");
        if (c.xdg) {
            setenv("XDG_DATA_HOME", c.xdg, 1);
        } else {
            unsetenv("XDG_DATA_HOME");
        }
        // Not an ASSERT, which would leave the test before the environment is restored.
        EXPECT_EQ(Prefs::DefaultPath(), c.expected);
    }
    // A variable that was unset is removed again, not left as an empty string, so later tests see
    // the environment they started with.
    oldXdg ? setenv("XDG_DATA_HOME", savedXdg.c_str(), 1) : unsetenv("XDG_DATA_HOME");
    oldHome ? setenv("HOME", savedHome.c_str(), 1) : unsetenv("HOME");
}

}  // namespace
