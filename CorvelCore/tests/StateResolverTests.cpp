/*
 * Checks how a session's stored entry and an optional fresh observation are resolved into one
 * state at a fixed time. Each case starts from a healthy base, changes only what it is about and
 * compares the result, so a table reads as a list of rules and of their precedence. Claude
 * sessions are judged by live records, jobs and liveness, Codex sessions mainly by their stored
 * phase. Several limits are tested on both sides, with the exact second belonging to the later
 * state. Two small tests cover the wording that separates approvals from answers and the test for
 * an ended Codex session.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "Codex/CodexReconciler.h"
#include "CorvelStateSamples.h"
#include "State/StateResolver.h"

namespace {

using StateResolver::resolve;

// A fixed clock makes ages exact, so a limit can be tested on its very second.
const Instant now(1'800'000'000);
constexpr const char* permissionText = "Claude needs your permission to use Bash";

Instant ago(double seconds) { return now - seconds; }

// A Claude session that has finished a turn and was seen just now.
SessionEntry claudeEntry() {
  return SessionEntry{.id = "s1", .name = "api", .lastSeenAlive = now, .hasCompletedTurn = true};
}

// Building on the Claude entry keeps hasCompletedTurn true, so a Codex case about a session of
// which nothing is known must clear it.
SessionEntry codexEntry(std::optional<CodexPhase> phase) {
  auto entry = claudeEntry();
  entry.id = codexKey("t1");
  entry.provider = SessionProvider::codex;
  entry.codexPhase = phase;
  return entry;
}

// The values are positional, so this line depends on the order in which SessionObservation
// declares its members.
SessionObservation alive() { return SessionObservation{"s1", {}, {}, true, false, {}, {}}; }

LiveSessionRecord live(LiveStatus status, std::optional<std::string> waitingFor = std::nullopt) {
  LiveSessionRecord record;
  record.pid = 42;
  record.sessionId = "s1";
  record.status = status;
  record.waitingFor = std::move(waitingFor);
  return record;
}

// An omitted tempo or needs is absent, not an empty string, and no tasks are in flight by default.
JobRecord job(JobState state, std::optional<std::string> tempo = std::nullopt,
              std::optional<std::string> needs = std::nullopt, std::int64_t tasks = 0) {
  JobRecord record;
  record.shortId = "j1";
  record.sessionId = "s1";
  record.state = state;
  record.tempo = std::move(tempo);
  record.needs = std::move(needs);
  record.inFlightTasks = tasks;
  return record;
}

// setUp gets both inputs by reference. It may edit the observation or reset it, which stands for a
// session that was not observed.
struct Case {
  const char* name;
  std::function<void(SessionEntry&, std::optional<SessionObservation>&)> setUp;
  CorvelState want;
};

// base is a plain function pointer, so a lambda passed here must not capture. Entry and
// observation are made anew for each case, so one case's edits can't reach the next.
void expectCases(const std::vector<Case>& cases, SessionEntry (*base)()) {
  for (const auto& c : cases) {
    SessionEntry entry = base();
    std::optional<SessionObservation> observation = alive();
    c.setUp(entry, observation);
    EXPECT_EQ(resolve(entry, observation, now, Thresholds{}), c.want) << c.name;
  }
}

using Entry = SessionEntry&;
using Obs = std::optional<SessionObservation>&;

TEST(StateResolver, ClaudeRules) {
  const std::vector<Case> cases = {
      // Unknown only when nothing at all is known.
      {"unreadable and nothing known",
       [](Entry e, Obs o) {
         // The finished turn is cleared because it alone would count as something known and rule
         // out the unknown state.
         e.hasCompletedTurn = false;
         o->sourceUnreadable = true;
       },
       CorvelState::unknown()},
      {"unreadable with a finished turn goes on",
       [](Entry, Obs o) {
         o->sourceUnreadable = true;
         o->isAlive = false;
       },
       CorvelState::asleep()},
      {"unreadable with a work start goes on",
       [](Entry e, Obs o) {
         // A work start is enough to avoid unknown but does not itself mean working: with no live
         // record and no finished turn the session counts as new.
         e.hasCompletedTurn = false;
         e.workingSince = ago(10);
         o->sourceUnreadable = true;
       },
       CorvelState::newFriend()},
      {"unreadable with an end goes on",
       [](Entry e, Obs o) {
         e.hasCompletedTurn = false;
         e.endedAt = ago(10);
         o->sourceUnreadable = true;
         o->isAlive = false;
       },
       CorvelState::asleep()},
      {"unreadable but a live record was read",
       [](Entry e, Obs o) {
         // A live record outweighs the unreadable flag, and its busy status decides the state.
         e.hasCompletedTurn = false;
         o->sourceUnreadable = true;
         o->live = live(LiveStatus::busy);
       },
       CorvelState::working()},

      // Not alive.
      {"not observed, ended 23 h ago",
       [](Entry e, Obs o) {
         e.endedAt = ago(23 * 3600);
         o.reset();
       },
       CorvelState::asleep()},
      {"not observed, ended exactly 86400 s ago",
       [](Entry e, Obs o) {
         // lastSeenAlive is still now, so deep sleep here also shows that the end time takes
         // precedence over the last sighting. The full day itself already counts as deep.
         e.endedAt = ago(86400);
         o.reset();
       },
       CorvelState::deepSleep()},
      {"observed dead, last seen 2 days ago",
       [](Entry e, Obs o) {
         // With no end time, the age of the sleep is taken from the last sighting, here two days.
         e.lastSeenAlive = ago(2 * 86400);
         o->isAlive = false;
       },
       CorvelState::deepSleep()},
      {"end time not a number",
       [](Entry e, Obs o) {
         // Ordered comparisons with NaN are false, so the direction of the day check matters; an
         // unusable end time must land in deep sleep.
         e.endedAt = Instant(std::numeric_limits<double>::quiet_NaN());
         o.reset();
       },
       CorvelState::deepSleep()},
      {"dead wins over trouble and waiting",
       [](Entry e, Obs o) {
         // Both competing signals are set at once, so this case fixes the order: liveness is
         // judged before trouble and waiting.
         e.troubleMessage = "boom";
         o->live = live(LiveStatus::waiting);
         o->isAlive = false;
       },
       CorvelState::asleep()},

      // Trouble.
      {"trouble wins over waiting",
       [](Entry e, Obs o) {
         e.troubleMessage = "boom";
         o->live = live(LiveStatus::waiting, permissionText);
       },
       CorvelState::trouble("boom")},
      {"failed job without detail", [](Entry, Obs o) { o->job = job(JobState::failed); },
       CorvelState::trouble("문제가 생겼어요")},
      {"crashed job without detail", [](Entry, Obs o) { o->job = job(JobState::crashed); },
       CorvelState::trouble("문제가 생겼어요")},
      {"crashed job with detail",
       [](Entry, Obs o) {
         // The job's own detail replaces the default message that the two cases above fall back
         // to.
         o->job = job(JobState::crashed);
         o->job->detail = "out of memory";
       },
       CorvelState::trouble("out of memory")},

      // Live waiting.
      {"waiting for a permission",
       [](Entry, Obs o) { o->live = live(LiveStatus::waiting, permissionText); },
       CorvelState::needsAttention(AttentionKind::approval, permissionText)},
      {"waiting for an answer",
       [](Entry, Obs o) { o->live = live(LiveStatus::waiting, "Which branch?"); },
       CorvelState::needsAttention(AttentionKind::answer, "Which branch?")},
      {"waiting without a text", [](Entry, Obs o) { o->live = live(LiveStatus::waiting); },
       CorvelState::needsAttention(AttentionKind::answer, "확인이 필요해요")},

      // Blocked jobs.
      {"blocked on the first-prompt hint is not attention, and not job working",
       [](Entry, Obs o) {
         // The hint is recognised despite the space and line break around it. The blocked tempo
         // also keeps the job's working state from counting, so the finished turn leaves the
         // session at done.
         o->job = job(JobState::working, "blocked", " Send a prompt to start\n");
       },
       CorvelState::done()},
      {"blocked asking to allow keeps needs untrimmed",
       [](Entry, Obs o) { o->job = job(JobState::blocked, "blocked", "Allow Bash? \n"); },
       CorvelState::needsAttention(AttentionKind::approval, "Allow Bash? \n")},
      {"blocked asking a question",
       [](Entry, Obs o) { o->job = job(JobState::blocked, "blocked", "Which file?"); },
       CorvelState::needsAttention(AttentionKind::answer, "Which file?")},
      {"blocked without needs", [](Entry, Obs o) { o->job = job(JobState::blocked, "blocked"); },
       CorvelState::done()},
      {"capital-B Blocked is not blocked",
       [](Entry, Obs o) { o->job = job(JobState::working, "Blocked", "Allow Bash?"); },
       CorvelState::working()},
      {"job working without tempo", [](Entry, Obs o) { o->job = job(JobState::working); },
       CorvelState::working()},

      // Live working.
      {"idle with 2 background tasks",
       [](Entry e, Obs o) {
         // The turn has stopped, but two tasks left running at that point keep an idle session at
         // work.
         e.backgroundTasksAtStop = 2;
         o->live = live(LiveStatus::idle);
       },
       CorvelState::working()},
      {"idle with 0 background tasks",
       [](Entry e, Obs o) {
         e.backgroundTasksAtStop = 0;
         o->live = live(LiveStatus::idle);
       },
       CorvelState::done()},
      {"idle with background tasks unknown", [](Entry, Obs o) { o->live = live(LiveStatus::idle); },
       CorvelState::done()},
      {"shell with background tasks unknown",
       [](Entry, Obs o) { o->live = live(LiveStatus::shell); }, CorvelState::working()},
      {"shell with 0 background tasks",
       [](Entry e, Obs o) {
         // A known zero overrides the shell status. When the count is unknown, shell means working
         // while idle means done.
         e.backgroundTasksAtStop = 0;
         o->live = live(LiveStatus::shell);
       },
       CorvelState::done()},

      // Tasks in flight.
      {"busy with tasks in flight",
       [](Entry, Obs o) {
         o->live = live(LiveStatus::busy);
         o->job = job(JobState::done, std::nullopt, std::nullopt, 2);
       },
       CorvelState::working()},
      {"unknown live status ignores tasks in flight",
       [](Entry, Obs o) {
         // Three tasks would otherwise mean work, as they do with an idle record or with none; an
         // unknown live status blocks that rule.
         o->live = live(LiveStatus::unknown);
         o->job = job(JobState::done, std::nullopt, std::nullopt, 3);
       },
       CorvelState::done()},
      {"idle live record with tasks in flight",
       [](Entry e, Obs o) {
         // Zero background tasks at the stop do not cancel the job's own count, so one task in
         // flight is enough for working.
         e.backgroundTasksAtStop = 0;
         o->live = live(LiveStatus::idle);
         o->job = job(JobState::done, std::nullopt, std::nullopt, 1);
       },
       CorvelState::working()},
      {"tasks in flight without a live record",
       [](Entry, Obs o) { o->job = job(JobState::done, std::nullopt, std::nullopt, 1); },
       CorvelState::working()},

      // Long runs.
      {"working since 1799 s",
       [](Entry e, Obs o) {
         e.workingSince = ago(1799);
         o->live = live(LiveStatus::busy);
       },
       CorvelState::working()},
      {"working since 1800 s",
       [](Entry e, Obs o) {
         // Half an hour is 1800 s, and the limit is inclusive: 1799 s above is still plain
         // working.
         e.workingSince = ago(1800);
         o->live = live(LiveStatus::busy);
       },
       CorvelState::longRunning()},
      {"working without a start, however long",
       [](Entry e, Obs o) {
         // firstSeen must not stand in for a missing work start, or an old session would turn
         // long-running as soon as it got busy.
         e.firstSeen = ago(1e9);
         o->live = live(LiveStatus::busy);
       },
       CorvelState::working()},

      // Quiet.
      {"no finished turn, even with a wake-up",
       [](Entry e, Obs o) {
         // The missing finished turn is judged before the wake-up, which would otherwise give a
         // scheduled state.
         e.hasCompletedTurn = false;
         o->scheduledWake = ago(10);
       },
       CorvelState::newFriend()},
      {"wake-up 170 s ago", [](Entry, Obs o) { o->scheduledWake = ago(170); },
       CorvelState::scheduled(ago(170))},
      {"wake-up in the future", [](Entry, Obs o) { o->scheduledWake = now + 3600; },
       CorvelState::scheduled(now + 3600)},
      {"wake-up 180 s ago",
       [](Entry e, Obs o) {
         // At 180 s past its time the wake-up no longer counts, although 170 s still did. The done
         // time then decides, and 700 s is beyond the 600 s limit for drowsy.
         e.doneSince = ago(700);
         o->scheduledWake = ago(180);
       },
       CorvelState::drowsy()},
      {"done 599 s ago", [](Entry e, Obs) { e.doneSince = ago(599); }, CorvelState::done()},
      {"done 600 s ago", [](Entry e, Obs) { e.doneSince = ago(600); }, CorvelState::drowsy()},
      {"no done time", [](Entry e, Obs) { e.lastSeenAlive = ago(1e6); }, CorvelState::done()},
  };
  expectCases(cases, claudeEntry);
}

TEST(StateResolver, CodexRules) {
  // The lambda captures nothing, so it converts to the function pointer that expectCases takes.
  // Working is the starting phase unless a case changes it.
  const auto base = [] { return codexEntry(CodexPhase::working); };
  const std::vector<Case> cases = {
      {"started", [](Entry e, Obs) { e.codexPhase = CodexPhase::started; },
       CorvelState::newFriend()},
      {"working, liveness not consulted", [](Entry, Obs o) { o->isAlive = false; },
       CorvelState::working()},
      {"working, not observed", [](Entry, Obs o) { o.reset(); }, CorvelState::working()},
      {"working since 1800 s", [](Entry e, Obs) { e.workingSince = ago(1800); },
       CorvelState::longRunning()},
      {"approval", [](Entry e, Obs) { e.codexPhase = CodexPhase::approval; },
       CorvelState::needsAttention(AttentionKind::approval, "확인이 필요해요")},
      {"approval but ended",
       [](Entry e, Obs) {
         // An end time beats the stored phase, so a leftover approval does not keep a closed
         // session asking for attention.
         e.codexPhase = CodexPhase::approval;
         e.endedAt = ago(60);
       },
       CorvelState::asleep()},
      {"approval but ended a day ago",
       [](Entry e, Obs) {
         e.codexPhase = CodexPhase::approval;
         e.endedAt = ago(86400);
       },
       CorvelState::deepSleep()},
      {"ended phase sleeps by last sighting",
       [](Entry e, Obs) {
         // The ended phase alone puts the session to sleep. Without an end time the last sighting
         // gives the age, and 90000 s is more than the 86400 s of a day.
         e.codexPhase = CodexPhase::ended;
         e.lastSeenAlive = ago(90000);
       },
       CorvelState::deepSleep()},
      {"done 60 s ago with an active goal",
       [](Entry e, Obs o) {
         // Shortly after a turn an active goal still counts as work: 60 s is within that grace
         // period, while the next case shows that 120 s is not.
         e.codexPhase = CodexPhase::done;
         e.doneSince = ago(60);
         o->codexGoalActive = true;
       },
       CorvelState::working()},
      {"done 120 s ago with an active goal",
       [](Entry e, Obs o) {
         e.codexPhase = CodexPhase::done;
         e.doneSince = ago(120);
         o->codexGoalActive = true;
       },
       CorvelState::done()},
      {"done 60 s ago without a goal",
       [](Entry e, Obs) {
         e.codexPhase = CodexPhase::done;
         e.doneSince = ago(60);
       },
       CorvelState::done()},
      {"done without a done time and an active goal",
       [](Entry e, Obs o) {
         // The grace period needs a real done time, so the goal has no effect here. The last
         // sighting replaces the done time only for drowsiness, and 600 s reaches that limit.
         e.codexPhase = CodexPhase::done;
         e.lastSeenAlive = ago(600);
         o->codexGoalActive = true;
       },
       CorvelState::drowsy()},
      {"done 600 s ago",
       [](Entry e, Obs) {
         // The recent sighting would give done; drowsy shows that a done time, where present, is
         // used first.
         e.codexPhase = CodexPhase::done;
         e.doneSince = ago(600);
         e.lastSeenAlive = now;
       },
       CorvelState::drowsy()},
      {"absent phase, seen 599 s ago",
       [](Entry e, Obs) {
         e.codexPhase.reset();
         e.lastSeenAlive = ago(599);
       },
       CorvelState::done()},
      {"absent phase, seen 600 s ago",
       [](Entry e, Obs) {
         // An absent phase is handled like done, aged by the last sighting. A Claude session
         // without a done time differs: it stays done however old that sighting is.
         e.codexPhase.reset();
         e.lastSeenAlive = ago(600);
       },
       CorvelState::drowsy()},
      {"unreadable and nothing known",
       [](Entry e, Obs o) {
         // Both the phase and the finished turn have to go, since either one counts as something
         // known.
         e.codexPhase.reset();
         e.hasCompletedTurn = false;
         o->sourceUnreadable = true;
       },
       CorvelState::unknown()},
      {"unreadable with a phase",
       [](Entry e, Obs o) {
         // The stored phase is enough to resolve the state, even without a finished turn or a
         // readable source.
         e.hasCompletedTurn = false;
         o->sourceUnreadable = true;
       },
       CorvelState::working()},
  };
  expectCases(cases, base);
}

TEST(StateResolver, AttentionKind) {
  // Approval words match inside longer words and in either case, so "ALLOWED hosts" is an
  // approval. A word split by a space, as in "perm ission", does not match, and text without a
  // match, including empty text, asks for an answer.
  const std::vector<std::pair<const char*, AttentionKind>> cases = {
      {"PERMISSION", AttentionKind::approval},        {"", AttentionKind::answer},
      {"Approve the plan?", AttentionKind::approval}, {"ALLOWED hosts", AttentionKind::approval},
      {"승인해 주세요", AttentionKind::approval},     {"허용할까요?", AttentionKind::approval},
      {"Which branch?", AttentionKind::answer},       {"perm ission", AttentionKind::answer},
  };
  for (const auto& [text, want] : cases)
    EXPECT_EQ(StateResolver::attentionKind(text), want) << text;
}

TEST(CodexReconciler, IsEnded) {
  auto entry = codexEntry(CodexPhase::working);
  EXPECT_FALSE(CodexReconciler::isEnded(entry));
  entry.codexPhase = CodexPhase::ended;
  EXPECT_TRUE(CodexReconciler::isEnded(entry));
  entry.codexPhase.reset();
  EXPECT_FALSE(CodexReconciler::isEnded(entry));
  // With the phase cleared, the end time alone marks the session as ended; the ended phase did so
  // above without one.
  entry.endedAt = ago(1);
  EXPECT_TRUE(CodexReconciler::isEnded(entry));
}

}  // namespace
