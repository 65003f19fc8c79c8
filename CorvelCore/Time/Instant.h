#pragma once

#include <compare>

// A point in time as seconds since 1970-01-01 00:00:00 UTC, with a fraction.
class Instant {
 public:
  constexpr Instant() = default;
  constexpr explicit Instant(double secondsSince1970) : seconds_(secondsSince1970) {}

  static constexpr Instant fromMillis(double millisSince1970) {
    return Instant(millisSince1970 / 1000.0);
  }
  // The earliest representable date, year 1 of the Gregorian calendar.
  static constexpr Instant distantPast() { return Instant(-62'135'769'600.0); }

  constexpr double secondsSince1970() const { return seconds_; }

  constexpr Instant operator+(double seconds) const { return Instant(seconds_ + seconds); }
  constexpr Instant operator-(double seconds) const { return Instant(seconds_ - seconds); }
  constexpr double operator-(Instant other) const { return seconds_ - other.seconds_; }
  constexpr auto operator<=>(const Instant&) const = default;

 private:
  double seconds_ = 0;
};
