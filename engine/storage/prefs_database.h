// PrefsDatabase: the SQLite file behind Prefs. It opens and checks the file (moving a damaged one
// aside), loads every row once, and writes a frame's changes in one transaction. Internal to
// engine/storage; the game talks to Prefs only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// A saved row whose value this store cannot read as a number or a text (a BLOB another program
// wrote, or a NULL in a damaged file). The key counts as present and reads as the default of
// every type; the row is left in the file as it is until the key is written or deleted. A BLOB's
// bytes are held, so that the value can be copied to another key as it is.
struct PrefsUnreadable {
    std::optional<std::string> blob;
    bool operator==(const PrefsUnreadable&) const = default;
};

// A stored value, as wide as SQLite keeps it: whole numbers in 64 bits, reals as doubles.
// std::monostate marks a key deleted since the last commit.
using PrefsValue = std::variant<std::monostate, std::int64_t, double, std::string, PrefsUnreadable>;

// One key to write (or to delete, when the value holds std::monostate). Both views point into
// the caller's copy and must stay valid for the duration of the commit.
struct PrefsChange {
    std::string_view key;
    const PrefsValue* value;
};

class PrefsDatabase {
  public:
    using Rows = std::vector<std::pair<std::string, PrefsValue>>;

    PrefsDatabase() = default;
    ~PrefsDatabase();
    PrefsDatabase(const PrefsDatabase&) = delete;
    PrefsDatabase& operator=(const PrefsDatabase&) = delete;

    // Opens the store at path for writing and fills rows with its contents. A damaged file
    // (not a database, empty, a prefs table of another shape, a failed integrity check) is moved
    // aside to "<path>.corrupt-<timestamp>" and a fresh store is created in its place. When no
    // writable store can be had (read-only folder, unwritable location, disk trouble) it logs why,
    // fills rows with whatever could still be read, and answers false: the caller then keeps its
    // values in memory only. Every problem is logged with Debug::LogError; nothing throws.
    bool Open(const std::string& path, Rows& rows);

    // Writes the changes in one transaction; with clearAll every row is deleted first. On
    // failure the transaction is rolled back, error says why, and the file is as it was before.
    bool Commit(bool clearAll, const std::vector<PrefsChange>& changes, std::string& error);

    // Moves committed pages from the write-ahead log into the main file, syncs it and empties
    // the log, so the last commits survive a power cut too and no log pages stay on the disk.
    // Failures are harmless and ignored.
    void Checkpoint();

    void Close();
    bool isOpen() const { return db_ != nullptr; }

  private:
    // A damaged file is moved aside and replaced; an unavailable one is left alone.
    enum class Failure { None, Damaged, Unavailable };
    struct Attempt {
        Failure failure = Failure::None;
        std::string reason;
    };
    // How the file is opened: for writing, or only to rescue what it holds when writing is
    // impossible. An immutable read is the last resort for a read-only folder without a log.
    enum class Mode { Write, Read, ReadImmutable };

    Attempt TryOpen(const std::string& path, Mode mode, Rows& rows);
    Attempt CheckAndLoad(bool readOnly, Rows& rows);
    int Step(sqlite3_stmt* stmt);
    Attempt Prepare();
    void LoadReadOnly(const std::string& path, Rows& rows);
    void FinalizeStatements();

    sqlite3* db_ = nullptr;
    std::string stepError_;
    sqlite3_stmt* begin_ = nullptr;
    sqlite3_stmt* commit_ = nullptr;
    sqlite3_stmt* rollback_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* delete_ = nullptr;
    sqlite3_stmt* deleteAll_ = nullptr;
};

}  // namespace engine
