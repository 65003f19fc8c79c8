/*
 * Checks which scene the clock selects, which one follows, and how far the fade between them has
 * gone. Every instant is built from one fixed midnight in a fixed zone, so neither the current
 * time nor the machine's zone affects the results. The later tests move the start hours: equal
 * starts, hours outside 0 to 23, and a sweep that checks the bounds of the blend.
 */
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <ostream>
#include <vector>

#include "Scene/TimeOfDay.h"

namespace TimeOfDay {
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of `Scene`;
// failures then print names, not raw bytes.
void PrintTo(const Scene& scene, std::ostream* out) {
  *out << toString(scene.current) << " -> " << toString(scene.next) << " " << scene.blend;
}
}  // namespace TimeOfDay

namespace {

using K = SceneKind;
using TimeOfDay::Scene;

// A fixed day, read in a zone two hours east of UTC, so the hours below are that zone's.
const Calendar calendar = Calendar::fixedOffset(2 * 3600);
// Taking off the remainder gives midnight UTC, and taking off two more hours gives midnight in a
// zone that is two hours ahead.
const Instant midnight(1'750'000'000 - 1'750'000'000 % 86400 - 2 * 3600);

// Plain addition with no range check, so `at(0, 90)` is 01:30; the sweep below relies on this.
Instant at(int hour, int minute, int second = 0) {
  return midnight + hour * 3600.0 + minute * 60.0 + second;
}

TEST(SceneKind, CasesInTheDaysOrderByName) {
  // The order matters beyond listing: when starts are equal, the earlier scene here is the one
  // shown.
  EXPECT_EQ(allCases<SceneKind>(), (std::array{K::meadow, K::sunsetClouds, K::nightRoom}));
  EXPECT_EQ(toString(K::sunsetClouds), "sunsetClouds");
  EXPECT_EQ(fromString<SceneKind>("nightRoom"), K::nightRoom);
  EXPECT_EQ(fromString<SceneKind>("night"), std::nullopt);
}

TEST(TimeOfDay, WithTheDefaultHours) {
  struct Case {
    int hour;
    int minute;
    Scene scene;
  };
  // The blend stays 0 until the last 30 minutes before the next start, then rises. At 16:30
  // exactly 30 minutes remain, so it is still 0; at 16:45 half is left, giving 0.5; at 20:50 ten
  // minutes remain, giving 1 - 10/30. On the hour the next scene takes over and the blend returns
  // to 0.
  for (const auto& [hour, minute, scene] : {
           Case{0, 0, {K::nightRoom, K::meadow, 0}},
           Case{3, 0, {K::nightRoom, K::meadow, 0}},
           Case{6, 45, {K::nightRoom, K::meadow, 0.5}},
           Case{7, 0, {K::meadow, K::sunsetClouds, 0}},
           Case{16, 29, {K::meadow, K::sunsetClouds, 0}},
           Case{16, 30, {K::meadow, K::sunsetClouds, 0}},
           Case{16, 45, {K::meadow, K::sunsetClouds, 0.5}},
           Case{17, 0, {K::sunsetClouds, K::nightRoom, 0}},
           Case{20, 50, {K::sunsetClouds, K::nightRoom, 1 - 10.0 / 30}},
           Case{21, 0, {K::nightRoom, K::meadow, 0}},
       }) {
    const auto result = TimeOfDay::scene(at(hour, minute), calendar, SceneRanges{});
    EXPECT_EQ(result.current, scene.current) << hour << ":" << minute;
    EXPECT_EQ(result.next, scene.next) << hour << ":" << minute;
    // The fields are compared one by one so that the blend can allow for rounding.
    EXPECT_DOUBLE_EQ(result.blend, scene.blend) << hour << ":" << minute;
  }
}

TEST(TimeOfDay, BlendRisesByTheSecondToTwentyNineThirtiethsAtFourFiftyNine) {
  EXPECT_DOUBLE_EQ(TimeOfDay::scene(at(16, 59), calendar, {}).blend, 29.0 / 30);
  // Seconds count: half a minute remains, hence 0.5 / 30.
  EXPECT_DOUBLE_EQ(TimeOfDay::scene(at(16, 59, 30), calendar, {}).blend, 1 - 0.5 / 30);
  EXPECT_DOUBLE_EQ(TimeOfDay::scene(at(16, 30, 30), calendar, {}).blend, 1 - 29.5 / 30);
}

TEST(TimeOfDay, TheCalendarsZoneDecidesTheHour) {
  // 16:45 two hours east of UTC is 19:45 five hours east, which is past the sunset start and well
  // before the fade into night.
  EXPECT_EQ(TimeOfDay::scene(at(16, 45), Calendar::fixedOffset(5 * 3600), {}),
            (Scene{K::sunsetClouds, K::nightRoom, 0}));
}

TEST(TimeOfDay, AllStartsEqualShowTheMeadowThenTheSunset) {
  for (const int hour : {0, 6, 7, 12, 23}) {
    const auto result = TimeOfDay::scene(at(hour, 10), calendar, SceneRanges{7, 7, 7});
    EXPECT_EQ(result.current, K::meadow) << hour;
    EXPECT_EQ(result.next, K::sunsetClouds) << hour;
  }
}

TEST(TimeOfDay, TwoEqualStartsHideTheLaterSceneOfTheDay) {
  // Sunset and night both start at 21, so at 22:00 the sunset is current and the night is only
  // named as next.
  const SceneRanges ranges{7, 21, 21};
  EXPECT_EQ(TimeOfDay::scene(at(22, 0), calendar, ranges),
            (Scene{K::sunsetClouds, K::nightRoom, 0}));
  EXPECT_EQ(TimeOfDay::scene(at(12, 0), calendar, ranges).next, K::sunsetClouds);
}

TEST(TimeOfDay, HoursBeyondTheDayCountRoundTheClock) {
  // Sunset at hour 30 begins at 06:00: before then the night goes on and fades towards it.
  const SceneRanges late{7, 30, 21};
  EXPECT_EQ(TimeOfDay::scene(at(3, 0), calendar, late), (Scene{K::nightRoom, K::sunsetClouds, 0}));
  EXPECT_EQ(TimeOfDay::scene(at(5, 45), calendar, late),
            (Scene{K::nightRoom, K::sunsetClouds, 0.5}));
  // With sunset at 06:00 and meadow at 07:00, the sunset lasts one hour, and 06:45 is halfway
  // through its fade.
  EXPECT_EQ(TimeOfDay::scene(at(6, 45), calendar, late), (Scene{K::sunsetClouds, K::meadow, 0.5}));

  // Meadow at hour -1 begins at 23:00.
  const SceneRanges early{-1, 17, 21};
  // Fifteen minutes before 23:00, so half of the fade is done.
  EXPECT_EQ(TimeOfDay::scene(at(22, 45), calendar, early), (Scene{K::nightRoom, K::meadow, 0.5}));
  EXPECT_EQ(TimeOfDay::scene(at(23, 0), calendar, early), (Scene{K::meadow, K::sunsetClouds, 0}));
  EXPECT_EQ(TimeOfDay::scene(at(3, 0), calendar, early), (Scene{K::meadow, K::sunsetClouds, 0}));
}

TEST(TimeOfDay, BlendStaysWithinZeroAndOneForAnyHours) {
  for (const SceneRanges& ranges : {SceneRanges{-30, 7, 21}, SceneRanges{7, 30, 21},
                                    SceneRanges{-1, 17, 21}, SceneRanges{48, -49, 100}}) {
    // Steps through a whole day, 288 instants for each set of hours; `at` accepts minutes past 59.
    for (int minute = 0; minute < 1440; minute += 5) {
      const double blend = TimeOfDay::scene(at(0, minute), calendar, ranges).blend;
      EXPECT_GE(blend, 0) << ranges.meadowStart << " " << minute;
      EXPECT_LE(blend, 1) << ranges.meadowStart << " " << minute;
    }
  }
  EXPECT_EQ(TimeOfDay::scene(at(0, 0), calendar, SceneRanges{-30, 7, 21}),
            (Scene{K::nightRoom, K::meadow, 0}));
}

}  // namespace
