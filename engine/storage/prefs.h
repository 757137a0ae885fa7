// Prefs: the persistent key-value store the game saves into. Reads come from an in-memory copy;
// writes change the copy at once and are committed in one transaction at the end of each frame
// that changed something (CommitIfDirty), and on quit and focus loss (Save). Main thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Prefs {
  public:
    // A key keeps the type it was written with; reading it as another type answers the default.
    // A saved row of a type the store does not read (a BLOB) counts as present for HasKey, reads
    // as the default of every type and stays in the file as it is until written or deleted.
    // SetFloat refuses NaN (logged as an error; the key keeps its value); infinities are kept.
    static bool HasKey(std::string_view key);
    static int GetInt(std::string_view key, int defaultValue = 0);
    static void SetInt(std::string_view key, int value);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static void SetFloat(std::string_view key, float value);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static void SetString(std::string_view key, std::string_view value);
    static void DeleteKey(std::string_view key);

    // Reads for values that another program may have saved with another SQL type than the one
    // this game writes. ReadWholeNumber answers an INTEGER, a REAL without a fraction (within 64
    // bits) or a TEXT that is a whole number in decimal (an optional minus and digits only).
    // ReadText answers a TEXT as it is and an INTEGER or a finite REAL as its decimal digits
    // (the shortest that read back as the same REAL, never in exponent form). Both answer
    // nullopt for a missing key and for a value that does not hold that kind of value.
    static std::optional<std::int64_t> ReadWholeNumber(std::string_view key);
    static std::optional<std::string> ReadText(std::string_view key);
    // Copies the value saved under `from`, whatever its type (a BLOB too), to `to`, replacing
    // what `to` held. Answers false, changing nothing, when `from` is missing.
    static bool CopyKey(std::string_view from, std::string_view to);
    // Both keys are present and hold the same value of the same type.
    static bool SameValue(std::string_view a, std::string_view b);
    static void DeleteAll();

    // Opening a store replaces the current one (committing it first).
    // The file store lives at path; a store that cannot be opened or fails its integrity check
    // is moved aside, logged, and replaced by a fresh one. Never fails: at worst it falls back
    // to memory.
    static void OpenFile(const std::string& path);
    // A store that lives only in memory (tests, or the fall-back).
    static void OpenInMemory();
    // $XDG_DATA_HOME/merge-range/prefs.sqlite3, default ~/.local/share/merge-range/prefs.sqlite3.
    static std::string DefaultPath();

    // Commits pending writes now and makes them durable against a power cut too (quit, focus
    // loss).
    static void Save();
    // The end-of-frame commit: writes every key changed or deleted since the last commit in one
    // transaction, and does nothing when there is none. When the commit fails the error is
    // logged (once, until a commit succeeds again) and the changes are kept for the next one.
    static void CommitIfDirty();
    // Commits and closes; the store answers from an empty in-memory copy afterwards.
    static void Close();
    // True while the values are saved to a file; false for a memory store, including the
    // fall-back after a file could not be used.
    static bool isFileBacked();
};

}  // namespace engine
