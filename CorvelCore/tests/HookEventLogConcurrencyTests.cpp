/*
 * Runs four shell processes that append events through the real helper while this process keeps
 * reading, committing and so compacting the same log. Each event has its own session id, and
 * counting the ids shows whether an append was lost or delivered twice while the log was being
 * rewritten.
 */
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ChildProcess.h"
#include "FileText.h"
#include "HookEvents/HookEventLog.h"
#include "TempDir.h"

namespace {

TEST(HookEventLogConcurrency, EveryAppendedLineIsDeliveredExactlyOnce) {
  constexpr int writers = 4;
  constexpr int eventsEach = 150;
  TempDir home;
  // Must be the place where the helper writes when HOME is the temporary directory, or the reader
  // would watch a log that nobody fills.
  const std::string support = home / ".local/share/Tovabrook";
  HookEventLog reader(support + "/hook-events.jsonl", support + "/hook-events.offset");

  std::vector<std::unique_ptr<ChildProcess>> children;
  for (int writer = 0; writer < writers; ++writer) {
    // Each writer runs the real helper once per event, as the agents do.
    const std::string script = "i=0; while [ $i -lt " + std::to_string(eventsEach) +
                               " ]; do printf '{\"hook_event_name\":\"Stop\",\"session_id\":\"w" +
                               std::to_string(writer) +
                               "-%s\",\"prompt\":\"padding to compact away\"}' $i | \"" +
                               CORVEL_HOOK_PATH + "\"; i=$((i+1)); done";
    children.push_back(std::make_unique<ChildProcess>(
        "/bin/sh", std::vector<std::string>{"-c", script},
        std::vector<std::string>{"HOME=" + home.path().string(), "PATH=/usr/bin:/bin"}));
  }

  std::map<std::string, int> delivered;
  // Commits after each read, so compaction competes with the writers as often as possible.
  const auto readAndCommit = [&] {
    for (const auto& event : reader.readNew()) ++delivered[event.sessionId];
    reader.commit();
  };
  for (bool anyRunning = true; anyRunning;) {
    anyRunning = false;
    // The call to running comes first so that every child is asked; the other way round, the first
    // running one would short-circuit the rest.
    for (auto& child : children) anyRunning = child->running() || anyRunning;
    readAndCommit();
  }
  for (auto& child : children) EXPECT_EQ(child->exitStatus(), 0);
  // Reads once more after all writers have ended, so nothing they appended last is left in the
  // log.
  readAndCommit();
  EXPECT_EQ(readFile(support + "/hook-events.jsonl"), "");  // everything committed compacts away

  // Checked before the loop below, because looking up a missing id there would insert it and raise
  // the size. The full count is 4 * 150 = 600.
  EXPECT_EQ(delivered.size(), static_cast<std::size_t>(writers * eventsEach));
  for (int writer = 0; writer < writers; ++writer) {
    for (int i = 0; i < eventsEach; ++i) {
      const std::string id = "w" + std::to_string(writer) + "-" + std::to_string(i);
      EXPECT_EQ(delivered[id], 1) << id;
    }
  }
}

}  // namespace
