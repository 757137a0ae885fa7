// WallClock: tick counts of known dates (the same scale the saved offline stamp uses), the day
// of the year across leap rules, clamping, and the injectable "now".
#include "engine/platform/wall_clock.h"

#include <gtest/gtest.h>
#include <time.h>

#include <cstdint>
#include <limits>

using engine::LocalDateTime;
using engine::WallClock;

namespace {

TEST(WallClockTest, DatesAndTicksAgree) {
    struct Case {
        int year, month, day, hour, minute, second;
        std::int64_t ticks;
        int dayOfYear;
    };
    // Ticks count from midnight of 1 January of year 1, ten million to the second. 1 March 2000
    // follows 31 + 29 = 60 days, so it is day 61; in 1900 only 31 + 28 = 59 days precede it, so it
    // is day 60. The last row is the start of the final second, 9'999'999 ticks before the end of
    // the calendar.
    const Case cases[] = {
        {1, 1, 1, 0, 0, 0, 0, 1},
        {1970, 1, 1, 0, 0, 0, 621'355'968'000'000'000, 1},
        {2000, 1, 1, 0, 0, 0, 630'822'816'000'000'000, 1},
        {2000, 3, 1, 0, 0, 0, 630'822'816'000'000'000 + 60 * WallClock::kTicksPerDay, 61},
        {1900, 3, 1, 0, 0, 0, 599'317'056'000'000'000, 60},  // 1900 is no leap year
        {2024, 2, 29, 23, 59, 59, 638'448'479'990'000'000, 60},
        {2020, 12, 31, 12, 0, 0, 637'450'128'000'000'000, 366},
        {2021, 12, 31, 0, 0, 0, 637'765'056'000'000'000, 365},
        {9999, 12, 31, 23, 59, 59, WallClock::kMaxTicks - 9'999'999, 365},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.year) + "-" + std::to_string(c.month) + "-" +
                     std::to_string(c.day));
        EXPECT_EQ(WallClock::FromDateTime(c.year, c.month, c.day, c.hour, c.minute, c.second),
                  c.ticks);
        // 1234 ticks are far less than a second, so they must be cut off and leave each field as
        // it was. Even in the last row the sum stays below the maximum.
        const LocalDateTime date = WallClock::ToDateTime(c.ticks + 1234);  // sub-second part
        EXPECT_EQ(date.year, c.year);
        EXPECT_EQ(date.month, c.month);
        EXPECT_EQ(date.day, c.day);
        EXPECT_EQ(date.hour, c.hour);
        EXPECT_EQ(date.minute, c.minute);
        EXPECT_EQ(date.second, c.second);
        EXPECT_EQ(date.dayOfYear, c.dayOfYear);
        EXPECT_EQ(WallClock::DayOfYear(c.ticks), c.dayOfYear);
    }
}

TEST(WallClockTest, EveryDayOfALeapAndACommonYearFollowsTheLast) {
    for (const int year : {2023, 2024}) {
        SCOPED_TRACE(year);
        const std::int64_t start = WallClock::FromDateTime(year, 1, 1);
        const int days = year == 2024 ? 366 : 365;
        for (int i = 0; i < days; ++i) {
            // Day i counts from 0 while the day of the year counts from 1. ASSERT stops at the
            // first wrong day, since one misplaced month would otherwise fail for the rest of the
            // year.
            ASSERT_EQ(WallClock::DayOfYear(start + i * WallClock::kTicksPerDay), i + 1);
        }
        // One full year of days after 1 January must land on the next 1 January: 365 days for 2023
        // and 366 for 2024.
        EXPECT_EQ(WallClock::ToDateTime(start + days * WallClock::kTicksPerDay).year, year + 1);
    }
}

TEST(WallClockTest, TicksOutsideTheCalendarAreClamped) {
    // Negative ticks are treated as tick 0, which is the first day of year 1.
    const LocalDateTime first = WallClock::ToDateTime(-5);
    EXPECT_EQ(first.year, 1);
    EXPECT_EQ(first.dayOfYear, 1);
    // The largest 64-bit value is nearly three times the last valid tick. It is held at the final
    // second of 9999 rather than running into a year 10000.
    const LocalDateTime last = WallClock::ToDateTime(std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(last.year, 9999);
    EXPECT_EQ(last.month, 12);
    EXPECT_EQ(last.day, 31);
    EXPECT_EQ(last.second, 59);
}

TEST(WallClockTest, NowIsLocalTimeUnlessAProviderIsSet) {
    // The system time is read before NowTicks and is cut to whole seconds, so the clock under test
    // can only be equal or later. The upper bound allows three seconds for a slow machine.
    const time_t seconds = time(nullptr);
    tm local{};
    localtime_r(&seconds, &local);
    // The C library counts years from 1900 and months from 0, hence the two corrections; its day
    // of the year also starts at 0, which explains the + 1 further down.
    const std::int64_t expected =
        WallClock::FromDateTime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                                local.tm_hour, local.tm_min, local.tm_sec);
    const std::int64_t now = WallClock::NowTicks();
    EXPECT_GE(now, expected);
    EXPECT_LT(now, expected + 3 * WallClock::kTicksPerSecond);
    EXPECT_EQ(WallClock::DayOfYear(), local.tm_yday + 1);

    const std::int64_t newYearsEve = WallClock::FromDateTime(2023, 12, 31, 23, 0, 0);
    // The provider's ticks are taken as local time already, with no zone shift: 23:00 on 31
    // December stays in 2023, day 365.
    WallClock::SetNowProvider([newYearsEve] { return newYearsEve; });
    EXPECT_EQ(WallClock::NowTicks(), newYearsEve);
    EXPECT_EQ(WallClock::DayOfYear(), 365);
    // Null brings the system clock back. The provider is shared by the whole process, so a later
    // test would otherwise still live on New Year's Eve.
    WallClock::SetNowProvider(nullptr);
    EXPECT_GE(WallClock::NowTicks(), now);
}

}  // namespace
