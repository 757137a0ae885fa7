// Application: the build's own platform, the language from the environment, and the test
// overrides of both.
#include "engine/platform/application.h"

#include <cstdlib>

namespace engine {

namespace {

std::optional<RuntimePlatform>& PlatformOverride() {
    static std::optional<RuntimePlatform> platform;
    return platform;
}

std::optional<SystemLanguage>& LanguageOverride() {
    static std::optional<SystemLanguage> language;
    return language;
}

constexpr RuntimePlatform BuildPlatform() {
#if defined(_WIN32)
    return RuntimePlatform::WindowsPlayer;
#elif defined(__APPLE__)
    return RuntimePlatform::OSXPlayer;
#else
    return RuntimePlatform::LinuxPlayer;
#endif
}

}  // namespace

RuntimePlatform Application::platform() { return PlatformOverride().value_or(BuildPlatform()); }

SystemLanguage Application::systemLanguage() {
    if (LanguageOverride()) return *LanguageOverride();
    return SystemLanguageFromEnvironment([](const char* name) { return std::getenv(name); });
}

void Application::SetPlatformForTesting(std::optional<RuntimePlatform> platform) {
    PlatformOverride() = platform;
}

void Application::SetSystemLanguageForTesting(std::optional<SystemLanguage> language) {
    LanguageOverride() = language;
}

}  // namespace engine
