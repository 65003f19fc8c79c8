#include "Scene/TimeOfDay.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace TimeOfDay {
namespace {

constexpr double minutesPerDay = 1440;

struct Start {
  SceneKind kind;
  std::int64_t hour;
};

// Minutes from `from` on to `to`, in 0 up to a day. A floored remainder, so that a start hour
// beyond the day never makes a scene current before it began nor a blend above 1.
double minutesUntil(double from, double to) {
  const double remainder = std::fmod(to - from, minutesPerDay);
  if (remainder >= 0) return remainder;
  // A tiny negative remainder rounds to a whole day; that is no time at all.
  const double wrapped = remainder + minutesPerDay;
  return wrapped < minutesPerDay ? wrapped : 0;
}

double startMinute(const Start& start) { return static_cast<double>(start.hour) * 60; }

}  // namespace

Scene scene(Instant at, const Calendar& calendar, const SceneRanges& ranges) {
  const Calendar::DateParts parts = calendar.parts(at);
  const double m = parts.hour * 60.0 + parts.minute + parts.second / 60.0;

  std::array<Start, 3> starts{Start{SceneKind::meadow, ranges.meadowStart},
                              Start{SceneKind::sunsetClouds, ranges.sunsetStart},
                              Start{SceneKind::nightRoom, ranges.nightStart}};
  std::ranges::stable_sort(starts, {}, &Start::hour);

  std::size_t current = 0;
  double smallestAge = minutesUntil(startMinute(starts[0]), m);
  for (std::size_t i = 1; i < starts.size(); ++i) {
    const double age = minutesUntil(startMinute(starts[i]), m);
    if (age < smallestAge) {
      smallestAge = age;
      current = i;
    }
  }
  const Start& next = starts[(current + 1) % starts.size()];
  const double d = minutesUntil(m, startMinute(next));
  const double blend = d < fadeMinutes ? 1 - d / fadeMinutes : 0;
  return {starts[current].kind, next.kind, blend};
}

}  // namespace TimeOfDay
