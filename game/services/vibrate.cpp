// Vibrate: the gated pulse. The handles of the player class, the activity and the vibrator class
// are made by the first pulse that needs them and kept for the life of the process.
#include "game/services/vibrate.h"

#include <cstdint>
#include <exception>

#include "engine/log/debug.h"
#include "engine/loop/engine.h"
#include "engine/platform/application.h"
#include "game/core/user_data.h"
#include "game/services/vibrator_handles.h"

namespace {
VibratorHandles handles;
// The handles come from the platform bridge, which a reset of the engine starts afresh.
[[maybe_unused]] const bool g_resetHooked = [] {
    engine::Engine::resetting().Subscribe([] { handles = VibratorHandles(); });
    return true;
}();
}  // namespace

void Vibrate::Begin(double milliseconds) {
    if (!UserData::IsShock()) return;
    if (milliseconds < kShortestPulse) milliseconds = kShortestPulse;
    if (engine::Application::platform() != engine::RuntimePlatform::Android) return;
    try {
        handles.StartVibrator(static_cast<std::int64_t>(milliseconds));
    } catch (const std::exception&) {
        engine::Debug::Log("Android Vibrator Error");
    }
}
