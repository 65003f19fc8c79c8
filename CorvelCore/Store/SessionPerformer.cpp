/*
 * Carries out one action on a session, from the request to the logged outcome. perform admits one
 * action per key and gathers the run, execute fetches the Codex command where it is needed,
 * planAndRun turns the action into a plan, and carryOut sends that to the command line, a platform
 * callback, a signal or the registry. Slow work runs in the background and its reply continues the
 * same run. Every branch has to end in finish, which logs, refreshes the store and frees the key;
 * without it later actions on that session would be ignored as busy.
 */
#include "Store/SessionPerformer.h"

#include <algorithm>
#include <utility>

#include <sys/stat.h>
#include <unistd.h>

#include "Claude/CopyResolver.h"
#include "Claude/JobsDirReader.h"
#include "Claude/RemoteControlURL.h"
#include "Codex/CodexClient.h"
#include "Codex/CodexReconciler.h"
#include "Commands/ProcessRunner.h"
#include "L10n/L10n.h"
#include "Store/ActionPlanner.h"
#include "Store/RunsElsewhere.h"
#include "Store/WakeCoordinator.h"
#include "Text/Uuid.h"

namespace {

using Kind = PlannedCommand::Kind;
using ActionKind = SessionAction::Kind;
using Priority = Executor::Priority;

// How long a session whose wake started a process counts as waking.
constexpr double wakeWindow = 30;
// How long the name given to a new background session waits for the session to be seen.
constexpr double nameHoldWindow = 600;

// The answer decides in finish whether a successful wake marks the session as waking. Opening a
// link, activating an app or focusing a window starts nothing to wait for.
bool startsProcess(const PlannedCommand& plan) {
  return plan.kind() == Kind::cli || plan.kind() == Kind::terminal ||
         plan.kind() == Kind::resumeForWeb;
}

bool isEnterOrWake(const SessionAction& action) {
  return action.kind() == ActionKind::enter || action.kind() == ActionKind::wake;
}

std::optional<std::string> originText(const std::optional<SessionEntry>& entry) {
  if (!entry) return std::nullopt;
  return std::string(toString(entry->origin));
}

// The answer is no whenever stat fails, so also for a folder that exists but cannot be reached.
std::string cwdDetail(FileSystem& files, const std::string& cwd) {
  struct stat status {};
  return std::string(" cwd=") + (files.stat(cwd, &status) == 0 ? "yes" : "no");
}

}  // namespace

// One action under way, shared by all the callbacks it passes through. The entry and `alive` are a
// snapshot from the start of the action; code that needs what the registry holds later must read
// it again.
struct SessionPerformer::ActionRun {
  SessionAction action;
  std::optional<std::string> id{};
  bool bringAppForward = false;
  std::string key{};  // the session id, or "create"
  std::optional<SessionEntry> entry{};
  bool alive = false;
  bool restartingEnter = false;  // an enter that starts a session that is not alive
  // The log's text for what was done: set from the plan, then extended by runClaude before the
  // launch.
  std::string step{};
  std::optional<DesktopAppOpen> desktop{};  // what the Claude desktop app answered
  Reply<ActionOutcome> done{};
};

SessionPerformer::SessionPerformer(Store& store, const ActionPlatform& platform,
                                   CorvelEnvironment env, Executor& executor,
                                   std::shared_ptr<Registry> registry,
                                   std::shared_ptr<ActionLog> actionLog, FileSystem& files)
    : store_(store),
      platform_(platform),
      env_(std::move(env)),
      executor_(executor),
      registry_(std::move(registry)),
      actionLog_(std::move(actionLog)),
      files_(files) {}

