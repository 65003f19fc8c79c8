/*
 * Performs session actions from the call to the outcome. The store turns an action into a plan and
 * carries it out through the command runner or one of its callbacks, and a test checks the outcome
 * along with the log line, the registry or the set of waking sessions. perform returns the
 * outcome, while start hands back a result that can be looked at halfway. The log fields are
 * action, origin, short id, plan and result. A successful restart keeps a session waking for 30 s,
 * so a test that acts on it again first moves the clock or brings it back.
 */
#include <functional>

#include "ClaudeFolders.h"
#include "L10n/L10n.h"
#include "StoreActionTest.h"

namespace {

using Call = FakeRunner::Call;
using Fields = std::vector<std::string>;

// The log shows the first 8 characters of an id, here 0f8fad5b; the prefix codex: is kept on top
// of that, as in codex:ide-thre.
const std::string terminalId = "0f8fad5b-d9cb-469f-a165-70867728950e";
const std::string desktopId = "7c9e6679-7425-40de-944b-e07fc1f90ae7";
const std::string ideId = "16fd2706-8baf-433b-82eb-8c7fada847da";

CommandOutput backgrounded(const std::string& shortId) {
  return {0, "backgrounded · " + shortId + "\n"};
}

class StorePerform : public StoreActionTest {
 protected:
  // Built in memory; the caller has to add it to the registry. Alive here means no end time,
  // otherwise the session ended 60 s ago.
  SessionEntry claude(const std::string& id, SessionOrigin origin, bool isAlive) const {
    SessionEntry entry{.id = id, .name = "tidy", .cwd = work().string(), .origin = origin};
    if (!isAlive) entry.endedAt = now - 60;
    return entry;
  }

  // A Claude session whose process runs, as its live record in the sessions folder says.
  SessionEntry running(const std::string& id, SessionOrigin origin, std::int32_t pid) {
    // The file, the probe and lastPid must name the same pid, or the record would point to a
    // process that does not run.
    writeLiveRecord(sessionsDir(), pid, id, std::nullopt, work().string());
    probe->edit([&](FakeProcessProbe::Tables& tables) { tables.alive.insert(pid); });
    auto entry = claude(id, origin, true);
    entry.lastPid = pid;
    return entry;
  }

  // The prefix belongs to the id in the registry; without an end time the session counts as alive.
  SessionEntry codex(const std::string& thread, SessionOrigin origin) const {
    return SessionEntry{.id = "codex:" + thread,
                        .cwd = work().string(),
                        .origin = origin,
                        .provider = SessionProvider::codex};
  }

  void answer(CommandResult result) {
    runner->respond = [result](const Call&) { return result; };
  }

