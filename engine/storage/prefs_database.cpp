// PrefsDatabase: opening, checking, moving aside, loading and committing the SQLite prefs file.
// Every statement is prepared once with bound parameters; nothing is ever spliced into SQL text.
#include "engine/storage/prefs_database.h"

#include <sqlite3.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <map>
#include <set>

#include "engine/log/debug.h"

namespace engine {

namespace {

namespace fs = std::filesystem;

constexpr const char* kCreateTable =
    "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, value NOT NULL) WITHOUT ROWID";

// Pages in the write-ahead log before a commit folds it into the file, and the bytes the log is
// cut back to after that.
constexpr const char* kAutoCheckpoint = "PRAGMA wal_autocheckpoint=64";
constexpr const char* kJournalSizeLimit = "PRAGMA journal_size_limit=262144";

bool IsDamage(int rc) {
    const int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

std::string Describe(sqlite3* db, int rc) {
    std::string text = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    if (text.empty()) text = sqlite3_errstr(rc);
    return text;
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto ca = static_cast<unsigned char>(a[i]);
        const auto cb = static_cast<unsigned char>(b[i]);
        if (std::tolower(ca) != std::tolower(cb)) return false;
    }
    return true;
}

std::string ColumnText(sqlite3_stmt* stmt, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
    const int bytes = sqlite3_column_bytes(stmt, column);
    return text ? std::string(text, static_cast<std::size_t>(bytes)) : std::string();
}

// A key as it may be shown in the log: a saved key can be of any length.
std::string Shortened(std::string_view key) { return '"' + Debug::Excerpt(key, 40) + '"'; }

// A column's value as the store holds it.
PrefsValue ReadValue(sqlite3_stmt* stmt, int column) {
    switch (sqlite3_column_type(stmt, column)) {
        case SQLITE_INTEGER:
            return static_cast<std::int64_t>(sqlite3_column_int64(stmt, column));
        case SQLITE_FLOAT:
            return sqlite3_column_double(stmt, column);
        case SQLITE_TEXT:
            return ColumnText(stmt, column);
        case SQLITE_BLOB: {
            const auto* bytes = static_cast<const char*>(sqlite3_column_blob(stmt, column));
            const int size = sqlite3_column_bytes(stmt, column);
            return PrefsUnreadable{bytes ? std::string(bytes, static_cast<std::size_t>(size))
                                         : std::string()};
        }
        default:
            return PrefsUnreadable{};
    }
}

// What could be read of a damaged store, row by row.
struct Salvaged {
    std::map<std::string, PrefsValue> rows;
    // Keys whose row holds no value (a NULL), and the keys next to which a stretch of the table
    // could not be read.
    std::set<std::string> empty;
    std::set<std::string> gaps;
};

// Walks the table in key order, in one direction, taking every row that can be read. When a
// stretch of the file cannot be read, the walk starts again from keys ever further past the last
// good one, so the rows beyond the damage are still found; the walk from the other end finds
// what it can of the rows skipped so.
void Walk(sqlite3* db, bool up, Salvaged& found) {
    sqlite3_stmt* all = nullptr;
    sqlite3_stmt* from = nullptr;
    const char* sqlAll = up ? "SELECT key, value FROM prefs ORDER BY key"
                            : "SELECT key, value FROM prefs ORDER BY key DESC";
    const char* sqlFrom = up ? "SELECT key, value FROM prefs WHERE key >= ?1 ORDER BY key"
                             : "SELECT key, value FROM prefs WHERE key < ?1 ORDER BY key DESC";
    if (sqlite3_prepare_v2(db, sqlAll, -1, &all, nullptr) != SQLITE_OK ||
        sqlite3_prepare_v2(db, sqlFrom, -1, &from, nullptr) != SQLITE_OK) {
        sqlite3_finalize(all);
        sqlite3_finalize(from);
        return;
    }
    sqlite3_stmt* stmt = all;
    std::optional<std::string> last;
    // After a failure, the bounds to start again from, nearest first: the last key with one of
    // its bytes moved a step in the walk's direction (ascending), or cut short (descending), from
    // its last byte to its first.
    std::vector<std::string> bounds;
    std::size_t nextBound = 0;
    // A damaged tree could lead in circles; no store of ours comes near this many rows.
    for (int steps = 0; steps < 10'000'000; ++steps) {
        const int rc = sqlite3_step(stmt);
        if (rc == SQLITE_DONE) break;
        if (rc == SQLITE_ROW) {
            std::string key = ColumnText(stmt, 0);
            if (last && (up ? key <= *last : key >= *last)) break;
            last = key;
            bounds.clear();
            nextBound = 0;
            PrefsValue value = ReadValue(stmt, 1);
            const PrefsUnreadable* unreadable = std::get_if<PrefsUnreadable>(&value);
            if (unreadable && !unreadable->blob) {
                found.empty.insert(std::move(key));
            } else {
                found.rows.emplace(std::move(key), std::move(value));
            }
            continue;
        }
        if (nextBound == 0) {
            found.gaps.insert(last.value_or(std::string()));
            const std::string base = last.value_or(std::string());
            for (std::size_t i = base.size(); i-- > 0;) {
                const auto byte = static_cast<unsigned char>(base[i]);
                if (!up) {
                    bounds.push_back(base.substr(0, i));
                } else if (byte < 0xff) {
                    bounds.push_back(base.substr(0, i) + static_cast<char>(byte + 1));
                }
            }
        }
        if (nextBound >= bounds.size()) break;
        sqlite3_reset(stmt);
        stmt = from;
        sqlite3_reset(from);
        const std::string& bound = bounds[nextBound++];
        sqlite3_bind_text(from, 1, bound.data(), static_cast<int>(bound.size()), SQLITE_TRANSIENT);
    }
    sqlite3_finalize(all);
    sqlite3_finalize(from);
}

// Up to five quoted keys of a set for the log.
std::string Listed(const std::set<std::string>& keys) {
    std::string list;
    std::size_t n = 0;
    for (const std::string& key : keys) {
        if (n++ == 5) return list + ", ...";
        if (!list.empty()) list += ", ";
        list += Shortened(key);
    }
    return list;
}

// Reads every row that can still be read from the damaged store at path, without changing it.
Salvaged SalvageRows(const std::string& path) {
    Salvaged found;
    // Reading a store in write-ahead mode may leave an empty log and its index behind; they are
    // not part of what was found and go again, so the file is moved aside as it was.
    std::error_code ec;
    const std::string log = path + "-wal";
    const bool hadLog = fs::exists(log, ec);
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr) ==
        SQLITE_OK) {
        Walk(db, true, found);
        Walk(db, false, found);
    }
    sqlite3_close(db);
    if (!hadLog && fs::exists(log, ec) && fs::file_size(log, ec) == 0 && !ec) fs::remove(log, ec);
    return found;
}

