// Application: what the game asks about the program it runs in: the platform (this desktop build
// is neither phone), the session's language, the frame rate it wants, quitting and focus. Tests
// can pretend to be another platform or to have another language.
#pragma once

#include <optional>

#include "engine/platform/system_language.h"

namespace engine {

enum class RuntimePlatform {
    LinuxPlayer,
    WindowsPlayer,
    OSXPlayer,
    Android,
    IPhonePlayer,
};

class Application {
  public:
    // The platform of this build, or the one a test set.
    static RuntimePlatform platform();
    // The language of the desktop session from the locale environment, or the one a test set.
    static SystemLanguage systemLanguage();

    // Test hooks: nullopt returns to the real answer.
    static void SetPlatformForTesting(std::optional<RuntimePlatform> platform);
    static void SetSystemLanguageForTesting(std::optional<SystemLanguage> language);

    // Frames per second the loop paces itself to (60); 0 or less runs unpaced.
    static int targetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);
    // Ends the program after the current frame, through the normal quit sequence.
    static void Quit();
    static bool isFocused();
};

}  // namespace engine
