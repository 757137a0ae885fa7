// Clock: where the frame loop reads real time. The desktop runs on the steady clock; tests step a
// clock by exact amounts so that every frame has a known length.
#pragma once

#include <chrono>

namespace engine {

class Clock {
  public:
    virtual ~Clock() = default;
    // Seconds since some fixed point, never decreasing.
    virtual double Now() const = 0;
};

// The machine's monotonic clock.
class SteadyClock final : public Clock {
  public:
    SteadyClock();
    double Now() const override;

  private:
    std::chrono::steady_clock::time_point origin_;
};

// A clock that moves only when told to.
class SteppedClock final : public Clock {
  public:
    double Now() const override { return now_; }
    void Advance(double seconds) { now_ += seconds; }

  private:
    double now_ = 0.0;
};

}  // namespace engine
