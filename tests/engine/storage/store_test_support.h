// Helpers for the store tests: the names they use, a fixture that keeps the log quiet and closes
// the store, a scratch folder that cleans up after itself, a second raw SQLite connection to look
// at the file the way another process would, and running a check in a child process (optionally
// without root rights, so that folder permissions really apply).
#pragma once

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/log/debug.h"
#include "engine/storage/prefs.h"

namespace store_test {

namespace fs = std::filesystem;
using engine::Debug;
using engine::LogCapture;
using engine::LogType;
using engine::Prefs;

class TempDir {
  public:
    TempDir() {
        std::string pattern = (fs::temp_directory_path() / "prefs-test-XXXXXX").string();
        path_ = mkdtemp(pattern.data());
        // Readable by everyone, so that a child without root rights can work inside it.
        chmod(path_.c_str(), 0755);
    }
    ~TempDir() {
        std::error_code ec;
        for (const auto& entry : fs::recursive_directory_iterator(path_, ec)) {
            if (entry.is_directory(ec)) fs::permissions(entry.path(), fs::perms::owner_all, ec);
        }
        fs::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    std::string operator/(const std::string& name) const {
        return (fs::path(path_) / name).string();
    }
    const std::string& path() const { return path_; }

  private:
    std::string path_;
};

// The fixture of the file-store tests: the log stays off stderr while they run, and the store is
// closed after each, whatever it opened.
class StoreTest : public ::testing::Test {
  protected:
    void SetUp() override { Debug::SetEchoToStderr(false); }
    void TearDown() override {
        Prefs::Close();
        Debug::SetEchoToStderr(true);
    }
    TempDir dir;
};

// A second connection, the way another process sees the file.
class RawDb {
  public:
    explicit RawDb(const std::string& path,
                   int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE) {
        if (sqlite3_open_v2(path.c_str(), &db_, flags, nullptr) != SQLITE_OK) {
            ADD_FAILURE() << "cannot open " << path << ": " << sqlite3_errmsg(db_);
        }
    }
    ~RawDb() { sqlite3_close(db_); }
    RawDb(const RawDb&) = delete;
    RawDb& operator=(const RawDb&) = delete;

    bool Exec(const std::string& sql) {
        char* error = nullptr;
        const int rc = sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &error);
        if (error) lastError_ = error;
        sqlite3_free(error);
        return rc == SQLITE_OK;
    }

    // The first column of the first row, as text; nullopt when there is no row.
    std::optional<std::string> Text(const std::string& sql, const std::string& bound = {}) {
        sqlite3_stmt* stmt = nullptr;
        std::optional<std::string> result;
        if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK) {
            ADD_FAILURE() << sql << ": " << sqlite3_errmsg(db_);
            return result;
        }
        if (!bound.empty()) {
            sqlite3_bind_text(stmt, 1, bound.c_str(), static_cast<int>(bound.size()),
                              SQLITE_TRANSIENT);
        }
        if (sqlite3_step(stmt) == SQLITE_ROW) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
            result = text ? text : "";
        }
        sqlite3_finalize(stmt);
        return result;
    }

    // "integer", "real" or "text" for a stored key, nullopt when the file lacks it.
    std::optional<std::string> TypeOf(const std::string& key) {
        return Text("SELECT typeof(value) FROM prefs WHERE key = ?1", key);
    }
    std::optional<std::string> ValueOf(const std::string& key) {
        return Text("SELECT value FROM prefs WHERE key = ?1", key);
    }
    std::string IntegrityCheck() { return Text("PRAGMA integrity_check").value_or("no answer"); }
    const std::string& lastError() const { return lastError_; }

  private:
    sqlite3* db_ = nullptr;
    std::string lastError_;
};

// Files in the folder whose names start with prefix.
inline std::vector<std::string> FilesStartingWith(const std::string& dir,
                                                  const std::string& prefix) {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(dir, ec)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind(prefix, 0) == 0) names.push_back(name);
    }
    return names;
}

// Runs body in a forked child and expects it to pass its own gtest checks (their failures print
// from the child). With unprivileged, a child of root first drops to the "nobody" ids, because
// root ignores folder permissions. Answers false (and skips nothing) when that is impossible.
inline bool RunInChild(const std::function<void()>& body, bool unprivileged) {
    fflush(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        if (unprivileged && geteuid() == 0) {
            if (setgid(65534) != 0 || setuid(65534) != 0) _exit(77);
        }
        body();
        fflush(nullptr);
        _exit(::testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    if (WIFEXITED(status) && WEXITSTATUS(status) == 77) return false;
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << "the check in the child process failed (status " << status << ")";
    return true;
}

}  // namespace store_test
