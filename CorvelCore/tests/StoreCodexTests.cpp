/*
 * Runs the Codex reconcile pass on a fixture home folder and checks what it returns and what it
 * leaves in the registry. A test fills the thread database, the goals, a rollout or the registry,
 * then calls reconcile, whose reading carries the source status and the observations, while new
 * and changed sessions are looked up through record. The fixture clock stands still at ten, so
 * ages are written as offsets from it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "FileText.h"
#include "FixtureHome.h"
#include "Store/CodexPass.h"

namespace {

namespace fs = std::filesystem;

// 2024-05-01T10:00:00Z.
constexpr double ten = 1714557600;
constexpr double hour = 3600;

// Thread rows hold whole milliseconds, so ten is written as 1714557600000; the 64-bit type is
// needed because that number does not fit in 32 bits.
std::string millis(double seconds) {
  return std::to_string(static_cast<long long>(seconds * 1000));
}

// The rollout is pasted into the statement as SQL text, so the default stays a real NULL and a
// caller with a path must bring the quotes itself.
std::string threadRow(const std::string& id, double updated, const std::string& rollout = "NULL") {
  return "INSERT INTO threads VALUES ('" + id + "', 'cli', 0, '/w/" + id + "', " + millis(updated) +
         ", NULL, " + rollout + ");";
}

// Last seen 20 h before ten, which makes it older than a thread row updated 13 h before; the tests
// on reopening rest on that gap.
SessionEntry codexRecord(const std::string& thread) {
  return SessionEntry{.id = codexKey(thread),
                      .name = thread,
                      .cwd = "/w/" + thread,
                      .firstSeen = Instant(ten - 20 * hour),
                      .lastSeenAlive = Instant(ten - 20 * hour),
                      .provider = SessionProvider::codex};
}

HookEvent codexEvent(const std::string& id, HookKind kind, double time) {
  HookEvent event;
  event.time = Instant(time);
  event.kind = kind;
  event.sessionId = id;
  event.provider = SessionProvider::codex;
  return event;
}

// The order of the members matters: home and registry keep clocks that read now, and registry
// takes its path from home, so both come after what they use.
class StoreCodex : public ::testing::Test {
 protected:
  CodexPass::Reading reconcile(const std::vector<HookEvent>& events = {}) {
    return CodexPass::reconcile(home.codex().string(), registry, events, home.environment(),
                                reviewers);
  }

  SessionEntry record(const std::string& thread) { return registry.entries().at(codexKey(thread)); }

  Instant now{ten};
  FixtureHome home{[this] { return now; }};
  Registry registry{FileSystem::system(), (home.support() / "registry.json").string(),
                    [this] { return now; }};
  CodexRolloutTail::ReviewerCache reviewers;
};

TEST_F(StoreCodex, TheSourceStatusFollowsTheThreadDatabase) {
  EXPECT_EQ(reconcile().status, CodexSourceStatus::missing);
  home.codexThreads("");
  EXPECT_EQ(reconcile().status, CodexSourceStatus::ok);  // an empty table is read all the same
  writeFile(home.codex() / "state_5.sqlite", "not a database, only some text");
  EXPECT_EQ(reconcile().status, CodexSourceStatus::unreadable);
}

TEST_F(StoreCodex, WithoutAThreadDatabaseUnconfirmedSessionsStillGetCharacters) {
  const auto reading = reconcile({codexEvent("t1", HookKind::userPromptSubmit, ten - 5)});
  EXPECT_EQ(reading.status, CodexSourceStatus::missing);
  EXPECT_FALSE(record("t1").codexConfirmed);
  EXPECT_TRUE(record("t1").character);
  ASSERT_TRUE(reading.observations.contains(codexKey("t1")));
  EXPECT_TRUE(reading.observations.at(codexKey("t1")).isAlive);
}

TEST_F(StoreCodex, WithAThreadDatabaseOnlyConfirmedSessionsGetCharacters) {
  home.codexThreads(threadRow("t2", ten - 60));
  // The thread database was read and has no row for t1, so the hook event alone leaves it without
  // a character; t2 gets one from its row without any event.
  reconcile({codexEvent("t1", HookKind::userPromptSubmit, ten - 5)});
  EXPECT_FALSE(record("t1").codexConfirmed);
  EXPECT_FALSE(record("t1").character);
  EXPECT_TRUE(record("t2").codexConfirmed);
  EXPECT_TRUE(record("t2").character);
}

TEST_F(StoreCodex, OnlyOpenSessionsAreNamedToTheThreadReaderBeyondTheRecentWindow) {
  // Both threads changed 13 h ago, outside the recent window.
  home.codexThreads(threadRow("open", ten - 13 * hour) + threadRow("ended", ten - 13 * hour) +
                    threadRow("endedPhase", ten - 13 * hour));
  // Either mark closes a session by itself: ended has an end time and no phase, endedPhase has the
  // phase and no end time.
  auto ended = codexRecord("ended");
  ended.endedAt = Instant(ten - 20 * hour);
  auto endedPhase = codexRecord("endedPhase");
  endedPhase.codexPhase = CodexPhase::ended;
  registry.upsert(codexRecord("open"));
  registry.upsert(ended);
  registry.upsert(endedPhase);

  const auto reading = reconcile();
  EXPECT_TRUE(reading.observations.at(codexKey("open")).codex);
  // Had their threads been read, the newer thread would have reopened them.
  EXPECT_FALSE(reading.observations.at(codexKey("ended")).codex);
  EXPECT_FALSE(reading.observations.at(codexKey("endedPhase")).codex);
  EXPECT_EQ(record("ended").endedAt, Instant(ten - 20 * hour));
}

TEST_F(StoreCodex, AThreadIdFromTheHookLogReachesSQLiteOnlyAsAValue) {
  home.codexThreads(threadRow("old", ten - 13 * hour));
  auto old = codexRecord("old");
  old.endedAt = Instant(ten - 20 * hour);
  registry.upsert(old);
  // Pasted into a query, this id would close the quoted text and make the condition true for all
  // rows; old would then be read, and its row from 13 h ago would reopen the session that ended 20
  // h ago.
  const auto reading = reconcile({codexEvent("x') OR 1=1 --", HookKind::sessionStart, ten - 5)});
  EXPECT_EQ(reading.status, CodexSourceStatus::ok);
  EXPECT_FALSE(reading.observations.at(codexKey("old")).codex);
  EXPECT_EQ(record("old").endedAt, Instant(ten - 20 * hour));
  EXPECT_FALSE(reading.observations.at(codexKey("x') OR 1=1 --")).codex);
}

TEST_F(StoreCodex, RolloutsAreReadOnlyForThreadsThatHaveOne) {
  const fs::path rollout = home.codex() / "sessions/2024/05/01/rollout-busy.jsonl";
  fs::create_directories(rollout.parent_path());
  writeFile(
      rollout,
      R"({"type":"event_msg","timestamp":"2024-05-01T09:59:00Z","payload":{"type":"task_started"}})"
      "\n");
  home.codexThreads(threadRow("busy", ten - 30, "'" + rollout.string() + "'") +
                    threadRow("plain", ten - 30));
  reconcile();
  EXPECT_EQ(record("busy").codexPhase, CodexPhase::working);
  // The start comes from the timestamp in the rollout, 09:59:00, which is 60 s before ten, and not
  // from the row's update 30 s before.
  EXPECT_EQ(record("busy").workingSince, Instant(ten - 60));
  EXPECT_EQ(record("plain").codexPhase, std::nullopt);
}

TEST_F(StoreCodex, ActiveGoalsReachTheObservations) {
  home.codexThreads(threadRow("goal", ten - 30) + threadRow("idle", ten - 30));
  home.codexGoals("INSERT INTO thread_goals VALUES ('goal', 'active');");
  const auto reading = reconcile();
  EXPECT_TRUE(reading.observations.at(codexKey("goal")).codexGoalActive);
  EXPECT_FALSE(reading.observations.at(codexKey("idle")).codexGoalActive);
}

}  // namespace
