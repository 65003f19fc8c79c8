/*
 * Drives SystemProcessProbe over a table of made-up processes, so that starts, parents,
 * executables and errors can be set exactly. Most tests share a fixture holding the table and a
 * probe that reads it, and change the table between questions to play an exit or a reused pid.
 * Starts are given in clock ticks after boot and become seconds as boot + ticks / ticksPerSecond.
 * Counters in the table's source show how much work an answer took and how many handles are held.
 * Parsing and matching of start texts are tested without the table.
 */
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <unistd.h>

#include "Codex/CodexClient.h"
#include "FakeProcessSource.h"
#include "Process/SystemProcessProbe.h"
#include "ZoneOverride.h"

namespace {

using Process = FakeProcessSource::Process;

// Asked of the system, so the expected seconds hold at whatever rate it reports; at 100 ticks a
// second, 126694 ticks are 1266.94 s.
const double ticksPerSecond = static_cast<double>(::sysconf(_SC_CLK_TCK));
constexpr double boot = 1'700'000'000;  // Tue Nov 14 22:13:20 2023 UTC

// Test and probe share one source, so an edit of the table shows in the probe's next reading. The
// source has to be declared first, because members are initialised in that order and the probe is
// built from it.
struct ProbeOverTable : ::testing::Test {
  std::shared_ptr<FakeProcessSource> source = std::make_shared<FakeProcessSource>();
  SystemProcessProbe probe{source};

