// The frame loop's time state and the public Time readings over it.
#include "engine/time/detail/time_state.h"

#include <algorithm>

#include "engine/time/clock.h"
#include "engine/time/time.h"

namespace engine::detail {

// The clock and the origin are set while the state is first built, so Realtime can use the clock
// without a check and starts near zero.
TimeState& TimeState::Get() {
    static TimeState state = [] {
        TimeState s;
        s.clock = std::make_shared<SteadyClock>();
        s.realtimeOrigin = s.clock->Now();
        return s;
    }();
    return state;
}

void TimeState::Reset() {
    // The assignment below also clears the clock pointer, so it is held here and put back. If the
    // clock reads 42.0 at the reset, that becomes the origin and Realtime starts from 0 again.
    std::shared_ptr<Clock> keep = clock;
    *this = TimeState{};
    clock = keep;
    realtimeOrigin = clock->Now();
}

double TimeState::Realtime() const { return clock->Now() - realtimeOrigin; }

}  // namespace engine::detail

namespace engine {

using detail::TimeState;

float Time::deltaTime() {
    const TimeState& s = TimeState::Get();
    // Inside a fixed step this is the step's length, 0.02 by default, so code that scales by
    // deltaTime works in both FixedUpdate and Update. Sums stay in double; only the reading is
    // narrowed.
    return static_cast<float>(s.inFixedStep ? s.fixedDeltaTime : s.deltaTime);
}
float Time::unscaledDeltaTime() { return static_cast<float>(TimeState::Get().unscaledDeltaTime); }
float Time::time() { return static_cast<float>(TimeState::Get().currentTime()); }
float Time::unscaledTime() { return static_cast<float>(TimeState::Get().unscaledTime); }
float Time::realtimeSinceStartup() { return static_cast<float>(TimeState::Get().Realtime()); }
double Time::realtimeSinceStartupAsDouble() { return TimeState::Get().Realtime(); }
float Time::fixedTime() { return static_cast<float>(TimeState::Get().fixedTime); }
float Time::fixedDeltaTime() { return static_cast<float>(TimeState::Get().fixedDeltaTime); }
void Time::SetFixedDeltaTime(float seconds) {
    // A step of zero would never let the fixed loop finish.
    TimeState::Get().fixedDeltaTime = std::max(static_cast<double>(seconds), 0.0001);
}
float Time::maximumDeltaTime() { return static_cast<float>(TimeState::Get().maximumDeltaTime); }
float Time::timeScale() { return static_cast<float>(TimeState::Get().timeScale); }
void Time::SetTimeScale(float scale) {
    // A negative scale becomes 0, which halts scaled time while unscaled time goes on.
    TimeState::Get().timeScale = std::max(static_cast<double>(scale), 0.0);
}
int Time::frameCount() { return TimeState::Get().frameCount; }
bool Time::inFixedTimeStep() { return TimeState::Get().inFixedStep; }

}  // namespace engine
