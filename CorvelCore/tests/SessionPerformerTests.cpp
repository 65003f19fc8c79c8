/*
 * Drives a SessionPerformer with a fake runner, a fake process probe and an executor drained by
 * hand, and checks what each action answers and what it asks of the store. An action runs through
 * perform and the executor and then requests a store refresh; unless it is refused as busy, the
 * tests read its outcome only after completing that refresh. The usual order is therefore start, a
 * look at the recorded calls, finishRefreshes, and then the outcome.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "ActionOutcomePrinter.h"
#include "FakeProcessProbe.h"
#include "FakeRunner.h"
#include "L10n/L10n.h"
#include "ManualExecutor.h"
#include "Store/SessionPerformer.h"
#include "StoreEnvironment.h"
#include "TempDir.h"

namespace {

// The store as the performer sees it, recording what it is asked and holding back the refreshes
// until the test lets them finish.
struct RecordingStore : SessionPerformer::Store {
  Observations seen;
  std::set<std::string> wakingIds;
  std::vector<std::pair<std::string, Instant>> marked;
  std::map<std::string, RegistryUpkeep::HeldName> held;
  // The answer saveRegistry gives; false plays a store that cannot write.
  bool saves = true;
  int savesAsked = 0;
  std::vector<std::function<void()>> refreshes;

  const Observations& observations() const override { return seen; }
  bool isWaking(const std::string& id) const override { return wakingIds.contains(id); }
  void markWaking(const std::string& id, Instant until) override { marked.emplace_back(id, until); }
  void holdName(const std::string& shortId, RegistryUpkeep::HeldName name) override {
    // A second name held for the same short id replaces the first one.
    held.insert_or_assign(shortId, std::move(name));
  }
  bool saveRegistry(Instant) override {
    ++savesAsked;
    return saves;
  }
  void publish(const Registry::Entries&, Instant) override {}
  void refresh(std::function<void()> done) override { refreshes.push_back(std::move(done)); }

  void finishRefreshes() {
    // The exchange empties the list before any callback runs. A callback that asks for another
    // refresh then adds to the fresh list, not to the one being iterated, and waits for the next
    // call; no callback runs twice.
    for (auto& done : std::exchange(refreshes, {})) done();
  }
};

class SessionPerformerTest : public ::testing::Test {
 protected:
  using Outcome = std::shared_ptr<std::optional<ActionOutcome>>;

  // session() and the create test both name this folder, so it is on disk before either is used.
  SessionPerformerTest() { std::filesystem::create_directories(dir / "work"); }

  CorvelEnvironment environment() {
    // The clock reads the fixture's now at each call, so it follows the member and is not a copy
    // taken at construction.
    auto made = storeEnvironment(dir.path(), [this] { return now; });
    made.probe = probe;
    made.runner = runner;
    return made;
  }

  // Starts the action and runs what it hands to the executor; the outcome lands in the result.
  Outcome start(const SessionAction& action, const std::optional<std::string>& id) {
    // The callback can run long after start has returned, from finishRefreshes, so the outcome
    // lives in shared storage that both the callback and the test hold. It stays empty until the
    // action answers.
    auto result = std::make_shared<std::optional<ActionOutcome>>();
    performer.perform(action, id, false,
                      [result](ActionOutcome outcome) { *result = std::move(outcome); });
    executor.drain();
    return result;
  }

  SessionEntry session(const std::string& id, bool ended) const {
    SessionEntry entry{.id = id, .cwd = dir / "work", .origin = SessionOrigin::terminal};
    if (ended) entry.endedAt = now - 60;
    return entry;
  }

  TempDir dir;
  Instant now{1'700'000'000};
  ManualExecutor executor;
  RecordingStore store;
  ActionPlatform platform;
  std::shared_ptr<FakeRunner> runner = std::make_shared<FakeRunner>();
  std::shared_ptr<FakeProcessProbe> probe =
      std::make_shared<FakeProcessProbe>(std::set<std::int32_t>{}, Instant(0));
  // environment() reads dir, runner and probe, so they have to be declared above this member, and
  // registry, log and performer are in turn built from env. Reordering these fields would use some
  // of them before they are constructed.
  CorvelEnvironment env = environment();
  std::shared_ptr<Registry> registry = std::make_shared<Registry>(
      FileSystem::system(), env.registryURL().string(), [this] { return now; });
  std::shared_ptr<ActionLog> log = std::make_shared<ActionLog>(
      FileSystem::system(), env.actionLogURL().string(), ActionLog::defaultMaxBytes, env.home);
  SessionPerformer performer{store, platform, env, executor, registry, log, FileSystem::system()};
};

TEST_F(SessionPerformerTest, AnActionAnswersOnceItsRefreshIsOverAndKeepsItsSessionBusyTillThen) {
  registry->upsert(session("seen", false));
  store.seen["seen"] = SessionObservation{.entryId = "seen", .isAlive = true};
  const auto first = start(SessionAction::wake(), "seen");
  ASSERT_EQ(store.refreshes.size(), 1u) << "a finished action asks for one refresh";
  EXPECT_FALSE(first->has_value());
  // The refusal does not wait for a refresh, so its outcome is already set when start returns;
  // value() would throw on an empty one.
  EXPECT_EQ(start(SessionAction::wake(), "seen")->value(), ActionOutcome::ignoredBusy());

  store.finishRefreshes();
  EXPECT_EQ(first->value(), ActionOutcome::ok());
  const auto again = start(SessionAction::wake(), "seen");
  store.finishRefreshes();
  EXPECT_EQ(again->value(), ActionOutcome::ok()) << "the session is free once answered";
}

TEST_F(SessionPerformerTest, ASessionTheStoreSaysIsWakingIsRefusedAtOnceWithoutARefresh) {
  registry->upsert(session("bg-1", true));
  // No action has been started on this session, so the refusal can only come from the store's
  // isWaking and not from an action still under way.
  store.wakingIds = {"bg-1"};
  EXPECT_EQ(start(SessionAction::enter(), "bg-1")->value(), ActionOutcome::ignoredBusy());
  EXPECT_TRUE(store.refreshes.empty());
  EXPECT_TRUE(runner->calls().empty());
}

TEST_F(SessionPerformerTest, AWakeThatStartedAProcessIsMarkedWakingForThirtySeconds) {
  auto job = session("bg-1", true);
  job.origin = SessionOrigin::background;
  job.jobShortId = "aaaa1111";
  registry->upsert(job);
  const auto woken = start(SessionAction::wake(), "bg-1");
  // Checked before finishRefreshes: the mark is in place while the action still waits for its
  // refresh. With the fixture clock at 1,700,000,000 it runs until 1,700,000,030.
  EXPECT_EQ(store.marked, (std::vector<std::pair<std::string, Instant>>{{"bg-1", now + 30}}));
  EXPECT_TRUE(store.held.empty());
  store.finishRefreshes();
  EXPECT_EQ(woken->value(), ActionOutcome::ok());
}

TEST_F(SessionPerformerTest, ACreateHoldsItsNameForTheNewJobForTenMinutes) {
  runner->respond = [](const FakeRunner::Call&) {
    // The id at the end of this line, 1a2b3c4d, is the key under which the new job's name is held.
    return CommandOutput{0, "backgrounded · 1a2b3c4d\n"};
  };
  start(SessionAction::create(dir / "work", "My job", false), std::nullopt);
  ASSERT_EQ(store.held.size(), 1u);
  EXPECT_EQ(store.held.at("1a2b3c4d"), (RegistryUpkeep::HeldName{"My job", now + 600}));
  EXPECT_TRUE(store.marked.empty()) << "a create wakes nothing";
}

TEST_F(SessionPerformerTest, LettingGoSavesThroughTheStoreAndFailsWhenItCannot) {
  registry->upsert(session("gone-soon", false));
  store.saves = false;
  const auto outcome = start(SessionAction::letGo(), "gone-soon");
  // One request only: a save that fails is not tried again, and it changes the answer without
  // undoing the change to the entry.
  EXPECT_EQ(store.savesAsked, 1);
  EXPECT_TRUE(registry->entry("gone-soon")->hidden) << "the record is let go all the same";
  store.finishRefreshes();
  // The expected text goes through the same lookup as the real one, so the comparison does not
  // depend on the language in use.
  EXPECT_EQ(outcome->value(), ActionOutcome::failed(L10n::tr("저장하지 못했어요")));
}

}  // namespace
