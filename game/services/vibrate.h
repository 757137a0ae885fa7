// Vibrate: one haptic pulse through the SDK's vibrator class on Android, when the player has
// vibration on. Other platforms do not vibrate.
#pragma once

class Vibrate {
  public:
    // The vibrator class of the SDK.
    static constexpr const char* kVibratorClass = "com.vantrel.mobile.utils.VibratorUtils";
    // The shortest pulse the vibrator takes, in milliseconds.
    static constexpr double kShortestPulse = 3.0;

    // A pulse of `milliseconds` (at least 3), on the Android player only and only while
    // UserData::IsShock is on. A failing vibrator is logged ("Android Vibrator Error") and the
    // game goes on.
    static void Begin(double milliseconds);
};