void SessionPerformer::perform(const SessionAction& action, const std::optional<std::string>& id,
                               bool bringAppForward, Reply<ActionOutcome> done) {
  // Every creation has the same key, so a second one is refused while the first is running.
  std::string key = id.value_or(std::string(ClaudeCLI::createKey));
  const bool running = inFlight_.contains(key);
  // Busy means an action still running or an earlier wake the store still counts as under way. The
  // refusal is logged and answered at once, without a refresh.
  if (running || store_.isWaking(key)) {
    logIgnored(action, id, running ? "running" : "waking");
    if (done) done(ActionOutcome::ignoredBusy());
    return;
  }
  // Used without a lock, here and in finish, so both have to run on the same thread.
  inFlight_.insert(key);
  auto entry = entryFor(id);
  const bool alive = id && observedAlive(*id, entry);
  // Entering a session that is not alive has to start it, so finish treats it like a wake. An IDE
  // session is excepted, and so is an id without a record.
  const bool restartingEnter =
      action.kind() == ActionKind::enter && entry && entry->origin != SessionOrigin::ide && !alive;
  execute(std::make_shared<ActionRun>(ActionRun{.action = action,
                                                .id = id,
                                                .bringAppForward = bringAppForward,
                                                .key = std::move(key),
                                                .entry = std::move(entry),
                                                .alive = alive,
                                                .restartingEnter = restartingEnter,
                                                .done = std::move(done)}));
}

void SessionPerformer::logIgnored(const SessionAction& action, const std::optional<std::string>& id,
                                  std::string_view why) {
  actionLog_->record(ActionLog::describe(action), originText(entryFor(id)), id, "ignored",
                     "busy(" + std::string(why) + ")", env_.clock());
}

// Asks the records first, then the running processes. The second question arises only for a Codex
// terminal session with a known pid: that process may have been started inside the app or be the
// shared server.
bool SessionPerformer::sharesProcess(const std::optional<SessionEntry>& entry) const {
  if (!entry) return false;
  if (CodexReconciler::sharesProcess(*entry, registry_->entries())) return true;
  if (entry->provider != SessionProvider::codex || entry->origin != SessionOrigin::terminal ||
      !entry->codexPid)
    return false;
  // The shared app server runs the hooks of every session, so it is never this one's own.
  return env_.probe->parentRunsInApp(*entry->codexPid) ||
         env_.probe->isSharedCodexServer(*entry->codexPid);
}

bool SessionPerformer::canEnter(const std::string& id) const {
  const auto entry = registry_->entry(id);
  if (!entry) return false;
  // The command is not looked up and the user's opening choice is not asked here.
  const bool alive = observedAlive(id, entry);
  // The same planner and nearly the same arguments as in planAndRun, so that what is offered
  // matches what an enter would do. A change to the arguments there belongs here too.
  const auto plan =
      ActionPlanner::plan(SessionAction::enter(), enteredAs(entry, alive), alive, "codex",
                          sharesProcess(entry), OpenMode::app, codexAppInstalledFor(entry));
  return plan.kind() != PlannedCommand::Kind::unsupported;
}

// Plans without carrying anything out. No Codex path is given, as execute looks one up for enter
// and wake alone.
std::optional<PlannedCommand> SessionPerformer::sleepPlan(const std::string& id) const {
  const auto entry = registry_->entry(id);
  if (!entry) return std::nullopt;
  return ActionPlanner::plan(SessionAction::sleep(), entry, observedAlive(id, entry), std::nullopt,
                             sharesProcess(entry), OpenMode::app, codexAppInstalledFor(entry));
}

std::optional<LetGo::Decision> SessionPerformer::letGoDecision(const std::string& id) const {
  const auto entry = registry_->entry(id);
  if (!entry) return std::nullopt;
  return LetGo::decide(*entry, observedAlive(id, entry), sharesProcess(entry));
}

std::optional<std::string> SessionPerformer::letGoNote(const std::string& id,
                                                       AppTheme theme) const {
  const auto entry = registry_->entry(id);
  if (!entry) return std::nullopt;
  return LetGo::confirmNote(*entry, sharesProcess(entry), theme, Localizer::current());
}

// Each wake goes through perform, so a busy session gets an ignored outcome and the run goes on.
// perform replies after its refresh, which means the pause to the next wake starts there. Passing
// false for `bringAppForward` keeps the single wakes from opening the desktop app again.
void SessionPerformer::restore(const std::vector<std::string>& ids, Executor::Cancellation cancel,
                               Reply<RecoveryPlanner::Outcomes> done) {
  // Holds its own copies of the ids and the callback, since it may run after this method has
  // returned.
  auto wakeAll = [this, ids, cancel = std::move(cancel), done = std::move(done)] {
    RecoveryPlanner::wakeSequentially(
        ids, env_.restoreSpacing,
        guard_.guarded([this](const std::string& id, Reply<ActionOutcome> woken) {
          perform(SessionAction::wake(), id, false, std::move(woken));
        }),
        executor_, cancel, done);
  };
  const auto entries = registry_->entries();
  // One desktop session among the ids is enough; an id without a record does not count.
  const bool opensDesktopApp = std::any_of(ids.begin(), ids.end(), [&](const std::string& id) {
    const auto found = entries.find(id);
    return found != entries.end() && found->second.origin == SessionOrigin::desktop;
  });
  // The app is opened once, before the first wake; what it answers does not matter.
  if (const auto open = platform_.onOpenDesktopApp; opensDesktopApp && open)
    return open(guard_.guarded([wakeAll = std::move(wakeAll)](DesktopAppOpen) { wakeAll(); }));
  wakeAll();
}

