/*
 * Runs the same refresh with a real worker thread, to show that the background half asks its
 * process questions away from the main thread and that its merges don't overwrite edits made
 * meanwhile. A wrapper around the fake probe counts the questions and notes the asking thread. The
 * test ticks the store four times, edits one record on the main thread while it waits for each
 * pass, and checks the combined result at the end.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>

#include "FixtureHome.h"
#include "Store/CorvelStore.h"
#include "StoreTestAccess.h"
#include "ThreadExecutor.h"

namespace {

using Kind = CorvelState::Kind;

constexpr double t0 = 1714557600;  // 2024-05-01T10:00:00Z
const std::string one = "11111111-aaaa-4aaa-8aaa-111111111111";
const std::string two = "22222222-bbbb-4bbb-8bbb-222222222222";
const std::string three = "33333333-cccc-4ccc-8ccc-333333333333";

// The fake's answers, and whether any question came from the main thread.
class WatchedProbe final : public ProcessProbing {
 public:
  WatchedProbe(std::shared_ptr<FakeProcessProbe> fake, std::thread::id mainThread)
      : fake_(std::move(fake)), main_(mainThread) {}

  bool isAlive(std::int32_t pid, const std::optional<std::string>& procStart) const override {
    note();
    return fake_->isAlive(pid, procStart);
  }
  Instant bootTime() const override {
    note();
    return fake_->bootTime();
  }
  std::optional<double> startTime(std::int32_t pid) const override {
    note();
    return fake_->startTime(pid);
  }
  std::optional<std::set<std::string>> terminalCodexFolders() const override {
    note();
    return fake_->terminalCodexFolders();
  }

  bool askedOnMain() const { return askedOnMain_; }
  int questions() const { return questions_; }

 private:
  // Const because the probing interface is const, hence the mutable members. The flag is set and
  // never cleared, so one question from the main thread is enough to be seen at the end.
  void note() const {
    ++questions_;
    if (std::this_thread::get_id() == main_) askedOnMain_ = true;
  }

  std::shared_ptr<FakeProcessProbe> fake_;
  std::thread::id main_;
  // Atomic since the worker writes these while the test may read them from the main thread.
  mutable std::atomic<bool> askedOnMain_ = false;
  mutable std::atomic<int> questions_ = 0;
};

SessionEntry endedClaude(const std::string& id) {
  return SessionEntry{.id = id,
                      .name = id,
                      .cwd = "/w/" + id,
                      .firstSeen = Instant(t0 - 1000),
                      .lastSeenAlive = Instant(t0 - 100),
                      .endedAt = Instant(t0 - 100),
                      .endReason = EndReason::userEnded};
}

TEST(RefreshPassOnAThread, TheBackgroundHalfRunsOnAWorkerWhileTheMainThreadUsesTheRegistry) {
  // The clock is read through the lambda from either thread, while the main thread moves it.
  std::atomic<double> seconds = t0;
  FixtureHome home([&] { return Instant(seconds.load()); });
  home.liveRecord(100, one, "/w/one", "busy");
  home.liveRecord(101, two, "/w/two", "idle");
  home.transcript(
      "/w/two", two,
      R"({"type":"assistant","timestamp":"2024-05-01T09:59:00Z","message":{"role":"assistant",)"
      R"("content":[{"type":"tool_use","id":"w","name":"ScheduleWakeup","input":{"delaySeconds":600}}]}})"
      "\n");
  home.job("a1b2c3d4", three, "running", "/w/three");
  home.projectSession(three);
  home.codexThreads("INSERT INTO threads VALUES ('t1', 'cli', 0, '/w/t1', " +
                    std::to_string(static_cast<long long>((t0 - 60) * 1000)) +
                    ", 'Thread', NULL);");
  home.hookEvent(t0 - 5, "Stop", two);
  home.hookEvent(t0 - 4, "UserPromptSubmit", "t1", {{"provider", "codex"}});
  home.probe->edit([](FakeProcessProbe::Tables& tables) { tables.codexFolders = {{"/w/t1"}}; });

  // Built on the main thread, so the id taken here is the one no question may come from. It
  // replaces the probe in env before the store is constructed.
  auto probe = std::make_shared<WatchedProbe>(home.probe, std::this_thread::get_id());
  auto env = home.environment();
  env.probe = probe;
  // Declared before the store and therefore destroyed after it.
  ThreadExecutor executor;
  CorvelStore store(env, executor);
  store.setVisibility(SessionVisibility{.showProjectSessions = false});
  // Only mine is edited below; appDeleted carries a deletion mark, so a merge removes a record
  // while those edits go on.
  StoreTestAccess::registry(store).upsert(endedClaude("mine"));
  StoreTestAccess::registry(store).upsert(endedClaude("appDeleted"));
  home.deletedInApp("/w/appDeleted", "appDeleted");

  int edits = 0;
  const auto editOnMain = [&] {
    // Races the background merges through the registry's lock.
    StoreTestAccess::registry(store).update(
        "mine", [&](SessionEntry& entry) { entry.name = "edit " + std::to_string(++edits); });
    (void)StoreTestAccess::registry(store).entries();
  };
  for (int i = 0; i < 4; ++i) {
    bool finished = false;
    store.tick([&] { finished = true; });
    executor.runUntil([&] { return finished; }, editOnMain);
    // Just this thread writes the clock, so the separate load and store can't lose an update.
    seconds = seconds + 2;
  }

  // Without this, the next check would also pass if the probe had never been asked.
  EXPECT_GT(probe->questions(), 0);
  EXPECT_FALSE(probe->askedOnMain());
  const auto entries = StoreTestAccess::registry(store).entries();
  // The counter matches the newest edit. A merge that put back an older copy of the record would
  // leave a lower number in the name.
  EXPECT_EQ(entries.at("mine").name, "edit " + std::to_string(edits));
  EXPECT_FALSE(entries.contains("appDeleted"));
  EXPECT_EQ(entries.at(three).jobShortId, "a1b2c3d4");
  EXPECT_EQ(entries.at(codexKey("t1")).codexPhase, CodexPhase::working);
  EXPECT_EQ(store.codexSource.value(), CodexSourceStatus::ok);
  EXPECT_EQ(store.observations().at(two).scheduledWake, Instant(t0 + 540));
  EXPECT_EQ(store.screenedCount.value(), 1);  // the project session
  std::map<std::string, Kind> kinds;
  for (const auto& f : store.friends.value()) kinds[f.id] = f.state.kind();
  // Session three is missing because it is the screened project session, and appDeleted because it
  // was removed. mine has ended and so is asleep.
  EXPECT_EQ(kinds, (std::map<std::string, Kind>{{one, Kind::working},
                                                {two, Kind::scheduled},
                                                {codexKey("t1"), Kind::working},
                                                {"mine", Kind::asleep}}));
}

}  // namespace
