// The desktop shell: merge_range runs its frame loop headless (dummy video and sound drivers), and
// a quit signal ends it cleanly with exit code 0 and the save store committed to its file in the
// store's schema, what it held before kept, and nothing logged as an error.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "engine/storage/prefs.h"
#include "program_run.h"

namespace {
namespace fs = std::filesystem;

// The store file as its schema and content read back: the table's definition, the journal mode,
// the integrity check and the row under `key` with its SQLite type.
struct StoreFacts {
    std::string schema, journal, integrity, value, type;
};

StoreFacts ReadStore(const fs::path& file, const char* key) {
    StoreFacts facts;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return facts;
    }
    auto one = [db](const std::string& sql, std::string& a, std::string* b = nullptr) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) != SQLITE_OK) return;
        if (sqlite3_step(st) == SQLITE_ROW) {
            a = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
            if (b) *b = reinterpret_cast<const char*>(sqlite3_column_text(st, 1));
        }
        sqlite3_finalize(st);
    };
    one("SELECT sql FROM sqlite_master WHERE type = 'table' AND name = 'prefs'", facts.schema);
    one("PRAGMA journal_mode", facts.journal);
    one("PRAGMA integrity_check", facts.integrity);
    one(std::string("SELECT value, typeof(value) FROM prefs WHERE key = '") + key + "'",
        facts.value, &facts.type);
    sqlite3_close(db);
    return facts;
}

}  // namespace

TEST(App, QuitSignalEndsTheLoopCleanlyAndCommitsTheStore) {
    // The first run makes the store; the second finds one from an earlier session, whose value
    // must come through untouched.
    struct Case {
        int signal;
        bool earlierSession;
    };
    for (const Case c : {Case{SIGINT, false}, Case{SIGTERM, true}}) {
        const int signal = c.signal;
        SCOPED_TRACE(signal == SIGINT ? "SIGINT, new store" : "SIGTERM, earlier store");
        char pattern[] = "/tmp/merge-range-app-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        fs::path home(pattern);
        fs::path store = home / "merge-range" / "prefs.sqlite3";
        fs::path errors = home / "stderr.txt";
        if (c.earlierSession) {
            fs::create_directories(store.parent_path());
            engine::Prefs::OpenFile(store.string());
            engine::Prefs::SetInt("earlier_session", 41);
            engine::Prefs::Close();
        }
        const pid_t pid = program_run::Start(home, errors);
        ASSERT_GE(pid, 0);
        // Let it run some frames; it must still be running (the loop does not end by itself).
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        ASSERT_EQ(program_run::WaitFor(pid, 0.0), -1) << "merge_range ended before it was asked to";
        const int status = program_run::Stop(pid, signal, 10.0);
        ASSERT_TRUE(WIFEXITED(status)) << "ended by a signal, not by the quit sequence";
        EXPECT_EQ(WEXITSTATUS(status), 0);
        ASSERT_TRUE(fs::exists(store));
        const StoreFacts facts = ReadStore(store, "earlier_session");
        EXPECT_EQ(
            facts.schema,
            "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, value NOT NULL) WITHOUT ROWID");
        EXPECT_EQ(facts.journal, "wal");
        EXPECT_EQ(facts.integrity, "ok");
        EXPECT_EQ(facts.value, c.earlierSession ? "41" : "");
        EXPECT_EQ(facts.type, c.earlierSession ? "integer" : "");
        EXPECT_FALSE(fs::exists(store.string() + "-wal") &&
                     fs::file_size(store.string() + "-wal") > 0)
            << "closing the store leaves no uncommitted journal behind";
        const std::string log = program_run::ReadText(errors);
        EXPECT_EQ(log.find("[error]"), std::string::npos) << log;
        fs::remove_all(home);
    }
}
