/*
 * Fixture for tests that run session actions against a CorvelStore. build() wires the store to
 * fakes the test can edit and to a clock that reads `now`, add() seeds the registry, and start()
 * or perform() runs an action. Work queued on the manual executor runs when it is drained, so a
 * test can stop between starting an action and its outcome. Results are then read from the
 * outcome, the registry, the recorded signals or the action log.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "ActionOutcomePrinter.h"
#include "FailingFileSystem.h"
#include "FakeProcessProbe.h"
#include "FakeRunner.h"
#include "FileText.h"
#include "ManualExecutor.h"
#include "RecordingSignalling.h"
#include "Store/CorvelStore.h"
#include "StoreEnvironment.h"
#include "StoreTestAccess.h"
#include "TempDir.h"

// A store on a temporary home with a fake `claude`, a fake probe and a signalling layer that only
// records, driven by a manual executor.
class StoreActionTest : public ::testing::Test {
 protected:
  using Fields = std::vector<std::string>;

  StoreActionTest() {
    std::filesystem::create_directories(work());
    build();
  }

  // A fresh store on the same folders, its registry written through `files`.
  void build(FileSystem& files = FileSystem::system()) {
    // The clock closure reads the member at each call, so changing `now` moves the time of a store
    // already built.
    auto env = storeEnvironment(dir.path(), [this] { return now; });
    // The store gets the fakes that the members point to now. A test that replaces `probe` or
    // `signals`, or changes `rcWaitTimeout`, has to call build() again.
    env.probe = probe;
    env.runner = runner;
    env.signal = signals;
    env.rcWaitTimeout = rcWaitTimeout;
    store = std::make_unique<CorvelStore>(std::move(env), executor, files);
    // Runs what the constructor queued, so a test starts with an idle executor.
    executor.drain();
  }

  void add(const SessionEntry& entry) { StoreTestAccess::registry(*store).upsert(entry); }
  SessionEntry entry(const std::string& id) const {
    return StoreTestAccess::registry(*store).entries().at(id);
  }

  // Starts the action; the outcome lands in the result once the store has finished it.
  std::shared_ptr<std::optional<ActionOutcome>> start(const SessionAction& action,
                                                      const std::optional<std::string>& id,
                                                      bool bringAppForward = true) {
    // Shared with the callback, which may run after this function has returned; the optional stays
    // empty until then.
    auto result = std::make_shared<std::optional<ActionOutcome>>();
    store->perform(action, id, bringAppForward,
                   [result](ActionOutcome outcome) { *result = std::move(outcome); });
    return result;
  }

  ActionOutcome perform(const SessionAction& action, const std::optional<std::string>& id,
                        bool bringAppForward = true) {
    const auto result = start(action, id, bringAppForward);
    executor.drain();
    EXPECT_TRUE(result->has_value()) << "the action has finished";
    // The fallback keeps an unfinished action from dereferencing an empty optional; the
    // expectation above has already failed the test.
    return result->value_or(ActionOutcome::ignoredBusy());
  }

  // The action log's lines, each without its time.
  std::vector<Fields> logLines() const {
    std::vector<Fields> lines;
    std::istringstream log(readFile(dir / "support/actions.log"));
    for (std::string line; std::getline(log, line);) {
      Fields fields;
      std::istringstream parts(line);
      for (std::string field; std::getline(parts, field, '\t');) fields.push_back(field);
      // Drops the time, so a line "time, sleep, terminal" becomes {"sleep", "terminal"} and can be
      // compared exactly.
      fields.erase(fields.begin());
      lines.push_back(std::move(fields));
    }
    return lines;
  }
  Fields lastLogLine() const {
    const auto lines = logLines();
    return lines.empty() ? Fields{} : lines.back();
  }

  std::filesystem::path work() const { return dir / "work"; }
  std::filesystem::path sessionsDir() const { return dir / "claude/sessions"; }
  std::filesystem::path jobsDir() const { return dir / "claude/jobs"; }

  void alive(std::set<std::int32_t> pids) {
    probe->edit([&](FakeProcessProbe::Tables& tables) { tables.alive = std::move(pids); });
  }

  TempDir dir;
  Instant now{1'700'000'000};
  double rcWaitTimeout = 30;
  ManualExecutor executor;
  std::shared_ptr<FakeRunner> runner = std::make_shared<FakeRunner>();
  std::shared_ptr<FakeProcessProbe> probe =
      std::make_shared<FakeProcessProbe>(std::set<std::int32_t>{}, Instant(0));
  std::shared_ptr<RecordingSignalling> signals = std::make_shared<RecordingSignalling>();
  // Declared last and so destroyed first, while the executor, the clock value and the temporary
  // folder still exist.
  std::unique_ptr<CorvelStore> store;
};
