// VibratorHandles: making the handles and sending the pulse.
#include "game/services/vibrator_handles.h"

#include "engine/platform/java_bridge.h"
#include "game/services/vibrate.h"

// The activity handle is read before playerClass is filled, so an error thrown by the read leaves
// playerClass empty and the next pulse repeats both steps, never reusing an activity that was not
// obtained.
void VibratorHandles::StartVibrator(std::int64_t milliseconds) {
    if (!playerClass) {
        engine::JavaClass player(engine::JavaBridge::kPlayerClass);
        mainActivity =
            player.GetStatic<engine::JavaObject>(engine::JavaBridge::kCurrentActivityField);
        playerClass = std::move(player);
    }
    if (!vibrateClass) vibrateClass.emplace(Vibrate::kVibratorClass);
    vibrateClass->CallStatic("startVibrator", mainActivity, milliseconds);
}
