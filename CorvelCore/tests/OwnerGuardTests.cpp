/*
 * Drives OwnerGuard through a ManualExecutor, so each test chooses when the background half and
 * the main-thread half of a task run. Callbacks wrapped by the guard forward their arguments while
 * it exists and do nothing after it is destroyed, which also covers completions already on their
 * way.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Concurrency/OwnerGuard.h"
#include "ManualExecutor.h"

namespace {

TEST(OwnerGuard, GuardedCallsPassTheirArgumentsOnWhileTheOwnerLives) {
  ManualExecutor executor;
  OwnerGuard guard(executor);
  std::vector<std::string> heard;
  const std::function<void(std::string, int)> reply = guard.guarded(
      [&](std::string text, int count) { heard.push_back(text + std::to_string(count)); });
  const std::function<void()> task = guard.guarded([&] { heard.push_back("task"); });
  reply("a", 1);
  task();
  EXPECT_EQ(heard, (std::vector<std::string>{"a1", "task"}));
}

TEST(OwnerGuard, NothingGuardedRunsOnceTheOwnerIsGone) {
  ManualExecutor executor;
  auto guard = std::make_unique<OwnerGuard>(executor);
  int calls = 0;
  const std::function<void(int)> reply = guard->guarded([&](int) { ++calls; });
  bool worked = false;
  guard->inBackground(
      Executor::Priority::utility,
      [&] {
        worked = true;
        return 1;
      },
      [&](int) { ++calls; });
  // The background task is queued but has not run yet. drain() then runs its worker half, so
  // worked turns true, while the completion is dropped and calls stays 0.
  guard.reset();
  reply(1);
  executor.drain();
  EXPECT_TRUE(worked) << "the background half runs regardless";
  EXPECT_EQ(calls, 0);
}

TEST(OwnerGuard, BackgroundWorkHandsItsResultToTheMainThreadAtTheGivenPriority) {
  ManualExecutor executor;
  OwnerGuard guard(executor);
  std::optional<std::string> result;
  guard.inBackground(
      Executor::Priority::userInitiated, [] { return std::string("read"); },
      [&](std::string value) { result = std::move(value); });
  EXPECT_EQ(executor.runMain(), 0u) << "nothing reaches the main thread before the work ran";
  ASSERT_TRUE(executor.runBackgroundOnce());
  EXPECT_EQ(executor.lastBackgroundPriority(), Executor::Priority::userInitiated);
  // The work has run, but its completion is still waiting for the main thread, so result is empty
  // until the next runMain().
  EXPECT_FALSE(result);
  executor.runMain();
  EXPECT_EQ(result, "read");
}

}  // namespace
