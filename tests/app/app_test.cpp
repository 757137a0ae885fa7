// The desktop shell: merge_range runs its frame loop headless (dummy video and sound drivers), and
// a quit signal ends it cleanly with exit code 0 and the save store committed to its file in the
// store's schema, what it held before kept, and nothing logged as an error. Without a display and
// without the headless setting it says so in one line and exits with 1, the save untouched.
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
#include "tests/test_env.h"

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

// Starts merge_range with its save under `home` and its error output in `errors`, with no display
// of any kind and no video driver asked for. Answers the child's id, or -1 when it could not be
// started.
pid_t StartWithoutDisplay(const fs::path& home, const fs::path& errors) {
    return program_run::Start(home, errors, [&home] {
        unsetenv("DISPLAY");
        unsetenv("WAYLAND_DISPLAY");
        unsetenv("SDL_VIDEODRIVER");
        // Nor a Wayland socket found in the usual runtime folder.
        setenv("XDG_RUNTIME_DIR", home.c_str(), 1);
    });
}

// A store as an earlier session left it, holding earlier_session = 41.
void WriteEarlierStore(const fs::path& store) {
    fs::create_directories(store.parent_path());
    engine::Prefs::OpenFile(store.string());
    engine::Prefs::SetInt("earlier_session", 41);
    engine::Prefs::Close();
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
        const fs::path home = test_env::MakeScratchDirectory("merge-range-app-");
        ASSERT_FALSE(home.empty());
        fs::path store = home / "merge-range" / "prefs.sqlite3";
        fs::path errors = home / "stderr.txt";
        if (c.earlierSession) WriteEarlierStore(store);
        const pid_t pid = program_run::Start(home, errors);
        ASSERT_GE(pid, 0);
        // Once it has opened its store (its quit signals are in place long before), let it run
        // some frames; it must still be running (the loop does not end by itself). A loaded
        // machine may take a while to get that far.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!fs::exists(store) && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        ASSERT_TRUE(fs::exists(store)) << "merge_range never opened its store";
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

TEST(App, WithoutADisplayItSaysHowToRunHeadlessAndLeavesTheSaveUntouched) {
    for (const bool earlierSession : {false, true}) {
        SCOPED_TRACE(earlierSession ? "earlier store" : "no store");
        const fs::path home = test_env::MakeScratchDirectory("merge-range-app-");
        ASSERT_FALSE(home.empty());
        fs::path store = home / "merge-range" / "prefs.sqlite3";
        fs::path errors = home / "stderr.txt";
        std::string before;
        fs::file_time_type stamp;
        if (earlierSession) {
            WriteEarlierStore(store);
            before = program_run::ReadText(store);
            stamp = fs::last_write_time(store);
        }
        pid_t pid = StartWithoutDisplay(home, errors);
        ASSERT_GE(pid, 0);
        int status = program_run::WaitFor(pid, 5.0);
        if (status == -1) kill(pid, SIGKILL), waitpid(pid, &status, 0);
        ASSERT_TRUE(WIFEXITED(status)) << "still running without a display, or killed";
        EXPECT_EQ(WEXITSTATUS(status), 1);
        // The display libraries may add their own complaints; the game's word is one line.
        const std::string log = program_run::ReadText(errors);
        std::string line;
        std::istringstream lines(log);
        for (std::string l; std::getline(lines, l);)
            if (l.find("no display found") != std::string::npos) line = l;
        ASSERT_FALSE(line.empty()) << log;
        EXPECT_NE(line.find("SDL_VIDEODRIVER=dummy scripts/run"), std::string::npos) << line;
        EXPECT_NE(line.find("SDL_VIDEODRIVER=dummy build/merge_range"), std::string::npos) << line;
        if (earlierSession) {
            EXPECT_EQ(program_run::ReadText(store), before) << "the save was rewritten";
            EXPECT_EQ(fs::last_write_time(store), stamp) << "the save was written to";
        } else {
            EXPECT_FALSE(fs::exists(store.parent_path())) << "a save was made";
        }
        fs::remove_all(home);
    }
}
