// What a test borrows from the process and must give back: environment variables it sets for a
// while (the drivers, the language), and scratch folders made under the system's temporary
// directory rather than at a fixed path.
#pragma once

#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace test_env {

// Sets or unsets environment variables for its own lifetime; the destructor puts back every
// variable it touched as it was before the first change, so that the next test starts from the
// environment the run began with.
class ScopedEnvironment {
  public:
    ScopedEnvironment() = default;
    ~ScopedEnvironment() {
        for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
            if (it->value)
                setenv(it->name.c_str(), it->value->c_str(), 1);
            else
                unsetenv(it->name.c_str());
        }
    }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

    void Set(const char* name, const std::string& value) {
        Save(name);
        setenv(name, value.c_str(), 1);
    }
    void Unset(const char* name) {
        Save(name);
        unsetenv(name);
    }

  private:
    struct Saved {
        std::string name;
        std::optional<std::string> value;
    };
    void Save(const char* name) {
        for (const Saved& s : saved_)
            if (s.name == name) return;
        const char* value = std::getenv(name);
        saved_.push_back({name, value ? std::optional<std::string>(value) : std::nullopt});
    }

    std::vector<Saved> saved_;
};

// Makes a new, empty folder "<prefix>XXXXXX" under the temporary directory (TMPDIR or /tmp) and
// answers its path; empty when it cannot be made. The caller removes it.
inline std::filesystem::path MakeScratchDirectory(const std::string& prefix) {
    std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "XXXXXX")).string();
    if (!mkdtemp(pattern.data())) return {};
    return pattern;
}

}  // namespace test_env
