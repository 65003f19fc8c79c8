/*
 * Drives CorvelStore through whole refresh passes and checks what ends up in its registry, its
 * published values and its files on disk. A fixture home supplies agent files, hook events and a
 * clock that the tests move by hand, while a manual executor lets them stop a pass between its
 * background reading and its merge on the main thread. The usual route is to write files, call
 * pass, then compare the registry in memory with registry.json and the hook log. Some tests change
 * visibility halfway through a pass, or make file calls fail, to pin down what is applied, saved
 * or read again afterwards.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "FailingFileSystem.h"
#include "FileText.h"
#include "FixtureHome.h"
#include "HookEvents/HookEventLog.h"
#include "ManualExecutor.h"
#include "Store/CorvelStore.h"
#include "StoreTestAccess.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;
using Ids = std::set<std::string>;
using Kind = CorvelState::Kind;
using Call = FileSystem::Call;

// 2024-05-01T10:00:00Z.
constexpr double t0 = 1714557600;
const std::string one = "11111111-aaaa-4aaa-8aaa-111111111111";
const std::string two = "22222222-bbbb-4bbb-8bbb-222222222222";
const std::string three = "33333333-cccc-4ccc-8ccc-333333333333";
// Merged into a hook event to mark it as coming from Codex; the events written without it here
// belong to Claude sessions.
const Json codexHook{{"provider", "codex"}};

// Whole milliseconds as text, with any smaller fraction cut off: t0 - 60 becomes "1714557540000".
std::string millis(double seconds) {
  return std::to_string(static_cast<long long>(seconds * 1000));
}

// The values are positional, so their order must match the columns of the fixture's threads table.
// The update time goes in as milliseconds, and archived is 0 unless a test passes 1.
std::string threadRow(const std::string& id, double updated, int archived = 0) {
  return "INSERT INTO threads VALUES ('" + id + "', 'cli', " + std::to_string(archived) + ", '/w/" +
         id + "', " + millis(updated) + ", 'Thread " + id + "', NULL);";
}

// A record that ended by the user's choice, 100 seconds before t0 unless told otherwise. It is put
// straight into the registry, so a test can start from a past session that no agent file
// describes.
SessionEntry endedClaude(const std::string& id, double endedAt = t0 - 100) {
  return SessionEntry{.id = id,
                      .name = id,
                      .cwd = "/w/" + id,
                      .character = CharacterAssignment{CharacterID::macaron, 0},
                      .firstSeen = Instant(t0 - 1000),
                      .lastSeenAlive = Instant(endedAt),
                      .endedAt = Instant(endedAt),
                      .endReason = EndReason::userEnded};
}

// Names the three flags at the call by position: Claude, Codex, projects. So shown(true, false,
// true) hides Codex alone.
SessionVisibility shown(bool claude, bool codex, bool projects) {
  return SessionVisibility{
      .showClaudeSessions = claude, .showCodexSessions = codex, .showProjectSessions = projects};
}

// Keeps the published order and any duplicates, so comparing the vector is stricter than comparing
// a set. Tests that don't care about order turn the result into Ids first.
std::vector<std::string> ids(const std::vector<Friend>& friends) {
  std::vector<std::string> result;
  for (const auto& f : friends) result.push_back(f.id);
  return result;
}

class RefreshPass : public ::testing::Test {
 protected:
  // The store gets references to the executor and the file system. Tests that bring their own
  // FailingFileSystem declare it before the store, so that it is destroyed after it.
  std::unique_ptr<CorvelStore> make(FileSystem& files = FileSystem::system()) {
    return std::make_unique<CorvelStore>(home.environment(), executor, files);
  }

  // One complete pass: tick asks for it, and drain runs the queued work on both sides until none
  // is left. It also finishes whatever an earlier setVisibility had queued.
  void pass(CorvelStore& store) {
    store.tick();
    executor.drain();
  }

  // Starts a pass and runs its background half, leaving its merge queued on the main thread.
  void readInBackground(CorvelStore& store) {
    // Earlier work is finished first, so that the single background run below is the one this tick
    // asked for.
    executor.drain();
    store.tick();
    executor.runMain();
    // A fatal assertion in a helper returns from the helper alone; the calling test is marked
    // failed but carries on.
    ASSERT_TRUE(executor.runBackgroundOnce());
  }

  std::size_t passes() const { return executor.backgroundRuns(Executor::Priority::userInitiated); }

  Json saved() const { return Json::parse(readFile(home.support() / "registry.json")); }

  Ids savedIds() const {
    Ids result;
    for (const auto& item : saved()) result.insert(item["id"].get<std::string>());
    return result;
  }

  std::string log() const { return readFile(home.support() / "hook-events.jsonl"); }

  // The clock that home reads through its lambda at each call, so assigning to it moves time for
  // the store as well. It is declared before home, which makes it ready before home is built and
  // still alive while home is destroyed.
  Instant now{t0};
  FixtureHome home{[this] { return now; }};
  ManualExecutor executor;
};

// One pass over all the sources together. The job file links its short id to session two, the Stop
// event marks session one as having completed a turn although its live record says busy, and the
// prompt event puts the Codex thread into its working phase.
TEST_F(RefreshPass, TheAgentsFilesAndHookEventsBecomeRecordsSavedAndPublished) {
  home.liveRecord(100, one, "/w/one", "busy");
  home.job("a1b2c3d4", two, "running", "/w/two");
  home.codexThreads(threadRow("t1", t0 - 60));
  home.hookEvent(t0 - 2, "Stop", one);
  home.hookEvent(t0 - 1, "UserPromptSubmit", "t1", codexHook);
  auto store = make();
  pass(*store);

  EXPECT_EQ(savedIds(), (Ids{codexKey("t1"), one, two}));
  EXPECT_TRUE(StoreTestAccess::registry(*store).entries().at(one).hasCompletedTurn);
  EXPECT_EQ(StoreTestAccess::registry(*store).entries().at(two).jobShortId, "a1b2c3d4");
  EXPECT_EQ(StoreTestAccess::registry(*store).entries().at(codexKey("t1")).codexPhase,
            CodexPhase::working);
  EXPECT_EQ(store->codexSource.value(), CodexSourceStatus::ok);
  EXPECT_EQ(store->lastCodexHookEventAt.value(), Instant(t0 - 1));
  EXPECT_EQ(store->friends.value().size(), 3u);
  // Asserted rather than expected, because at() on the next line would throw for a missing key.
  ASSERT_TRUE(store->observations().contains(one));
  EXPECT_TRUE(store->observations().at(one).live);
  // Committed and compacted away.
  EXPECT_EQ(log(), "");
  EXPECT_EQ(readFile(home.support() / "hook-events.offset"), "0");
}

// The first pass fills the registry with Claude visible. Claude is then hidden, and each kind of
// Claude input is changed: a process ends, a session starts, a deletion is marked and a Stop event
// is logged. The following pass must show no trace of them.
TEST_F(RefreshPass, WithClaudeHiddenNoClaudeFileIsReadAndHiddenSessionsKeepTheirFacts) {
  home.liveRecord(100, one, "/w/one", "idle");
  home.liveRecord(101, two, "/w/two", "idle");
  home.codexThreads(threadRow("t1", t0 - 60));
  FailingFileSystem files;
  auto store = make(files);
  pass(*store);
  // A copy from before the hiding, to prove later that the observation is kept unchanged and not
  // rebuilt.
  const auto seenOne = store->observations().at(one);
  store->setVisibility(shown(false, false, true));
  executor.drain();

  // Claude's files change meanwhile; none of it may be seen.
  home.endProcess(100);
  home.liveRecord(102, three, "/w/three", "busy");
  StoreTestAccess::registry(*store).upsert(endedClaude("gone"));
  home.deletedInApp("/w/gone", "gone");
  home.hookEvent(t0 + 1, "Stop", one);
  // Removes the record but not its observation. The next pass should then drop the observation of
  // two, while that of one stays because its record still exists.
  StoreTestAccess::registry(*store).mutate(
      [&](CorvelStore::Entries& entries) { entries.erase(two); });
  // Counted after the visibility change has been drained, so the comparison below covers the next
  // pass alone.
  const int listings = files.calls(Call::listDirectory);
  // Two seconds on, the clock is also past the Stop event stamped t0 + 1.
  now = now + 2;
  pass(*store);

  EXPECT_EQ(files.calls(Call::listDirectory), listings);
  const auto entries = StoreTestAccess::registry(*store).entries();
  EXPECT_FALSE(entries.contains(three));
  EXPECT_TRUE(entries.contains("gone"));
  // Process 100 is gone, yet the session isn't marked as ended, since nothing looked at it while
  // Claude was hidden.
  EXPECT_FALSE(entries.at(one).endedAt);
  EXPECT_FALSE(entries.at(one).hasCompletedTurn);
  // Kept only for Claude records that still exist; Codex is hidden too.
  EXPECT_EQ(store->observations(), (CorvelStore::Observations{{one, seenOne}}));
  EXPECT_EQ(store->codexSource.value(), CodexSourceStatus::off);

  // The dropped event is committed: showing Claude again does not bring it back.
  EXPECT_EQ(log(), "");
  store->setVisibility(shown(true, false, true));
  executor.drain();
  EXPECT_FALSE(StoreTestAccess::registry(*store).entries().at(one).hasCompletedTurn);
  EXPECT_TRUE(StoreTestAccess::registry(*store).entries().contains(three));
}

TEST_F(RefreshPass, ShowingClaudeWhileAHiddenPassRunsMergesNothingAndTheNextPassReadsClaude) {
  home.codexThreads(threadRow("t1", t0 - 60));
  auto store = make();
  store->setVisibility(shown(false, true, true));
  home.liveRecord(100, one, "/w/one", "busy");

  readInBackground(*store);
  // The change lands between reading and merging. The reading was made without Claude's files, so
  // merging it as a view with Claude shown would treat session one as absent.
  store->setVisibility(shown(true, true, true));
  executor.runMain();
  // The hidden pass ended before its merge: the Codex step's record is in the registry, but
  // nothing of the reading is applied or saved.
  EXPECT_EQ(store->codexSource.value(), CodexSourceStatus::off);
  EXPECT_TRUE(store->observations().empty());
  EXPECT_FALSE(fs::exists(home.support() / "registry.json"));
  EXPECT_EQ(executor.pendingBackground(), 1u);  // the next pass follows at once

  executor.drain();
  EXPECT_EQ(store->codexSource.value(), CodexSourceStatus::ok);
  EXPECT_EQ(savedIds(), (Ids{codexKey("t1"), one}));
}

// The pass starts with project sessions shown and so reads no project index. Once they are hidden,
// its merge can't tell which sessions to screen out. Unlike the test above, the Codex results and
// the observations are already applied when it stops; saving is left to the next pass.
TEST_F(RefreshPass, HidingProjectSessionsWhileAPassRunsWithoutTheIndexEndsItAfterTheCodexSteps) {
  home.liveRecord(100, one, "/w/one", "busy");
  home.liveRecord(101, two, "/w/two", "busy");
  home.projectSession(one);
  home.codexThreads(threadRow("t1", t0 - 60));
  home.hookEvent(t0 - 1, "SessionStart", "t1", codexHook);
  auto store = make();

  readInBackground(*store);
  store->setVisibility(shown(true, true, false));
  executor.runMain();
  EXPECT_EQ(store->codexSource.value(), CodexSourceStatus::ok);
  EXPECT_EQ(store->lastCodexHookEventAt.value(), Instant(t0 - 1));
  EXPECT_TRUE(store->observations().contains(one));
  EXPECT_FALSE(fs::exists(home.support() / "registry.json"));

  executor.drain();
  // Held in a variable because begin and end must come from the same vector; two calls of ids
  // would give iterators into different temporaries.
  const auto friendIds = ids(store->friends.value());
  // Session one belongs to a project and is screened out, which leaves the thread and session two
  // as friends and a screened count of 1.
  EXPECT_EQ(Ids(friendIds.begin(), friendIds.end()), (Ids{codexKey("t1"), two}));
  EXPECT_EQ(store->screenedCount.value(), 1);
}

TEST_F(RefreshPass, TheProjectIndexIsListedOnlyWhileProjectSessionsAreHidden) {
  home.liveRecord(100, one, "/w/one", "busy");
  home.projectSession(one);
  FailingFileSystem files;
  auto store = make(files);
  store->setVisibility(shown(true, false, true));
  // Measures a settled pass: the first one absorbs one-off work, and the listings of the second
  // are the difference between the two counts.
  const auto listingsOfAPass = [&] {
    pass(*store);  // also the refresh a change of visibility asks for
    const int before = files.calls(Call::listDirectory);
    now = now + 2;  // the deleted check is not due again
    pass(*store);
    return files.calls(Call::listDirectory) - before;
  };
  const int withProjects = listingsOfAPass();
  EXPECT_EQ(ids(store->friends.value()), std::vector<std::string>{one});

  store->setVisibility(shown(true, false, false));
  const int withoutProjects = listingsOfAPass();
  // Reading the index costs extra listings. Only the direction is checked, so the exact number may
  // change without breaking the test.
  EXPECT_GT(withoutProjects, withProjects);
  EXPECT_TRUE(store->friends.value().empty());
  EXPECT_EQ(store->screenedCount.value(), 1);

  store->setVisibility(shown(false, false, false));
  // With Claude hidden as well there is nothing to screen, so hiding projects must not cause a
  // listing by itself.
  EXPECT_EQ(listingsOfAPass(), 0);
}

// Covers both ways a session disappears. appDeleted has a deletion mark and goes in the first
// pass, while vanishing must stay missing for sixty seconds. job, moved and successor have no
// transcript either but remain: the first has a job file, the other two are linked through
// movedTo.
TEST_F(RefreshPass, ADeletedSessionGoesAfterSixtySecondsOfChecksAndAnAppDeletionAtOnce) {
  home.transcript("/w/vanishing", "vanishing", "{}\n");
  home.job("a1b2c3d4", "job", "done", "/w/job");
  auto store = make();
  StoreTestAccess::registry(*store).upsert(endedClaude("vanishing"));
  StoreTestAccess::registry(*store).upsert(endedClaude("successor"));
  auto moved = endedClaude("moved");
  moved.movedTo = "successor";
  moved.hidden = true;
  StoreTestAccess::registry(*store).upsert(moved);
  StoreTestAccess::registry(*store).upsert(endedClaude("job"));
  StoreTestAccess::registry(*store).upsert(endedClaude("appDeleted"));
  home.deletedInApp("/w/appDeleted", "appDeleted");

  pass(*store);
  EXPECT_EQ(savedIds(), (Ids{"job", "moved", "successor", "vanishing"}));

  // Checks run at 0, 30, 60 and 90 s; the transcript is found missing from 30 s on.
  fs::remove(home.transcriptPath("/w/vanishing", "vanishing"));
  // Passes run every ten seconds, more often than the checks. At 60 s the transcript has been
  // known missing for 30 s, so the record is still there at 80 s; the check at 90 s completes the
  // sixty seconds.
  for (int second = 10; second <= 80; second += 10) {
    now = Instant(t0 + second);
    pass(*store);
  }
  EXPECT_TRUE(StoreTestAccess::registry(*store).entries().contains("vanishing"));
  now = Instant(t0 + 90);
  pass(*store);
  EXPECT_EQ(savedIds(), (Ids{"job", "moved", "successor"}));
}

// A row with archived set to 1 counts as missing although it is still in the table. It is missing
// from the very first check, so the grace is over at 60 s, not at 90 s as for the transcript
// removed after a check.
TEST_F(RefreshPass, AnArchivedCodexThreadGoesOnceMissingForTheGrace) {
  home.codexThreads(threadRow("kept", t0 - 60) + threadRow("archived", t0 - 60, 1));
  auto store = make();
  for (const char* thread : {"kept", "archived"}) {
    auto entry = endedClaude(codexKey(thread));
    entry.provider = SessionProvider::codex;
    entry.codexPhase = CodexPhase::ended;
    StoreTestAccess::registry(*store).upsert(entry);
  }
  for (int second = 0; second <= 60; second += 30) {
    now = Instant(t0 + second);
    pass(*store);
  }
  EXPECT_EQ(savedIds(), Ids{codexKey("kept")});
}

// The limit is inclusive. A session that ended exactly 604800 seconds (seven days) ago is hidden,
// and one that ended a second later stays among the friends.
TEST_F(RefreshPass, AutoHideLetsALongEndedSessionGo) {
  auto store = make();
  store->setThresholds(Thresholds{.autoHideEnabled = true});
  StoreTestAccess::registry(*store).upsert(endedClaude("old", t0 - 604800));
  StoreTestAccess::registry(*store).upsert(endedClaude("recent", t0 - 604799));
  pass(*store);
  EXPECT_EQ(ids(store->pastFriends.value()), std::vector<std::string>{"old"});
  EXPECT_EQ(ids(store->friends.value()), std::vector<std::string>{"recent"});
  const auto old = saved()[0];
  EXPECT_TRUE(old["hidden"].get<bool>());
  // The time of the pass that hid it, not the time the session ended.
  EXPECT_EQ(old["hiddenAt"].get<double>(), t0);
  // Hiding frees the character for others but remembers it under previousCharacter.
  EXPECT_FALSE(old.contains("character"));
  EXPECT_TRUE(old.contains("previousCharacter"));
}

TEST_F(RefreshPass, AScheduledWakeUpOfAnIdleSessionReachesItsState) {
  // The transcript line is stamped 09:59:00, which is t0 - 60. Adding the delay of 600 seconds
  // puts the wake-up at t0 + 540.
  const std::string wake =
      R"({"type":"assistant","timestamp":"2024-05-01T09:59:00Z","message":{"role":"assistant",)"
      R"("content":[{"type":"tool_use","id":"w","name":"ScheduleWakeup","input":{"delaySeconds":600}}]}})"
      "\n";
  home.liveRecord(100, one, "/w/one", "idle");
  home.liveRecord(101, two, "/w/two", "busy");
  home.transcript("/w/one", one, wake);
  // The same transcript for a busy session: a wake-up is reported just for the idle one, so two
  // must stay working.
  home.transcript("/w/two", two, wake);
  home.hookEvent(t0 - 5, "Stop", one);
  auto store = make();
  pass(*store);
  EXPECT_EQ(store->observations().at(one).scheduledWake, Instant(t0 + 540));
  EXPECT_EQ(store->observations().at(two).scheduledWake, std::nullopt);
  ASSERT_EQ(store->friends.value().size(), 2u);
  for (const auto& f : store->friends.value())
    EXPECT_EQ(f.state.kind(), f.id == one ? Kind::scheduled : Kind::working) << f.id;
}

// A newer lastSeenAlive is no reason to write the registry at once. The passes at 10 and 20 s
// leave the saved time at t0 while still emptying the log, and the pass at 30 s writes it.
TEST_F(RefreshPass, LivenessAloneIsSavedEveryThirtySecondsWhileTheLogIsCommittedEachPass) {
  home.liveRecord(100, one, "/w/one", "busy");
  auto store = make();
  const auto savedSeen = [&] { return saved()[0]["lastSeenAlive"].get<double>(); };
  pass(*store);
  EXPECT_EQ(savedSeen(), t0);
  for (int second = 10; second <= 20; second += 10) {
    now = Instant(t0 + second);
    home.hookEvent(t0 + second, "Notification", one);
    pass(*store);
    EXPECT_EQ(savedSeen(), t0) << second;
    EXPECT_EQ(log(), "") << second;
  }
  now = Instant(t0 + 30);
  pass(*store);
  EXPECT_EQ(savedSeen(), t0 + 30);

  // Two seconds after the last save, a new session is saved immediately; the thirty-second wait
  // applies to liveness alone.
  now = Instant(t0 + 32);
  home.liveRecord(101, two, "/w/two", "busy");
  pass(*store);
  EXPECT_EQ(savedIds(), (Ids{one, two}));
}

// Three stores in turn share one home, each destroyed before the next is made, as if the program
// were restarted. The second applies the Stop event in memory but can't save, so the third has to
// find the event again.
TEST_F(RefreshPass, AFailedSaveLeavesTheEventsToBeReadAgainByTheNextStore) {
  home.liveRecord(100, one, "/w/one", "busy");
  {
    auto store = make();
    pass(*store);
  }
  const std::string offsetBefore = readFile(home.support() / "hook-events.offset");
  home.hookEvent(t0 + 1, "Stop", one);
  {
    FailingFileSystem files;
    // With rename failing, neither registry.json nor the offset file changes, as the checks after
    // this block confirm.
    files.fail(Call::rename, EIO);
    now = Instant(t0 + 2);
    auto store = make(files);
    pass(*store);
    EXPECT_TRUE(StoreTestAccess::registry(*store).entries().at(one).hasCompletedTurn);
  }
  EXPECT_EQ(readFile(home.support() / "hook-events.offset"), offsetBefore);
  EXPECT_FALSE(saved()[0].contains("doneSince"));

  now = Instant(t0 + 4);
  auto store = make();
  pass(*store);
  // The time of the event itself, not t0 + 4 when it was finally saved, so a late second reading
  // gives the same result.
  EXPECT_EQ(saved()[0]["doneSince"].get<double>(), t0 + 1);
}

// The event stamped t0 - 30 arrives after the one stamped t0 - 1 and must not lower the value. The
// last one, at t0 + 1, raises it although the clock still stands at t0.
TEST_F(RefreshPass, TheNewestCodexEventTimeNeverMovesBack) {
  home.codexThreads(threadRow("t1", t0 - 60));
  home.hookEvent(t0 - 1, "UserPromptSubmit", "t1", codexHook);
  auto store = make();
  pass(*store);
  EXPECT_EQ(store->lastCodexHookEventAt.value(), Instant(t0 - 1));
  home.hookEvent(t0 - 30, "Stop", "t1", codexHook);
  pass(*store);
  EXPECT_EQ(store->lastCodexHookEventAt.value(), Instant(t0 - 1));
  home.hookEvent(t0 + 1, "Stop", "t1", codexHook);
  pass(*store);
  EXPECT_EQ(store->lastCodexHookEventAt.value(), Instant(t0 + 1));
}

TEST_F(RefreshPass, CodexEventsWhileCodexIsHiddenAreDropped) {
  // An empty table lets the source read as ok later without supplying any thread, so a record for
  // t1 could come only from the dropped event.
  home.codexThreads("");
  auto store = make();
  store->setVisibility(shown(true, false, true));
  home.hookEvent(t0 - 1, "UserPromptSubmit", "t1", codexHook);
  pass(*store);
  EXPECT_EQ(store->codexSource.value(), CodexSourceStatus::off);
  EXPECT_FALSE(store->lastCodexHookEventAt.value());
  EXPECT_EQ(log(), "");

  store->setVisibility(shown(true, true, true));
  executor.drain();
  EXPECT_EQ(store->codexSource.value(), CodexSourceStatus::ok);
  EXPECT_FALSE(StoreTestAccess::registry(*store).entries().contains(codexKey("t1")));
}

// Visibility is left at its default here, so the off status comes from the missing folder and not
// from hiding Codex.
TEST_F(RefreshPass, WithoutACodexFolderTheSourceIsOffAndCodexEventsAreDropped) {
  auto env = home.environment();
  env.codexDir = std::nullopt;
  home.hookEvent(t0 - 1, "UserPromptSubmit", "t1", codexHook);
  CorvelStore store(env, executor);
  pass(store);
  EXPECT_EQ(store.codexSource.value(), CodexSourceStatus::off);
  EXPECT_TRUE(StoreTestAccess::registry(store).entries().empty());
}

}  // namespace