// A file name turned into an SQLite URI, so that the immutable flag can be given. Only letters,
// digits and a few safe marks stay as they are; everything else is percent-encoded.
std::string FileUri(const std::string& path, const char* query) {
    static const char* hex = "0123456789ABCDEF";
    std::string uri = "file:";
    for (char c : path) {
        const auto u = static_cast<unsigned char>(c);
        if (std::isalnum(u) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
            uri += c;
        } else {
            uri += '%';
            uri += hex[u >> 4];
            uri += hex[u & 0xf];
        }
    }
    return uri + "?" + query;
}

std::string LocalTimestamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

// Renames a damaged store, together with its log, so that nothing of it is lost and the fresh
// store does not replay an old log. The shared-memory index is only a cache and is removed.
bool MoveAside(const std::string& path, std::string& aside, std::string& error) {
    std::error_code ec;
    const std::string base = path + ".corrupt-" + LocalTimestamp();
    aside = base;
    for (int n = 2; fs::exists(aside, ec); ++n) aside = base + "-" + std::to_string(n);
    fs::rename(path, aside, ec);
    if (ec) {
        error = ec.message();
        return false;
    }
    for (const char* suffix : {"-wal", "-journal"}) {
        const std::string side = path + suffix;
        if (!fs::exists(side, ec)) continue;
        fs::rename(side, aside + suffix, ec);
        if (ec) fs::remove(side, ec);
    }
    fs::remove(path + "-shm", ec);
    return true;
}