std::optional<SessionEntry> SessionPerformer::entryFor(const std::optional<std::string>& id) const {
  if (!id) return std::nullopt;
  return registry_->entry(*id);
}

// Finds the process whose window an enter should reach. Applies to a living Codex terminal session
// whose recorded pid is missing or belongs to the shared server. The entry is a copy, so the
// registry keeps its own pid.
std::optional<SessionEntry> SessionPerformer::enteredAs(std::optional<SessionEntry> entry,
                                                        bool alive) const {
  if (!alive || !entry || entry->provider != SessionProvider::codex ||
      entry->origin != SessionOrigin::terminal)
    return entry;
  const ProcessProbing& probe = *env_.probe;
  if (entry->codexPid && !probe.isSharedCodexServer(*entry->codexPid)) return entry;
  const auto running = probe.runningCodex();
  // The search is given the folder and the creation time that a version 7 id carries.
  const auto client = running
                          ? CodexClient::find(*running, entry->cwd, Uuid::v7Time(entry->nativeId()))
                          : std::nullopt;
  // Without a match both fields are cleared, so the plan cannot take the shared server for the
  // session's own process.
  entry->codexPid = client ? std::optional(client->pid) : std::nullopt;
  entry->codexProcStart = client ? client->start : std::nullopt;
  return entry;
}

// An observation outweighs the record: a session seen alive counts as alive even if its entry has
// an end. Without an observation, a record with no end counts as alive, and a missing record does
// not.
bool SessionPerformer::observedAlive(const std::string& id,
                                     const std::optional<SessionEntry>& entry) const {
  const auto& observations = store_.observations();
  if (const auto found = observations.find(id); found != observations.end())
    return found->second.isAlive;
  return entry && !entry->endedAt;
}

bool SessionPerformer::runsElsewhereNow(const SessionEntry& entry) const {
  return runsElsewhere(entry, env_.sessionsDir.string(), *env_.probe, files_);
}

// True wherever the question does not arise: no entry, another provider, or a platform that gives
// no answer.
bool SessionPerformer::codexAppInstalledFor(const std::optional<SessionEntry>& entry) const {
  const auto& installed = platform_.codexAppInstalled;
  if (!entry || entry->provider != SessionProvider::codex || !installed) return true;
  return installed();
}

// Only entering or waking a Codex session waits for the command look-up; anything else is planned
// at once with no path. The look-up has to answer even when it finds nothing, or the run never
// reaches finish.
void SessionPerformer::execute(const Run& run) {
  const auto& entry = run->entry;
  const auto lookUp = platform_.codexCommand;
  if (entry && entry->provider == SessionProvider::codex && isEnterOrWake(run->action) && lookUp) {
    lookUp(guard_.guarded([this, run](std::optional<std::string> path) { planAndRun(run, path); }));
    return;
  }
  planAndRun(run, std::nullopt);
}

