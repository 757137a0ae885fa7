// The desktop shell: merge_range runs its frame loop headless, and a quit signal ends it cleanly
// with exit code 0 and the save store committed to its file.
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

namespace {
namespace fs = std::filesystem;

// Waits for the child to end, at most `seconds`; answers its wait status, or -1 on time-out.
int WaitFor(pid_t pid, double seconds) {
    auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < until) {
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid) return status;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return -1;
}

// True when the file is an SQLite database holding the store's table.
bool HoldsTheStoreTable(const fs::path& file) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return false;
    }
    int rc = sqlite3_exec(db, "SELECT count(*) FROM prefs", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    return rc == SQLITE_OK;
}
}  // namespace

TEST(App, QuitSignalEndsTheLoopCleanlyAndCommitsTheStore) {
    for (int signal : {SIGINT, SIGTERM}) {
        SCOPED_TRACE(signal == SIGINT ? "SIGINT" : "SIGTERM");
        char pattern[] = "/tmp/merge-range-app-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        fs::path home(pattern);
        pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            setenv("SDL_VIDEODRIVER", "dummy", 1);
            setenv("SDL_AUDIODRIVER", "dummy", 1);
            setenv("XDG_DATA_HOME", home.c_str(), 1);
            execl(MERGE_RANGE_PATH, MERGE_RANGE_PATH, static_cast<char*>(nullptr));
            _exit(127);
        }
        // Let it run some frames; it must still be running (the loop does not end by itself).
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        ASSERT_EQ(WaitFor(pid, 0.0), -1) << "merge_range ended before it was asked to";
        kill(pid, signal);
        int status = WaitFor(pid, 10.0);
        if (status == -1) kill(pid, SIGKILL), waitpid(pid, &status, 0);
        ASSERT_TRUE(WIFEXITED(status)) << "ended by a signal, not by the quit sequence";
        EXPECT_EQ(WEXITSTATUS(status), 0);
        fs::path store = home / "merge-range" / "prefs.sqlite3";
        EXPECT_TRUE(fs::exists(store));
        EXPECT_TRUE(HoldsTheStoreTable(store));
        EXPECT_FALSE(fs::exists(store.string() + "-wal") &&
                     fs::file_size(store.string() + "-wal") > 0)
            << "closing the store leaves no uncommitted journal behind";
        fs::remove_all(home);
    }
}
