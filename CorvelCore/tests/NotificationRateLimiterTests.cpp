/*
 * Tests a limiter that allows one event per id in each interval, using explicit times instead of a
 * clock. An allowed event records its time and drops entries that have aged out; a refused one
 * leaves the record as it was.
 */
#include <gtest/gtest.h>

#include "Notify/NotificationRateLimiter.h"

namespace {

const Instant t0(1'700'000'000);

TEST(NotificationRateLimiter, OncePerIntervalPerID) {
  NotificationRateLimiter limiter(60);
  EXPECT_TRUE(limiter.allow("a", t0));
  EXPECT_FALSE(limiter.allow("a", t0 + 59.9));
  EXPECT_TRUE(limiter.allow("b", t0 + 59.9)) << "another id is not affected";
  // The limit is inclusive: exactly 60 seconds after the last allowed event is enough.
  EXPECT_TRUE(limiter.allow("a", t0 + 60));
  EXPECT_FALSE(limiter.allow("a", t0 + 119.9)) << "measured from the last allowed event";
}

TEST(NotificationRateLimiter, RefusalChangesNothing) {
  NotificationRateLimiter limiter(60);
  limiter.allow("a", t0);
  limiter.allow("b", t0 - 100);
  const auto before = limiter.lastSent();
  EXPECT_FALSE(limiter.allow("a", t0 + 1));
  EXPECT_EQ(limiter.lastSent(), before) << "even the aged entry of b stays";
}

TEST(NotificationRateLimiter, AllowingPrunesAgedEntries) {
  NotificationRateLimiter limiter(60);
  limiter.allow("old", t0);
  limiter.allow("young", t0 + 30);
  // "old" is exactly 60 seconds old and is dropped, while "young" is at 30 and stays.
  EXPECT_TRUE(limiter.allow("new", t0 + 60));
  EXPECT_EQ(limiter.lastSent(),
            (std::map<std::string, Instant>{{"new", t0 + 60}, {"young", t0 + 30}}));
  EXPECT_EQ(limiter.interval(), 60);
}

}  // namespace