void SessionPerformer::planAndRun(const Run& run, const std::optional<std::string>& codexPath) {
  const auto& entry = run->entry;
  // A creation has no entry and is planned as Claude.
  const SessionProvider provider = entry ? entry->provider : SessionProvider::claude;
  const auto& openMode = platform_.openMode;
  const OpenMode mode = openMode ? openMode(provider) : OpenMode::app;
  // An enter is planned with the process found for it, while sharesProcess below is still asked
  // about the entry as recorded, because its answer depends on the recorded pid.
  const auto planned =
      run->action.kind() == ActionKind::enter ? enteredAs(entry, run->alive) : entry;
  const PlannedCommand plan =
      ActionPlanner::plan(run->action, planned, run->alive, codexPath, sharesProcess(entry), mode,
                          codexAppInstalledFor(entry));
  const bool starts = startsProcess(plan);
  // Kept under the key until finish reads it, as the plan itself is not part of the run.
  planStartsProcess_.insert_or_assign(run->key, starts);
  run->step = ActionLog::describe(plan, run->id.value_or(""));
  // `alive` may be behind what the session files say, so they are read once more before a second
  // process is started on the same conversation. Wakes make this check in carryOut and runClaude.
  if (run->action.kind() == ActionKind::enter && !run->alive && entry &&
      entry->provider == SessionProvider::claude && starts && runsElsewhereNow(*entry))
    return finish(run, refusedAsRunning(run));
  carryOut(run, plan);
}

// Each case either finishes at once or hands its callback on to do so later, exactly one of the
// two.
void SessionPerformer::carryOut(const Run& run, const PlannedCommand& plan) {
  // `failure` is a view that is read when the answer comes, long after this call may have
  // returned, so it must point to a string literal. It is translated only then.
  const auto byAnswer = [this, run](std::string_view failure) {
    return guard_.guarded([this, run, failure](bool done) {
      finish(run, PlanResult{done ? ActionOutcome::ok() : ActionOutcome::failed(L10n::tr(failure)),
                             run->step});
    });
  };
  // Captures by reference, unlike byAnswer, so it may be called only before carryOut returns and
  // never stored in a callback.
  const auto plainly = [&](ActionOutcome outcome) {
    finish(run, PlanResult{std::move(outcome), run->step});
  };
  switch (plan.kind()) {
    case Kind::cli:
      return runClaude(run, *plan.as<PlannedCommand::Cli>());
    case Kind::openURL:
      // Without a handler, a link or a terminal command counts as done, while activating an app or
      // focusing a window reports a failure.
      if (const auto open = platform_.onOpenURL)
        return open(plan.as<PlannedCommand::OpenURL>()->url, byAnswer("링크를 열지 못했어요"));
      return plainly(ActionOutcome::ok());
    case Kind::terminal: {
      if (run->action.kind() == ActionKind::wake && run->entry && runsElsewhereNow(*run->entry))
        return finish(run, refusedAsRunning(run));
      const auto runIn = platform_.onRunInTerminal;
      if (!runIn) return plainly(ActionOutcome::ok());
      const auto& terminal = *plan.as<PlannedCommand::Terminal>();
      return runIn(terminal.command, terminal.cwd,
                   guard_.guarded([this, run](std::optional<std::string> message) {
                     // The terminal answers with a message when it failed and with nothing when it
                     // worked.
                     finish(run, PlanResult{message ? ActionOutcome::failed(std::move(*message))
                                                    : ActionOutcome::ok(),
                                            run->step});
                   }));
    }
    case Kind::unsupported:
      return plainly(ActionOutcome::failed(plan.as<PlannedCommand::Unsupported>()->message));
    case Kind::activateApp:
      if (const auto activate = platform_.onActivateApp)
        return activate(plan.as<PlannedCommand::ActivateApp>()->bundleIDs,
                        byAnswer("IDE에서 열어 주세요"));
      return plainly(ActionOutcome::failed(L10n::tr("IDE에서 열어 주세요")));
    case Kind::signalTerminate:
      return finish(run, stopCodex(run, *plan.as<PlannedCommand::SignalTerminate>()));
    case Kind::stopElsewhere:
      return plainly(
          ActionOutcome::stopElsewhere(plan.as<PlannedCommand::StopElsewhere>()->message));
    case Kind::focusTerminal:
      if (const auto focus = platform_.onFocusTerminal)
        return focus(plan.as<PlannedCommand::FocusTerminal>()->pid,
                     byAnswer("터미널 창을 찾지 못했어요"));
      return plainly(ActionOutcome::failed(L10n::tr("터미널 창을 찾지 못했어요")));
    case Kind::resumeForWeb:
      return resumeForWeb(run, *plan.as<PlannedCommand::ResumeForWeb>());
    case Kind::hide:
      return finish(run, hide(run));
    // Nothing is left to do, so the run succeeds and finish still refreshes the store.
    case Kind::alreadyRunning:
      return plainly(ActionOutcome::ok());
    case Kind::corvelSleep:
      return finish(run, sleepInApp(run));
  }
}

