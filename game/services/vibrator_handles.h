// VibratorHandles: the platform handles a vibration pulse needs (the player class, the current
// activity read from it, and the SDK's vibrator class), each made when first needed and then kept.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/platform/java_class.h"
#include "engine/platform/java_object.h"

class VibratorHandles {
  public:
    // Calls the vibrator's "startVibrator" with the activity and the duration. Handles that could
    // not be made are tried again on the next pulse; the bridge's error reaches the caller.
    void StartVibrator(std::int64_t milliseconds);

  private:
    std::optional<engine::JavaClass> playerClass;
    engine::JavaObject mainActivity;
    std::optional<engine::JavaClass> vibrateClass;
};
