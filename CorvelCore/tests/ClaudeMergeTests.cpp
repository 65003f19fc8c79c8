/*
 * Runs a Reconciler over hand-built snapshots of live records, jobs and hook events, then checks
 * the registry entries it leaves and the observations it returns. The registry is the memory
 * between passes, so many tests seed an entry, run a pass, change the clock or the fake process
 * table, and run another. The fixture owns that clock, the process probe and the titles callback,
 * and the reconciler reaches them through captured references. Both the probe and the titles
 * callback read the registry while a pass runs, so a pass that called them with its lock held
 * would hang the test. A few tests skip the passes and hand events to ClaudeMerge::applyEvents
 * with a bare entry.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "Claude/ClaudeMerge.h"
#include "Claude/Reconciler.h"
#include "FakeProcessProbe.h"
#include "Store/Registry.h"
#include "TempDir.h"

namespace {

// Base time in seconds for the whole file; other times are offsets from it. It and the
// whole-second offsets are exact in a double, so times can be compared for equality.
constexpr double t0 = 1'700'000'000;
// The first eight characters, "0f8fad5b", matter too: the naming tests use them as a placeholder
// name that must not be taken for a real one.
const std::string id = "0f8fad5b-d9cb-469f-a165-70867728950e";
const std::string vscode = "com.microsoft.VSCode";

// Answers from a fake's tables, counts host-app look-ups, and reads the registry on every call:
// a call made while the reconciler held the registry's lock would never return.
class WatchfulProbe final : public ProcessProbing {
 public:
  explicit WatchfulProbe(const Registry& registry) : registry_(registry) {}

  bool isAlive(std::int32_t pid, const std::optional<std::string>& start) const override {
    requireRegistryFree();
    return fake.isAlive(pid, start);
  }
  Instant bootTime() const override {
    requireRegistryFree();
    return fake.bootTime();
  }
  // The count goes up before the answer is taken, and the hook runs after. A hook that kills the
  // process therefore can't change the app returned here, just what later isAlive calls see.
  std::optional<std::string> parentAppBundleID(std::int32_t pid) const override {
    requireRegistryFree();
    ++lookups;
    auto app = fake.parentAppBundleID(pid);
    if (afterLookup) afterLookup(pid);
    return app;
  }

  // Boot lies a day before t0, earlier than the t0 sighting that seed() fills in, so a seeded
  // entry ends as a reboot only after a test moves the boot time.
  FakeProcessProbe fake{{}, Instant(t0 - 86'400)};
  // Mutable because the probe's methods are const, yet each host-app look-up has to be counted.
  mutable std::atomic<int> lookups = 0;
  std::function<void(std::int32_t)> afterLookup;

 private:
  // The read happens on a second thread because a lock that its owner may take again would let the
  // calling thread through. Another thread has to wait for it, and join() then waits for that
  // thread.
  void requireRegistryFree() const {
    std::thread([this] { (void)registry_.entries(); }).join();
  }
  const Registry& registry_;
};

// The session id is the same whatever the pid, so record(1) and record(2) are two processes
// claiming one session. The default busy status makes a pass with a live process start work, so
// tests about other things pass a different status where that would get in the way.
LiveSessionRecord record(std::int32_t pid, LiveStatus status = LiveStatus::busy) {
  return LiveSessionRecord{.pid = pid, .sessionId = id, .cwd = "/work/app", .status = status};
}

// Shares its session id with record(), so passing both to one pass describes a single session. The
// default state, done, does not count as work.
JobRecord job(const std::string& shortId = "a1b2c3d4", JobState state = JobState::done) {
  return JobRecord{.shortId = shortId, .sessionId = id, .state = state};
}

// Leaves the message and the background task count unset; tests that need them fill them in
// afterwards.
HookEvent event(HookKind kind, double at, const std::string& session = id) {
  HookEvent made;
  made.time = Instant(at);
  made.kind = kind;
  made.sessionId = session;
  return made;
}

class ClaudeMergeTest : public ::testing::Test {
 protected:
  // Runs one reconciliation. The unreadable list and the two unlistable flags come from the
  // fixture and stay in force for later passes until the test resets them.
  Reconciler::Observations pass(const std::vector<LiveSessionRecord>& records = {},
                                const std::vector<JobRecord>& jobs = {},
                                const std::vector<HookEvent>& events = {}) {
    SessionsSnapshot sessions{.records = records};
    sessions.unreadable = unreadable;
    sessions.folderUnlistable = sessionsUnlistable;
    JobsSnapshot snapshot{.folderUnlistable = jobsUnlistable};
    // Keyed by session id, so of two jobs given for one session the later one replaces the
    // earlier.
    for (const auto& j : jobs) snapshot.jobs[j.sessionId] = j;
    return reconciler.reconcile(registry, sessions, snapshot, events);
  }

  // Returns a copy, so a test has to go through registry.update to change what is stored. A
  // missing key throws from at() and fails the test; use tracked() to ask whether an entry exists.
  SessionEntry entry(const std::string& key = id) const { return registry.entries().at(key); }
  bool tracked(const std::string& key = id) const { return registry.entries().contains(key); }
  void setAlive(std::int32_t pid, bool alive) {
    probe->fake.edit([&](FakeProcessProbe::Tables& t) {
      if (alive)
        t.alive.insert(pid);
      else
        t.alive.erase(pid);
    });
  }
  void bootAt(double at) {
    probe->fake.edit([&](FakeProcessProbe::Tables& t) { t.boot = Instant(at); });
  }
  // An open entry last seen alive at t0, as an earlier pass would have left it.
  void seed(SessionEntry e) {
    // The id and the last sighting are filled in only when the test left them out, but firstSeen
    // is always overwritten with t0 - 100.
    if (e.id.empty()) e.id = id;
    e.firstSeen = Instant(t0 - 100);
    if (e.lastSeenAlive == Instant()) e.lastSeenAlive = Instant(t0);
    registry.upsert(e);
  }

  // Declaration order matters from here down. The registry needs the folder for its path, the
  // probe keeps a reference to the registry, and the reconciler is built from the probe;
  // destruction runs the other way round.
  TempDir dir;
  // Both the registry and the reconciler read this through their clock callbacks, so assigning to
  // it between passes moves time for both at once.
  Instant now{t0};
  Registry registry{FileSystem::system(), dir / "registry.json", [this] { return now; }};
  std::shared_ptr<WatchfulProbe> probe = std::make_shared<WatchfulProbe>(registry);
  std::vector<std::string> titleCalls;
  // Empty by default, which stands for a look-up that found no titles.
  std::optional<TranscriptTitles> titlesToGive;
  Reconciler reconciler{probe, [this] { return now; },
                        [this](std::string_view cwd, std::string_view session) {
                          (void)registry.entries();  // never returns under the registry's lock
                          // The views are copied into a string because the list is read after the
                          // pass has returned.
                          titleCalls.push_back(std::string(session) + " in " + std::string(cwd));
                          return titlesToGive;
                        }};
  std::vector<std::string> unreadable;
  bool sessionsUnlistable = false;
  bool jobsUnlistable = false;
};

// Creation

TEST_F(ClaudeMergeTest, ANewLiveSessionIsCreatedWithTheCreationValues) {
  setAlive(42, true);
  auto r = record(42);
  r.name = "fix the login";
  r.nameSource = "user";
  r.kind = "interactive";
  const auto observations = pass({r});
  const SessionEntry e = entry();
  EXPECT_EQ(e.name, "fix the login");
  // The source "user" leaves the name as a given one; the source "derived" would set this flag, as
  // the next test shows.
  EXPECT_FALSE(e.nameDerived);
  EXPECT_EQ(e.cwd, "/work/app");
  EXPECT_EQ(e.origin, SessionOrigin::terminal);
  EXPECT_EQ(e.firstSeen, now);
  EXPECT_EQ(e.lastSeenAlive, now);
  EXPECT_EQ(e.lastPid, 42);
  EXPECT_EQ(e.workingSince, now);  // busy
  EXPECT_EQ(e.provider, SessionProvider::claude);
  EXPECT_TRUE(e.codexConfirmed);
  EXPECT_TRUE(e.character);
  EXPECT_FALSE(e.remoteControl || e.hasCompletedTurn || e.hidden || e.deathPending ||
               e.sessionEndSeen || e.stripOut || e.legacyPinned);
  EXPECT_FALSE(e.endedAt || e.jobShortId || e.doneSince || e.ideBundleId || e.customName);
  // Compares the whole observation, so a job or an unreadable mark that crept in would fail here
  // too.
  EXPECT_EQ(observations.at(id), (SessionObservation{.entryId = id, .live = r, .isAlive = true}));
}

// Candidates are tried in order: the live name, the job's name, then the last part of the folder,
// so "/work/app" gives "app", which counts as derived. Surrounding blanks are ignored when testing
// for a placeholder: " 0f8fad5b " is still the id prefix. Two placeholders depend on context: the
// short id needs a job that carries it, and the "Local Session" label needs a desktop record.
TEST_F(ClaudeMergeTest, TheNameIsTheFirstCandidateThatIsNoPlaceholder) {
  struct Case {
    const char* what;
    std::optional<std::string> liveName;
    std::optional<std::string> liveSource;
    std::optional<std::string> jobName;
    std::optional<std::string> jobSource;
    bool withJob;
    SessionOrigin origin;
    std::string name;
    bool derived;
  };
  const std::vector<Case> cases = {
      {"the live name", "refactor", "derived", "job name", std::nullopt, true,
       SessionOrigin::terminal, "refactor", true},
      {"an id prefix gives way to the job's name", " 0f8fad5b ", std::nullopt, "job name",
       std::nullopt, true, SessionOrigin::terminal, "job name", false},
      {"the short id is a placeholder too", "a1b2c3d4", std::nullopt, "job name", "derived", true,
       SessionOrigin::terminal, "job name", true},
      {"without a job the short id is a name", "a1b2c3d4", std::nullopt, std::nullopt, std::nullopt,
       false, SessionOrigin::terminal, "a1b2c3d4", false},
      {"no usable candidate: the folder", "\n", std::nullopt, "0f8fad5b", std::nullopt, true,
       SessionOrigin::terminal, "app", true},
      {"no candidate at all: the folder", std::nullopt, std::nullopt, std::nullopt, std::nullopt,
       false, SessionOrigin::terminal, "app", true},
      {"the desktop label, for a desktop record", "  Local Session (2) ", std::nullopt,
       std::nullopt, std::nullopt, false, SessionOrigin::desktop, "app", true},
      {"the desktop label gives way to the job's name", "Local Session", std::nullopt, "job name",
       std::nullopt, true, SessionOrigin::desktop, "job name", false},
      {"the desktop label is a name elsewhere", "Local Session", std::nullopt, std::nullopt,
       std::nullopt, false, SessionOrigin::terminal, "Local Session", false},
  };
  for (const auto& c : cases) {
    // Each case must create its entry afresh. With an entry left from the case before, a
    // placeholder would leave the old name standing instead of falling through to the folder.
    registry.mutate([](Reconciler::Entries& entries) { entries.clear(); });
    auto r = record(42);
    r.name = c.liveName;
    r.nameSource = c.liveSource;
    // This entrypoint is what gives the record the desktop origin; without one it counts as a
    // terminal session.
    if (c.origin == SessionOrigin::desktop) r.entrypoint = "claude-desktop";
    auto j = job();
    j.name = c.jobName;
    j.nameSource = c.jobSource;
    pass({r}, c.withJob ? std::vector{j} : std::vector<JobRecord>{});
    EXPECT_EQ(entry().name, c.name) << c.what;
    EXPECT_EQ(entry().nameDerived, c.derived) << c.what;
  }
}

// With no live record there is nothing to wait for, so the entry is born ended and skips the
// one-pass delay. Its end and last sighting are the job's update time, t0 - 500, while firstSeen
// is the time of the pass, so firstSeen can be later than endedAt.
TEST_F(ClaudeMergeTest, AJobOnlySessionIsCreatedAlreadyEnded) {
  auto j = job("a1b2c3d4", JobState::done);
  j.updatedAt = Instant(t0 - 500);
  j.name = "nightly";
  j.cwd = "/work/jobs";
  const auto observations = pass({}, {j});
  SessionEntry e = entry();
  EXPECT_EQ(e.origin, SessionOrigin::background);
  EXPECT_EQ(e.jobShortId, "a1b2c3d4");
  EXPECT_EQ(e.name, "nightly");
  EXPECT_EQ(e.cwd, "/work/jobs");
  EXPECT_EQ(e.firstSeen, now);
  EXPECT_EQ(e.lastSeenAlive, Instant(t0 - 500));
  EXPECT_EQ(e.endedAt, Instant(t0 - 500));
  EXPECT_EQ(e.endReason, EndReason::vanished);
  EXPECT_FALSE(e.deathPending);
  EXPECT_EQ(observations.at(id), (SessionObservation{.entryId = id, .job = j, .isAlive = false}));
}

// The job's date, t0 + 500, lies ahead of the clock and is held back to now, t0, for both the end
// and the last sighting. The session end in the same pass turns the reason from vanished into
// userEnded.
TEST_F(ClaudeMergeTest, AJobOnlySessionWithASessionEndIsUserEndedAndAFutureDateIsNow) {
  auto j = job();
  j.updatedAt = Instant(t0 + 500);
  pass({}, {j}, {event(HookKind::sessionEnd, t0 - 1)});
  EXPECT_EQ(entry().endReason, EndReason::userEnded);
  EXPECT_EQ(entry().endedAt, now);
  EXPECT_EQ(entry().lastSeenAlive, now);
}

// The limit is strict: a process started 121 seconds ago counts as having finished a turn, one
// started 120 seconds ago does not. The done time is the record's status time, t0 - 30 in the
// first case, or the time of the pass when the record has none.
TEST_F(ClaudeMergeTest, AnIdleRecordSeenLateHasCompletedATurn) {
  struct Case {
    double sinceStart;
    std::optional<double> statusUpdatedAt;
    bool completed;
    std::optional<double> doneSince;
  };
  const std::vector<Case> cases = {
      {121, t0 - 30, true, t0 - 30},
      {121, std::nullopt, true, t0},
      {120, t0 - 30, false, std::nullopt},
  };
  for (const auto& c : cases) {
    registry.mutate([](Reconciler::Entries& entries) { entries.clear(); });
    auto r = record(42, LiveStatus::idle);
    r.startedAt = now - c.sinceStart;
    if (c.statusUpdatedAt) r.statusUpdatedAt = Instant(*c.statusUpdatedAt);
    setAlive(42, true);
    pass({r});
    EXPECT_EQ(entry().hasCompletedTurn, c.completed) << c.sinceStart;
    EXPECT_EQ(entry().doneSince, c.doneSince ? std::optional(Instant(*c.doneSince)) : std::nullopt)
        << c.sinceStart;
  }
}

// The start is 500 seconds back, well past the limit, yet a stored entry gains no completed turn.
// No work was under way either, so going idle ends nothing.
TEST_F(ClaudeMergeTest, TheIdleRuleIsOnlyForNewEntries) {
  seed({});
  auto r = record(42, LiveStatus::idle);
  r.startedAt = now - 500;
  setAlive(42, true);
  pass({r});
  EXPECT_FALSE(entry().hasCompletedTurn);
  EXPECT_EQ(entry().doneSince, std::nullopt);
}

// A record whose entrypoint is "sdk-x" does not create an entry by itself. A job for the same
// session, the kind "bg" or an entry already in the registry is enough to have it followed.
TEST_F(ClaudeMergeTest, ScriptedSessionsAreLeftOutUnlessSomethingElseTracksThem) {
  auto sdk = record(42);
  sdk.entrypoint = "sdk-x";
  setAlive(42, true);
  EXPECT_TRUE(pass({sdk}).empty());
  EXPECT_FALSE(tracked());

  EXPECT_EQ(pass({sdk}, {job()}).count(id), 1u);
  EXPECT_TRUE(tracked());

  // The job in the step before created an entry, which alone would let the record in. Clearing it
  // leaves the kind as the one reason for the next result.
  registry.mutate([](Reconciler::Entries& entries) { entries.clear(); });
  auto background = sdk;
  background.kind = "bg";
  EXPECT_EQ(pass({background}).count(id), 1u);

  EXPECT_EQ(pass({sdk}).count(id), 1u);  // now an existing entry
}

// Liveness and ending

TEST_F(ClaudeMergeTest, OfTwoRecordsForOneIdADeadOneGivesWayToALiveOne) {
  // A tie, with both alive or both dead, goes to the record listed first. The entry is kept from
  // case to case, so its last pid moves to 2 and then back to 1.
  struct Case {
    bool firstAlive;
    bool secondAlive;
    std::int32_t used;
  };
  for (const auto& c :
       std::vector<Case>{{false, true, 2}, {true, false, 1}, {true, true, 1}, {false, false, 1}}) {
    setAlive(1, c.firstAlive);
    setAlive(2, c.secondAlive);
    const auto observations = pass({record(1), record(2)});
    EXPECT_EQ(observations.at(id).live->pid, c.used) << c.firstAlive << c.secondAlive;
    EXPECT_EQ(entry().lastPid, c.used);
  }
}

// A dead process is given one pass of grace: the first pass marks the death as pending and still
// reports the session alive, the second ends it. The end is the time of that second pass, t0 + 2,
// not the last sighting.
TEST_F(ClaudeMergeTest, ANewSessionWhoseProcessIsDeadEndsOnePassLater) {
  auto observations = pass({record(42)});
  EXPECT_EQ(entry().lastSeenAlive, now);
  EXPECT_TRUE(entry().deathPending);
  EXPECT_TRUE(observations.at(id).isAlive);
  EXPECT_EQ(observations.at(id).live, record(42));  // the record is observed, dead or not

  now = now + 2;
  observations = pass({record(42)});
  EXPECT_EQ(entry().endedAt, now);
  EXPECT_EQ(entry().endReason, EndReason::vanished);
  EXPECT_FALSE(entry().deathPending);
  EXPECT_FALSE(observations.at(id).isAlive);
}

TEST_F(ClaudeMergeTest, ASessionWithoutItsRecordWaitsOnePassThenEnds) {
  setAlive(42, true);
  pass({record(42)});
  // Work has to be under way here, or the later check that it was cleared would prove nothing.
  ASSERT_EQ(entry().workingSince, now);

  now = now + 2;
  auto observations = pass();
  EXPECT_TRUE(entry().deathPending);
  // Work stops on the first pass without the record, before the session is declared over, while
  // the last sighting stays at t0 because nothing was seen.
  EXPECT_EQ(entry().workingSince, std::nullopt);
  EXPECT_EQ(entry().lastSeenAlive, Instant(t0));
  EXPECT_TRUE(observations.at(id).isAlive);
  EXPECT_EQ(observations.at(id).live, std::nullopt);

  now = now + 2;
  observations = pass();
  EXPECT_EQ(entry().endedAt, now);
  EXPECT_EQ(entry().endReason, EndReason::vanished);
  EXPECT_FALSE(observations.at(id).isAlive);

  now = now + 2;
  EXPECT_TRUE(pass().empty());  // an ended entry without a record or job is left alone
}

// The pending mark lasts only until a live process is seen again, so a record missing for one pass
// costs the session nothing.
TEST_F(ClaudeMergeTest, ComingBackBeforeTheEndingClearsTheWait) {
  seed({.deathPending = true});
  setAlive(42, true);
  pass({record(42)});
  EXPECT_FALSE(entry().deathPending);
  EXPECT_EQ(entry().endedAt, std::nullopt);
}

// Boot at t0 + 1 is later than the last sighting at t0, so the old process can't have survived and
// no pass of grace is needed. The end is the time of the pass, t0 + 60, not the boot time.
TEST_F(ClaudeMergeTest, ABootAfterTheLastSightingEndsAtOnceAsAReboot) {
  bootAt(t0 + 1);
  seed({.sessionEndSeen = true});
  now = now + 60;
  pass();
  EXPECT_EQ(entry().endedAt, now);
  EXPECT_EQ(entry().endReason, EndReason::reboot);  // the reboot wins over the seen end
  EXPECT_FALSE(entry().deathPending);
}

// A pending death would end as vanished on this pass; the boot time is considered first and gives
// the more exact reason.
TEST_F(ClaudeMergeTest, ABootAfterTheLastSightingAlsoEndsAPendingDeathAsAReboot) {
  bootAt(t0 + 1);
  seed({.deathPending = true});
  pass();
  EXPECT_EQ(entry().endReason, EndReason::reboot);
}

// The session end is only remembered while the process lives. The two empty passes that follow are
// the wait and the ending, and the remembered flag then picks userEnded over vanished.
TEST_F(ClaudeMergeTest, ASessionEndWhileAliveMakesTheLaterEndingUserEnded) {
  setAlive(42, true);
  seed({});
  pass({record(42)}, {}, {event(HookKind::sessionEnd, t0 - 1)});
  EXPECT_TRUE(entry().sessionEndSeen);
  EXPECT_EQ(entry().endedAt, std::nullopt);
  pass();
  pass();
  EXPECT_EQ(entry().endReason, EndReason::userEnded);
}

// A live process on an ended entry clears the end, its reason and the old session-end flag. If the
// flag stayed, the next ending would be blamed on the user because of an end that belongs to the
// earlier run.
TEST_F(ClaudeMergeTest, AnEndedSessionThatRunsAgainStartsOver) {
  seed({.endedAt = Instant(t0 - 50), .endReason = EndReason::userEnded, .sessionEndSeen = true});
  setAlive(42, true);
  pass({record(42)});
  EXPECT_EQ(entry().endedAt, std::nullopt);
  EXPECT_EQ(entry().endReason, std::nullopt);
  EXPECT_FALSE(entry().sessionEndSeen);
  EXPECT_EQ(entry().lastSeenAlive, now);

  registry.update(id, [](SessionEntry& e) {
    e.endedAt = Instant(t0 - 50);
    e.endReason = EndReason::vanished;
  });
  // The reset that comes with running again must not wipe out an event delivered in the same pass,
  // so it can't come after the events are applied.
  pass({record(42)}, {}, {event(HookKind::sessionEnd, t0 - 1)});
  EXPECT_TRUE(entry().sessionEndSeen);  // this pass's end counts
}

// Process 42 is not alive here, so a record that lingers does not reopen the session. The late
// session end is noted, but the stored reason stays vanished rather than being rewritten.
TEST_F(ClaudeMergeTest, AnEndedSessionStillReportedOnlyGainsItsSessionEnd) {
  const SessionEntry ended{.endedAt = Instant(t0 - 50), .endReason = EndReason::vanished};
  seed(ended);
  const auto observations = pass({record(42)}, {}, {event(HookKind::sessionEnd, t0 - 1)});
  const SessionEntry e = entry();
  EXPECT_EQ(e.endedAt, Instant(t0 - 50));
  EXPECT_EQ(e.endReason, EndReason::vanished);
  EXPECT_TRUE(e.sessionEndSeen);
  EXPECT_FALSE(e.deathPending);
  EXPECT_FALSE(observations.at(id).isAlive);
}

// Unreadable files are listed by pid as text, and "42" matches the entry's last pid. The session
// may still be running, so neither its absence nor the job alters the entry. The stop event still
// completes a turn, yet workingSince stays: a stop by itself does not clear it.
TEST_F(ClaudeMergeTest, AnUnreadableLiveFileKeepsTheSessionAsItIs) {
  seed({.workingSince = Instant(t0 - 10), .lastPid = 42});
  unreadable = {"7", "42"};
  now = now + 30;
  const auto observations = pass({}, {job()}, {event(HookKind::stop, t0 + 1)});
  const SessionEntry e = entry();
  EXPECT_FALSE(e.deathPending);
  EXPECT_EQ(e.endedAt, std::nullopt);
  EXPECT_EQ(e.lastSeenAlive, Instant(t0));
  EXPECT_EQ(e.workingSince, Instant(t0 - 10));
  EXPECT_EQ(e.jobShortId, std::nullopt);  // nothing but the events changes
  EXPECT_TRUE(e.hasCompletedTurn);
  EXPECT_EQ(
      observations.at(id),
      (SessionObservation{.entryId = id, .job = job(), .isAlive = true, .sourceUnreadable = true}));
}

// The name is compared whole: "420" begins with "42" but belongs to another process, so the usual
// wait begins.
TEST_F(ClaudeMergeTest, AnUnreadableFileOfAnotherProcessProvesNothing) {
  seed({.lastPid = 42});
  unreadable = {"420"};
  pass();
  EXPECT_TRUE(entry().deathPending);
}

// Work

TEST_F(ClaudeMergeTest, WorkFollowsTheLiveStatus) {
  // Busy works whatever the task count. Shell works unless the last stop reported exactly 0 tasks,
  // so an unknown count counts as work; idle needs a count above 0, so there an unknown count does
  // not. A job in the working state makes shell, idle and unknown count as work, except when its
  // tempo is "blocked"; the running state does not.
  struct Case {
    LiveStatus status;
    std::optional<std::int64_t> tasksAtStop;
    std::optional<JobState> jobState;
    std::optional<std::string> tempo;
    bool works;
  };
  const std::vector<Case> cases = {
      {LiveStatus::busy, 0, std::nullopt, std::nullopt, true},
      {LiveStatus::shell, std::nullopt, std::nullopt, std::nullopt, true},
      {LiveStatus::shell, 2, std::nullopt, std::nullopt, true},
      {LiveStatus::shell, 0, std::nullopt, std::nullopt, false},
      {LiveStatus::shell, 0, JobState::working, std::nullopt, true},
      {LiveStatus::idle, std::nullopt, std::nullopt, std::nullopt, false},
      {LiveStatus::idle, 0, std::nullopt, std::nullopt, false},
      {LiveStatus::idle, 1, std::nullopt, std::nullopt, true},
      {LiveStatus::idle, std::nullopt, JobState::working, "fast", true},
      {LiveStatus::idle, std::nullopt, JobState::working, "blocked", false},
      {LiveStatus::idle, std::nullopt, JobState::running, std::nullopt, false},
      {LiveStatus::unknown, std::nullopt, std::nullopt, std::nullopt, false},
      {LiveStatus::unknown, std::nullopt, JobState::working, std::nullopt, true},
  };
  setAlive(42, true);
  for (const auto& c : cases) {
    registry.mutate([](Reconciler::Entries& entries) { entries.clear(); });
    // The task count is seeded on the entry because these passes carry no stop event that could
    // set it.
    seed({.backgroundTasksAtStop = c.tasksAtStop});
    std::vector<JobRecord> jobs;
    if (c.jobState) {
      jobs.push_back(job("a1b2c3d4", *c.jobState));
      jobs.back().tempo = c.tempo;
    }
    pass({record(42, c.status)}, jobs);
    EXPECT_EQ(entry().workingSince.has_value(), c.works)
        << toString(c.status) << " tasks " << c.tasksAtStop.value_or(-1) << " job "
        << (c.jobState ? toString(*c.jobState) : "none") << " " << c.tempo.value_or("");
  }
}

// A start of work clears what the previous turn left behind, except that a turn was once
// completed. The second pass, at t0 + 5, finds work already running and keeps the start at t0.
TEST_F(ClaudeMergeTest, StartingWorkClearsDoneAndTroubleAndKeepsItsStartAfterwards) {
  setAlive(42, true);
  seed({.hasCompletedTurn = true,
        .doneSince = Instant(t0 - 20),
        .troubleMessage = std::string("oops")});
  pass({record(42, LiveStatus::busy)});
  EXPECT_EQ(entry().workingSince, now);
  EXPECT_EQ(entry().doneSince, std::nullopt);
  EXPECT_EQ(entry().troubleMessage, std::nullopt);
  EXPECT_TRUE(entry().hasCompletedTurn);

  now = now + 5;
  pass({record(42, LiveStatus::busy)});
  EXPECT_EQ(entry().workingSince, Instant(t0));
}

// Idle sets the done time to now, t0, unless one is present: the shell case keeps t0 - 3. An
// unknown status ends the work but says nothing about how it went, so no turn is completed.
TEST_F(ClaudeMergeTest, EndingWorkCompletesATurnOnlyForShellAndIdle) {
  struct Case {
    LiveStatus status;
    std::optional<double> doneSince;
    bool completed;
    std::optional<double> expectedDone;
  };
  const std::vector<Case> cases = {
      {LiveStatus::idle, std::nullopt, true, t0},
      {LiveStatus::shell, t0 - 3, true, t0 - 3},  // a present done time stays
      {LiveStatus::unknown, std::nullopt, false, std::nullopt},
  };
  setAlive(42, true);
  for (const auto& c : cases) {
    registry.mutate([](Reconciler::Entries& entries) { entries.clear(); });
    // The count of 0 is needed for the shell case. Without it shell would count as still working
    // and the work would not end.
    SessionEntry working{.workingSince = Instant(t0 - 10), .backgroundTasksAtStop = 0};
    if (c.doneSince) working.doneSince = Instant(*c.doneSince);
    seed(working);
    pass({record(42, c.status)});
    EXPECT_EQ(entry().workingSince, std::nullopt) << toString(c.status);
    EXPECT_EQ(entry().hasCompletedTurn, c.completed) << toString(c.status);
    EXPECT_EQ(entry().doneSince,
              c.expectedDone ? std::optional(Instant(*c.expectedDone)) : std::nullopt)
        << toString(c.status);
  }
}

// Waiting neither starts nor ends work, so even an entry with both a work start and a done time
// keeps the two.
TEST_F(ClaudeMergeTest, WaitingLeavesWorkAlone) {
  setAlive(42, true);
  seed({.workingSince = Instant(t0 - 10), .doneSince = Instant(t0 - 20)});
  pass({record(42, LiveStatus::waiting)});
  EXPECT_EQ(entry().workingSince, Instant(t0 - 10));
  EXPECT_EQ(entry().doneSince, Instant(t0 - 20));
}

// Hook events

TEST_F(ClaudeMergeTest, EndsAndFailuresFromBeforeTheProcessStartedAreDropped) {
  setAlive(42, true);
  seed({});
  // The waiting status leaves work alone, so what changes on the entry comes from the events.
  auto r = record(42, LiveStatus::waiting);
  r.startedAt = Instant(t0 - 100);
  auto failure = event(HookKind::stopFailure, t0 - 200);
  failure.message = "old";
  auto stop = event(HookKind::stop, t0 - 150);
  stop.activeBackgroundTasks = 3;
  // The process started at t0 - 100. The session end at t0 - 300 and the failure at t0 - 200
  // belong to an earlier run and are dropped, but the stop at t0 - 150 is still applied, with its
  // done time and its 3 tasks.
  pass({r}, {}, {event(HookKind::sessionEnd, t0 - 300), failure, stop});
  EXPECT_FALSE(entry().sessionEndSeen);
  EXPECT_EQ(entry().troubleMessage, std::nullopt);
  EXPECT_TRUE(entry().hasCompletedTurn);
  EXPECT_EQ(entry().doneSince, Instant(t0 - 150));
  EXPECT_EQ(entry().backgroundTasksAtStop, 3);
}

// A prompt during a turn keeps the start at t0 - 50. After the stop at t0 - 8 has marked the turn
// done, the prompt at t0 - 5 opens a new one: work restarts at t0 - 5 and the done time goes,
// while the completed turn stays on record.
TEST_F(ClaudeMergeTest, APromptKeepsRunningWorkAndRestartsItAfterAStop) {
  SessionEntry e{.workingSince = Instant(t0 - 50)};
  ClaudeMerge::applyEvents({event(HookKind::userPromptSubmit, t0 - 10)}, e);
  EXPECT_EQ(e.workingSince, Instant(t0 - 50));

  ClaudeMerge::applyEvents(
      {event(HookKind::stop, t0 - 8), event(HookKind::userPromptSubmit, t0 - 5)}, e);
  EXPECT_EQ(e.workingSince, Instant(t0 - 5));
  EXPECT_EQ(e.doneSince, std::nullopt);
  EXPECT_TRUE(e.hasCompletedTurn);
}

// A prompt must not make an ended entry look busy, so it sets no work start and leaves the done
// time. Reviving the entry is left to a pass that sees a live process.
TEST_F(ClaudeMergeTest, APromptOnAnEndedEntryOnlyClearsTheMessageAndTaskCount) {
  SessionEntry e{.endedAt = Instant(t0),
                 .doneSince = Instant(t0 - 5),
                 .troubleMessage = std::string("oops"),
                 .backgroundTasksAtStop = 2};
  ClaudeMerge::applyEvents({event(HookKind::userPromptSubmit, t0 + 1)}, e);
  EXPECT_EQ(e.troubleMessage, std::nullopt);
  EXPECT_EQ(e.backgroundTasksAtStop, std::nullopt);
  EXPECT_EQ(e.workingSince, std::nullopt);
  EXPECT_EQ(e.doneSince, Instant(t0 - 5));
}

TEST_F(ClaudeMergeTest, FailureMessagesAndWhatClearsThem) {
  SessionEntry e;
  // A failure event without a message gets a fixed Korean text saying that something went wrong,
  // so the entry still shows trouble.
  ClaudeMerge::applyEvents({event(HookKind::stopFailure, t0)}, e);
  EXPECT_EQ(e.troubleMessage, "문제가 생겼어요");
  auto empty = event(HookKind::stopFailure, t0);
  empty.message = "";
  ClaudeMerge::applyEvents({empty}, e);
  EXPECT_EQ(e.troubleMessage, "");
  auto rate = event(HookKind::stopFailure, t0);
  rate.message = "rate limited";
  ClaudeMerge::applyEvents({rate}, e);
  EXPECT_EQ(e.troubleMessage, "rate limited");

  // A stop clears the trouble message and takes over the event's task count, and that count later
  // decides whether shell and idle count as work.
  auto stop = event(HookKind::stop, t0 + 1);
  stop.activeBackgroundTasks = 1;
  ClaudeMerge::applyEvents({stop}, e);
  EXPECT_EQ(e.troubleMessage, std::nullopt);
  EXPECT_EQ(e.backgroundTasksAtStop, 1);
  ClaudeMerge::applyEvents({event(HookKind::stop, t0 + 2)}, e);
  EXPECT_EQ(e.backgroundTasksAtStop, std::nullopt);  // absent clears it

  // Both events go in with one call: the failure sets the message again and the prompt after it
  // clears it.
  ClaudeMerge::applyEvents({rate, event(HookKind::userPromptSubmit, t0 + 3)}, e);
  EXPECT_EQ(e.troubleMessage, std::nullopt);
}

TEST_F(ClaudeMergeTest, OtherKindsChangeNothing) {
  // Work and a message are present so that a kind which wrongly cleared either would show up in
  // the comparison of whole entries.
  const SessionEntry before{.workingSince = Instant(t0 - 1), .troubleMessage = std::string("x")};
  SessionEntry e = before;
  ClaudeMerge::applyEvents({event(HookKind::sessionStart, t0), event(HookKind::notification, t0),
                            event(HookKind::permissionRequest, t0),
                            event(HookKind::postToolUse, t0), event(HookKind::interrupt, t0)},
                           e);
  EXPECT_EQ(e, before);
}

TEST_F(ClaudeMergeTest, EventsApplyInTimeOrderAndEqualTimesKeepLogOrder) {
  setAlive(42, true);
  seed({});
  // In log order: the prompt was written before the earlier stop.
  auto failure = event(HookKind::stopFailure, t0 - 5);
  failure.message = "second";
  auto first = event(HookKind::stopFailure, t0 - 5);
  first.message = "first";
  // Sorted by time this is the stop at t0 - 8, the two failures at t0 - 5, then the prompt at t0 -
  // 3, which restarts work and clears both the done time and the message. In log order the
  // failures would come last and leave a message. The stop at t0 - 1 is for another session; if it
  // were applied here, a done time would remain.
  pass({record(42, LiveStatus::waiting)}, {},
       {event(HookKind::userPromptSubmit, t0 - 3), event(HookKind::stop, t0 - 8), first, failure,
        event(HookKind::stop, t0 - 1, "another-session")});
  EXPECT_EQ(entry().workingSince, Instant(t0 - 3));
  EXPECT_EQ(entry().doneSince, std::nullopt);
  EXPECT_EQ(entry().troubleMessage, std::nullopt);

  // Without a prompt to clear the message, the tie becomes visible: both failures are from t0 - 5,
  // and the one later in the log wins. The sort by time has to be stable for this.
  pass({record(42, LiveStatus::waiting)}, {}, {first, failure});
  EXPECT_EQ(entry().troubleMessage, "second");
}

// Updates

TEST_F(ClaudeMergeTest, LaterNamesReplaceOnlyWhenTheyAreNoPlaceholder) {
  setAlive(42, true);
  // The short id is stored on the entry, which is enough to make "a1b2c3d4" a placeholder in
  // passes that carry no job.
  seed({.name = "my name", .jobShortId = std::string("a1b2c3d4")});
  auto r = record(42);
  for (const char* placeholder : {"0f8fad5b", "a1b2c3d4", " "}) {
    r.name = placeholder;
    pass({r});
    EXPECT_EQ(entry().name, "my name") << placeholder;
  }
  r.name = "renamed";
  r.nameSource = "derived";
  pass({r});
  EXPECT_EQ(entry().name, "renamed");
  EXPECT_TRUE(entry().nameDerived);

  registry.update(id, [](SessionEntry& e) { e.name = ""; });
  r.name = "0f8fad5b";
  pass({r});
  EXPECT_EQ(entry().name, "0f8fad5b");  // anything beats no name
}

// The record has no name of its own, so the stored desktop label is the one being judged. The
// folder's trailing slash is ignored: "/work/stored/" gives "stored".
TEST_F(ClaudeMergeTest, ADesktopPlaceholderBecomesTheFolderName) {
  setAlive(42, true);
  seed({.name = "Local Session (4)", .cwd = "/work/stored/"});
  auto r = record(42);
  r.entrypoint = "claude-desktop";
  r.cwd = "";
  pass({r});
  EXPECT_EQ(entry().name, "stored");
  EXPECT_TRUE(entry().nameDerived);
  EXPECT_EQ(entry().cwd, "/work/stored/");  // an empty folder does not replace the stored one
  EXPECT_EQ(entry().origin, SessionOrigin::desktop);
}

// A record is the stronger source. When it has no bridge the job's is used, and when neither has
// one the stored bridge is cleared. Without a record, a job that lacks a bridge proves nothing and
// the stored one stays. The remote flag follows whether a bridge is left.
TEST_F(ClaudeMergeTest, RemoteControlComesFromTheRecordOrTheJob) {
  struct Case {
    const char* what;
    bool withRecord;
    std::optional<std::string> recordBridge;
    bool withJob;
    std::optional<std::string> jobBridge;
    std::optional<std::string> bridge;
    bool remote;
  };
  const std::vector<Case> cases = {
      {"the record's bridge", true, "rb", true, "jb", "rb", true},
      {"no bridge, no job: cleared", true, std::nullopt, false, std::nullopt, std::nullopt, false},
      {"no bridge: the job's", true, std::nullopt, true, "jb", "jb", true},
      {"no bridge, a job without one: cleared", true, std::nullopt, true, std::nullopt,
       std::nullopt, false},
      {"no record: the job's", false, std::nullopt, true, "jb", "jb", true},
      {"no record, a job without one: kept", false, std::nullopt, true, std::nullopt, "old", true},
  };
  setAlive(42, true);
  for (const auto& c : cases) {
    registry.mutate([](Reconciler::Entries& entries) { entries.clear(); });
    // Starting from "old" tells the outcomes apart: a cleared bridge, a replaced one and one left
    // untouched all look different.
    seed({.remoteControl = true, .bridgeSessionId = std::string("old")});
    auto r = record(42);
    r.bridgeSessionId = c.recordBridge;
    auto j = job();
    j.bridgeSessionId = c.jobBridge;
    pass(c.withRecord ? std::vector{r} : std::vector<LiveSessionRecord>{},
         c.withJob ? std::vector{j} : std::vector<JobRecord>{});
    EXPECT_EQ(entry().bridgeSessionId, c.bridge) << c.what;
    EXPECT_EQ(entry().remoteControl, c.remote) << c.what;
  }
}

// The short id follows the job of the latest pass, so "b7" gives way to "c9". Having a job does
// not turn a session into a background one while a live record says where it runs.
TEST_F(ClaudeMergeTest, AJobSetsTheShortIdAndTheRecordTheOrigin) {
  setAlive(42, true);
  auto r = record(42);
  pass({r}, {job("b7")});
  EXPECT_EQ(entry().jobShortId, "b7");
  EXPECT_EQ(entry().origin, SessionOrigin::terminal);
  pass({r}, {job("c9")});
  EXPECT_EQ(entry().jobShortId, "c9");
}

// Sessions with a record or a job in the pass are looked up, in order of id. The ended entry with
// neither and the Codex entry are skipped. The folder passed is the record's, the stored one when
// the record's is empty, or the job's. The answer carries just an AI title, so the stored custom
// title survives.
TEST_F(ClaudeMergeTest, TitlesAreLookedUpForEverySessionOfThePassAndOnlyReplaceWhenPresent) {
  seed({.cwd = "/stored",
        .transcriptCustomTitle = std::string("mine"),
        .transcriptAITitle = std::string("old ai")});
  auto other = record(7);
  other.sessionId = "b-live";
  other.cwd = "";
  registry.upsert(SessionEntry{.id = "b-live", .cwd = "/b-stored"});
  registry.upsert(SessionEntry{.id = "e-ended", .endedAt = Instant(t0)});
  registry.upsert(SessionEntry{.id = "codex:t", .provider = SessionProvider::codex});
  auto lonely = job("j1");
  lonely.sessionId = "c-job";
  lonely.cwd = "/jobs/c";
  auto folderless = job("j2");
  folderless.sessionId = "d-job";
  auto r = record(42);
  r.cwd = "/live";
  titlesToGive = TranscriptTitles{.aiTitle = "new ai"};
  pass({r, other}, {lonely, folderless});
  EXPECT_EQ(titleCalls,
            (std::vector<std::string>{"0f8fad5b-d9cb-469f-a165-70867728950e in /live",
                                      "b-live in /b-stored", "c-job in /jobs/c", "d-job in "}));
  EXPECT_EQ(entry().transcriptCustomTitle, "mine");
  EXPECT_EQ(entry().transcriptAITitle, "new ai");
}

// The titles callback is optional. A reconciler built without one must skip the look-up and leave
// the stored titles as they are.
TEST_F(ClaudeMergeTest, WithoutATitlesFunctionTheStoredTitlesStay) {
  Reconciler plain{probe, [this] { return now; }};
  seed({.transcriptCustomTitle = std::string("mine")});
  setAlive(42, true);
  plain.reconcile(registry, SessionsSnapshot{.records = {record(42)}}, {}, {});
  EXPECT_EQ(entry().transcriptCustomTitle, "mine");
}

// The app hosting an IDE session

TEST_F(ClaudeMergeTest, AnIDESessionGetsItsAppAndKeepsItForTheSameProcess) {
  // The entrypoint "claude-vscode" marks an IDE session, whose hosting app is then asked of the
  // probe. The answer is stored along with the pid, so a second pass for the same process has no
  // need to ask.
  setAlive(42, true);
  probe->fake.edit([](FakeProcessProbe::Tables& t) { t.parentApps[42] = vscode; });
  auto r = record(42);
  r.entrypoint = "claude-vscode";
  pass({r});
  EXPECT_EQ(entry().origin, SessionOrigin::ide);
  EXPECT_EQ(entry().ideBundleId, vscode);
  pass({r});
  EXPECT_EQ(probe->lookups.load(), 1);  // known for this process: not asked again
}

// The miss at t0 blocks look-ups at t0 + 59, and at t0 + 60 the process is asked about again. That
// second miss starts a new minute, so t0 + 90 is still blocked although the first miss is 90
// seconds old.
TEST_F(ClaudeMergeTest, AMissIsNotLookedUpAgainWithinAMinute) {
  setAlive(42, true);
  auto r = record(42);
  r.entrypoint = "claude-vscode";
  pass({r});
  EXPECT_EQ(probe->lookups.load(), 1);
  EXPECT_EQ(entry().ideBundleId, std::nullopt);
  now = now + 59;
  pass({r});
  EXPECT_EQ(probe->lookups.load(), 1);
  now = now + 1;
  pass({r});
  EXPECT_EQ(probe->lookups.load(), 2);  // and the failed repeat renews the miss
  now = now + 30;
  pass({r});
  EXPECT_EQ(probe->lookups.load(), 2);
}

// The clock does not move, so a remembered miss would still block the last look-up. The pass with
// the dead process in between drops it, and the process is asked about afresh.
TEST_F(ClaudeMergeTest, AMissIsForgottenOnceTheProcessIsNoLongerAnAliveIDESession) {
  setAlive(42, true);
  auto r = record(42);
  r.entrypoint = "claude-vscode";
  pass({r});
  setAlive(42, false);
  pass({r});
  setAlive(42, true);
  pass({r});
  EXPECT_EQ(probe->lookups.load(), 2);
}

// The hook kills the process after the probe has answered but before the pass uses the answer.
// Such a miss must not be remembered, so the second pass asks again although the clock has not
// moved.
TEST_F(ClaudeMergeTest, AProcessThatEndsDuringItsLookUpRecordsNoMiss) {
  setAlive(42, true);
  probe->afterLookup = [this](std::int32_t pid) { setAlive(pid, false); };
  auto r = record(42);
  r.entrypoint = "claude-vscode";
  pass({r});
  // Removed so that the second look-up does not kill the process again.
  probe->afterLookup = nullptr;
  setAlive(42, true);
  pass({r});
  EXPECT_EQ(probe->lookups.load(), 2);
}

// The stored app belongs to process 42. Once 43 takes over, keeping it would name the wrong host,
// so a failed look-up clears it.
TEST_F(ClaudeMergeTest, ANewProcessReplacesOrClearsTheApp) {
  setAlive(43, true);
  seed({.lastPid = 42, .ideBundleId = vscode});
  auto r = record(43);
  r.entrypoint = "claude-vscode";
  pass({r});
  EXPECT_EQ(entry().ideBundleId, std::nullopt);  // the new process's look-up missed
  EXPECT_EQ(entry().lastPid, 43);

  // Pretends another process ran last, which makes 43 a new process once more.
  registry.update(id, [](SessionEntry& e) { e.lastPid = 41; });
  probe->fake.edit(
      [](FakeProcessProbe::Tables& t) { t.parentApps[43] = "com.exafunction.windsurf"; });
  // Lets the miss recorded for 43 run out; within the minute the app now in the table would not be
  // looked up.
  now = now + 60;
  pass({r});
  EXPECT_EQ(entry().ideBundleId, "com.exafunction.windsurf");
}

// The copy is made before there is any miss, and the miss is found through the copy. The original
// still knows of it at the same clock time, so the table is shared between copies, not duplicated.
TEST_F(ClaudeMergeTest, CopiesShareTheMissesTable) {
  setAlive(42, true);
  auto r = record(42);
  r.entrypoint = "claude-vscode";
  const Reconciler copy = reconciler;
  copy.reconcile(registry, SessionsSnapshot{.records = {r}}, {}, {});
  pass({r});
  EXPECT_EQ(probe->lookups.load(), 1);
}

// Folders that could not be listed

TEST_F(ClaudeMergeTest, AnUnlistableSessionsFolderEndsNothingAndCreatesNothing) {
  seed({.workingSince = Instant(t0 - 10), .lastPid = 42});
  // This one is already one pass into its death, so a normal pass would end it at once.
  registry.upsert(SessionEntry{.id = "pending",
                               .firstSeen = Instant(t0 - 100),
                               .lastSeenAlive = Instant(t0 - 2),
                               .deathPending = true});
  auto newcomer = job("n1");
  newcomer.sessionId = "newcomer";
  sessionsUnlistable = true;
  bootAt(t0 + 5);  // not even a reboot ends a session the pass cannot see
  now = now + 10;
  // The job for the known session and the one for the newcomer are both held back: without the
  // sessions folder the pass can't tell whether either has a live process. Creating the newcomer
  // now would record it as ended.
  const auto observations = pass({}, {newcomer, job()}, {event(HookKind::stop, t0 + 1)});
  EXPECT_FALSE(tracked("newcomer"));
  EXPECT_EQ(observations.count("newcomer"), 0u);
  for (const std::string& key : {id, std::string("pending")}) {
    EXPECT_EQ(entry(key).endedAt, std::nullopt) << key;
    EXPECT_TRUE(observations.at(key).sourceUnreadable) << key;
    EXPECT_TRUE(observations.at(key).isAlive) << key;
  }
  EXPECT_TRUE(entry("pending").deathPending);
  EXPECT_FALSE(entry().deathPending);
  EXPECT_EQ(entry().workingSince, Instant(t0 - 10));
  EXPECT_EQ(entry().doneSince, Instant(t0 + 1));  // the pass's events still count
  EXPECT_EQ(entry().jobShortId, std::nullopt);

  sessionsUnlistable = false;
  // Boot goes back before the last sightings; otherwise both stored entries would end as reboots
  // on the next pass.
  bootAt(t0 - 86'400);
  pass({}, {newcomer});
  EXPECT_EQ(entry("newcomer").endReason, EndReason::vanished);
  // The blind pass did not count as the wait. This entry begins its wait only now, whereas the
  // other's pending mark was carried through unchanged and it ends on this pass.
  EXPECT_TRUE(entry().deathPending);
  EXPECT_EQ(entry("pending").endReason, EndReason::vanished);
}

// A folder that is absent and one that can't be listed are different things: the first gives a
// valid empty reading, so the wait and the ending go ahead as usual.
TEST_F(ClaudeMergeTest, AMissingSessionsFolderStillEndsSessions) {
  seed({.lastPid = 42});
  pass();  // an empty, listable reading: the folder is gone
  pass();
  EXPECT_EQ(entry().endReason, EndReason::vanished);
}

// With the jobs unknown, an entry tied to a job is reported as alive and unreadable, and its
// pending death is kept. The other entry has no job, so its ending does not wait for the jobs
// folder.
TEST_F(ClaudeMergeTest, AnUnlistableJobsFolderEndsNoBackgroundSession) {
  seed({.origin = SessionOrigin::background,
        .jobShortId = std::string("a1b2c3d4"),
        .deathPending = true});
  registry.upsert(SessionEntry{.id = "terminal",
                               .firstSeen = Instant(t0 - 100),
                               .lastSeenAlive = Instant(t0),
                               .deathPending = true});
  jobsUnlistable = true;
  const auto observations = pass();
  EXPECT_EQ(entry().endedAt, std::nullopt);
  EXPECT_TRUE(entry().deathPending);
  EXPECT_TRUE(observations.at(id).sourceUnreadable);
  EXPECT_TRUE(observations.at(id).isAlive);
  EXPECT_EQ(entry("terminal").endReason, EndReason::vanished);  // not a job's session

  jobsUnlistable = false;
  // The pending mark was kept through the blind pass, so one pass with a readable, empty folder is
  // enough to end the session.
  pass();
  EXPECT_EQ(entry().endReason, EndReason::vanished);
}

// The entry has a job's short id, but a live record settles the question by itself. The session is
// seen as alive, the pending death is cleared and the observation is not marked unreadable.
TEST_F(ClaudeMergeTest, AnUnlistableJobsFolderLeavesALiveRecordInCharge) {
  seed({.jobShortId = std::string("a1b2c3d4"), .deathPending = true});
  setAlive(42, true);
  jobsUnlistable = true;
  const auto observations = pass({record(42)});
  EXPECT_FALSE(entry().deathPending);
  EXPECT_FALSE(observations.at(id).sourceUnreadable);
}

// Around the merge

TEST_F(ClaudeMergeTest, CodexEntriesAreNotMergedButTheCharacterPassCoversEveryEntry) {
  const SessionEntry codex{.id = "codex:t",
                           .firstSeen = Instant(t0),
                           .lastSeenAlive = Instant(t0),
                           .provider = SessionProvider::codex};
  SessionEntry unconfirmed = codex;
  unconfirmed.id = "codex:u";
  unconfirmed.codexConfirmed = false;
  registry.upsert(codex);
  registry.upsert(unconfirmed);
  // Neither Codex entry has a record or a job, and a Claude entry in that position would now be
  // waiting to end. These two are passed over and give no observations.
  const auto observations = pass();
  EXPECT_TRUE(observations.empty());
  SessionEntry expected = codex;
  // Which character is given is not fixed here, so it is copied from the result. Comparing the
  // whole entry then shows that nothing else changed; the unconfirmed entry gets no character and
  // stays as stored.
  expected.character = entry("codex:t").character;
  EXPECT_TRUE(expected.character);
  EXPECT_EQ(entry("codex:t"), expected);
  EXPECT_EQ(entry("codex:u"), unconfirmed);
}

// Two sessions are merged so that a clock read per session would give 2. With a single read, the
// times written in one pass agree with each other. The registry has its own clock callback, which
// this count does not include.
TEST_F(ClaudeMergeTest, OneMergeReadsTheClockOnce) {
  int reads = 0;
  Reconciler counting{probe, [&] {
                        ++reads;
                        return now;
                      }};
  setAlive(42, true);
  auto another = record(43);
  another.sessionId = "another";
  setAlive(43, true);
  counting.reconcile(registry, SessionsSnapshot{.records = {record(42), another}}, {}, {});
  EXPECT_EQ(reads, 1);  // no IDE session: only the merge reads the clock
}

}  // namespace