  std::set<std::string> waking() const { return store->waking.value(); }
};

TEST_F(StorePerform, ASecondActionOnTheSameSessionIsRefusedWhileTheFirstRuns) {
  auto terminal = claude(terminalId, SessionOrigin::terminal, true);
  terminal.lastPid = 4242;
  add(terminal);
  std::function<void(bool)> focused;
  std::vector<std::int32_t> asked;
  // Keeps the reply instead of giving it, which holds the first action open while the second one
  // comes.
  store->onFocusTerminal = [&](std::int32_t pid, std::function<void(bool)> reply) {
    asked.push_back(pid);
    focused = std::move(reply);
  };
  const auto first = start(SessionAction::enter(), terminalId);
  executor.drain();
  EXPECT_EQ(perform(SessionAction::enter(), terminalId), ActionOutcome::ignoredBusy());
  EXPECT_EQ(lastLogLine(), (Fields{"enter", "terminal", "0f8fad5b", "ignored", "busy(running)"}));
  EXPECT_FALSE(first->has_value());

  // The late answer completes the first action, so its log line follows the refused one's, and the
  // marks of a running action are cleared.
  focused(true);
  executor.drain();
  EXPECT_EQ(*first, ActionOutcome::ok());
  EXPECT_EQ(asked, std::vector<std::int32_t>{4242});
  EXPECT_EQ(logLines().size(), 2u) << "one line per action";
  EXPECT_EQ(lastLogLine(), (Fields{"enter", "terminal", "0f8fad5b", "focusTerminal", "ok"}));
  EXPECT_TRUE(StoreTestAccess::inFlight(*store).empty());
  EXPECT_TRUE(StoreTestAccess::planStartsProcess(*store).empty());
}

TEST_F(StorePerform, AWakeThatStartedAProcessMarksTheSessionAndItsSuccessorAsWakingFor30s) {
  auto job = claude("bg-1", SessionOrigin::background, false);
  job.jobShortId = "aaaa1111";
  add(job);
  // Has to exist before the wake: the runner reply names the job bbbb2222, and the job's state
  // names the successor bg-2.
  writeJob(jobsDir(), "bbbb2222", "bg-2");
  answer(backgrounded("bbbb2222"));
  EXPECT_EQ(perform(SessionAction::wake(), "bg-1"), ActionOutcome::ok("bbbb2222"));
  EXPECT_EQ(runner->calls().front().arguments, (Fields{"respawn", "aaaa1111"}));
  EXPECT_EQ(entry("bg-1").movedTo, "bg-2");
  EXPECT_EQ(waking(), (std::set<std::string>{"bg-1", "bg-2"}));
  EXPECT_EQ(StoreTestAccess::pendingWake(*store).at("bg-2"), now + 30);

  // One second before the deadline the successor is still refused, with waking as the reason and
  // not running.
  now = now + 29;
  EXPECT_EQ(perform(SessionAction::enter(), "bg-2"), ActionOutcome::ignoredBusy());
  EXPECT_EQ(lastLogLine(), (Fields{"enter", "background", "bg-2", "ignored", "busy(waking)"}));
  EXPECT_TRUE(store->isWaking("bg-1"));
  // The test makes no tick here: moving the clock to the deadline is enough.
  now = now + 1;
  EXPECT_FALSE(store->isWaking("bg-1")) << "the deadline has passed";
}

TEST_F(StorePerform, ASessionSeenBackLeavesWakingBeforeItsDeadline) {
  auto job = claude("bg-1", SessionOrigin::background, false);
  job.jobShortId = "aaaa1111";
  add(job);
  // The runner's default reply names no new job, so the outcome carries no short id and bg-1 has
  // no successor.
  EXPECT_EQ(perform(SessionAction::wake(), "bg-1"), ActionOutcome::ok());
  EXPECT_EQ(perform(SessionAction::wake(), "bg-1"), ActionOutcome::ignoredBusy());
  // The clock stands still in this test, so the live record and not the deadline takes the session
  // out of waking.
  writeLiveRecord(sessionsDir(), 41, "bg-1", std::nullopt, work().string());
  alive({41});
  store->tick();
  executor.drain();
  EXPECT_FALSE(store->isWaking("bg-1"));
  EXPECT_EQ(perform(SessionAction::wake(), "bg-1"), ActionOutcome::ok());
  EXPECT_EQ(lastLogLine()[3], "alreadyRunning");
}

TEST_F(StorePerform, WakesThatStartNoProcessOrFailMarkNothing) {
  auto job = claude("bg-1", SessionOrigin::background, false);
  job.jobShortId = "aaaa1111";
  add(job);
  add(claude("running", SessionOrigin::terminal, true));
  add(claude(ideId, SessionOrigin::ide, false));
  answer(CommandOutput{1, "no such job"});
  EXPECT_EQ(perform(SessionAction::wake(), "bg-1"), ActionOutcome::failed("no such job"));
  EXPECT_EQ(lastLogLine(), (Fields{"wake", "background", "bg-1", "cli respawn aaaa1111 cwd=yes",
                                   "failed: no such job"}));
  EXPECT_EQ(perform(SessionAction::wake(), "running"), ActionOutcome::ok());
  EXPECT_EQ(lastLogLine()[3], "alreadyRunning");
  EXPECT_EQ(perform(SessionAction::wake(), ideId), ActionOutcome::ok());
  EXPECT_EQ(lastLogLine()[3], "openURL");
  EXPECT_TRUE(waking().empty());
  EXPECT_TRUE(StoreTestAccess::pendingWake(*store).empty());
}

TEST_F(StorePerform, AnObservationDecidesLivenessBeforeTheRecord) {
  add(claude("seen", SessionOrigin::terminal, false));
  // The record says ended 60 s ago, the observation says alive, and the plan follows the
  // observation.
  StoreTestAccess::observations(*store)["seen"] =
      SessionObservation{.entryId = "seen", .isAlive = true};
  EXPECT_EQ(perform(SessionAction::wake(), "seen"), ActionOutcome::ok());
  EXPECT_EQ(lastLogLine()[3], "alreadyRunning");
}

TEST_F(StorePerform, EnteringASessionThatIsNotAliveMarksItAsWakingOnlyWhenItStartsAProcess) {
  add(claude(terminalId, SessionOrigin::terminal, false));
  std::vector<std::pair<std::string, std::string>> ran;
  store->onRunInTerminal = [&](const std::string& command, const std::string& cwd,
                               std::function<void(std::optional<std::string>)> reply) {
    ran.emplace_back(command, cwd);
    // An empty reply means that the terminal took the command; a text would be the error.
    reply(std::nullopt);
  };
  EXPECT_EQ(perform(SessionAction::enter(), terminalId), ActionOutcome::ok());
  EXPECT_EQ(ran, (std::vector<std::pair<std::string, std::string>>{
                     {"claude --resume '" + terminalId + "'", work().string()}}));
  EXPECT_EQ(waking(), std::set<std::string>{terminalId});

  add(claude(ideId, SessionOrigin::ide, false));
  EXPECT_EQ(perform(SessionAction::enter(), ideId), ActionOutcome::ok());
  EXPECT_FALSE(store->isWaking(ideId)) << "an IDE session is opened, not restarted";
}

TEST_F(StorePerform, ACreateHoldsItsCleanedNameUnderTheNewShortId) {
  answer(backgrounded("1a2b3c4d"));
  runner->found = "found";
  EXPECT_EQ(perform(SessionAction::create(work().string(), "  -- My job\nsecond line", false),
                    std::nullopt),
            ActionOutcome::ok("1a2b3c4d"));
  // The command does not get the name. It is held under the short id for 600 s, until a session of
  // that job can take it.
  EXPECT_EQ(runner->calls().back(), (Call{{"--bg"}, work().string(), std::nullopt}));
  EXPECT_EQ(lastLogLine(),
            (Fields{"create", "-", "-", "cli --bg cwd=yes claude=found", "ok exit=0"}));
  EXPECT_EQ(StoreTestAccess::pendingNames(*store),
            (std::map<std::string, std::pair<std::string, Instant>>{
                {"1a2b3c4d", {"My job second line", now + 600}}}));
  EXPECT_TRUE(waking().empty());
}

TEST_F(StorePerform, ACreateWithoutAShortIdOrAUsableNameHoldsNoName) {
  // No short id in the output means there is no key to hold a name under; the run is a success all
  // the same.
  answer(CommandOutput{0, "started"});
  EXPECT_EQ(perform(SessionAction::create("/nowhere", "name", false), std::nullopt),
            ActionOutcome::ok());
  EXPECT_EQ(lastLogLine()[3], "cli --bg cwd=no");
  answer(backgrounded("1a2b3c4d"));
  // Dashes and blanks clean down to nothing, so no name is left to hold.
  EXPECT_EQ(perform(SessionAction::create(work().string(), " -- \t", false), std::nullopt),
            ActionOutcome::ok("1a2b3c4d"));
  EXPECT_TRUE(StoreTestAccess::pendingNames(*store).empty());
}

TEST_F(StorePerform, ASleepingClaudeSessionThatRunsElsewhereIsNotRestarted) {
  int terminals = 0;
  store->onRunInTerminal = [&](const std::string&, const std::string&,
                               std::function<void(std::optional<std::string>)> reply) {
    ++terminals;
    reply(std::nullopt);
  };
  // Each session is asleep in the registry while a live record says it runs; the refresh after
  // an action would see it back, so each case brings its own.
  const auto sleepingButRunning = [&](const std::string& id, SessionOrigin origin, int pid) {
    auto entry = claude(id, origin, false);
    entry.jobShortId = "aaaa1111";
    add(entry);
    writeLiveRecord(sessionsDir(), pid, id);
    probe->edit([&](FakeProcessProbe::Tables& tables) { tables.alive.insert(pid); });
  };
  // One outcome for terminal, background and desktop: a second process on the same conversation is
  // refused before a command or a terminal is used.
  const auto refused = ActionOutcome::failed(L10n::tr("이미 다른 곳에서 실행 중이에요"));

  sleepingButRunning(terminalId, SessionOrigin::terminal, 41);
  EXPECT_EQ(perform(SessionAction::enter(), terminalId), refused);
  EXPECT_EQ(lastLogLine()[4], "refused(running)");
  sleepingButRunning("t-2", SessionOrigin::terminal, 42);
  EXPECT_EQ(perform(SessionAction::wake(), "t-2"), refused);
  sleepingButRunning("bg-1", SessionOrigin::background, 43);
  EXPECT_EQ(perform(SessionAction::wake(), "bg-1"), refused);
  EXPECT_EQ(lastLogLine(),
            (Fields{"wake", "background", "bg-1", "cli respawn aaaa1111", "refused(running)"}));
  sleepingButRunning(desktopId, SessionOrigin::desktop, 44);
  EXPECT_EQ(perform(SessionAction::enter(), desktopId), refused);
  EXPECT_EQ(terminals, 0);
  EXPECT_TRUE(runner->calls().empty()) << "no command ran";
  EXPECT_TRUE(waking().empty());

  // An IDE session is opened by a link and not restarted, so the running process does not stand in
  // the way.
  sleepingButRunning(ideId, SessionOrigin::ide, 45);
  EXPECT_EQ(perform(SessionAction::enter(), ideId), ActionOutcome::ok());
  EXPECT_EQ(lastLogLine()[3], "openURL");
}

TEST_F(StorePerform, TheCallbacksAnswerForTheirPlans) {
  add(running("focusable", SessionOrigin::terminal, 7));
  add(claude("no-job", SessionOrigin::background, false));
  add(claude(ideId, SessionOrigin::ide, false));
  add(codex("ide-thread", SessionOrigin::ide));
  // A working phase makes the sleep ask the user to stop in the app; without a phase the record is
  // ended directly, as SleepingInTheAppEndsTheRecordAndPublishes shows.
  auto working = codex("app-thread", SessionOrigin::codexApp);
  working.codexPhase = CodexPhase::working;
  add(working);
  add(claude("restart", SessionOrigin::terminal, false));

  const auto ideLink = "vscode://anthropic.claude-code/open?session=" + ideId;
  const auto notOpened = ActionOutcome::failed(L10n::tr("링크를 열지 못했어요"));
  const auto noIDE = ActionOutcome::failed(L10n::tr("IDE에서 열어 주세요"));
  const auto noWindow = ActionOutcome::failed(L10n::tr("터미널 창을 찾지 못했어요"));

  // A missing link callback counts as success, unlike the missing activate and focus callbacks
  // below, which fail.
  EXPECT_EQ(perform(SessionAction::enter(), ideId), ActionOutcome::ok()) << "no link callback";
  std::vector<std::string> links;
  // The link and activate callbacks read this by reference, so changing it changes their later
  // replies. Within this test it also hides the fixture's answer method.
  bool answer = false;
  store->onOpenURL = [&](const std::string& url, std::function<void(bool)> reply) {
    links.push_back(url);
    reply(answer);
  };
  EXPECT_EQ(perform(SessionAction::enter(), ideId), notOpened);
  EXPECT_EQ(links, std::vector<std::string>{ideLink});

  EXPECT_EQ(perform(SessionAction::enter(), "codex:ide-thread"), noIDE) << "no activate callback";
  store->onActivateApp = [&](const std::vector<std::string>& ids, std::function<void(bool)> reply) {
    EXPECT_FALSE(ids.empty());
    reply(answer);
  };
  EXPECT_EQ(perform(SessionAction::enter(), "codex:ide-thread"), noIDE);
  answer = true;
  EXPECT_EQ(perform(SessionAction::enter(), "codex:ide-thread"), ActionOutcome::ok());
  EXPECT_EQ(lastLogLine(), (Fields{"enter", "ide", "codex:ide-thre", "activateApp", "ok"}));

  EXPECT_EQ(perform(SessionAction::enter(), "focusable"), noWindow) << "no focus callback";
  store->onFocusTerminal = [&](std::int32_t, std::function<void(bool)> reply) { reply(false); };
  EXPECT_EQ(perform(SessionAction::enter(), "focusable"), noWindow);

  // This background session has no job short id, which the plan for entering it needs.
  EXPECT_EQ(perform(SessionAction::enter(), "no-job"),
            ActionOutcome::failed(L10n::tr("작업 정보를 찾을 수 없어요")));
  EXPECT_EQ(lastLogLine()[4], "failed: " + L10n::tr("작업 정보를 찾을 수 없어요"));

  EXPECT_EQ(perform(SessionAction::sleep(), "codex:app-thread"),
            ActionOutcome::stopElsewhere(L10n::tr("Codex 앱에서 멈춰 주세요")));
  EXPECT_EQ(lastLogLine()[4], "stopElsewhere");

  EXPECT_EQ(perform(SessionAction::enter(), "restart"), ActionOutcome::ok()) << "no terminal";
  store->onRunInTerminal = [&](const std::string&, const std::string&,
                               std::function<void(std::optional<std::string>)> reply) {
    reply("터미널을 열지 못했어요");
  };
  // The success just before marked the session as waking; 31 s later the 30 s are over and it can
  // be entered again.
  now = now + 31;
  EXPECT_EQ(perform(SessionAction::enter(), "restart"),
            ActionOutcome::failed("터미널을 열지 못했어요"));
}

TEST_F(StorePerform, TheCodexCommandIsLookedUpOnlyToEnterOrWakeACodexSession) {
  auto thread = codex("t-1", SessionOrigin::terminal);
  thread.endedAt = now - 5;
  add(thread);
  add(claude("plain", SessionOrigin::terminal, true));
  // With no codexCommand set the enter fails, and a failed enter leaves no waking mark, so the
  // next one can follow at once.
  EXPECT_EQ(perform(SessionAction::enter(), "codex:t-1"),
            ActionOutcome::failed(L10n::tr("Codex를 찾지 못했어요")));
  int lookups = 0;
  store->codexCommand = [&](std::function<void(std::optional<std::string>)> reply) {
    ++lookups;
    reply("/opt/codex");
  };
  std::string command;
  store->onRunInTerminal = [&](const std::string& line, const std::string&,
                               std::function<void(std::optional<std::string>)> reply) {
    command = line;
    reply(std::nullopt);
  };
  EXPECT_EQ(perform(SessionAction::enter(), "codex:t-1"), ActionOutcome::ok());
  // The prefix codex: is cut off, and the path and the thread id are both put in quotes.
  EXPECT_EQ(command, "'/opt/codex' resume 't-1'");
  EXPECT_EQ(lookups, 1);
  perform(SessionAction::sleep(), "codex:t-1");
  perform(SessionAction::letGo(), "plain");
  EXPECT_EQ(lookups, 1);
}

TEST_F(StorePerform, ADesktopEnterOpensTheAppFirstAndTakesAnUnansweredResumeAsDone) {
  add(claude(desktopId, SessionOrigin::desktop, false));
  runner->found = "fallback";
  int opens = 0;
  store->onOpenDesktopApp = [&](std::function<void(DesktopAppOpen)> reply) {
    ++opens;
    reply(DesktopAppOpen::opened(true));
  };
  // The flag true marks a timeout. With the app opened the resume gets 15 s, and running out of
  // them counts as done: ok timeout(soft).
  answer(ProcessRunnerError{"claude 응답이 없어요 (시간 초과)", true});
  EXPECT_EQ(perform(SessionAction::enter(), desktopId), ActionOutcome::ok());
  EXPECT_EQ(runner->calls().back(),
            (Call{{"--desktop", "--resume", desktopId}, work().string(), 15.0}));
  EXPECT_EQ(lastLogLine(),
            (Fields{"enter", "desktop", "7c9e6679",
                    "claudeApp(opened front=yes) + cli --desktop --resume 7c9e6679 cwd=yes "
                    "claude=fallback",
                    "ok timeout(soft)"}));

  now = now + 31;
  // An exit status of 1 is a failure even with the app open: the user is told to look in the app,
  // while the log keeps the real output.
  answer(CommandOutput{1, "boom"});
  EXPECT_EQ(perform(SessionAction::enter(), desktopId),
            ActionOutcome::failed(L10n::tr("Claude 앱을 열었어요. 이 대화는 앱에서 찾아 주세요")));
  EXPECT_EQ(lastLogLine()[4], "failed exit=1: boom");

  now = now + 31;
  // With false the app is not brought forward, so there is no app to open first, no 15 s limit,
  // and the failure shows the command's own text.
  EXPECT_EQ(perform(SessionAction::enter(), desktopId, false), ActionOutcome::failed("boom"));
  EXPECT_EQ(opens, 2) << "never asked without bringing the app forward";
  EXPECT_EQ(runner->calls().back().timeout, std::nullopt);
  EXPECT_EQ(lastLogLine()[3], "cli --desktop --resume 7c9e6679 cwd=yes claude=fallback");
}

TEST_F(StorePerform, ADesktopAppThatDidNotOpenLeavesTheRunsOwnOutcome) {
  add(claude(desktopId, SessionOrigin::desktop, false));
  store->onOpenDesktopApp = [&](std::function<void(DesktopAppOpen)> reply) {
    reply(DesktopAppOpen::notInstalled());
  };
  // The same timeout as in the test above, but without an opened app it is a failure.
  answer(ProcessRunnerError{"claude 응답이 없어요 (시간 초과)", true});
  EXPECT_EQ(perform(SessionAction::enter(), desktopId),
            ActionOutcome::failed("claude 응답이 없어요 (시간 초과)"));
  EXPECT_TRUE(lastLogLine()[3].starts_with("claudeApp(notInstalled) + cli --desktop"));
}

TEST_F(StorePerform, AWakeOfAKnownSessionGoesThroughTheCoordinatorWithRetryOnlyWhenForward) {
  // Set before build, which makes the store with it; the wait for the remote connection then ends
  // without the test moving any timer.
  rcWaitTimeout = 0;
  build();
  auto job = claude("bg-1", SessionOrigin::background, false);
  job.jobShortId = "aaaa1111";
  // Makes the wake count as done when the remote connection is there, not when the command has
  // run.
  job.remoteControl = true;
  add(job);
  writeJob(jobsDir(), "aaaa1111", "bg-1", "done");
  runner->respond = [](const Call& call) -> CommandResult {
    // The respawn gives no new job, so the two ways to wake can be told apart by the short id in
    // the outcome.
    if (call.arguments.front() == "--bg") return backgrounded("cccc3333");
    return CommandOutput{0, ""};
  };
  // Without bringing forward, the respawn is the one attempt, and as no connection follows the
  // wake fails.
  EXPECT_EQ(perform(SessionAction::wake(), "bg-1", false),
            ActionOutcome::failed(L10n::tr("깨웠어요. 원격 연결은 아직이에요")));
  EXPECT_EQ(lastLogLine(), (Fields{"wake", "background", "bg-1", "cli respawn aaaa1111 cwd=yes",
                                   "failed: " + L10n::tr("깨웠어요. 원격 연결은 아직이에요")}));
  // The failure left no waking mark, so this is accepted at once. The last command is now a new
  // --bg start with the session's id and name, and the outcome is the new job's short id.
  EXPECT_EQ(perform(SessionAction::wake(), "bg-1"), ActionOutcome::ok("cccc3333"));
  EXPECT_EQ(runner->calls().back().arguments,
            (Fields{"--bg", "--resume", "bg-1", "--remote-control", "tidy"}));
}

TEST_F(StorePerform, TheCoordinatorReadsTheJobsAndSessionsThroughTheStoresFileSeam) {
  rcWaitTimeout = 0;
  FailingFileSystem files;
  build(files);
  auto job = claude("bg-1", SessionOrigin::background, false);
  job.jobShortId = "aaaa1111";
  job.remoteControl = true;
  add(job);
  // The job runs, but the seam the store was given cannot open it.
  writeJob(jobsDir(), "aaaa1111", "bg-1", "running");
  // Set after the setup is written; a coordinator that read the disk by another way would find the
  // job running.
  files.fail(FileSystem::Call::open, EACCES);
  answer(CommandOutput{0, ""});
  EXPECT_EQ(perform(SessionAction::wake(), "bg-1", false),
            ActionOutcome::failed(L10n::tr("깨웠어요. 원격 연결은 아직이에요")));
}

class StoreWebResume : public StorePerform {
 protected:
  StoreWebResume() {
    add(claude(desktopId, SessionOrigin::desktop, false));
    // Web mode resumes the conversation with remote control and opens its link in place of the
    // desktop app.
    store->openMode = [](SessionProvider) { return OpenMode::web; };
  }
};

TEST_F(StoreWebResume, WithoutALinkItFailsAfterTheWaitKeepingTheExitStatus) {
  const auto result = start(SessionAction::enter(), desktopId);
  executor.drain();
  EXPECT_EQ(runner->calls().back().arguments,
            (Fields{"--bg", "--resume", desktopId, "--remote-control", "tidy"}));
  // The wait lasts 30 s: at 29.9 another look is still pending, at 30.0 the enter fails.
  executor.advance(29.9);
  EXPECT_FALSE(result->has_value());
  EXPECT_EQ(executor.pendingTimers(), 1u) << "looking again every 2 s";
  executor.advance(0.1);
  ASSERT_TRUE(result->has_value());
  EXPECT_EQ(**result, ActionOutcome::failed(L10n::tr("깨웠어요. 원격 연결은 아직이에요")));
  EXPECT_EQ(lastLogLine()[4], "failed exit=0: " + L10n::tr("깨웠어요. 원격 연결은 아직이에요"));
  EXPECT_EQ(waking(), std::set<std::string>{}) << "a failed enter marks nothing";
}

TEST_F(StoreWebResume, ALinkThatAppearsIsOpenedAtTheNextLook) {
  std::vector<std::string> links;
  store->onOpenURL = [&](const std::string& url, std::function<void(bool)> reply) {
    links.push_back(url);
    reply(true);
  };
  const auto result = start(SessionAction::enter(), desktopId);
  // The look at 2 s finds nothing. The record written at 3 s is seen at the next look, so the
  // result is still open at 3.9 and there at 4.0.
  executor.advance(3);
  writeLiveRecord(sessionsDir(), 45, desktopId, "session_01abc");
  alive({45});
  executor.advance(0.9);
  EXPECT_FALSE(result->has_value());
  executor.advance(0.1);
  ASSERT_TRUE(result->has_value());
  EXPECT_EQ(**result, ActionOutcome::ok());
  EXPECT_EQ(links, std::vector<std::string>{"https://claude.ai/code/session_01abc"});
  EXPECT_EQ(lastLogLine()[4], "ok exit=0");
  EXPECT_TRUE(waking().empty()) << "the refresh after the action saw its live record";
}

TEST_F(StoreWebResume, AMovedSessionIsWatchedUnderItsNewIdAndARefusedLinkFails) {
  // The job that the runner reply names leads to web-new, and the link is looked for under that
  // id; the move is kept though opening the link fails.
  writeJob(jobsDir(), "bbbb2222", "web-new");
  writeLiveRecord(sessionsDir(), 46, "web-new", "session_02def");
  alive({46});
  answer(backgrounded("bbbb2222"));
  store->onOpenURL = [&](const std::string&, std::function<void(bool)> reply) { reply(false); };
  EXPECT_EQ(perform(SessionAction::enter(), desktopId),
            ActionOutcome::failed(L10n::tr("링크를 열지 못했어요")));
  EXPECT_EQ(entry(desktopId).movedTo, "web-new");
}

TEST_F(StorePerform, LettingGoHidesTheSessionAndSavesTheRegistry) {
  add(claude("gone-soon", SessionOrigin::terminal, true));
  EXPECT_EQ(perform(SessionAction::letGo(), "gone-soon"), ActionOutcome::ok());
  EXPECT_TRUE(entry("gone-soon").hidden);
  EXPECT_EQ(entry("gone-soon").hiddenAt, now);
  EXPECT_NE(readFile(dir / "support/registry.json").find("\"hidden\": true"), std::string::npos);
  EXPECT_EQ(lastLogLine(), (Fields{"letGo", "terminal", "gone-soo", "hide", "ok"}));

  EXPECT_EQ(perform(SessionAction::letGo(), "unknown"),
            ActionOutcome::failed(L10n::tr("세션을 찾을 수 없어요")));
  EXPECT_EQ(lastLogLine()[1], "-");
}

TEST_F(StorePerform, ALetGoWhoseSaveFailsSaysSo) {
  FailingFileSystem files;
  build(files);
  add(claude("s", SessionOrigin::terminal, true));
  // The save fails at its rename. Unlike the pin migration, letting go keeps its change in memory.
  files.fail(FileSystem::Call::rename, EIO);
  EXPECT_EQ(perform(SessionAction::letGo(), "s"),
            ActionOutcome::failed(L10n::tr("저장하지 못했어요")));
  EXPECT_TRUE(entry("s").hidden) << "kept in memory for a later save";
}

TEST_F(StorePerform, SleepingInTheAppEndsTheRecordAndPublishes) {
  add(codex("app-thread", SessionOrigin::codexApp));
  // The plan corvelSleep ends the thread in the registry: phase, end time and reason are set
  // together and saved.
  EXPECT_EQ(perform(SessionAction::sleep(), "codex:app-thread"), ActionOutcome::ok());
  const auto ended = entry("codex:app-thread");
  EXPECT_EQ(ended.codexPhase, CodexPhase::ended);
  EXPECT_EQ(ended.endedAt, now);
  EXPECT_EQ(ended.endReason, EndReason::userEnded);
  EXPECT_NE(readFile(dir / "support/registry.json").find("userEnded"), std::string::npos);
  EXPECT_EQ(lastLogLine(), (Fields{"sleep", "codexApp", "codex:app-thre", "corvelSleep", "ok"}));
}

}  // namespace
