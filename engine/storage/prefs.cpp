// Prefs: the in-memory copy every read answers from, the record of keys changed since the last
// commit, and the hand-over of those keys to the SQLite file once per frame.
#include "engine/storage/prefs.h"

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cfloat>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <unordered_map>
#include <vector>

#include "engine/log/debug.h"
#include "engine/storage/prefs_database.h"

namespace engine {

namespace {

// Hashing string views lets lookups by std::string_view find std::string keys without
// building a temporary string, which keeps a write to an existing key free of allocation.
struct KeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view key) const noexcept {
        return std::hash<std::string_view>{}(key);
    }
};

struct Entry {
    PrefsValue value;
    bool dirty = false;
};

using Map = std::unordered_map<std::string, Entry, KeyHash, std::equal_to<>>;

struct Store {
    // Deleted keys stay here as std::monostate until their deletion is committed.
    Map values;
    // Entries changed since the last commit. Map nodes never move, so the pointers stay valid
    // until the entries are erased, which happens only after a successful commit.
    std::vector<Map::value_type*> dirty;
    // DeleteAll since the last commit: the file is emptied before the dirty entries are written.
    bool clearAll = false;
    PrefsDatabase database;
    std::vector<PrefsChange> batch;
    // A failed commit was logged and no commit has succeeded since.
    bool failing = false;
};

Store& TheStore() {
    static Store store;
    return store;
}

void MarkDirty(Store& store, Map::value_type& item) {
    if (item.second.dirty) return;
    item.second.dirty = true;
    store.dirty.push_back(&item);
}

bool Same(const PrefsValue& current, std::int64_t value) {
    const std::int64_t* held = std::get_if<std::int64_t>(&current);
    return held && *held == value;
}

// Compared bit for bit, so that 0 and -0 differ and a NaN equals itself.
bool Same(const PrefsValue& current, double value) {
    const double* held = std::get_if<double>(&current);
    return held && std::bit_cast<std::uint64_t>(*held) == std::bit_cast<std::uint64_t>(value);
}

bool Same(const PrefsValue& current, std::string_view value) {
    const std::string* held = std::get_if<std::string>(&current);
    return held && *held == value;
}

void Assign(PrefsValue& target, std::int64_t value) { target = value; }
void Assign(PrefsValue& target, double value) { target = value; }
void Assign(PrefsValue& target, std::string_view value) {
    if (std::string* held = std::get_if<std::string>(&target)) {
        held->assign(value);  // Reuses the string's buffer.
    } else {
        target.emplace<std::string>(value);
    }
}

// Writing the value a key already holds changes nothing, so it is not marked for the commit:
// per-frame countdowns that sit at zero then cost no disk writes.
template <typename T>
void Write(std::string_view key, T value) {
    Store& store = TheStore();
    auto it = store.values.find(key);
    if (it == store.values.end()) {
        it = store.values.emplace(std::string(key), Entry{}).first;
    } else if (Same(it->second.value, value)) {
        return;
    }
    Assign(it->second.value, value);
    MarkDirty(store, *it);
}

// The value held under key, or null when the key is missing or deleted.
const PrefsValue* Find(std::string_view key) {
    const Store& store = TheStore();
    const auto it = store.values.find(key);
    if (it == store.values.end() || std::holds_alternative<std::monostate>(it->second.value)) {
        return nullptr;
    }
    return &it->second.value;
}

template <typename T>
const T* Read(std::string_view key) {
    const PrefsValue* value = Find(key);
    return value ? std::get_if<T>(value) : nullptr;
}

// A saved double as the float the store holds: beyond the float range it is the infinity of its
// sign (the plain conversion would be undefined there).
float ToFloat(double value) {
    if (value > static_cast<double>(FLT_MAX)) return HUGE_VALF;
    if (value < -static_cast<double>(FLT_MAX)) return -HUGE_VALF;
    return static_cast<float>(value);
}

// A whole number's decimal text: an optional minus, then digits only.
std::optional<std::int64_t> ParseWhole(std::string_view text) {
    std::int64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

// A double without fraction, when it fits in 64 bits.
std::optional<std::int64_t> WholeOf(double value) {
    // 2^63 is exact as a double; every whole double below it converts exactly.
    constexpr double kLimit = 9223372036854775808.0;
    if (!std::isfinite(value) || std::trunc(value) != value || value >= kLimit || value < -kLimit) {
        return std::nullopt;
    }
    return static_cast<std::int64_t>(value);
}

// Drops the copy and every pending change without writing them.
void Reset(Store& store) {
    store.values.clear();
    store.dirty.clear();
    store.clearAll = false;
    store.failing = false;
}

void Commit(Store& store) {
    if (store.dirty.empty() && !store.clearAll) return;
    if (store.database.isOpen()) {
        store.batch.clear();
        for (const Map::value_type* item : store.dirty) {
            store.batch.push_back({item->first, &item->second.value});
        }
        std::string error;
        if (!store.database.Commit(store.clearAll, store.batch, error)) {
            if (!store.failing) {
                Debug::LogError("Prefs: saving " + std::to_string(store.batch.size()) +
                                " changed settings failed (" + error +
                                "); they are kept and saved with the next commit.");
                store.failing = true;
            }
            return;
        }
        if (store.failing) {
            Debug::Log("Prefs: saving works again; the kept settings are saved.");
            store.failing = false;
        }
    }
    for (Map::value_type* item : store.dirty) {
        item->second.dirty = false;
        if (std::holds_alternative<std::monostate>(item->second.value)) {
            store.values.erase(store.values.find(item->first));
        }
    }
    store.dirty.clear();
    store.clearAll = false;
}

}  // namespace

