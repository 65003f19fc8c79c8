/*
 * Parses a timestamp strictly from left to right with one cursor, `at`, which number and literal
 * move past what they accept. Each field is checked as soon as it is read, because later steps
 * rely on it: the day check needs a valid month. Once the text is used up, the date becomes a day
 * count, the time and zone offset are applied in whole seconds, and the fraction is added last.
 */
#include "Time/ISO8601.h"

#include <charconv>
#include <cstdint>
#include <string>

namespace ISO8601 {
namespace {

// Reads exactly `digits` decimal digits at `position`, advancing past them.
std::optional<int> number(std::string_view text, std::size_t& position, std::size_t digits) {
  if (position + digits > text.size()) return std::nullopt;
  int value = 0;
  for (std::size_t i = 0; i < digits; ++i) {
    const char c = text[position + i];
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  position += digits;
  return value;
}

bool literal(std::string_view text, std::size_t& position, char expected) {
  if (position >= text.size() || text[position] != expected) return false;
  ++position;
  return true;
}

bool isLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int daysInMonth(int year, int month) {
  static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // The month must be 1 to 12, as it indexes the table.
  return month == 2 && isLeapYear(year) ? 29 : days[month - 1];
}

// Days from 1970-01-01 to the given proleptic Gregorian date.
std::int64_t daysSinceEpoch(int year, int month, int day) {
  // Years are counted from March, which puts the leap day at the year's end, so 1970-01-01 belongs
  // to 1969: era 4, year 369, day 306. That gives 4 * 146097 + 135080 - 719468 = 0.
  const std::int64_t y = year - (month <= 2 ? 1 : 0);
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const std::int64_t yearOfEra = y - era * 400;
  // (153 * m + 2) / 5 gives the days before month m counted from March: 0, 31 and 61 for March,
  // April and May.
  const std::int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return era * 146097 + dayOfEra - 719468;
}

}  // namespace

std::optional<Instant> internetDateTime(std::string_view text) {
  std::size_t at = 0;
  const auto year = number(text, at, 4);
  if (!year || !literal(text, at, '-')) return std::nullopt;
  const auto month = number(text, at, 2);
  if (!month || *month < 1 || *month > 12 || !literal(text, at, '-')) return std::nullopt;
  const auto day = number(text, at, 2);
  if (!day || *day < 1 || *day > daysInMonth(*year, *month)) return std::nullopt;
  if (!literal(text, at, 'T') && !literal(text, at, 't')) return std::nullopt;
  const auto hour = number(text, at, 2);
  if (!hour || *hour > 23 || !literal(text, at, ':')) return std::nullopt;
  const auto minute = number(text, at, 2);
  if (!minute || *minute > 59 || !literal(text, at, ':')) return std::nullopt;
  const auto second = number(text, at, 2);
  if (!second || *second > 59) return std::nullopt;

  double fraction = 0;
  if (literal(text, at, '.')) {
    const std::size_t start = at;
    while (at < text.size() && text[at] >= '0' && text[at] <= '9') ++at;
    // A point needs at least one digit after it.
    if (at == start) return std::nullopt;
    const std::string decimal = "0." + std::string(text.substr(start, at - start));
    std::from_chars(decimal.data(), decimal.data() + decimal.size(), fraction);
  }

  int offsetSeconds = 0;
  if (!literal(text, at, 'Z') && !literal(text, at, 'z')) {
    if (at >= text.size() || (text[at] != '+' && text[at] != '-')) return std::nullopt;
    const int sign = text[at++] == '-' ? -1 : 1;
    const auto offsetHours = number(text, at, 2);
    if (!offsetHours || *offsetHours > 23 || !literal(text, at, ':')) return std::nullopt;
    const auto offsetMinutes = number(text, at, 2);
    if (!offsetMinutes || *offsetMinutes > 59) return std::nullopt;
    offsetSeconds = sign * (*offsetHours * 3600 + *offsetMinutes * 60);
  }
  // Anything after the zone makes the text invalid.
  if (at != text.size()) return std::nullopt;

  // The offset is subtracted to reach UTC: 10:00 at +09:00 is 36000 - 32400 = 3600, or 01:00.
  const std::int64_t whole = daysSinceEpoch(*year, *month, *day) * 86400 + *hour * 3600 +
                             *minute * 60 + *second - offsetSeconds;
  return Instant(static_cast<double>(whole) + fraction);
}

}  // namespace ISO8601
