// Utils: the hit test and the ungated pulse, with handles of its own.
#include "game/services/utils.h"

#include <cstdint>

#include "engine/platform/application.h"
#include "game/services/vibrator_handles.h"

namespace {
VibratorHandles handles;
}

void Utils::Vibrate(double milliseconds) {
    if (engine::Application::platform() != engine::RuntimePlatform::Android) return;
    handles.StartVibrator(static_cast<std::int64_t>(milliseconds));
}
