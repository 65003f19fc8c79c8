#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "Claude/ClaudeCLI.h"
#include "Concurrency/Executor.h"
#include "Concurrency/OwnerGuard.h"
#include "Environment/CorvelEnvironment.h"
#include "Files/FileSystem.h"
#include "L10n/AppTheme.h"
#include "Session/ActionOutcome.h"
#include "Session/DesktopAppOpen.h"
#include "Session/PlannedCommand.h"
#include "Session/SessionAction.h"
#include "Session/SessionEntry.h"
#include "State/SessionObservation.h"
#include "Store/ActionLog.h"
#include "Store/ActionPlatform.h"
#include "Store/LetGo.h"
#include "Store/RecoveryPlanner.h"
#include "Store/Registry.h"
#include "Store/RegistryUpkeep.h"
#include "Time/Instant.h"

// Runs the user's actions on sessions: plans each, carries the plan out through the platform,
// writes one action-log line for it and has the store refresh before it answers; and wakes the
// sessions a reboot ended, one after another. Main thread only.
class SessionPerformer {
 public:
  template <typename T>
  using Reply = ActionPlatform::Reply<T>;

  // What an action needs of the store that holds the sessions.
  class Store {
   public:
    using Observations = std::map<std::string, SessionObservation>;

    virtual ~Store() = default;

    // What the last refresh learned about each session.
    virtual const Observations& observations() const = 0;
    virtual bool isWaking(const std::string& id) const = 0;
    // Counts the session, and the one it moved to, as being woken until `until`.
    virtual void markWaking(const std::string& id, Instant until) = 0;
    // Keeps the name for the session that the background job of `shortId` is about to show.
    virtual void holdName(const std::string& shortId, RegistryUpkeep::HeldName name) = 0;
    // Writes the registry; true on success.
    virtual bool saveRegistry(Instant now) = 0;
    virtual void publish(const Registry::Entries& entries, Instant now) = 0;
    // Runs a refresh pass; `done` runs once it is over.
    virtual void refresh(std::function<void()> done) = 0;
  };

  SessionPerformer(Store& store, const ActionPlatform& platform, CorvelEnvironment env,
                   Executor& executor, std::shared_ptr<Registry> registry,
                   std::shared_ptr<ActionLog> actionLog, FileSystem& files);
  SessionPerformer(const SessionPerformer&) = delete;
  SessionPerformer& operator=(const SessionPerformer&) = delete;

  // Plans and runs the action on the session (none for a create), writes one action-log line and
  // refreshes; `done` gets the outcome. A second action for the same session, or any while the
  // session is being woken, is refused at once as busy.
  void perform(const SessionAction& action, const std::optional<std::string>& id,
               bool bringAppForward, Reply<ActionOutcome> done = {});
  // The log line of an action refused for `why` ("running", "waking", "app").
  void logIgnored(const SessionAction& action, const std::optional<std::string>& id,
                  std::string_view why);
  // Whether the entry's Codex process also serves another session or runs in an app.
  bool sharesProcess(const std::optional<SessionEntry>& entry) const;

  bool canEnter(const std::string& id) const;
  std::optional<PlannedCommand> sleepPlan(const std::string& id) const;
  std::optional<LetGo::Decision> letGoDecision(const std::string& id) const;
  std::optional<std::string> letGoNote(const std::string& id, AppTheme theme) const;

  // Wakes the sessions one after another, without bringing their apps forward.
  void restore(const std::vector<std::string>& ids, Executor::Cancellation cancel,
               Reply<RecoveryPlanner::Outcomes> done);

 private:
  // What running a plan gave: the outcome, the log's step, the command's exit status, and a
  // logged result that replaces the outcome's description.
  struct PlanResult {
    ActionOutcome outcome;
    std::string step;
    std::optional<std::int32_t> status{};
    std::optional<std::string> logged{};
  };
  struct ActionRun;
  using Run = std::shared_ptr<ActionRun>;

  std::optional<SessionEntry> entryFor(const std::optional<std::string>& id) const;
  // The entry as an enter plans with it: an alive terminal Codex session whose record names no
  // process of its own, or the shared server, is entered at its own client in the process table.
  std::optional<SessionEntry> enteredAs(std::optional<SessionEntry> entry, bool alive) const;
  // The last refresh's observation, else whether the session has not ended.
  bool observedAlive(const std::string& id, const std::optional<SessionEntry>& entry) const;
  bool runsElsewhereNow(const SessionEntry& entry) const;
  bool codexAppInstalledFor(const std::optional<SessionEntry>& entry) const;

  void execute(const Run& run);
  void planAndRun(const Run& run, const std::optional<std::string>& codexPath);
  void carryOut(const Run& run, const PlannedCommand& plan);
  void runClaude(const Run& run, const PlannedCommand::Cli& command);
  void launchClaude(const Run& run, const PlannedCommand::Cli& command, bool desktopApplies);
  void resumeForWeb(const Run& run, const PlannedCommand::ResumeForWeb& command);
  void watchForLink(const Run& run, std::set<std::string> watched, double deadline,
                    std::optional<std::int32_t> status);
  PlanResult stopCodex(const Run& run, const PlannedCommand::SignalTerminate& command) const;
  PlanResult hide(const Run& run);
  PlanResult sleepInApp(const Run& run);
  PlanResult refusedAsRunning(const Run& run) const;
  void finish(const Run& run, PlanResult result);

  // Tests read the bookkeeping of actions.
  friend struct StoreTestAccess;

  Store& store_;
  const ActionPlatform& platform_;
  CorvelEnvironment env_;
  Executor& executor_;
  std::shared_ptr<Registry> registry_;
  std::shared_ptr<ActionLog> actionLog_;
  FileSystem& files_;
  OwnerGuard guard_{executor_};

  std::shared_ptr<ClaudeCLI> cli_ = std::make_shared<ClaudeCLI>(
      env_.runner, ClaudeCLI::steadySleeper(),
      [&executor = executor_] { return executor.monotonicNow(); }, env_.home);
  std::set<std::string> inFlight_;
  std::map<std::string, bool> planStartsProcess_;
};
