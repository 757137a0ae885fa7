// Time: the frame's clock readings. deltaTime is the real frame time, capped at 1/3 s, times
// timeScale; fixed steps of fixedDeltaTime (0.02 s) follow scaled time, so none run while the time
// scale is 0, and inside FixedUpdate deltaTime is the fixed step.
#pragma once

namespace engine {

class Time {
  public:
    // Seconds of scaled time since the previous frame (the fixed step inside FixedUpdate).
    static float deltaTime();
    // Seconds of real time since the previous frame, without cap or time scale.
    static float unscaledDeltaTime();
    // Scaled seconds since start-up at the beginning of this frame (of this step in FixedUpdate).
    static float time();
    static float unscaledTime();
    // Real seconds since start-up, read from the clock at the moment of the call.
    static float realtimeSinceStartup();
    static double realtimeSinceStartupAsDouble();
    // Scaled time of the current fixed step.
    static float fixedTime();
    static float fixedDeltaTime();
    static void SetFixedDeltaTime(float seconds);
    // The cap on a frame's real time before scaling (1/3 s).
    static float maximumDeltaTime();
    // 1 is real time, 0 stops scaled time; negative values are taken as 0.
    static float timeScale();
    static void SetTimeScale(float scale);
    // Frames begun since start-up.
    static int frameCount();
    // True while FixedUpdate and the physics step run.
    static bool inFixedTimeStep();
};

}  // namespace engine
