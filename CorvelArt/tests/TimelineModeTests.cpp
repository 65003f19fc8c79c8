/*
 * Pins down which clock TimelineMode gives a drawing for its ArtEnvironment, and when that mode
 * next needs a redraw. The helper below builds the environments, of() turns each into a mode, and
 * nextUpdate or earliestUpdate turns modes into a time. An empty result means that no redraw has
 * to be scheduled.
 */
#include <vector>

#include <gtest/gtest.h>

#include "Motion/TimelineMode.h"

namespace {

ArtEnvironment with(bool paused, bool calm, bool drag) {
  ArtEnvironment environment;
  environment.paused = paused;
  environment.calmMotion = calm;
  if (drag) environment.dragState = CorvelDragState(10, false);
  return environment;
}

TEST(TimelineMode, FrozenTimeWinsOverPauseCalmAndDrag) {
  for (const bool paused : {false, true})
    for (const bool calm : {false, true})
      for (const bool drag : {false, true}) {
        // A frame cap is set too, so all eight combinations show that frozen time discards it
        // along with the flags.
        ArtEnvironment environment = with(paused, calm, drag);
        environment.frozenTime = 1000.5;
        environment.minimumFrameInterval = 1.0 / 30;
        EXPECT_EQ(TimelineMode::of(environment), TimelineMode::frozen(1000.5));
      }
}

TEST(TimelineMode, CalmRunsOnItsScheduleUnlessADragIsInProgress) {
  EXPECT_EQ(TimelineMode::of(with(false, true, false)), TimelineMode::calm(false));
  EXPECT_EQ(TimelineMode::of(with(true, true, false)), TimelineMode::calm(true));
  // The same calm environment as in the first case, but the drag lifts it to per-frame drawing.
  EXPECT_EQ(TimelineMode::of(with(false, true, true)), TimelineMode::perFrame(std::nullopt, false));
  EXPECT_EQ(TimelineMode::of(with(true, false, false)), TimelineMode::perFrame(std::nullopt, true));
  ArtEnvironment capped = with(false, false, false);
  capped.minimumFrameInterval = 1.0 / 30;
  EXPECT_EQ(TimelineMode::of(capped), TimelineMode::perFrame(1.0 / 30, false));
}

TEST(TimelineMode, NextUpdate) {
  const double frame = 1.0 / 60;
  EXPECT_EQ(TimelineMode::frozen(5).nextUpdate(100, frame), std::nullopt);
  EXPECT_EQ(TimelineMode::calm(true).nextUpdate(100, frame), std::nullopt);
  EXPECT_EQ(TimelineMode::perFrame(std::nullopt, true).nextUpdate(100, frame), std::nullopt);
  // Calm motion waits 0.25 s rather than one frame: 0.42 leads to 0.67.
  EXPECT_NEAR(*TimelineMode::calm(false).nextUpdate(0.1 * 4.2, frame), 0.1 * 4.2 + 0.25, 1e-9);
  EXPECT_DOUBLE_EQ(*TimelineMode::perFrame(std::nullopt, false).nextUpdate(100, frame),
                   100 + frame);
  // The cap is never undercut, and never slows a display slower than it.
  EXPECT_DOUBLE_EQ(*TimelineMode::perFrame(1.0 / 30, false).nextUpdate(100, 1.0 / 120),
                   100 + 1.0 / 30);
  // The longer of cap and frame decides: 1/24 s, about 0.0417, exceeds the cap's 0.0333.
  EXPECT_DOUBLE_EQ(*TimelineMode::perFrame(1.0 / 30, false).nextUpdate(100, 1.0 / 24),
                   100 + 1.0 / 24);
}

TEST(TimelineMode, OneTimerServesManyDrawingsAtTheEarliestUpdate) {
  const double frame = 1.0 / 60;
  const std::vector<TimelineMode> modes = {
      TimelineMode::calm(false), TimelineMode::perFrame(1.0 / 30, false), TimelineMode::frozen(3)};
  // Calm would wait until 0.67 and the frozen mode asks for nothing, so the capped drawing's
  // 0.4533 wins.
  EXPECT_DOUBLE_EQ(*TimelineMode::earliestUpdate(modes, 0.42, frame), 0.42 + 1.0 / 30);
  const std::vector<TimelineMode> still = {TimelineMode::frozen(3), TimelineMode::calm(true)};
  EXPECT_EQ(TimelineMode::earliestUpdate(still, 0.42, frame), std::nullopt);
  EXPECT_EQ(TimelineMode::earliestUpdate({}, 0.42, frame), std::nullopt);
}

}  // namespace
