// WallClock: local time from the system clock and its UTC offset, and the calendar arithmetic
// between tick counts and dates (days-from-civil in the proleptic Gregorian calendar).
#include "engine/platform/wall_clock.h"

#include <time.h>

#include <algorithm>

namespace engine {

namespace {

// Days from 0001-01-01 to 1970-01-01.
constexpr std::int64_t kUnixEpochDays = 719'162;

std::function<std::int64_t()>& Provider() {
    static std::function<std::int64_t()> provider;
    return provider;
}

// Days since 1970-01-01 of a civil date; valid for every year of the calendar.
std::int64_t DaysFromCivil(std::int64_t y, int m, int d) {
    // Years are counted from March, so January and February belong to the year before and a leap
    // day falls last.
    y -= m <= 2 ? 1 : 0;
    // Subtracting 399 first makes the division round down for negative years, where C++ rounds
    // towards zero.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yoe = y - era * 400;
    // Days since 1 March: the month becomes 0 for March to 11 for February, and (153 * month + 2)
    // / 5 gives 0, 31 and 61 for the first three.
    const std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146'097 + doe - 719'468;
}

bool IsLeap(std::int64_t y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

}  // namespace

std::int64_t WallClock::NowTicks() {
    if (Provider()) return Provider()();
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    tm local{};
    localtime_r(&now.tv_sec, &local);
    // tm_gmtoff is seconds east of UTC with daylight saving included, so the result can step back
    // when summer time ends.
    const std::int64_t localSeconds =
        static_cast<std::int64_t>(now.tv_sec) + static_cast<std::int64_t>(local.tm_gmtoff);
    return (localSeconds + kUnixEpochDays * 86'400) * kTicksPerSecond + now.tv_nsec / 100;
}

int WallClock::DayOfYear() { return DayOfYear(NowTicks()); }

int WallClock::DayOfYear(std::int64_t ticks) { return ToDateTime(ticks).dayOfYear; }

LocalDateTime WallClock::ToDateTime(std::int64_t ticks) {
    // Clamping first also keeps the remainder below from going negative.
    ticks = std::clamp<std::int64_t>(ticks, 0, kMaxTicks);
    const std::int64_t days = ticks / kTicksPerDay;
    const std::int64_t secondsOfDay = (ticks % kTicksPerDay) / kTicksPerSecond;

    // Civil date from days since 1970-01-01, by eras of 400 years.
    const std::int64_t z = days - kUnixEpochDays + 719'468;
    const std::int64_t era = (z >= 0 ? z : z - 146'096) / 146'097;
    const std::int64_t doe = z - era * 146'097;
    // Takes out the leap days so far, so that dividing by 365 stays in the right year: day 1460, a
    // 29 February, gives 1459 / 365 = 3, not 4.
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36'524 - doe / 146'096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // The inverse of the month formula in DaysFromCivil. Tick 0 has doy 306, so mp is 10, d is 1
    // and m is 1; January then adds the year back, giving 0001-01-01.
    const std::int64_t mp = (5 * doy + 2) / 153;
    const auto d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    const auto m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    const std::int64_t y = yoe + era * 400 + (m <= 2 ? 1 : 0);

    LocalDateTime result;
    result.year = static_cast<int>(y);
    result.month = m;
    result.day = d;
    result.hour = static_cast<int>(secondsOfDay / 3600);
    result.minute = static_cast<int>(secondsOfDay / 60 % 60);
    result.second = static_cast<int>(secondsOfDay % 60);
    static constexpr int kDaysBeforeMonth[] = {0,   31,  59,  90,  120, 151,
                                               181, 212, 243, 273, 304, 334};
    // The table is for common years; 1 March of a leap year is 59 + 1 + 1 = 61.
    result.dayOfYear = kDaysBeforeMonth[m - 1] + d + (m > 2 && IsLeap(y) ? 1 : 0);
    return result;
}

std::int64_t WallClock::FromDateTime(int year, int month, int day, int hour, int minute,
                                     int second) {
    // Unlike ToDateTime, nothing is clamped here; 1970-01-01 gives 0 + 719162 days.
    const std::int64_t days = DaysFromCivil(year, month, day) + kUnixEpochDays;
    return (days * 86'400 + hour * 3600 + minute * 60 + second) * kTicksPerSecond;
}

void WallClock::SetNowProvider(std::function<std::int64_t()> provider) {
    Provider() = std::move(provider);
}

}  // namespace engine
