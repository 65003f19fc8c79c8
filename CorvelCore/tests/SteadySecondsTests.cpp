/*
 * Reads SteadySeconds::now() on both sides of a 50 ms sleep and bounds the difference from below
 * and above.
 */
#include <chrono>
#include <thread>

#include <gtest/gtest.h>

#include "Time/SteadySeconds.h"

namespace {

TEST(SteadySeconds, CountsSecondsForward) {
  const double before = SteadySeconds::now();
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  const double after = SteadySeconds::now();
  EXPECT_GE(after - before, 0.05);
  // A clock counting milliseconds would give 50 or more here.
  EXPECT_LT(after - before, 5) << "seconds, not a finer unit";
}

}  // namespace
