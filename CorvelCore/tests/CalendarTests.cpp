/*
 * Checks how a Calendar turns an Instant into date parts, finds the start of its day and counts
 * dates between two instants. Calendars come from a fixed UTC offset or from the process zone,
 * which a ZoneOverride sets until its scope ends. Expected values are hand-worked around one
 * shared instant and around clock changes, where a day does not last 24 hours. The last test feeds
 * in non-finite times.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "Time/Calendar.h"
#include "ZoneOverride.h"

namespace {

using Parts = Calendar::DateParts;

// 2023-11-14 22:13:20 UTC.
constexpr double novemberFourteenth = 1'700'000'000;

TEST(Calendar, FixedOffsetGivesTheWallClockOfItsZone) {
  const struct {
    double seconds;
    int offset;
    Parts parts;
  } cases[] = {
      {0, 0, {1970, 1, 1, 0, 0, 0}},
      {0, 9 * 3600, {1970, 1, 1, 9, 0, 0}},
      {-1, 0, {1969, 12, 31, 23, 59, 59}},
      {-0.5, 0, {1969, 12, 31, 23, 59, 59}},
      {novemberFourteenth, 0, {2023, 11, 14, 22, 13, 20}},
      {novemberFourteenth, 9 * 3600, {2023, 11, 15, 7, 13, 20}},
      {novemberFourteenth + 0.999, -5 * 3600, {2023, 11, 14, 17, 13, 20}},
      {951'782'400, 0, {2000, 2, 29, 0, 0, 0}},
      // Year 1 of the Julian calendar, read in the proleptic Gregorian one.
      {Instant::distantPast().secondsSince1970(), 0, {0, 12, 30, 0, 0, 0}},
  };
  // Fractions round down, not towards zero: -0.5 falls in 23:59:59 of 1969-12-31, and 0.999 past a
  // second still shows that second.
  for (const auto& c : cases)
    EXPECT_EQ(Calendar::fixedOffset(c.offset).parts(Instant(c.seconds)), c.parts)
        << c.seconds << " at " << c.offset;
}

TEST(Calendar, FixedOffsetDayStartsAtItsMidnight) {
  const Calendar seoul = Calendar::fixedOffset(9 * 3600);
  // 2023-11-15 07:13:20 in the zone; its midnight is 2023-11-14 15:00 UTC.
  EXPECT_EQ(seoul.startOfDay(Instant(novemberFourteenth)), Instant(1'699'974'000));
  // A midnight is the start of its own day, so applying startOfDay twice changes nothing.
  EXPECT_EQ(seoul.startOfDay(Instant(1'699'974'000)), Instant(1'699'974'000));
  EXPECT_EQ(Calendar::fixedOffset(0).startOfDay(Instant(-0.5)), Instant(-86'400));
}

TEST(Calendar, LocalFollowsTheProcessZone) {
  {
    ZoneOverride zone("Asia/Seoul");
    EXPECT_EQ(Calendar::local().parts(Instant(novemberFourteenth)),
              (Parts{2023, 11, 15, 7, 13, 20}));
    EXPECT_EQ(Calendar::local().startOfDay(Instant(novemberFourteenth)), Instant(1'699'974'000));
  }
  // The Seoul override has ended with its block, so the two never overlap. The calendar is asked
  // for again after the switch.
  ZoneOverride zone("America/New_York");
  EXPECT_EQ(Calendar::local().parts(Instant(novemberFourteenth)),
            (Parts{2023, 11, 14, 17, 13, 20}));
}

TEST(Calendar, LocalDayStartsAfterAClockChangeThatSkipsMidnight) {
  // Clocks went from 00:00 to 01:00 on 2018-11-04 in São Paulo.
  ZoneOverride zone("America/Sao_Paulo");
  const Instant noon(1'541'340'000);  // 2018-11-04 12:00 -02:00
  ASSERT_EQ(Calendar::local().parts(noon), (Parts{2018, 11, 4, 12, 0, 0}));
  // The day began 11 hours before noon, since the hour from 00:00 was skipped. Taking 12 hours off
  // noon would land at 23:00 on 3 November.
  const Instant start = Calendar::local().startOfDay(noon);
  EXPECT_EQ(start, Instant(1'541'300'400));  // 01:00 -02:00
  EXPECT_EQ(Calendar::local().parts(start), (Parts{2018, 11, 4, 1, 0, 0}));
}

TEST(Calendar, DaysCountCalendarDatesNotElapsedTime) {
  ZoneOverride zone("Europe/Berlin");
  const Calendar calendar = Calendar::local();
  const struct {
    double from, to;
    std::int64_t days;
  } cases[] = {
      // 2024-03-30 23:50 to 2024-03-31 00:10: twenty minutes, one date.
      {1'711'839'000, 1'711'840'200, 1},
      // 2024-03-30 23:50 to 2024-03-31 23:30, a day of 23 hours: under 24 hours elapsed.
      {1'711'839'000, 1'711'920'600, 1},
      // 2024-10-27 00:10 +02:00 to 23:50 +01:00, a day of 25 hours: the same date.
      {1'729'980'600, 1'730'069'400, 0},
      // Backwards, and seven dates apart.
      {1'730'069'400, 1'729'980'600, 0},
      {1'711'920'600, 1'711'839'000, -1},
      {1'729'980'600, 1'729'980'600 + 7 * 86'400 + 3600, 7},
  };
  // Dividing elapsed seconds by 86,400 would fail here: 81,600 s must count as 1 day and 88,800 s
  // as 0. The seven-day case adds 3600 s because the clocks go back on its first day; without it
  // the end would be 23:10 on the sixth date.
  for (const auto& c : cases)
    EXPECT_EQ(calendar.daysBetween(Instant(c.from), Instant(c.to)), c.days)
        << c.from << " to " << c.to;
}

TEST(Calendar, DamagedTimesStayWithinTheCalendar) {
  for (const Calendar calendar : {Calendar::local(), Calendar::fixedOffset(3600)}) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double infinity = std::numeric_limits<double>::infinity();
    // Not-a-number reads as the epoch. The expectation is computed, not written out, because the
    // local zone is whatever the process has.
    EXPECT_EQ(calendar.parts(Instant(nan)), calendar.parts(Instant(0)));
    EXPECT_GT(calendar.parts(Instant(infinity)).year, 30'000'000);
    EXPECT_LT(calendar.parts(Instant(-infinity)).year, -30'000'000);
    // Equal infinities must give 0, although subtracting them as doubles gives not-a-number.
    EXPECT_EQ(calendar.daysBetween(Instant(-infinity), Instant(-infinity)), 0);
    EXPECT_TRUE(std::isfinite(calendar.startOfDay(Instant(infinity)).secondsSince1970()));
  }
}

}  // namespace
