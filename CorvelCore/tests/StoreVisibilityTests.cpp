/*
 * Checks how a change of visibility settings reaches the store's published values, and when it
 * costs another background pass. The fixture puts two ended sessions straight into the registry
 * before any tick, and gives the store a fixed clock and an executor driven by hand, so queued
 * work waits until a test drains it. Counting userInitiated background runs before and after a
 * change tells a plain republish from a refresh.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ManualExecutor.h"
#include "Store/CorvelStore.h"
#include "StoreEnvironment.h"
#include "StoreTestAccess.h"
#include "TempDir.h"

namespace {

using Priority = Executor::Priority;

// An ended session, which no merge of a pass changes.
SessionEntry ended(const std::string& id, const std::string& cwd) {
  return SessionEntry{.id = id,
                      .name = id,
                      .cwd = cwd,
                      .character = CharacterAssignment{CharacterID::macaron, 0},
                      .firstSeen = Instant(1'699'000'000),
                      .lastSeenAlive = Instant(1'699'000'000),
                      .endedAt = Instant(1'699'000'000),
                      .endReason = EndReason::userEnded};
}

SessionVisibility shown(bool claude, bool codex, bool projects) {
  return SessionVisibility{
      .showClaudeSessions = claude, .showCodexSessions = codex, .showProjectSessions = projects};
}

class StoreVisibility : public ::testing::Test {
 protected:
  StoreVisibility() {
    store = std::make_unique<CorvelStore>(storeEnvironment(dir.path(), [this] { return now; }),
                                          executor);
    StoreTestAccess::registry(*store).upsert(ended("a", "/w/a"));
    StoreTestAccess::registry(*store).upsert(ended("b", "/w/b"));
  }

  // A running total since the fixture was built, so tests compare two readings instead of
  // expecting a fixed number.
  std::size_t passes() const { return executor.backgroundRuns(Priority::userInitiated); }

  // The tick queues work on the executor; the drain runs it, after which friends holds the two
  // seeded sessions.
  void tick() {
    store->tick();
    executor.drain();
  }

  TempDir dir;
  Instant now{1'700'000'000};
  ManualExecutor executor;
  // Declared last so that it is destroyed first, while the clock value, the folder and the
  // executor it was given still exist.
  std::unique_ptr<CorvelStore> store;
};

TEST_F(StoreVisibility, HidingAFolderRepublishesAtOnceAndSchedulesNoRefresh) {
  tick();
  ASSERT_EQ(store->friends.value().size(), 2u);
  const auto before = passes();

  auto value = store->visibility.value();
  value.hiddenFolders = {"/w/a"};
  store->setVisibility(value);
  ASSERT_EQ(store->friends.value().size(), 1u);  // before any queued work ran
  EXPECT_EQ(store->friends.value()[0].id, "b");
  // Two sessions were seeded and one is shown, which leaves one screened out.
  EXPECT_EQ(store->screenedCount.value(), 1);
  EXPECT_EQ(store->visibility.value(), value);

  // A refresh queued by the change would run here and raise the count, so the check has to follow
  // the drain.
  executor.drain();
  EXPECT_EQ(passes(), before);
}

TEST_F(StoreVisibility, BeforeTheFirstPublishNothingIsPublished) {
  // No tick has run yet. The setting itself is taken over at once, while the published folders and
  // count keep their empty state.
  store->setVisibility(shown(false, true, true));
  EXPECT_TRUE(store->folders.value().empty());
  EXPECT_EQ(store->screenedCount.value(), 0);
  EXPECT_FALSE(store->visibility.value().showClaudeSessions);
}

TEST_F(StoreVisibility, RefreshesOnlyWhenTheChangeNeedsFilesTheLastPassSkipped) {
  struct Case {
    const char* what;
    SessionVisibility from;
    SessionVisibility to;
    bool refreshes;
  };
  // Hiding project sessions refreshes and showing them does not, the reverse of the Claude and
  // Codex flags, where showing is the direction that refreshes.
  const Case cases[] = {
      {"project sessions hidden", shown(true, true, true), shown(true, true, false), true},
      {"Codex shown", shown(true, false, true), shown(true, true, true), true},
      {"Claude shown", shown(false, true, true), shown(true, true, true), true},
      {"project sessions shown", shown(true, true, false), shown(true, true, true), false},
      {"Codex hidden", shown(true, true, true), shown(true, false, true), false},
      {"Claude hidden", shown(true, true, true), shown(false, true, true), false},
      {"the same settings", shown(true, true, false), shown(true, true, false), false},
  };
  for (const auto& c : cases) {
    store->setVisibility(c.from);
    // Runs the refresh that the starting settings may have caused themselves, so that it is not
    // counted against the change under test.
    executor.drain();
    const auto before = passes();
    store->setVisibility(c.to);
    executor.drain();
    EXPECT_EQ(passes() - before, c.refreshes ? 1u : 0u) << c.what;
  }
}

TEST_F(StoreVisibility, EqualSettingsChangeNothing) {
  tick();
  int notified = 0;
  // Observers are added after the first publish, so notifications from that pass are not counted.
  // Both share one counter, which has to stay 0.
  store->friends.observe([&](const auto&) { ++notified; });
  store->visibility.observe([&](const auto&) { ++notified; });
  store->setVisibility(store->visibility.value());
  EXPECT_EQ(executor.runMain(), 0u);
  EXPECT_EQ(notified, 0);
}

}  // namespace