// Prepares a Claude command in up to three steps: gather log details in the background, open the
// desktop app where that applies, then launch.
void SessionPerformer::runClaude(const Run& run, const PlannedCommand::Cli& command) {
  if (run->action.kind() == ActionKind::wake && run->entry && runsElsewhereNow(*run->entry))
    return finish(run, refusedAsRunning(run));
  // The lookup may wait for the login shell.
  guard_.inBackground(
      Priority::userInitiated,
      [runner = env_.runner, files = &files_, cwd = command.cwd] {
        // Works on what it captured and not on the performer, as it runs on another thread.
        std::string detail = cwdDetail(*files, cwd);
        if (const auto found = runner->lookup()) detail += " claude=" + *found;
        return detail;
      },
      [this, run, command](std::string detail) {
        // All three must hold: the caller wants the app in front, the command begins with the
        // desktop flag, and the action is an enter or a wake. A restored session fails the first.
        const bool desktopApplies = run->bringAppForward && !command.args.empty() &&
                                    command.args.front() == ProcessRunner::desktopFlag &&
                                    isEnterOrWake(run->action);
        const auto open = platform_.onOpenDesktopApp;
        // Without a handler the launch goes ahead and still gets the desktop time limit, but
        // `run->desktop` stays empty, so launchClaude does not soften a timeout or failure.
        if (!desktopApplies || !open) {
          run->step += detail;
          return launchClaude(run, command, desktopApplies);
        }
        // The launch follows whatever the app answered; the answer is kept to judge the result by.
        open(guard_.guarded([this, run, command, detail](DesktopAppOpen answer) {
          run->desktop = answer;
          // A step S with the detail " cwd=yes" becomes "claudeApp(answer) + S cwd=yes", in the
          // order things happened.
          run->step = "claudeApp(" + std::string(answer.logText()) + ") + " + run->step + detail;
          launchClaude(run, command, true);
        }));
      });
}

// A wake with a record goes to the coordinator, which gets the arguments and folder. Everything
// else goes straight to the command line, where `desktopApplies` sets a time limit.
void SessionPerformer::launchClaude(const Run& run, const PlannedCommand::Cli& command,
                                    bool desktopApplies) {
  if (run->action.kind() == ActionKind::wake && run->entry) {
    // Copied into the background work along with the entry, so that neither depends on the run or
    // the performer there.
    const WakeCoordinator coordinator{
        cli_,      env_.jobsDir,       env_.sessionsDir,    env_.probe,
        registry_, env_.rcWaitTimeout, env_.rcWaitInterval, &files_};
    guard_.inBackground(
        Priority::userInitiated,
        [coordinator, entry = *run->entry, command, allowRetry = run->bringAppForward] {
          return coordinator.wake(entry, command.args, command.cwd, allowRetry);
        },
        [this, run](ActionOutcome outcome) {
          finish(run, PlanResult{std::move(outcome), run->step});
        });
    return;
  }
  std::optional<double> timeout;
  if (desktopApplies) timeout = env_.desktopOpenTimeout;
  guard_.inBackground(
      Priority::userInitiated,
      [cli = cli_, planned = PlannedCommand::cli(command.args, command.cwd), key = run->id,
       timeout] { return cli->performWithStatus(planned, key, timeout); },
      [this, run](ClaudeCLI::Run result) {
        // Once the app has opened, a command that ran out of time counts as done, and one that
        // failed gets a message pointing to the app. The timeout is tested first so that it is not
        // reported as a failure.
        const bool opened = run->desktop && run->desktop->didOpen();
        if (opened && result.timedOut)
          return finish(
              run, PlanResult{ActionOutcome::ok(), run->step, std::nullopt, "ok timeout(soft)"});
        // The user sees the softer message, while the log keeps the command's own outcome and
        // status.
        if (opened && result.outcome.kind() == ActionOutcome::Kind::failed)
          return finish(run, PlanResult{ActionOutcome::failed(L10n::tr(
                                            "Claude 앱을 열었어요. 이 대화는 앱에서 찾아 주세요")),
                                        run->step, result.status,
                                        ActionLog::describe(result.outcome, result.status)});
        finish(run, PlanResult{std::move(result.outcome), run->step, result.status});
      });
}

