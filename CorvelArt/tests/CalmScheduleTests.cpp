/*
 * Checks when a calm picture is next redrawn: slow steps for most of a cycle, short ones near its
 * end, and no next date when paused.
 */
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "Motion/CalmSchedule.h"

namespace {

constexpr double cycle = 4.2;

TEST(CalmSchedule, StepsByThePhaseOfTheCycle) {
  const CalmSchedule schedule;
  // Phase, then the step from there.
  const std::vector<std::pair<double, double>> cases = {
      {0.92, 0.05}, {0.95, 0.05}, {0.9, 0.084}, {0.1, 0.25}, {0, 0.25}, {0.91999999999, 0.05},
  };
  for (const double cycles : {0.0, 3.0, 200'000'000.0})
    for (const auto& [phase, step] : cases) {
      const double date = (cycles + phase) * cycle;
      ASSERT_TRUE(schedule.next(date));
      EXPECT_NEAR(*schedule.next(date) - date, step, 1e-6) << phase << " after " << cycles;
    }
  // Before the time base's start the phase stays in [0, 1): a tenth of a cycle early is 0.9.
  EXPECT_NEAR(*schedule.next(-0.1 * cycle) + 0.1 * cycle, 0.084, 1e-9);
}

TEST(CalmSchedule, FourUpdatesASecondThenTwentyThroughTheBlink) {
  const CalmSchedule schedule;
  std::vector<double> steps;
  for (double date = 0; date < cycle;) {
    const double next = *schedule.next(date);
    steps.push_back(next - date);
    date = next;
  }
  // 3.864 s takes 15 full steps and a short one; the remaining 0.336 s takes seven of 0.05, the
  // last running past the cycle's end.
  ASSERT_EQ(steps.size(), 16u + 7u);
  for (std::size_t i = 0; i < 15; ++i) EXPECT_NEAR(steps[i], 0.25, 1e-9) << i;
  EXPECT_NEAR(steps[15], 0.92 * cycle - 15 * 0.25, 1e-9);  // lands on the 92 % point
  for (std::size_t i = 16; i < steps.size(); ++i) EXPECT_NEAR(steps[i], 0.05, 1e-9) << i;
}

TEST(CalmSchedule, PausedYieldsItsStartDateAlone) {
  EXPECT_EQ(CalmSchedule{true}.next(0), std::nullopt);
  EXPECT_EQ(CalmSchedule{true}.next(3.9), std::nullopt);
}

}  // namespace
