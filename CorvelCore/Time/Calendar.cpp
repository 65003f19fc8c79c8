#include "Time/Calendar.h"

#include <algorithm>
#include <cmath>
#include <ctime>

namespace {

constexpr std::int64_t secondsPerDay = 86'400;

// Some 31 million years either way: far beyond any stored time, and small enough that every year
// fits the int of struct tm, so a damaged time can neither overflow nor fail a conversion.
constexpr double secondsLimit = 1e15;

std::int64_t wholeSeconds(Instant instant) {
  const double seconds = instant.secondsSince1970();
  if (std::isnan(seconds)) return 0;
  return static_cast<std::int64_t>(std::floor(std::clamp(seconds, -secondsLimit, secondsLimit)));
}

std::int64_t floorDiv(std::int64_t value, std::int64_t divisor) {
  const std::int64_t quotient = value / divisor;
  return quotient * divisor > value ? quotient - 1 : quotient;
}

// Days since 1970-01-01 of a proleptic Gregorian date, by eras of 400 years.
std::int64_t daysFromCivil(std::int64_t year, int month, int day) {
  year -= month <= 2 ? 1 : 0;
  const std::int64_t era = floorDiv(year, 400);
  const std::int64_t yearOfEra = year - era * 400;
  const std::int64_t dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
  const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return era * 146'097 + dayOfEra - 719'468;
}

// The wall clock of a count of seconds since 1970 read as UTC.
Calendar::DateParts utcParts(std::int64_t seconds) {
  const std::int64_t days = floorDiv(seconds, secondsPerDay);
  const auto ofDay = static_cast<int>(seconds - days * secondsPerDay);
  const std::int64_t shifted = days + 719'468;
  const std::int64_t era = floorDiv(shifted, 146'097);
  const std::int64_t dayOfEra = shifted - era * 146'097;
  const std::int64_t yearOfEra =
      (dayOfEra - dayOfEra / 1460 + dayOfEra / 36'524 - dayOfEra / 146'096) / 365;
  const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const std::int64_t monthIndex = (5 * dayOfYear + 2) / 153;  // 0 is March
  const auto day = static_cast<int>(dayOfYear - (153 * monthIndex + 2) / 5 + 1);
  const auto month = static_cast<int>(monthIndex < 10 ? monthIndex + 3 : monthIndex - 9);
  const std::int64_t year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
  return {year, month, day, ofDay / 3600, ofDay / 60 % 60, ofDay % 60};
}

int secondsIntoDay(const Calendar::DateParts& parts) {
  return parts.hour * 3600 + parts.minute * 60 + parts.second;
}

}  // namespace

Calendar::DateParts Calendar::parts(Instant instant) const {
  const std::int64_t seconds = wholeSeconds(instant);
  if (offset_) return utcParts(seconds + *offset_);
  const auto time = static_cast<std::time_t>(seconds);
  std::tm local{};
  if (!localtime_r(&time, &local)) return utcParts(seconds);
  return {local.tm_year + std::int64_t{1900},
          local.tm_mon + 1,
          local.tm_mday,
          local.tm_hour,
          local.tm_min,
          local.tm_sec};
}

Instant Calendar::startOfDay(Instant instant) const {
  const std::int64_t seconds = wholeSeconds(instant);
  const DateParts date = parts(instant);
  if (offset_) return Instant(static_cast<double>(seconds - secondsIntoDay(date)));
  std::tm midnight{};
  midnight.tm_year = static_cast<int>(date.year - 1900);
  midnight.tm_mon = date.month - 1;
  midnight.tm_mday = date.day;
  midnight.tm_isdst = -1;  // whichever offset holds at that moment
  const std::time_t start = std::mktime(&midnight);
  // mktime answers -1 on failure; no zone has a midnight one second before 1970.
  if (start == -1) return Instant(static_cast<double>(seconds - secondsIntoDay(date)));
  return Instant(static_cast<double>(start));
}

std::int64_t Calendar::daysBetween(Instant from, Instant to) const {
  const DateParts start = parts(from);
  const DateParts end = parts(to);
  return daysFromCivil(end.year, end.month, end.day) -
         daysFromCivil(start.year, start.month, start.day);
}