// Resumes the session from the command line, then waits for its remote link to appear and opens
// it.
void SessionPerformer::resumeForWeb(const Run& run, const PlannedCommand::ResumeForWeb& command) {
  if (!run->id || !run->entry)
    return finish(run,
                  PlanResult{ActionOutcome::failed(L10n::tr("세션을 찾을 수 없어요")), run->step});
  guard_.inBackground(
      Priority::userInitiated,
      [cli = cli_, registry = registry_, jobsDir = env_.jobsDir.string(), files = &files_,
       planned = PlannedCommand::cli(command.args, command.cwd), id = *run->id] {
        auto result = cli->performWithStatus(planned, id);
        const auto* ok = result.outcome.as<ActionOutcome::Ok>();
        // Resolved before the reply, which reads the entry again to learn whether the session
        // moved to a new id.
        if (ok && ok->newShortId)
          CopyResolver::resolve(*ok->newShortId, id, JobsDirReader(jobsDir, *files), *registry);
        return result;
      },
      [this, run](ClaudeCLI::Run result) {
        if (result.outcome.kind() != ActionOutcome::Kind::ok)
          return finish(run, PlanResult{std::move(result.outcome), run->step, result.status});
        const auto entry = entryFor(run->id);
        // Both ids are watched after a move, as the link may appear under either; without one the
        // set collapses to a single id.
        std::set<std::string> watched{*run->id,
                                      entry && entry->movedTo ? *entry->movedTo : *run->id};
        // A fixed point on the monotonic clock, so a change of the wall clock neither shortens nor
        // prolongs the wait.
        watchForLink(run, std::move(watched), executor_.monotonicNow() + env_.rcWaitTimeout,
                     result.status);
      });
}

// Looks once per call and schedules the next look itself, so no thread is held while waiting. With
// a timeout of 10 and an interval of 3, it looks at about 0, 3, 6 and 9 seconds and gives up at
// 12.
void SessionPerformer::watchForLink(const Run& run, std::set<std::string> watched, double deadline,
                                    std::optional<std::int32_t> status) {
  if (executor_.monotonicNow() >= deadline)
    return finish(run,
                  PlanResult{ActionOutcome::failed(L10n::tr("깨웠어요. 원격 연결은 아직이에요")),
                             run->step, status});
  std::optional<std::string> link;
  for (const auto& record :
       WakeCoordinator::liveRecords(watched, env_.sessionsDir, *env_.probe, files_))
    if (record.bridgeSessionId) {
      // The first record with a bridge session id settles this look; the ones after it are not
      // tried.
      link = RemoteControlURL::from(*record.bridgeSessionId);
      break;
    }
  if (link) {
    const auto open = platform_.onOpenURL;
    if (!open) return finish(run, PlanResult{ActionOutcome::ok(), run->step, status});
    return open(*link, guard_.guarded([this, run, status](bool opened) {
      finish(run, PlanResult{opened ? ActionOutcome::ok()
                                    : ActionOutcome::failed(L10n::tr("링크를 열지 못했어요")),
                             run->step, status});
    }));
  }
  // The deadline is passed on unchanged, so all the pauses count against one limit. The command's
  // status travels along for the final log line.
  executor_.afterDelay(env_.rcWaitInterval,
                       guard_.guarded([this, run, watched = std::move(watched), deadline, status] {
                         watchForLink(run, watched, deadline, status);
                       }));
}

// Ends a Codex process only after checking its identity. Pids below 2 are refused because kill
// gives 0 and negative numbers a wider meaning and 1 is the system's first process; the app's own
// pid is refused so that it cannot end itself.
SessionPerformer::PlanResult SessionPerformer::stopCodex(
    const Run& run, const PlannedCommand::SignalTerminate& command) const {
  const PlanResult unverified{
      ActionOutcome::failed(L10n::tr("Codex 프로세스를 확인하지 못해서 끄지 않았어요")), run->step,
      std::nullopt, "refused(process)"};
  // The pid came from a hook line, which any process of the user can append.
  if (command.pid < 2 || command.pid == ::getpid()) return unverified;
  const ProcessProbing& probe = *env_.probe;
  // The check is handed over as a function, so it runs as part of the termination and not at some
  // earlier moment. The start stamp tells the session's process from a later one with a reused
  // pid.
  switch (env_.signal->terminateVerified(command.pid, [&] {
    return CodexReconciler::verifiedForSignal(command.pid, command.start, probe) &&
           !probe.parentRunsInApp(command.pid);
  })) {
    case ProcessSignalling::Result::sent:
      return PlanResult{ActionOutcome::ok(), run->step};
    case ProcessSignalling::Result::refused:
      return unverified;
    case ProcessSignalling::Result::failed:
      break;
  }
  // The process passed the check but the signal failed, which the log keeps apart from a refusal.
  return PlanResult{ActionOutcome::failed(L10n::tr("Codex를 끄지 못했어요")), run->step,
                    std::nullopt, "failed(signal)"};
}