// Writes what was read of a damaged store into the fresh one and hands it over as the rows
// loaded; logs what was dropped.
void CarryOver(PrefsDatabase& database, Salvaged& salvaged, PrefsDatabase::Rows& rows) {
    if (!salvaged.empty.empty()) {
        Debug::LogError("Prefs: " + std::to_string(salvaged.empty.size()) +
                        " damaged saved values held nothing and were dropped (" +
                        Listed(salvaged.empty) + ").");
    }
    if (!salvaged.gaps.empty()) {
        Debug::LogError(
            "Prefs: parts of the damaged store could not be read; values saved next "
            "to " +
            Listed(salvaged.gaps) + " (in key order) may be lost.");
    }
    if (salvaged.rows.empty()) return;
    std::vector<PrefsChange> changes;
    changes.reserve(salvaged.rows.size());
    for (const auto& [key, value] : salvaged.rows) changes.push_back({key, &value});
    std::string error;
    if (!database.Commit(false, changes, error)) {
        // They are still held in memory and saved with the first change of each.
        Debug::LogError(
            "Prefs: the values read from the damaged store could not be written to "
            "the fresh one (" +
            error + ").");
    }
    rows.clear();
    for (auto& [key, value] : salvaged.rows) rows.emplace_back(key, std::move(value));
    salvaged.rows.clear();
}

void LogNotSaved(const std::string& path, const std::string& reason) {
    Debug::LogError("Prefs: cannot save to " + path + " (" + reason +
                    "); settings are kept in memory for this run only and will not be saved.");
}

}  // namespace

PrefsDatabase::~PrefsDatabase() { Close(); }

bool PrefsDatabase::Open(const std::string& path, Rows& rows) {
    Close();
    rows.clear();
    const fs::path file(path);
    fs::path dir = file.parent_path();
    if (dir.empty()) dir = ".";

    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec) {
        LogNotSaved(path, "its folder " + dir.string() + " cannot be created: " + ec.message());
        return false;
    }
    if (::access(dir.c_str(), W_OK) != 0) {
        LogNotSaved(path,
                    "its folder " + dir.string() + " is not writable: " + std::strerror(errno));
        LoadReadOnly(path, rows);
        return false;
    }
    if (fs::exists(file, ec) && ::access(file.c_str(), R_OK | W_OK) != 0) {
        LogNotSaved(path, std::string("the file is not writable: ") + std::strerror(errno));
        LoadReadOnly(path, rows);
        return false;
    }

    Salvaged salvaged;
    for (int round = 0;; ++round) {
        const Attempt attempt = TryOpen(path, Mode::Write, rows);
        if (attempt.failure == Failure::None) {
            if (round > 0) CarryOver(*this, salvaged, rows);
            return true;
        }
        if (attempt.failure == Failure::Damaged && round == 0) {
            // Whatever can still be read is taken before the file is moved, and carried into the
            // fresh store: one bad value must not cost the player the whole save.
            salvaged = SalvageRows(path);
            std::string aside;
            std::string moveError;
            if (MoveAside(path, aside, moveError)) {
                Debug::LogError("Prefs: the store " + path + " is damaged (" + attempt.reason +
                                "); it was moved aside to " + aside +
                                " and a fresh store is used, holding the " +
                                std::to_string(salvaged.rows.size()) +
                                " saved values that could still be read.");
                continue;
            }
            Debug::LogError("Prefs: the store " + path + " is damaged (" + attempt.reason +
                            ") and cannot be moved aside (" + moveError +
                            "); settings are kept in memory for this run only and will not be "
                            "saved.");
            return false;
        }
        LogNotSaved(path, attempt.reason);
        if (attempt.failure == Failure::Unavailable) LoadReadOnly(path, rows);
        return false;
    }
}