  // Replaces the whole record a pid had, which is how the tests reuse an id; fields left out take
  // the defaults of Process.
  void add(std::int32_t pid, Process process) { source->processes[pid] = std::move(process); }
};

// To kill(), 0 and negative numbers mean process groups, so they have to be turned down before a
// signal is tried. The count of 0 calls shows that they are, with and without a start text.
TEST_F(ProbeOverTable, NonPositivePidsAreDeadWithoutAnySystemCall) {
  add(1, {});
  for (const std::int32_t pid : {0, -1, -4242}) {
    EXPECT_FALSE(probe.isAlive(pid, std::nullopt)) << pid;
    EXPECT_FALSE(probe.isAlive(pid, "Tue Nov 14 22:13:20 2023")) << pid;
  }
  EXPECT_EQ(source->calls, 0);
}

// EPERM says that the process exists but may not be signalled, so 11 counts as alive. EINVAL makes
// 12 dead although it is in the table, and 13 has no entry.
TEST_F(ProbeOverTable, SignalZeroDecidesWithoutAStartText) {
  add(10, {});
  add(11, {});
  add(12, {});
  source->signalErrors[11] = EPERM;  // another user's process
  source->signalErrors[12] = EINVAL;
  EXPECT_TRUE(probe.isAlive(10, std::nullopt));
  EXPECT_TRUE(probe.isAlive(11, std::nullopt));
  EXPECT_FALSE(probe.isAlive(12, std::nullopt));
  EXPECT_FALSE(probe.isAlive(13, std::nullopt));
}

TEST_F(ProbeOverTable, StartTextsAgainstTheProcessStart) {
  // With local time equal to UTC, reading a text as local time gives the same instant, so the
  // cases test just the window around 22:13:22.
  const ZoneOverride zone("UTC0");
  add(10, {.startTicks = static_cast<std::uint64_t>(2 * ticksPerSecond)});  // 22:13:22
  const struct {
    const char* text;
    bool alive;
  } cases[] = {
      {"Tue Nov 14 22:13:22 2023", true},
      {"Tue Nov 14 22:13:20 2023", true},  // 2 s off still matches
      {"Tue Nov 14 22:13:24 2023", true},
      {"Tue Nov 14 22:13:19 2023", false},  // another process reusing the pid
      {"Tue Nov 14 22:13:25 2023", false},
      {"not a date", true},  // unreadable: the pid alone decides
      {"", true},
  };
  for (const auto& c : cases) EXPECT_EQ(probe.isAlive(10, c.text), c.alive) << c.text;
  add(11, {.recordPid = 99});  // a stat record that is not the pid's own has no start
  // An unreadable text leaves the decision to the pid only if the process has a start; without one
  // it counts as dead.
  EXPECT_FALSE(probe.isAlive(11, "not a date"));
}

TEST_F(ProbeOverTable, LocalTimeStartTextMatchesOnlyInItsZone) {
  add(10, {});  // started at boot, 22:13:20 UTC, 07:13:20 the next day at UTC+9
  {
    const ZoneOverride zone("KST-9");
    EXPECT_TRUE(probe.isAlive(10, "Wed Nov 15 07:13:20 2023"));
    // The UTC reading is accepted in any zone, next to the local one.
    EXPECT_TRUE(probe.isAlive(10, "Tue Nov 14 22:13:20 2023"));
    EXPECT_FALSE(probe.isAlive(10, "Wed Nov 15 07:13:30 2023"));
  }
  const ZoneOverride zone("UTC0");
  EXPECT_FALSE(probe.isAlive(10, "Wed Nov 15 07:13:20 2023"));
}

TEST_F(ProbeOverTable, TickCountsMatchExactly) {
  add(10, {.startTicks = 126694});
  EXPECT_TRUE(probe.isAlive(10, "126694"));
  EXPECT_FALSE(probe.isAlive(10, "126695"));
  EXPECT_FALSE(probe.isAlive(10, "126693"));
  // This number does not fit 64 bits. It is refused, unlike an unreadable date, which would leave
  // the decision to the pid.
  EXPECT_FALSE(probe.isAlive(10, "99999999999999999999999"));
  // The ticks are equal, but the record names process 12, so they say nothing about 11.
  add(11, {.startTicks = 5, .recordPid = 12});
  EXPECT_FALSE(probe.isAlive(11, "5"));
}

TEST_F(ProbeOverTable, AHeldProcessIsAnsweredWithOneLookAtItsHandle) {
  add(10, {.exe = "/usr/bin/codex", .startTicks = 126694});
  // The first questions read the process and take a handle on it. Later ones ask the handle
  // whether the process ended and compare with the start already known, which is enough to refuse
  // a wrong tick count too.
  ASSERT_TRUE(probe.isAlive(10, "126694"));
  ASSERT_TRUE(probe.startTime(10));
  EXPECT_EQ(source->heldCount(), 1u);
  const int before = source->calls;
  const int looks = source->endedLooks;
  EXPECT_TRUE(probe.isAlive(10, "126694"));
  EXPECT_FALSE(probe.isAlive(10, "126695"));
  // One look each, and no signal, stat record or link.
  EXPECT_EQ(source->endedLooks - looks, 2);
  EXPECT_EQ(source->calls, before);
  EXPECT_EQ(probe.startTime(10), boot + 126694 / ticksPerSecond);
}

TEST_F(ProbeOverTable, APidReusedByAnotherProcessNeverPassesForTheHeldOne) {
  add(10, {.exe = "/usr/bin/codex", .startTicks = 126694});
  ASSERT_TRUE(probe.isAlive(10, "126694"));
  const auto first = probe.startTime(10);
  // The process ends and an unrelated one gets its id, with another start.
  add(10, {.exe = "/usr/bin/sleep", .startTicks = 200000, .name = "sleep"});
  // The held process has ended, so its known start no longer counts and the new record is read:
  // 126694 is refused and 200000 matches.
  EXPECT_FALSE(probe.isAlive(10, "126694"));
  EXPECT_TRUE(probe.isAlive(10, "200000"));
  EXPECT_NE(probe.startTime(10), first);
  EXPECT_EQ(probe.startTime(10), boot + 200000 / ticksPerSecond);
  // It ends too: nothing runs under the id.
  source->processes.erase(10);
  EXPECT_FALSE(probe.isAlive(10, "200000"));
  EXPECT_FALSE(probe.isAlive(10, std::nullopt));
  EXPECT_FALSE(probe.startTime(10));
  // Finding the process gone also releases its handle, without a call to forget.
  EXPECT_EQ(source->heldCount(), 0u);
}

TEST_F(ProbeOverTable, ManyHeldProcessesAreLookedAtOnce) {
  add(10, {.startTicks = 1});
  add(11, {.startTicks = 2});
  add(12, {.startTicks = 3});
  // Answers come in the order of the questions, and a pid may be asked about twice, with a start
  // and without. 12 fails because its start is 3 and not 4, 13 is not in the table, and 0 is no
  // process.
  const std::vector<ProcessProbing::Liveness> asked{
      {10, "1"}, {11, "2"}, {12, "4"}, {13, "5"}, {0, std::nullopt}, {11, std::nullopt}};
  const std::vector<bool> expected{true, true, false, false, false, true};
  EXPECT_EQ(probe.areAlive(asked), expected);
  // The second round takes one look for the whole batch, where separate isAlive calls on held
  // processes take one each.
  const int looks = source->endedLooks;
  EXPECT_EQ(probe.areAlive(asked), expected);
  EXPECT_EQ(source->endedLooks - looks, 1);
  source->processes.erase(11);
  // The end of 11 turns both of its answers false; 10 is not affected.
  EXPECT_EQ(probe.areAlive(asked), (std::vector<bool>{true, false, false, false, false, false}));
}

TEST_F(ProbeOverTable, TheProcessesOfSessionsThatWentAreLetGoRunningOrNot) {
  add(10, {.startTicks = 1});
  add(11, {.startTicks = 2});
  add(12, {.startTicks = 3});
  ASSERT_EQ(probe.areAlive({{10, "1"}, {11, "2"}, {12, "3"}}),
            (std::vector<bool>{true, true, true}));
  source->processes.erase(10);  // ended, and never asked about again
  // 10 has ended, 12 still runs and 99 was never held. The first two are let go and the unknown
  // pid does no harm, which leaves 11.
  probe.forget({10, 12, 99});
  EXPECT_EQ(source->heldCount(), 1u);
  // Another session's process among them is read afresh, and held again.
  const int before = source->calls;
  EXPECT_TRUE(probe.isAlive(12, "3"));
  EXPECT_GT(source->calls, before);
  EXPECT_EQ(source->heldCount(), 2u);
}

TEST_F(ProbeOverTable, StartTimesOfHeldProcessesTakeOneLook) {
  add(10, {.exe = "/usr/bin/codex", .startTicks = 100});
  add(11, {.exe = "/usr/bin/codex", .startTicks = 200});
  add(12, {.startTicks = 300});  // no readable executable
  // Each pid asked about gets an entry, with nullopt where no start can be given: 12 has ticks in
  // its record but no executable to read, 13 does not exist and 0 is no process.
  const std::map<std::int32_t, std::optional<double>> expected{{10, boot + 100 / ticksPerSecond},
                                                               {11, boot + 200 / ticksPerSecond},
                                                               {12, std::nullopt},
                                                               {13, std::nullopt},
                                                               {0, std::nullopt}};
  EXPECT_EQ(probe.startTimes({10, 11, 12, 13, 0}), expected);
  const int looks = source->endedLooks;
  EXPECT_EQ(probe.startTimes({10, 11, 12, 13, 0}), expected);
  EXPECT_EQ(source->endedLooks - looks, 1);
  add(11, {.exe = "/usr/bin/codex", .startTicks = 250});  // the id reused
  // The start known from before, 200 ticks, must not be given for the new process; its own 250 is
  // read.
  EXPECT_EQ(probe.startTimes({11}).at(11), boot + 250 / ticksPerSecond);
}

TEST_F(ProbeOverTable, WithoutHandlesOrRoomForThemEveryAnswerIsFresh) {
  add(10, {.startTicks = 1});
  add(11, {.startTicks = 2});
  // The second argument caps the handles kept. With room for one, the other process is answered
  // without a handle, and both rounds still come out right.
  SystemProcessProbe one(source, 1);
  for (int round = 0; round < 2; ++round) {
    EXPECT_TRUE(one.isAlive(10, "1"));
    EXPECT_TRUE(one.isAlive(11, "2"));
    EXPECT_EQ(source->heldCount(), 1u);
  }
  source->handlesAvailable = false;
  SystemProcessProbe none(source, 0);
  // 11 is now another process, and neither probe has a handle that could tell. Both have to read
  // its record again, so the old start of 2 ticks is refused.
  add(11, {.startTicks = 3});
  EXPECT_TRUE(none.isAlive(11, "3"));
  EXPECT_FALSE(none.isAlive(11, "2"));
  EXPECT_FALSE(one.isAlive(11, "2"));
}

// The form is weekday, month, day, time and year. Extra spaces between and around them are
// allowed, and day and hour may have one digit or a leading zero. Rejected are days and times that
// do not exist, such as Feb 29 in 2023, missing or extra fields, tabs, other letter case, a
// one-digit minute and fractions of a second.
TEST(SystemProcessProbeStartText, ParsesTheTextForm) {
  const struct {
    const char* text;
    std::optional<double> seconds;
  } cases[] = {
      {"Tue Nov 14 22:13:20 2023", 1'700'000'000},
      {"  Tue   Nov 14  22:13:20 2023 ", 1'700'000'000},
      {"Sat Nov  4 09:05:00 2023", 1'699'088'700},
      {"Sat Nov 4 09:05:00 2023", 1'699'088'700},
      {"Sat Nov 04 9:05:00 2023", 1'699'088'700},
      {"Thu Feb 29 00:00:00 2024", 1'709'164'800},
      {"Wed Feb 29 00:00:00 2023", std::nullopt},
      {"Tue Nov 31 22:13:20 2023", std::nullopt},
      {"Tue Nov 14 24:00:00 2023", std::nullopt},
      {"Tue Nov 14 22:60:00 2023", std::nullopt},
      {"Tue Nov 14 22:13 2023", std::nullopt},
      {"Tue Nov 14 22:13:20", std::nullopt},
      {"Tue Nov 14 22:13:20 2023 UTC", std::nullopt},
      {"Tue Nov 14 22:13:20 23", std::nullopt},
      {"Tue Nov 14 22:1:20 2023", std::nullopt},
      {"Tue\tNov 14 22:13:20 2023", std::nullopt},
      {"tue nov 14 22:13:20 2023", std::nullopt},
      {"Tues Nov 14 22:13:20 2023", std::nullopt},
      {"Tue Nov 14 22:13:20.5 2023", std::nullopt},
      {"126694", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& c : cases) {
    const auto parsed = SystemProcessProbe::parse(c.text);
    // Past this assertion the parsed and the expected value are both there or both absent, so
    // reading *c.seconds below is valid.
    ASSERT_EQ(parsed.has_value(), c.seconds.has_value()) << c.text;
    if (parsed) {
      EXPECT_EQ(parsed->secondsSince1970(), *c.seconds) << c.text;
    }
  }
}

TEST(SystemProcessProbeStartText, MatchesAsUTCOrAsLocalTimeAtThatDate) {
  // Takes the place of the zone lookup, giving one offset in seconds east of UTC for every
  // instant.
  const auto fixed = [](long offset) { return [offset](Instant) { return offset; }; };
  const Instant actual(1'700'000'000);
  EXPECT_TRUE(SystemProcessProbe::startMatches("Tue Nov 14 22:13:20 2023", actual, fixed(3600)));
  // Read as local time, 23:13:21 less 3600 s is 22:13:21, one second off. The next text ends up
  // three seconds off, past the two allowed.
  EXPECT_TRUE(SystemProcessProbe::startMatches("Tue Nov 14 23:13:21 2023", actual, fixed(3600)));
  EXPECT_FALSE(SystemProcessProbe::startMatches("Tue Nov 14 23:13:23 2023", actual, fixed(3600)));
  EXPECT_FALSE(SystemProcessProbe::startMatches("Tue Nov 14 23:13:20 2023", actual, fixed(0)));
  // Five hours west of UTC, 17:13:20 is 22:13:20 UTC.
  EXPECT_TRUE(SystemProcessProbe::startMatches("Tue Nov 14 17:13:20 2023", actual, fixed(-18000)));
  EXPECT_TRUE(SystemProcessProbe::startMatches("garbage", actual, fixed(0)));

  // The offset is the one in force at the parsed date: summer time in July, not November's.
  const ZoneOverride zone("CET-1CEST,M3.5.0,M10.5.0/3");
  const Instant july(1'689'415'200);  // Sat Jul 15 10:00:00 2023 UTC
  EXPECT_TRUE(SystemProcessProbe::startMatches("Sat Jul 15 12:00:00 2023", july,
                                               SystemProcessProbe::localOffset));
  EXPECT_FALSE(SystemProcessProbe::startMatches("Sat Jul 15 11:00:00 2023", july,
                                                SystemProcessProbe::localOffset));
  EXPECT_TRUE(SystemProcessProbe::startMatches("Tue Nov 14 23:13:20 2023", actual,
                                               SystemProcessProbe::localOffset));
}

TEST_F(ProbeOverTable, FormatStartWritesUTCWithAPaddedDay) {
  source->boot = 1'699'088'700;
  // A second and a half after boot: the fraction is cut off, so 09:05:00 becomes 09:05:01. The
  // one-digit day is padded with a space to two columns.
  add(10, {.startTicks = static_cast<std::uint64_t>(1.5 * ticksPerSecond)});
  EXPECT_EQ(SystemProcessProbe::formatStart(10, *source), "Sat Nov  4 09:05:01 2023");
  source->boot = boot;
  EXPECT_EQ(SystemProcessProbe::formatStart(10, *source), "Tue Nov 14 22:13:21 2023");
  EXPECT_FALSE(SystemProcessProbe::formatStart(11, *source));
  // The text lies half a second before the true start, within the tolerance. As it is also read as
  // UTC, the local zone of the machine does not matter.
  EXPECT_TRUE(probe.isAlive(10, *SystemProcessProbe::formatStart(10, *source)));
}

TEST_F(ProbeOverTable, BootTimeOrTheDistantPast) {
  EXPECT_EQ(probe.bootTime(), Instant(boot));
  source->boot.reset();
  EXPECT_EQ(probe.bootTime(), Instant::distantPast());
}

TEST_F(ProbeOverTable, StartTimeAndNameFollowTheHookHelpersLookup) {
  // Linux adds " (deleted)" to the link of an executable whose file was removed or replaced, as
  // after an update. It has to be cut off for the name to stay codex.
  add(10, {.exe = "/usr/local/bin/codex (deleted)",
           .startTicks = static_cast<std::uint64_t>(12.34 * ticksPerSecond)});
  add(11, {.startTicks = 7});  // no readable executable
  EXPECT_EQ(probe.startTime(10), boot + 12.34);
  EXPECT_EQ(probe.startTime(10), SystemProcessProbe::startDate(10, *source)->secondsSince1970());
  EXPECT_EQ(probe.executableName(10), "codex");
  // startTime gives nothing if the executable cannot be read, while startDate needs just the stat
  // record and the boot time.
  EXPECT_FALSE(probe.startTime(11));
  EXPECT_FALSE(probe.executableName(11));
  EXPECT_TRUE(SystemProcessProbe::startDate(11, *source));
  EXPECT_FALSE(probe.startTime(12));
  // Ticks count from boot, so without a boot time they give no date, even for 10, which was
  // answered before.
  source->boot.reset();
  EXPECT_FALSE(probe.startTime(10));
  EXPECT_FALSE(SystemProcessProbe::startDate(10, *source));
}

TEST_F(ProbeOverTable, PathAndFolderTexts) {
  // The literal is split because a hex escape takes in all hex digits that follow, and the b is
  // one.
  add(10, {.exe = "/opt/a\xff"
                  "b (deleted)",
           .cwd = "/home/u/proj\xfe"});
  add(11, {.exe = "", .cwd = ""});
  // A byte that is not valid UTF-8 becomes U+FFFD, the bytes EF BF BD, so the result is valid
  // text; the deleted mark is cut off here too.
  EXPECT_EQ(SystemProcessProbe::path(10, *source),
            "/opt/a\xEF\xBF\xBD"
            "b");
  EXPECT_EQ(SystemProcessProbe::cwd(10, *source), "/home/u/proj\xEF\xBF\xBD");
  EXPECT_FALSE(SystemProcessProbe::path(11, *source));
  EXPECT_FALSE(SystemProcessProbe::cwd(11, *source));
  EXPECT_FALSE(SystemProcessProbe::path(12, *source));
  // 10 was added without a ppid, so this is the default parent of the table's records.
  EXPECT_EQ(SystemProcessProbe::parent(10, *source), 1);
  EXPECT_FALSE(SystemProcessProbe::parent(12, *source));
}

// Doubt counts as an app: a parent that is missing or unreadable, or is process 1 or 0, gives
// true. False needs a readable executable that is not a known app. Names are compared with their
// case, so /opt/Code is not code.
TEST_F(ProbeOverTable, ParentRunsInAppOnlyForAKnownApp) {
  add(2, {.ppid = 1, .exe = "/usr/share/code/code"});
  add(3, {.ppid = 1, .exe = "/usr/bin/bash"});
  add(4, {.ppid = 1, .exe = "/usr/bin/node"});
  add(5, {.ppid = 1, .exe = "/usr/bin/tmux"});
  add(6, {.ppid = 1, .exe = "/opt/Code"});
  add(7, {.ppid = 1});  // unreadable executable
  add(8, {.ppid = 1, .exe = "/opt/cursor/cursor"});
  const struct {
    std::int32_t parent;
    bool inApp;
  } cases[] = {{2, true}, {3, false}, {4, false}, {5, false}, {6, false},
               {7, true}, {8, true},  {1, true},  {0, true},  {99, true}};
  for (const auto& c : cases) {
    add(100, {.ppid = c.parent, .exe = "/usr/bin/codex"});
    EXPECT_EQ(probe.parentRunsInApp(100), c.inApp) << c.parent;
  }
  EXPECT_TRUE(probe.parentRunsInApp(101));  // no record at all
}

TEST_F(ProbeOverTable, ParentAppBundleIDWalksAtMost32Processes) {
  // 200 runs code; 201 to 231 are shells below it, each the child of the one before.
  add(200, {.ppid = 1, .exe = "/usr/share/code/code"});
  for (std::int32_t pid = 201; pid <= 232; ++pid) add(pid, {.ppid = pid - 1, .exe = "/bin/sh"});
  // The walk starts with the process itself, so an app is found at its own pid.
  EXPECT_EQ(probe.parentAppBundleID(200), "com.microsoft.VSCode");
  EXPECT_EQ(probe.parentAppBundleID(231), "com.microsoft.VSCode");  // the 32nd examined
  // From 231 down to 200 there are 32 processes, both ends included. A walk from 232 uses up its
  // 32 at 201, one short of the app.
  EXPECT_FALSE(probe.parentAppBundleID(232));                       // 33 processes
  add(200, {.ppid = 1, .exe = "/usr/bin/windsurf"});
  EXPECT_EQ(probe.parentAppBundleID(210), "com.exafunction.windsurf");

  // Without a limit on its length, the walk would go round this process forever.
  add(300, {.ppid = 300, .exe = "/bin/sh"});  // its own parent
  EXPECT_FALSE(probe.parentAppBundleID(300));
  add(301, {.ppid = 302, .exe = "/bin/sh"});  // parent unreadable
  EXPECT_FALSE(probe.parentAppBundleID(301));
  // Process 1 is given an app's executable so that a walk which did examine it would return an ID.
  add(1, {.ppid = 0, .exe = "/usr/bin/code"});
  add(303, {.ppid = 1, .exe = "/bin/sh"});  // the walk never examines process 1
  EXPECT_FALSE(probe.parentAppBundleID(303));
  add(304, {.ppid = 1, .exe = "/usr/bin/code-insiders"});
  EXPECT_EQ(probe.parentAppBundleID(304), "com.microsoft.VSCodeInsiders");
}

// A client in a terminal window, the shared server it started, now under init, in its folder.
TEST_F(ProbeOverTable, RunningCodexProcessesAndTheirTerminals) {
  using namespace std::string_literals;
  constexpr std::int32_t pts0 = 34816;  // the device number of /dev/pts/0
  add(1, {.ppid = 0, .exe = "/usr/lib/systemd/systemd"});
  add(20, {.ppid = 1, .exe = "/usr/bin/xterm", .startTicks = 100});
  add(21, {.ppid = 20, .exe = "/usr/bin/bash", .startTicks = 110, .terminal = pts0});
  // The s suffix keeps the NUL bytes that separate the arguments; a conversion from const char*
  // would stop at the first.
  add(30, {.ppid = 21,
           .exe = "/usr/bin/codex",
           .cwd = "/home/u/a",
           .cmdline = "codex\0"s,
           .startTicks = 200,
           .terminal = pts0});
  add(40, {.ppid = 1,
           .exe = "/usr/bin/codex",
           .cwd = "/home/u/a",
           .cmdline = "codex\0app-server\0--managed-daemon\0"s,
           .startTicks = 150});
  add(41, {.ppid = 21, .exe = "/usr/bin/codex", .startTicks = 300, .terminal = pts0});
  add(42, {.ppid = 21,
           .exe = "/usr/bin/codex",
           .startTicks = 300,
           .recordPid = 43});  // its record is another's
  add(50, {.ppid = 21, .exe = "/usr/bin/codex-cli", .cwd = "/home/u/a", .terminal = pts0});

  const auto at = [](std::uint64_t ticks) {
    return boot + static_cast<double>(ticks) / ticksPerSecond;
  };
  // 41 is listed although its folder cannot be read. 42 is missing because the record is not its
  // own, and 50 because its file is named codex-cli. The arguments of 40 mark it as the shared
  // server.
  const std::vector<RunningCodex> expected{
      {.pid = 30, .start = at(200), .cwd = "/home/u/a", .hasTerminal = true},
      {.pid = 40, .start = at(150), .cwd = "/home/u/a", .sharedServer = true},
      {.pid = 41, .start = at(300), .cwd = std::nullopt, .hasTerminal = true},
  };
  const auto running = probe.runningCodex();
  EXPECT_EQ(running, expected);
  ASSERT_TRUE(running);
  // Both 30 and 40 run in /home/u/a and started before tick 250; the client is picked, not the
  // server.
  EXPECT_EQ(CodexClient::find(*running, "/home/u/a", Instant(at(250)))->pid, 30);

  // A process list that cannot be read gives nullopt, which is different from a list with no codex
  // in it.
  source->listReadable = false;
  EXPECT_EQ(probe.runningCodex(), std::nullopt);
}

TEST_F(ProbeOverTable, TerminalCodexFolders) {
  add(1, {.ppid = 0, .exe = "/usr/bin/codex", .cwd = "/"});  // below 2: never counted
  add(20, {.ppid = 1, .exe = "/usr/bin/bash"});
  add(21, {.ppid = 1, .exe = "/usr/share/code/code"});
  add(30, {.ppid = 20, .exe = "/usr/bin/codex", .cwd = "/home/u/a"});
  add(31, {.ppid = 21, .exe = "/usr/bin/codex", .cwd = "/home/u/in-ide"});
  // The file name has to be exactly codex, so this one and the capitalised one below do not count.
  add(32, {.ppid = 20, .exe = "/usr/bin/codex-cli", .cwd = "/home/u/other"});
  add(33, {.ppid = 20, .exe = "/usr/bin/Codex", .cwd = "/home/u/other"});
  add(34, {.ppid = 1, .exe = "/usr/bin/codex", .cwd = "/home/u/orphan"});  // parent 1: an app
  add(35, {.ppid = 20, .exe = "/opt/codex/codex (deleted)", .cwd = "/home/u/b"});
  // A second session in the same folder as 30; the result is a set, so the folder appears once.
  add(36, {.ppid = 20, .exe = "/usr/bin/codex", .cwd = "/home/u/a"});
  // The shared app server, re-parented to a subreaper after its first client left: no session.
  add(22, {.ppid = 1, .exe = "/usr/lib/systemd/systemd"});
  // The length is passed so that the NUL bytes are kept: 6, 11 and 17 bytes, each argument with
  // its NUL, make 34.
  add(37, {.ppid = 22,
           .exe = "/usr/bin/codex",
           .cwd = "/home/u/served",
           .cmdline = std::string("codex\0app-server\0--managed-daemon\0", 34)});
  // Its parent is a shell, but its arguments make it a server. Its folder is left unreadable: were
  // it counted as a session, the whole answer would be nullopt.
  add(38, {.ppid = 20, .exe = "/usr/bin/codex", .cmdline = std::string("codex\0app-server\0", 17)});
  EXPECT_EQ(probe.terminalCodexFolders(), (std::set<std::string>{"/home/u/a", "/home/u/b"}));

  source->processes[31].cwd.reset();  // not qualifying: its folder is never read
  EXPECT_TRUE(probe.terminalCodexFolders());
  // 30 does qualify, so without its folder the set would be incomplete; the answer is nullopt
  // rather than a part of the truth.
  source->processes[30].cwd.reset();
  EXPECT_EQ(probe.terminalCodexFolders(), std::nullopt);

  source->processes.erase(30);
  source->processes.erase(35);
  source->processes.erase(36);
  // With 30, 35 and 36 gone no session is left, and the empty set says so for certain.
  EXPECT_EQ(probe.terminalCodexFolders(), std::set<std::string>{});
  source->listReadable = false;
  EXPECT_EQ(probe.terminalCodexFolders(), std::nullopt);
}

}  // namespace
