// The steady clock the desktop frame loop runs on.
#include "engine/time/clock.h"

namespace engine {

SteadyClock::SteadyClock() : origin_(std::chrono::steady_clock::now()) {}

double SteadyClock::Now() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - origin_).count();
}

}  // namespace engine
