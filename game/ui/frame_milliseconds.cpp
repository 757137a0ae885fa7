// FrameMilliseconds: whole milliseconds of scaled time with the fraction carried.
#include "game/ui/frame_milliseconds.h"

#include <cmath>

#include "engine/time/time.h"

int FrameMilliseconds::Take() {
    const double total = static_cast<double>(engine::Time::deltaTime()) * 1000.0 + carry;
    const double whole = std::floor(total);
    carry = total - whole;
    return static_cast<int>(whole);
}
