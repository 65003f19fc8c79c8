/*
 * Checks how the state of the Codex hooks is worked out and what is opened for their approval.
 * CodexTrustTracker gathers approval counts and events heard since the last change of the hooks,
 * and its status follows the same rules as CodexHookStatus::derive. CodexApprovalOpen::plan then
 * chooses between a URL, a terminal command and nothing.
 */
#include <gtest/gtest.h>

#include "Hooks/CodexApprovalOpen.h"
#include "Hooks/CodexHookStatus.h"
#include "Hooks/CodexTrustTracker.h"

namespace {

TEST(CodexHookStatus, DerivedByTheFirstRowThatApplies) {
  struct Case {
    bool installed;
    // Nullopt means the number is unknown, which is not the same as 0.
    std::optional<int> approved;
    int total;
    bool sawEvent;
    CodexHookStatus status;
  };
  const auto waiting = CodexHookStatus::waitingForApproval;
  // Not installed wins over everything. An event proves the hooks work when the approved count is
  // 0 or unknown, but a partial count such as 1 of 2 still waits. 0 of 0 does not pass as fully
  // approved without an event, and an unknown count is shown as 0.
  const Case cases[] = {
      {false, 7, 7, true, CodexHookStatus::off()},
      {true, 0, 2, true, CodexHookStatus::working()},
      {true, 2, 2, false, CodexHookStatus::working()},
      {true, 1, 2, true, waiting(1, 2)},
      {true, 0, 2, false, waiting(0, 2)},
      {true, std::nullopt, 2, true, CodexHookStatus::working()},
      {true, 0, 0, true, CodexHookStatus::working()},
      {true, std::nullopt, 3, false, waiting(0, 3)},
      {true, 0, 0, false, waiting(0, 0)},
  };
  for (const auto& c : cases)
    EXPECT_EQ(CodexHookStatus::derive(c.installed, c.approved, c.total, c.sawEvent), c.status)
        << c.installed << " " << c.approved.value_or(-1) << " " << c.total << " " << c.sawEvent;
}

TEST(CodexTrustTracker, HeardCountsOnlyEventsAfterTheInstall) {
  CodexTrustTracker tracker(false);
  tracker.hookChanged(Instant(100));
  // An event at the very instant of the install does not count; it must be later.
  tracker.heard(Instant(100), true);
  EXPECT_FALSE(tracker.seen);
  tracker.heard(std::nullopt, true);
  EXPECT_FALSE(tracker.seen);
  tracker.heard(Instant(101), false);
  EXPECT_FALSE(tracker.seen);
  tracker.heard(Instant(101), true);
  EXPECT_TRUE(tracker.seen);
  // Once set, seen stays set, even when an older event arrives afterwards.
  tracker.heard(Instant(50), true);
  EXPECT_TRUE(tracker.seen);

  // With no install time to compare against, an event at any known time is enough.
  CodexTrustTracker noInstallTime(false);
  noInstallTime.heard(Instant(1), true);
  EXPECT_TRUE(noInstallTime.seen);
}

TEST(CodexTrustTracker, ChangingTheHooksStartsOver) {
  CodexTrustTracker tracker(true);
  EXPECT_EQ(tracker.status(true), CodexHookStatus::working());
  tracker.counted({1, 2});
  EXPECT_EQ(tracker.status(true), CodexHookStatus::waitingForApproval(1, 2));
  EXPECT_EQ(tracker.status(false), CodexHookStatus::off());
  // Forgets both the event seen and the counts, so that neither can vouch for the new hooks; only
  // the install time is kept.
  tracker.hookChanged(Instant(5));
  CodexTrustTracker expected(false);
  expected.installedAt = Instant(5);
  EXPECT_EQ(tracker, expected);
  EXPECT_EQ(tracker.status(true), CodexHookStatus::waitingForApproval(0, 0));
  tracker.counted({std::nullopt, 7});
  EXPECT_EQ(tracker.status(true), CodexHookStatus::waitingForApproval(0, 7));
  // Full approval is enough here, as no event has been heard since the change.
  tracker.counted({7, 7});
  EXPECT_EQ(tracker.status(true), CodexHookStatus::working());
  tracker.hookChanged(std::nullopt);
  EXPECT_FALSE(tracker.installedAt);
}

TEST(CodexApprovalOpen, AppThenTerminalThenNothing) {
  EXPECT_EQ(CodexApprovalOpen::plan(true, "/usr/bin/codex"),
            (CodexApprovalOpen{CodexApprovalOpen::Kind::url, "codex://settings"}));
  // The path is quoted for a shell. A single quote cannot stand inside single quotes, so the text
  // closes them, adds the quote in double quotes and opens them again.
  EXPECT_EQ(
      CodexApprovalOpen::plan(false, "/opt/my tools/it's/codex"),
      (CodexApprovalOpen{CodexApprovalOpen::Kind::terminal, "'/opt/my tools/it'\"'\"'s/codex'"}));
  EXPECT_EQ(CodexApprovalOpen::plan(false, std::nullopt), CodexApprovalOpen{});
  EXPECT_EQ(CodexApprovalOpen{}.kind, CodexApprovalOpen::Kind::none);
}

}  // namespace
