// Utils: the hit test and the ungated pulse, with handles of its own.
#include "game/services/utils.h"

#include <cstdint>

#include "engine/loop/engine.h"
#include "engine/platform/application.h"
#include "engine/ui/event_system.h"
#include "engine/ui/pointer_event_data.h"
#include "game/services/vibrator_handles.h"

namespace {
VibratorHandles handles;
// The handles come from the platform bridge, which a reset of the engine starts afresh.
[[maybe_unused]] const bool g_resetHooked = [] {
    engine::Engine::resetting().Subscribe([] { handles = VibratorHandles(); });
    return true;
}();
}  // namespace

bool Utils::IsPointerOverUIObject(engine::Vector2 screenPosition) {
    engine::EventSystem* eventSystem = engine::EventSystem::current();
    if (!eventSystem) return false;
    engine::PointerEventData eventData;
    eventData.position = screenPosition;
    std::vector<engine::RaycastResult> results;
    eventSystem->RaycastAll(eventData, results);
    return !results.empty();
}

void Utils::Vibrate(double milliseconds) {
    if (engine::Application::platform() != engine::RuntimePlatform::Android) return;
    handles.StartVibrator(static_cast<std::int64_t>(milliseconds));
}
