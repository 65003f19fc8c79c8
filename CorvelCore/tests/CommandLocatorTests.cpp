/*
 * Checks how CommandLocator runs a lookup function for several callers and when it keeps the
 * result. Latches and promises hold a lookup open, which shows that calls made meanwhile join it
 * instead of starting another. A result that has its flag set or carries a PATH is kept and served
 * from then on. One with neither is still handed to its callers, but the next call looks again.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <latch>
#include <thread>

#include "Commands/CommandLocator.h"

namespace {

const CommandLookup found{"/usr/bin/claude", true, "/usr/bin:/bin"};
const CommandLookup pathOnly{"/home/me/.local/bin/claude", false, "/usr/bin:/bin"};
const CommandLookup neither{"/home/me/.local/bin/claude", false, std::nullopt};

TEST(CommandLocator, CallersDuringALookupShareIt) {
  std::atomic<int> finds = 0;
  std::latch entered(1);
  std::promise<void> release;
  std::shared_future<void> released = release.get_future().share();
  CommandLocator locator([&] {
    ++finds;
    entered.count_down();
    released.wait();
    return found;
  });

  auto first = locator.start();
  // Makes sure the lookup is running, so the second start falls inside it.
  entered.wait();
  auto second = locator.start();
  // resolve blocks until the lookup ends, so it needs its own thread; called here directly it
  // would wait for a release that comes later.
  std::future<CommandLookup> third =
      std::async(std::launch::async, [&] { return locator.resolve(); });
  EXPECT_EQ(locator.cached(), std::nullopt);
  release.set_value();

  EXPECT_EQ(first.get(), found);
  EXPECT_EQ(second.get(), found);
  EXPECT_EQ(third.get(), found);
  EXPECT_EQ(locator.cached(), found);
  EXPECT_EQ(locator.resolve(), found);
  EXPECT_EQ(finds, 1) << "a kept result is never looked up again";
}

TEST(CommandLocator, WarmStartsTheLookupWithoutWaiting) {
  std::latch entered(1);
  std::promise<void> release;
  std::shared_future<void> released = release.get_future().share();
  CommandLocator locator([&] {
    entered.count_down();
    released.wait();
    return found;
  });
  // A warm that waited for the result would hang here, since release is set only afterwards.
  locator.warm();
  entered.wait();
  release.set_value();
  EXPECT_EQ(locator.resolve(), found);
}

TEST(CommandLocator, OnlyAResultWithClaudeOrAPATHIsKept) {
  struct Case {
    CommandLookup result;
    bool kept;
  };
  for (const auto& [result, kept] :
       {Case{found, true}, Case{pathOnly, true}, Case{neither, false}}) {
    std::atomic<int> finds = 0;
    CommandLocator locator([&] {
      ++finds;
      return result;
    });
    EXPECT_EQ(locator.resolve(), result);
    EXPECT_EQ(locator.resolve(), result);
    EXPECT_EQ(finds, kept ? 1 : 2) << result.path;
    EXPECT_EQ(locator.cached(), kept ? std::optional(result) : std::nullopt);
  }
}

TEST(CommandLocator, ALookupThatFoundNeitherIsRetriedUntilOneIsKept) {
  std::atomic<int> finds = 0;
  // Calls one and two give neither and the third gives found; the fourth resolve is served from
  // the kept result, so finds stays at 3.
  CommandLocator locator([&] { return ++finds < 3 ? neither : found; });
  EXPECT_EQ(locator.resolve(), neither);
  EXPECT_EQ(locator.resolve(), neither);
  EXPECT_EQ(locator.resolve(), found);
  EXPECT_EQ(locator.resolve(), found);
  EXPECT_EQ(finds, 3);
}

}  // namespace