PrefsDatabase::Attempt PrefsDatabase::TryOpen(const std::string& path, Mode mode, Rows& rows) {
    rows.clear();
    std::error_code ec;
    // SQLite takes an empty file for an empty database. Here it can only be what an interrupted
    // first start or a damaged disk left behind, so it is treated like any other broken store.
    if (mode == Mode::Write && fs::is_regular_file(path, ec) && fs::file_size(path, ec) == 0 &&
        !ec) {
        return {Failure::Damaged, "the file is empty"};
    }

    int flags = SQLITE_OPEN_NOMUTEX;
    std::string name = path;
    switch (mode) {
        case Mode::Write:
            flags |= SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
            break;
        case Mode::Read:
            flags |= SQLITE_OPEN_READONLY;
            break;
        case Mode::ReadImmutable:
            flags |= SQLITE_OPEN_READONLY | SQLITE_OPEN_URI;
            name = FileUri(path, "immutable=1");
            break;
    }
    const int rc = sqlite3_open_v2(name.c_str(), &db_, flags, nullptr);
    if (rc != SQLITE_OK) {
        Attempt attempt{IsDamage(rc) ? Failure::Damaged : Failure::Unavailable, Describe(db_, rc)};
        Close();
        return attempt;
    }
    sqlite3_extended_result_codes(db_, 1);
    // Opening may have to wait for another process to finish with the file; commits later
    // never wait, because a busy file is simply tried again on the next frame.
    sqlite3_busy_timeout(db_, 1000);
    if (mode == Mode::Write && sqlite3_db_readonly(db_, "main") == 1) {
        Close();
        return {Failure::Unavailable, "the file can only be read"};
    }

    Attempt attempt = CheckAndLoad(mode != Mode::Write, rows);
    if (attempt.failure == Failure::None && mode == Mode::Write) attempt = Prepare();
    if (attempt.failure != Failure::None) {
        Close();
        rows.clear();
        return attempt;
    }
    if (mode == Mode::Write) sqlite3_busy_timeout(db_, 0);
    return {};
}