bool Prefs::HasKey(std::string_view key) {
    const Store& store = TheStore();
    const auto it = store.values.find(key);
    return it != store.values.end() && !std::holds_alternative<std::monostate>(it->second.value);
}

int Prefs::GetInt(std::string_view key, int defaultValue) {
    const std::int64_t* value = Read<std::int64_t>(key);
    if (!value) return defaultValue;
    return static_cast<int>(std::clamp<std::int64_t>(*value, INT_MIN, INT_MAX));
}

void Prefs::SetInt(std::string_view key, int value) { Write(key, std::int64_t{value}); }

float Prefs::GetFloat(std::string_view key, float defaultValue) {
    const double* value = Read<double>(key);
    return value ? ToFloat(*value) : defaultValue;
}

void Prefs::SetFloat(std::string_view key, float value) {
    // SQLite keeps a NaN as NULL, which the table refuses: the whole frame's commit would fail,
    // and with it every later one while the key is pending.
    if (std::isnan(value)) {
        Debug::LogError("Prefs: " + std::string(key) +
                        " cannot be saved as NaN; it keeps its value.");
        return;
    }
    Write(key, static_cast<double>(value));
}

std::string Prefs::GetString(std::string_view key, std::string_view defaultValue) {
    const std::string* value = Read<std::string>(key);
    return value ? *value : std::string(defaultValue);
}

void Prefs::SetString(std::string_view key, std::string_view value) { Write(key, value); }

std::optional<std::int64_t> Prefs::ReadWholeNumber(std::string_view key) {
    const PrefsValue* value = Find(key);
    if (!value) return std::nullopt;
    if (const std::int64_t* i = std::get_if<std::int64_t>(value)) return *i;
    if (const double* d = std::get_if<double>(value)) return WholeOf(*d);
    if (const std::string* s = std::get_if<std::string>(value)) return ParseWhole(*s);
    return std::nullopt;
}

std::optional<std::string> Prefs::ReadText(std::string_view key) {
    const PrefsValue* value = Find(key);
    if (!value) return std::nullopt;
    if (const std::string* s = std::get_if<std::string>(value)) return *s;
    if (const std::int64_t* i = std::get_if<std::int64_t>(value)) return std::to_string(*i);
    if (const double* d = std::get_if<double>(value)) {
        if (!std::isfinite(*d)) return std::nullopt;
        // The shortest digits that read back as the same double, never in exponent form.
        char text[400];
        const auto [end, ec] =
            std::to_chars(text, text + sizeof text, *d, std::chars_format::fixed);
        if (ec != std::errc()) return std::nullopt;
        return std::string(text, end);
    }
    return std::nullopt;
}

bool Prefs::CopyKey(std::string_view from, std::string_view to) {
    const PrefsValue* value = Find(from);
    if (!value || from == to) return value != nullptr;
    const PrefsValue copy = *value;
    Store& store = TheStore();
    auto it = store.values.find(to);
    if (it == store.values.end()) it = store.values.emplace(std::string(to), Entry{}).first;
    it->second.value = copy;
    MarkDirty(store, *it);
    return true;
}

bool Prefs::SameValue(std::string_view a, std::string_view b) {
    const PrefsValue* x = Find(a);
    const PrefsValue* y = Find(b);
    return x && y && *x == *y;
}

void Prefs::DeleteKey(std::string_view key) {
    Store& store = TheStore();
    const auto it = store.values.find(key);
    if (it == store.values.end() || std::holds_alternative<std::monostate>(it->second.value)) {
        return;
    }
    it->second.value = std::monostate{};
    MarkDirty(store, *it);
}

void Prefs::DeleteAll() {
    Store& store = TheStore();
    store.values.clear();
    store.dirty.clear();
    store.clearAll = true;
}

void Prefs::OpenFile(const std::string& path) {
    Store& store = TheStore();
    Commit(store);
    store.database.Close();
    Reset(store);
    PrefsDatabase::Rows rows;
    store.database.Open(path, rows);
    store.values.reserve(rows.size());
    for (auto& [key, value] : rows) store.values.emplace(std::move(key), Entry{std::move(value)});
}

void Prefs::OpenInMemory() {
    Store& store = TheStore();
    Commit(store);
    store.database.Close();
    Reset(store);
}

std::string Prefs::DefaultPath() {
    // The XDG rules ignore a relative XDG_DATA_HOME.
    const char* xdg = std::getenv("XDG_DATA_HOME");
    std::string base;
    if (xdg && xdg[0] == '/') {
        base = xdg;
    } else {
        const char* home = std::getenv("HOME");
        if (!home || !*home) {
            const passwd* user = getpwuid(getuid());
            home = user && user->pw_dir ? user->pw_dir : ".";
        }
        base = std::string(home) + "/.local/share";
    }
    return base + "/merge-range/prefs.sqlite3";
}

void Prefs::Save() {
    Store& store = TheStore();
    Commit(store);
    store.database.Checkpoint();
}

void Prefs::CommitIfDirty() { Commit(TheStore()); }

void Prefs::Close() { OpenInMemory(); }

bool Prefs::isFileBacked() { return TheStore().database.isOpen(); }

}  // namespace engine