// Here the save decides the outcome: if it fails, the user is told so, although the record in
// memory is already hidden.
SessionPerformer::PlanResult SessionPerformer::hide(const Run& run) {
  if (!run->id)
    return PlanResult{ActionOutcome::failed(L10n::tr("세션을 찾을 수 없어요")), run->step};
  const Instant now = env_.clock();
  registry_->update(*run->id, [&](SessionEntry& entry) {
    entry.hidden = true;
    entry.hiddenAt = now;
  });
  if (store_.saveRegistry(now)) return PlanResult{ActionOutcome::ok(), run->step};
  return PlanResult{ActionOutcome::failed(L10n::tr("저장하지 못했어요")), run->step};
}

// Puts the session to sleep in the records alone; no process is signalled.
SessionPerformer::PlanResult SessionPerformer::sleepInApp(const Run& run) {
  if (!run->id)
    return PlanResult{ActionOutcome::failed(L10n::tr("세션을 찾을 수 없어요")), run->step};
  const Instant now = env_.clock();
  registry_->update(*run->id, [&](SessionEntry& entry) {
    entry.codexPhase = CodexPhase::ended;
    entry.endedAt = now;
    entry.endReason = EndReason::userEnded;
  });
  // A failed save is written by a later pass; the friend falls asleep either way.
  store_.saveRegistry(now);
  // Published at once, so the views show the change without waiting for the refresh in finish.
  store_.publish(registry_->entries(), now);
  return PlanResult{ActionOutcome::ok(), run->step};
}

SessionPerformer::PlanResult SessionPerformer::refusedAsRunning(const Run& run) const {
  return PlanResult{ActionOutcome::failed(L10n::tr("이미 다른 곳에서 실행 중이에요")), run->step,
                    std::nullopt, "refused(running)"};
}

// The one end of every admitted action. `result.logged` replaces the described outcome in the log
// where a branch has a more exact word for it.
void SessionPerformer::finish(const Run& run, PlanResult result) {
  const Instant now = env_.clock();
  actionLog_->record(
      ActionLog::describe(run->action), originText(entryFor(run->id)), run->id, result.step,
      result.logged ? *result.logged : ActionLog::describe(result.outcome, result.status), now);
  if (const auto* ok = result.outcome.as<ActionOutcome::Ok>()) {
    // A success counts as waking only if a process was started. A wake carried out in a terminal
    // at 100 is marked until 130, while entering a living session marks nothing.
    const auto starts = planStartsProcess_.find(run->key);
    const bool startedProcess = starts != planStartsProcess_.end() && starts->second;
    const bool wakes = run->action.kind() == ActionKind::wake || run->restartingEnter;
    if (wakes && startedProcess && run->id) store_.markWaking(*run->id, now + wakeWindow);
    if (run->action.kind() == ActionKind::create && ok->newShortId) {
      // The new session has no record yet, so its name is held under the job short id for 600
      // seconds. A name that cleaning rejects is not held.
      if (auto name = SessionEntry::cleanCustomName(run->action.name()))
        store_.holdName(*ok->newShortId,
                        RegistryUpkeep::HeldName{std::move(*name), now + nameHoldWindow});
    }
  }
  // The waking mark and the held name are set before the refresh so that it can take them into
  // account. The key is freed only when the refresh is through, which keeps a second press from
  // acting on the old state.
  store_.refresh([this, run, outcome = std::move(result.outcome)] {
    planStartsProcess_.erase(run->key);
    // Freed before the reply, so the caller may start the next action on the same session from
    // inside it.
    inFlight_.erase(run->key);
    if (run->done) run->done(outcome);
  });
}
