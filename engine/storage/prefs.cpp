// Interim Prefs: an in-memory map until the SQLite-backed store lands.
#include "engine/storage/prefs.h"

#include <cstdlib>
#include <map>
#include <variant>

namespace engine {

namespace {
using Value = std::variant<int, float, std::string>;
std::map<std::string, Value, std::less<>>& Store() {
    static std::map<std::string, Value, std::less<>> store;
    return store;
}
template <typename T>
T Read(std::string_view key, T def) {
    auto it = Store().find(key);
    if (it == Store().end()) return def;
    if (const T* v = std::get_if<T>(&it->second)) return *v;
    return def;
}
}  // namespace

bool Prefs::HasKey(std::string_view key) { return Store().find(key) != Store().end(); }
int Prefs::GetInt(std::string_view key, int defaultValue) { return Read<int>(key, defaultValue); }
void Prefs::SetInt(std::string_view key, int value) { Store()[std::string(key)] = value; }
float Prefs::GetFloat(std::string_view key, float defaultValue) {
    return Read<float>(key, defaultValue);
}
void Prefs::SetFloat(std::string_view key, float value) { Store()[std::string(key)] = value; }
std::string Prefs::GetString(std::string_view key, std::string_view defaultValue) {
    return Read<std::string>(key, std::string(defaultValue));
}
void Prefs::SetString(std::string_view key, std::string_view value) {
    Store()[std::string(key)] = std::string(value);
}
void Prefs::DeleteKey(std::string_view key) {
    auto it = Store().find(key);
    if (it != Store().end()) Store().erase(it);
}
void Prefs::DeleteAll() { Store().clear(); }
void Prefs::OpenFile(const std::string&) { Store().clear(); }
void Prefs::OpenInMemory() { Store().clear(); }
std::string Prefs::DefaultPath() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    std::string base = xdg && *xdg ? xdg : std::string(std::getenv("HOME") ? std::getenv("HOME") : ".") + "/.local/share";
    return base + "/merge-range/prefs.sqlite3";
}
void Prefs::Save() {}
void Prefs::CommitIfDirty() {}
void Prefs::Close() { Store().clear(); }

}  // namespace engine
