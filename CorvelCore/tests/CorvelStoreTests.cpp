/*
 * Drives the store by hand, using a temporary folder, a clock the test sets and an executor whose
 * queues move only when the test drains, steps or advances them. A pass begins on the main queue
 * and has a background half, so a test can halt between the two and tick, stop, shut down or
 * destroy the store there. Results are read from the files left in the support folder and from
 * counts of background runs.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "FailingFileSystem.h"
#include "FileText.h"
#include "ManualExecutor.h"
#include "Session/RegistryRecord.h"
#include "Store/CorvelStore.h"
#include "StoreEnvironment.h"
#include "StoreTestAccess.h"
#include "TempDir.h"

namespace {

using Priority = Executor::Priority;

// Ended, so that the Claude merge of each pass leaves it alone.
SessionEntry entry(const std::string& id, double seen = 1700000000) {
  return SessionEntry{.id = id,
                      .name = id,
                      .firstSeen = Instant(seen),
                      .lastSeenAlive = Instant(seen),
                      .endedAt = Instant(seen)};
}

class StoreTest : public ::testing::Test {
 protected:
  std::string support(const std::string& name) const { return dir / ("support/" + name); }

  // Each store gets the fixture's folder, clock and executor. A test passes its own file system
  // only to make calls fail.
  std::unique_ptr<CorvelStore> make(FileSystem& files = FileSystem::system()) {
    return std::make_unique<CorvelStore>(storeEnvironment(dir.path(), clock), executor, files);
  }

  // Counts passes by their background half, the work queued at userInitiated. The start trim and
  // the log commits run at utility priority and so stay out of the count.
  std::size_t passes() const { return executor.backgroundRuns(Priority::userInitiated); }

  std::vector<std::string> savedIds() const {
    std::vector<std::string> ids;
    for (const auto& item : nlohmann::json::parse(readFile(support("registry.json"))))
      ids.push_back(item["id"]);
    return ids;
  }

  void appendHookLine(const std::string& line) {
    // Tests may write the log before any store exists, so the folder may not be there yet.
    std::filesystem::create_directories(dir / "support");
    std::ofstream(support("hook-events.jsonl"), std::ios::app) << line << '\n';
  }

  // A hook line is a time in seconds, a tab and the JSON payload.
  const std::string stopLine =
      "1700000000.100\t{\"hook_event_name\":\"Stop\",\"session_id\":\"s\"}";
  TempDir dir;
  Instant now{1700000000};
  // Reads the member at each call, so a test moves the time by assigning it. Advancing the
  // executor fires timers but leaves this clock where it is.
  std::function<Instant()> clock = [this] { return now; };
  ManualExecutor executor;
};

TEST_F(StoreTest, ATickOnAnIdleStoreRunsExactlyOnePass) {
  auto store = make();
  int done = 0;
  store->tick([&] { ++done; });
  executor.drain();
  EXPECT_EQ(passes(), 1u);
  EXPECT_EQ(done, 1);
}

TEST_F(StoreTest, RequestsDuringAPassCauseExactlyOneMoreAndAllCompleteAfterIt) {
  auto store = make();
  std::vector<std::string> order;
  store->tick([&] { order.push_back("first"); });
  executor.runMain();  // the start trim is still queued, then the pass's background half
  while (passes() == 0) executor.runBackgroundOnce() || executor.runMain();
  // Three requests during one pass must share a single follow-up pass, which makes two in all, and
  // their callbacks run in the order of asking.
  store->tick([&] { order.push_back("a"); });
  store->tick([&] { order.push_back("b"); });
  store->tick([&] { order.push_back("c"); });
  // The background half has run, but even the first callback is still outstanding, so the pass
  // counts as under way.
  EXPECT_TRUE(order.empty());
  executor.drain();
  EXPECT_EQ(passes(), 2u);
  EXPECT_EQ(order, (std::vector<std::string>{"first", "a", "b", "c"}));
  // With nothing left waiting, a new request starts a pass of its own again.
  store->tick();
  executor.drain();
  EXPECT_EQ(passes(), 3u);
}

TEST_F(StoreTest, TheLoopRunsOnceEveryPollIntervalAndStopsCleanly) {
  auto store = make();
  store->start();
  // A second start must not add a second loop, or the drain below would leave more than one pass.
  store->start();
  executor.drain();
  EXPECT_EQ(passes(), 1u);
  // The poll interval is 2 s, so each advance of that length allows one more pass.
  executor.advance(2);
  EXPECT_EQ(passes(), 2u);
  executor.advance(2);
  EXPECT_EQ(passes(), 3u);

  store->stop();
  executor.advance(10);
  EXPECT_EQ(passes(), 3u);
  EXPECT_EQ(executor.pendingTimers(), 0u);
}

TEST_F(StoreTest, StopDuringAPassLetsItFinishAndNothingFollows) {
  auto store = make();
  store->start();
  executor.runBackgroundOnce();  // the start trim
  executor.runMain();
  ASSERT_EQ(executor.pendingBackground(), 1u);  // the pass's background half
  // The queued half still runs and makes the one pass counted below. What stop prevents is the
  // next one, even 10 s later.
  store->stop();
  executor.drain();
  executor.advance(10);
  EXPECT_EQ(passes(), 1u);
  // A stopped store can be started again and makes a pass at once, without waiting for the
  // interval.
  store->start();
  executor.drain();
  EXPECT_EQ(passes(), 2u);
}

TEST_F(StoreTest, APassSavesTheRegistryAndCommitsTheHookLog) {
  appendHookLine(stopLine);
  auto store = make();
  StoreTestAccess::registry(*store).upsert(entry("a"));
  store->tick();
  executor.drain();
  EXPECT_EQ(savedIds(), std::vector<std::string>{"a"});
  // The commit empties the log once its lines are read and the registry is saved, so the offset
  // goes back to 0.
  EXPECT_EQ(readFile(support("hook-events.jsonl")), "");
  EXPECT_EQ(readFile(support("hook-events.offset")), "0");
  EXPECT_EQ(executor.backgroundRuns(Priority::utility), 2u);  // the start trim and the commit
}

TEST_F(StoreTest, TheSessionsThatLeftTheRegistryAreToldOnceWithTheirProcesses) {
  const CorvelEnvironment env = storeEnvironment(dir.path(), clock);
  // Keeps a handle on the probe that the store shares, so the test can ask which processes it was
  // told to forget.
  const auto probe = std::static_pointer_cast<FakeProcessProbe>(env.probe);
  CorvelStore store(env, executor);
  std::vector<std::set<std::string>> told;
  store.onSessionsLeft = [&](const std::set<std::string>& ids) { told.push_back(ids); };
  // The process number sits in lastPid for this entry and in codexPid for the codex one. Both must
  // be forgotten when their sessions leave, while 43 belongs to the session that stays.
  auto claude = entry("a");
  claude.lastPid = 41;
  auto codex = entry("codex:t");
  codex.provider = SessionProvider::codex;
  codex.codexPid = 42;
  auto kept = entry("kept");
  kept.lastPid = 43;
  for (const SessionEntry& record : {claude, codex, kept})
    StoreTestAccess::registry(store).upsert(record);
  const auto pass = [&] {
    store.tick();
    executor.drain();
  };
  pass();
  EXPECT_TRUE(told.empty());

  StoreTestAccess::registry(store).mutate([](CorvelStore::Entries& entries) {
    entries.erase("a");
    entries.erase("codex:t");
  });
  pass();
  // Nothing has changed since the pass before, so this one must not report the same sessions
  // again.
  pass();
  EXPECT_EQ(told, (std::vector<std::set<std::string>>{{"a", "codex:t"}}));
  EXPECT_EQ(probe->forgotten(), (std::set<std::int32_t>{41, 42}));
}

TEST_F(StoreTest, AFailedSaveKeepsTheLogUncommittedSoARestartReadsItAgain) {
  appendHookLine(stopLine);
  FailingFileSystem files;
  {
    auto store = make(files);
    StoreTestAccess::registry(*store).upsert(entry("a"));
    // With the rename failing, registry.json never appears. The log must then stay whole, since
    // emptying it would lose an event that no saved registry reflects.
    files.fail(FileSystem::Call::rename, EIO);
    store->tick();
    executor.drain();
  }
  EXPECT_EQ(readFile(support("hook-events.jsonl")), stopLine + "\n");
  EXPECT_FALSE(std::filesystem::exists(support("hook-events.offset")));
  EXPECT_FALSE(std::filesystem::exists(support("registry.json")));
  // A fresh log object on the same files stands for the restart. With no offset file it starts at
  // the beginning and finds the one line.
  HookEventLog again(support("hook-events.jsonl"), support("hook-events.offset"));
  EXPECT_EQ(again.readNew().size(), 1u);
}

TEST_F(StoreTest, LivenessAloneIsSavedAtMostEvery30Seconds) {
  auto store = make();
  StoreTestAccess::registry(*store).upsert(entry("a"));
  store->tick();
  executor.drain();
  // Changes nothing but lastSeenAlive, the one kind of change whose saving may wait.
  const auto liveness = [&](double at) {
    StoreTestAccess::registry(*store).update(
        "a", [at](SessionEntry& e) { e.lastSeenAlive = Instant(at); });
  };
  const auto savedSeen = [&] {
    return nlohmann::json::parse(readFile(support("registry.json")))[0]["lastSeenAlive"]
        .get<double>();
  };
  now = now + 10;
  liveness(1700000010);
  appendHookLine(stopLine);
  store->tick();
  executor.drain();
  // Only 10 s have gone by since the save, so the file keeps the old time although the registry in
  // memory is ahead.
  EXPECT_EQ(savedSeen(), 1700000000);
  EXPECT_EQ(readFile(support("hook-events.jsonl")), "");  // committed all the same

  now = now + 20;  // 30 s after the first save
  liveness(1700000030);
  store->tick();
  executor.drain();
  EXPECT_EQ(savedSeen(), 1700000030);

  now = now + 1;  // any other change is saved at once
  StoreTestAccess::registry(*store).upsert(entry("b"));
  store->tick();
  executor.drain();
  EXPECT_EQ(savedIds(), (std::vector<std::string>{"a", "b"}));
}

TEST_F(StoreTest, AfterShutDownNothingIsWrittenUntilResume) {
  auto store = make();
  store->tick();
  executor.drain();
  appendHookLine(stopLine);
  StoreTestAccess::registry(*store).upsert(entry("a"));
  store->tick();
  // Stopping here makes shutDown meet a pass that has started but not yet written.
  executor.runMain();  // the pass's background half is pending
  store->shutDown();
  executor.drain();
  store->actionLog().append("while closed");
  store->tick();
  executor.drain();
  EXPECT_FALSE(std::filesystem::exists(support("registry.json")));
  EXPECT_FALSE(std::filesystem::exists(support("actions.log")));
  // The pass wrote no registry, so the hook line must still be there for a later one.
  EXPECT_EQ(readFile(support("hook-events.jsonl")), stopLine + "\n");

  // Resuming saves the entry that was held back and then commits the log. It also sets the poll
  // loop going, although start was never called here: 2 s later there is one more pass.
  store->resume();
  executor.drain();
  EXPECT_EQ(savedIds(), std::vector<std::string>{"a"});
  EXPECT_EQ(readFile(support("hook-events.jsonl")), "");
  const auto before = passes();
  executor.advance(2);
  EXPECT_EQ(passes(), before + 1);
}

TEST_F(StoreTest, ShowSampleNotifiesOnlyOnChange) {
  auto store = make();
  int notified = 0;
  store->friends.observe([&](const auto&) { ++notified; });
  const std::vector<Friend> sample{Friend{.id = "x", .name = "x"}};
  // The same friends a second time are no change, so observers hear only the first call.
  store->showSample(sample, {});
  store->showSample(sample, {});
  EXPECT_EQ(notified, 1);
}

TEST_F(StoreTest, NoTaskRunsAgainstADestroyedStore) {
  auto store = make();
  bool done = false;
  store->tick([&] { done = true; });
  store->start();
  // Work from both the tick and the start is still queued at this point. Running it later must
  // neither touch the store nor call the callback.
  store.reset();
  executor.drain();
  executor.advance(10);
  EXPECT_FALSE(done);
}

}  // namespace
