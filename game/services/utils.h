// Utils: the interface hit test that battle input uses to ignore touches on interface elements,
// and an ungated vibration pulse.
#pragma once

#include "engine/core/math/vector2.h"

class Utils {
  public:
    // Whether an interface element that takes raycasts lies under the screen point (logical
    // pixels). Without an event system there is no interface input, so nothing is under it.
    static bool IsPointerOverUIObject(engine::Vector2 screenPosition);

    // A pulse on the Android player, without the vibration setting, the shortest-pulse rule or
    // an error guard: the bridge's error reaches the caller.
    static void Vibrate(double milliseconds);
};