PrefsDatabase::Attempt PrefsDatabase::CheckAndLoad(bool readOnly, Rows& rows) {
    sqlite3_stmt* stmt = nullptr;
    // Runs one statement to its end; `row` sees each result row. Answers a failed attempt,
    // classified by the SQLite error, when preparing or stepping fails.
    auto run = [&](const char* sql, auto&& row) -> Attempt {
        int rc = sqlite3_prepare_v2(db_, sql, -1, &stmt, nullptr);
        if (rc == SQLITE_OK) {
            while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) row(stmt);
        }
        Attempt attempt;
        if (rc != SQLITE_DONE) {
            attempt = {IsDamage(rc) ? Failure::Damaged : Failure::Unavailable, Describe(db_, rc)};
        }
        sqlite3_finalize(stmt);
        stmt = nullptr;
        return attempt;
    };

    Attempt attempt;
    std::string verdict;
    attempt = run("PRAGMA integrity_check", [&](sqlite3_stmt* s) {
        if (verdict.empty()) verdict = ColumnText(s, 0);
    });
    if (attempt.failure != Failure::None) return attempt;
    if (verdict != "ok") return {Failure::Damaged, "it fails its integrity check: " + verdict};

    // The table must be exactly the one this store creates: two columns, a text key that is
    // the primary key, a value without declared type, both NOT NULL, and no row ids.
    bool found = false;
    bool shapeOk = true;
    attempt = run("PRAGMA main.table_list('prefs')", [&](sqlite3_stmt* s) {
        found = true;
        shapeOk = shapeOk && ColumnText(s, 2) == "table" && sqlite3_column_int(s, 3) == 2 &&
                  sqlite3_column_int(s, 4) == 1;
    });
    if (attempt.failure != Failure::None) return attempt;
    if (found) {
        int column = 0;
        attempt = run("PRAGMA main.table_info('prefs')", [&](sqlite3_stmt* s) {
            const bool isKey = column == 0;
            shapeOk = shapeOk && ColumnText(s, 1) == (isKey ? "key" : "value") &&
                      EqualsNoCase(ColumnText(s, 2), isKey ? "TEXT" : "") &&
                      sqlite3_column_int(s, 3) == 1 && sqlite3_column_int(s, 5) == (isKey ? 1 : 0);
            ++column;
        });
        if (attempt.failure != Failure::None) return attempt;
        if (!shapeOk || column != 2) {
            return {Failure::Damaged, "its prefs table has another shape than expected"};
        }
    }
    // The file is only changed once it is known to be sound, so a damaged store is moved aside
    // exactly as it was found.
    if (!readOnly) {
        // Write-ahead logging keeps the file whole when the process dies mid-commit; NORMAL
        // syncing is safe with it and only risks the last commits on a power cut.
        std::string journal;
        attempt =
            run("PRAGMA journal_mode=WAL", [&](sqlite3_stmt* s) { journal = ColumnText(s, 0); });
        if (attempt.failure != Failure::None) return attempt;
        if (!EqualsNoCase(journal, "wal")) {
            return {Failure::Unavailable,
                    "write-ahead logging cannot be switched on (journal mode " + journal + ")"};
        }
        attempt = run("PRAGMA synchronous=NORMAL", [](sqlite3_stmt*) {});
        if (attempt.failure != Failure::None) return attempt;
        // The log is folded into the file every few dozen pages and cut back to a small size
        // afterwards, so it stays near the size of the store itself: a large log would fill a
        // small disk and make the first commits after a restart fail.
        for (const char* bound : {kAutoCheckpoint, kJournalSizeLimit}) {
            attempt = run(bound, [](sqlite3_stmt*) {});
            if (attempt.failure != Failure::None) return attempt;
        }
    }

    if (!found) {
        if (readOnly) return {};
        attempt = run(kCreateTable, [](sqlite3_stmt*) {});
        if (attempt.failure != Failure::None) return attempt;
    }

    std::string unreadable;
    std::size_t unreadableCount = 0;
    attempt = run("SELECT key, value FROM prefs", [&](sqlite3_stmt* s) {
        std::string key = ColumnText(s, 0);
        PrefsValue value = ReadValue(s, 1);
        // Dropping the row would make the key look missing, and a missing key is what a new
        // player has: the game would then write its starting values over the save.
        if (std::holds_alternative<PrefsUnreadable>(value) && unreadableCount++ < 5) {
            if (!unreadable.empty()) unreadable += ", ";
            unreadable += Shortened(key);
        }
        rows.emplace_back(std::move(key), std::move(value));
    });
    if (unreadableCount > 0) {
        Debug::LogWarning("Prefs: " + std::to_string(unreadableCount) +
                          " saved values are neither numbers nor text (" + unreadable +
                          "); they read as defaults and are kept as they are.");
    }
    return attempt;
}

PrefsDatabase::Attempt PrefsDatabase::Prepare() {
    struct Statement {
        sqlite3_stmt** target;
        const char* sql;
    };
    const Statement statements[] = {
        {&begin_, "BEGIN IMMEDIATE"},
        {&commit_, "COMMIT"},
        {&rollback_, "ROLLBACK"},
        {&upsert_,
         "INSERT INTO prefs(key, value) VALUES(?1, ?2) "
         "ON CONFLICT(key) DO UPDATE SET value = excluded.value"},
        {&delete_, "DELETE FROM prefs WHERE key = ?1"},
        {&deleteAll_, "DELETE FROM prefs"},
    };
    for (const Statement& s : statements) {
        const int rc =
            sqlite3_prepare_v3(db_, s.sql, -1, SQLITE_PREPARE_PERSISTENT, s.target, nullptr);
        if (rc != SQLITE_OK) {
            return {IsDamage(rc) ? Failure::Damaged : Failure::Unavailable, Describe(db_, rc)};
        }
    }
    return {};
}

