// WallClock: the local date and time as the game saves it, in ticks of 100 ns since
// 0001-01-01 00:00 of the proleptic Gregorian calendar, and the calendar fields of a tick count.
// Tests replace the source of "now" with a provider.
#pragma once

#include <cstdint>
#include <functional>

namespace engine {

struct LocalDateTime {
    int year = 1;
    int month = 1;  // 1-12
    int day = 1;    // 1-31
    int hour = 0;
    int minute = 0;
    int second = 0;
    int dayOfYear = 1;  // 1-366
};

class WallClock {
  public:
    static constexpr std::int64_t kTicksPerSecond = 10'000'000;
    static constexpr std::int64_t kTicksPerDay = kTicksPerSecond * 86'400;
    // 9999-12-31 23:59:59.9999999, the last tick the calendar covers.
    static constexpr std::int64_t kMaxTicks = 3'155'378'975'999'999'999;

    // The local date and time now, as ticks.
    static std::int64_t NowTicks();
    // Day of the year (1-based) of the local date now, and of a tick count.
    static int DayOfYear();
    static int DayOfYear(std::int64_t ticks);
    // Calendar fields of a tick count; counts outside 0..kMaxTicks are clamped into it.
    static LocalDateTime ToDateTime(std::int64_t ticks);
    // Ticks of a valid calendar date and time.
    static std::int64_t FromDateTime(int year, int month, int day, int hour = 0, int minute = 0,
                                     int second = 0);

    // Replaces the system clock as the source of NowTicks; an empty function restores it.
    static void SetNowProvider(std::function<std::int64_t()> provider);
};

}  // namespace engine
