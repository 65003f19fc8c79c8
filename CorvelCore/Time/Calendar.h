#pragma once

#include <cstdint>
#include <optional>

#include "Time/Instant.h"

// The Gregorian calendar in one time zone: the process's local zone (TZ, through localtime_r),
// or a fixed offset from UTC, which tests use to stay independent of the machine.
class Calendar {
 public:
  // A date and wall-clock time in the calendar's zone; month and day count from 1.
  struct DateParts {
    std::int64_t year = 1970;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;

    bool operator==(const DateParts&) const = default;
  };

  static Calendar local() { return Calendar(std::nullopt); }
  static Calendar fixedOffset(int secondsEastOfUTC) { return Calendar(secondsEastOfUTC); }

  DateParts parts(Instant instant) const;

  // The first moment of the instant's day; later than midnight when a clock change skips it.
  Instant startOfDay(Instant instant) const;

  // How many calendar dates lie from the date of `from` to the date of `to`: 1 from 23:50 to
  // 00:10 the next day, whatever the clock changes between; negative when `to` is earlier.
  std::int64_t daysBetween(Instant from, Instant to) const;

  bool operator==(const Calendar&) const = default;

 private:
  explicit Calendar(std::optional<int> offset) : offset_(offset) {}

  std::optional<int> offset_;  // seconds east of UTC; none for the local zone
};
