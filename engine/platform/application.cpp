// Application: the build's own platform, the language from the environment, the test overrides
// of both, and what the running game asked of the frame loop (frame rate, quitting) or was told
// by it (focus).
#include "engine/platform/application.h"

#include <cstdlib>

#include "engine/base/engine_state.h"
#include "engine/platform/detail/application_focus.h"

namespace engine {

namespace {

constexpr int kDefaultFrameRate = 60;
int g_targetFrameRate = kDefaultFrameRate;
bool g_focused = true;

// The frame rate and focus belong to the running game; the test overrides are configuration and
// stay. Hooked when first set.
void HookReset() {
    static const bool hooked = [] {
        EngineState::resetting().Subscribe([] {
            g_targetFrameRate = kDefaultFrameRate;
            g_focused = true;
        });
        return true;
    }();
    (void)hooked;
}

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

int Application::targetFrameRate() { return g_targetFrameRate; }
void Application::SetTargetFrameRate(int framesPerSecond) {
    HookReset();
    g_targetFrameRate = framesPerSecond;
}
void Application::Quit() { EngineState::RequestQuit(); }
bool Application::isFocused() { return g_focused; }

namespace detail {
void SetApplicationFocused(bool focused) {
    HookReset();
    g_focused = focused;
}
}  // namespace detail

}  // namespace engine
