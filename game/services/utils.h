// Utils: the interface hit test that battle input uses to ignore touches on interface elements,
// and an ungated vibration pulse.
#pragma once

class Utils {
  public:
    // A pulse on the Android player, without the vibration setting, the shortest-pulse rule or
    // an error guard: the bridge's error reaches the caller.
    static void Vibrate(double milliseconds);
};
