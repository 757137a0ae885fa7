// The frame loop's time state, written by the Engine and read through Time. Internal.
#pragma once

#include <memory>

namespace engine {
class Clock;
}

namespace engine::detail {

struct TimeState {
    // Deadlines count as reached within this much, so that a sum of frame times that should land
    // exactly on a deadline is not a frame late because of rounding.
    static constexpr double kDueSlack = 1e-6;

    double deltaTime = 0.0;
    double unscaledDeltaTime = 0.0;
    double time = 0.0;
    double unscaledTime = 0.0;
    double fixedTime = 0.0;
    double fixedDeltaTime = 0.02;
    double maximumDeltaTime = 1.0 / 3.0;
    double timeScale = 1.0;
    int frameCount = 0;
    bool inFixedStep = false;
    double realtimeOrigin = 0.0;
    std::shared_ptr<Clock> clock;

    static TimeState& Get();
    // Back to the state at start-up; the clock stays and real time counts from now.
    void Reset();
    double Realtime() const;
    // Scaled time as seen by the running code (the fixed step's time inside FixedUpdate).
    double currentTime() const { return inFixedStep ? fixedTime : time; }
};

}  // namespace engine::detail