void PrefsDatabase::LoadReadOnly(const std::string& path, Rows& rows) {
    rows.clear();
    std::error_code ec;
    if (!fs::exists(path, ec)) return;
    Attempt attempt = TryOpen(path, Mode::Read, rows);
    if (attempt.failure != Failure::None) {
        // An empty log holds no commit, so without one that has pages every committed value is
        // in the main file and reading it as immutable (which needs no lock file) is exact. A
        // failed open on a full disk leaves just such an empty log behind. With pages in the log
        // the immutable read misses the commits still in it, which is far better than starting
        // the player over; the warning says so.
        const auto logBytes = fs::file_size(path + "-wal", ec);
        const bool logHasPages = !ec && logBytes > 0;
        const Attempt exact = attempt;
        attempt = TryOpen(path, Mode::ReadImmutable, rows);
        if (attempt.failure == Failure::None && logHasPages) {
            Debug::LogWarning("Prefs: " + path + " was read without its write-ahead log (" +
                              exact.reason + "); the last changes before it may be missing.");
        }
    }
    Close();
    if (attempt.failure == Failure::None) {
        Debug::LogWarning("Prefs: the saved settings in " + path +
                          " were read; changes stay in memory.");
    } else {
        rows.clear();
        Debug::LogWarning("Prefs: the saved settings in " + path + " cannot be read either (" +
                          attempt.reason + ").");
    }
}

int PrefsDatabase::Step(sqlite3_stmt* stmt) {
    const int rc = sqlite3_step(stmt);
    if (rc != SQLITE_DONE && rc != SQLITE_ROW) stepError_ = Describe(db_, rc);
    sqlite3_reset(stmt);
    return rc;
}

bool PrefsDatabase::Commit(bool clearAll, const std::vector<PrefsChange>& changes,
                           std::string& error) {
    if (!db_) {
        error = "the store is not open";
        return false;
    }
    auto fail = [&] {
        error = stepError_;
        if (!sqlite3_get_autocommit(db_)) Step(rollback_);
        return false;
    };
    if (Step(begin_) != SQLITE_DONE) return fail();
    if (clearAll && Step(deleteAll_) != SQLITE_DONE) return fail();
    for (const PrefsChange& change : changes) {
        const auto keyLength = static_cast<int>(change.key.size());
        sqlite3_stmt* stmt = upsert_;
        if (const std::int64_t* i = std::get_if<std::int64_t>(change.value)) {
            sqlite3_bind_int64(upsert_, 2, *i);
        } else if (const double* f = std::get_if<double>(change.value)) {
            sqlite3_bind_double(upsert_, 2, *f);
        } else if (const std::string* s = std::get_if<std::string>(change.value)) {
            sqlite3_bind_text(upsert_, 2, s->data(), static_cast<int>(s->size()), SQLITE_STATIC);
        } else if (const PrefsUnreadable* u = std::get_if<PrefsUnreadable>(change.value)) {
            // A BLOB copied to another key is written as it is; a NULL cannot be.
            if (!u->blob) continue;
            sqlite3_bind_blob(upsert_, 2, u->blob->data(), static_cast<int>(u->blob->size()),
                              SQLITE_STATIC);
        } else {
            stmt = delete_;
        }
        sqlite3_bind_text(stmt, 1, change.key.data(), keyLength, SQLITE_STATIC);
        if (Step(stmt) != SQLITE_DONE) return fail();
    }
    if (Step(commit_) != SQLITE_DONE) return fail();
    return true;
}

void PrefsDatabase::Checkpoint() {
    // Truncating leaves an empty log behind, so a quit never leaves log pages on the disk.
    if (db_) sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
}

void PrefsDatabase::FinalizeStatements() {
    for (sqlite3_stmt** stmt : {&begin_, &commit_, &rollback_, &upsert_, &delete_, &deleteAll_}) {
        sqlite3_finalize(*stmt);
        *stmt = nullptr;
    }
}

void PrefsDatabase::Close() {
    FinalizeStatements();
    if (db_) sqlite3_close(db_);
    db_ = nullptr;
}

}  // namespace engine
