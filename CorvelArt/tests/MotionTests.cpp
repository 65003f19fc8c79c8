/*
 * Checks how a keyframe track gives a value at a point, at its ends and with odd key orders, and
 * how an instant becomes art time.
 */
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include <gtest/gtest.h>

#include "Motion/ArtTime.h"
#include "Motion/Motion.h"

namespace {

// An empty track gives 0 and a single key gives its value everywhere, so callers need no check of
// their own.
TEST(Motion, EmptyAndSingleKeyTracks) {
  for (const double x : {-1e9, -1.0, 0.0, 0.5, 1.0, 1e9}) {
    EXPECT_EQ(Motion::value(x, {}, false), 0);
    const std::array<Keyframe, 1> one = {{{0.5, 7}}};
    EXPECT_EQ(Motion::value(x, one, false), 7);
    EXPECT_EQ(Motion::value(x, one, true), 7);
  }
}

TEST(Motion, InterpolatesBetweenKeysAndHoldsTheEnds) {
  const std::array<Keyframe, 3> track = {{{0.2, 10}, {0.6, 30}, {1, -10}}};
  const std::vector<std::pair<double, double>> linear = {{-5, 10},  {0.2, 10}, {0.4, 20}, {0.6, 30},
                                                         {0.8, 10}, {1, -10},  {3, -10}};
  for (const auto& [x, want] : linear)
    EXPECT_NEAR(Motion::value(x, track, false), want, 1e-12) << x;
  // Eased, the middle of a segment is still its midpoint and its ends are the keys.
  EXPECT_NEAR(Motion::value(0.4, track, true), 20, 1e-12);
  EXPECT_EQ(Motion::value(0.6, track, true), 30);
  // 0.3 is a quarter into the segment from 0.2 to 0.6, where easing gives about 12.93 instead of
  // the linear 15.
  EXPECT_NEAR(Motion::value(0.3, track, true),
              10 + 20 * (1 - std::cos(std::numbers::pi * 0.25)) / 2, 1e-12);
}

TEST(Motion, KeysAtOneTimeMakeAJump) {
  const std::array<Keyframe, 4> track = {{{0, 0}, {0.5, 1}, {0.5, 5}, {1, 6}}};
  // At the shared time the first key wins; just past it the second starts the next segment.
  EXPECT_EQ(Motion::value(0.5, track, false), 1);
  EXPECT_NEAR(Motion::value(0.5 + 1e-9, track, false), 5, 1e-6);
  EXPECT_NEAR(Motion::value(0.75, track, false), 5.5, 1e-12);
}

TEST(Motion, KeepsTheTrackInItsGivenOrder) {
  // Out of order, the first key at or after x decides the segment.
  const std::array<Keyframe, 3> track = {{{0, 0}, {1, 10}, {0.5, 100}}};
  // The first key at or after 0.5 is the one at 1, giving 5. Past every key, the last listed
  // counts, not the latest.
  EXPECT_EQ(Motion::value(0.5, track, false), 5);
  EXPECT_EQ(Motion::value(2, track, false), 100);
}

// Instants count from 1970, so earlier ones than 2001 come out negative.
TEST(ArtTime, CountsSecondsSince2001) {
  EXPECT_EQ(ArtTime::at(Instant(978'307'200)), 0);
  EXPECT_EQ(ArtTime::at(Instant(978'307'201.5)), 1.5);
  EXPECT_EQ(ArtTime::at(Instant(0)), -978'307'200);
}

}  // namespace
