/*
 * Checks the body's shift, stretch and turn for given states and times, first with normal motion
 * and then with calm motion, the last argument of `BodyPose::of`. The probes pick moments where a
 * movement is at its peak or at rest, so the wanted numbers can be read straight from the pose.
 */
#include <gtest/gtest.h>

#include "Drawing/BodyPose.h"
#include "Drawing/CharacterMetrics.h"

namespace {

struct Probe {
  const char* name;
  CorvelState state;
  double t;
  // Given in the order dx, dy, sx, sy, rot; an empty `{}` stands for the rest pose, with both
  // scales at 1.
  BodyPose want;
};

TEST(BodyPose, MeetsItsProbeValues) {
  const std::vector<Probe> probes = {
      {"working mid-bounce", CorvelState::working(), 0.26, {0, -5, 0.98, 1.02, 0}},
      {"hop at its top",
       CorvelState::needsAttention(AttentionKind::approval, "?"),
       0.275,
       {0, -16, 0.94, 1.06, -3}},
      {"new friend looking", CorvelState::newFriend(), 0.6, {0, 0, 1, 1, 5}},
      {"drowsy nodding", CorvelState::drowsy(), 2.08, {0, 2, 1, 1, 5}},
      {"asleep at mid-breath", CorvelState::asleep(), 1.8, {0, 0, 1.03, 0.965, 0}},
      {"deep sleep at mid-breath", CorvelState::deepSleep(), 2.3, {0, 0, 1.03, 0.965, 0}},
      {"scheduled at rest", CorvelState::scheduled(Instant(0)), 3.6, {}},
      {"done swayed right", CorvelState::done(), 1.3, {0, 0, 1, 1, 4}},
      {"long running up", CorvelState::longRunning(), 0.45, {0, -2.5, 0.99, 1.01, 0}},
      {"trouble after its shake", CorvelState::trouble("x"), 0.6, {}},
  };
  for (const Probe& probe : probes) {
    const BodyPose pose = BodyPose::of(probe.state, probe.t, false);
    EXPECT_NEAR(pose.dx, probe.want.dx, 1e-9) << probe.name;
    EXPECT_NEAR(pose.dy, probe.want.dy, 1e-9) << probe.name;
    EXPECT_NEAR(pose.sx, probe.want.sx, 1e-9) << probe.name;
    EXPECT_NEAR(pose.sy, probe.want.sy, 1e-9) << probe.name;
    EXPECT_NEAR(pose.rot, probe.want.rot, 1e-9) << probe.name;
  }
}

TEST(BodyPose, TroubleShakesDampedInTheFirstThirdOfItsPeriod) {
  // u = 1/24: a = (23/24)·sin(π/2).
  const BodyPose pose = BodyPose::of(CorvelState::trouble("x"), 1.6 + 1.6 * 0.35 / 24, false);
  EXPECT_NEAR(pose.dx, 1.4 * 23 / 24, 1e-9);
  EXPECT_NEAR(pose.rot, 1.2 * 23 / 24, 1e-9);
}

TEST(BodyPose, CalmMotionBreathesInEveryState) {
  const std::vector<CorvelState> states = {
      CorvelState::trouble("x"),  CorvelState::needsAttention(AttentionKind::approval, "?"),
      CorvelState::longRunning(), CorvelState::working(),
      CorvelState::newFriend(),   CorvelState::done(),
      CorvelState::drowsy(),      CorvelState::asleep(),
      CorvelState::unknown()};
  for (const CorvelState& state : states) {
    // 1.8 s is the middle of the sleeper's breath in the probes, and the same 1.03 and 0.965 are
    // wanted here for states that otherwise hop, sway or shake.
    const BodyPose pose = BodyPose::of(state, 1.8, true);
    EXPECT_EQ(pose.dy, 0) << static_cast<int>(state.kind());
    EXPECT_EQ(pose.rot, 0) << static_cast<int>(state.kind());
    EXPECT_NEAR(pose.sx, 1.03, 1e-9) << static_cast<int>(state.kind());
    EXPECT_NEAR(pose.sy, 0.965, 1e-9) << static_cast<int>(state.kind());
  }
  // Deep sleep breathes slower.
  EXPECT_NEAR(BodyPose::of(CorvelState::deepSleep(), 2.3, true).sx, 1.03, 1e-9);
  // Deep sleep peaks at 2.3 s, so 1.8 s is part way up its breath; calm motion must leave that
  // value as it is.
  EXPECT_NEAR(BodyPose::of(CorvelState::deepSleep(), 1.8, true).sx,
              BodyPose::of(CorvelState::deepSleep(), 1.8, false).sx, 1e-12);
}

TEST(BodyPose, RestsByDefaultAndTheBodyCentreDropsATenth) {
  EXPECT_EQ(BodyPose{}, (BodyPose{0, 0, 1, 1, 0}));
  // The drop is held as a ratio, 10 / 140 or about 0.071.
  EXPECT_DOUBLE_EQ(CharacterMetrics::bodyCentreDrop * 140, 10);
}

}  // namespace
