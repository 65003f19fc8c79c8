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
#include "Claude/ProjectSessionIndex.h"
#include "Claude/Reconciler.h"
#include "Claude/ScheduledWakeReader.h"
#include "Claude/TranscriptTitleReader.h"
#include "Codex/CodexDatabaseCache.h"
#include "Codex/CodexSourceStatus.h"
#include "Codex/ReviewerCache.h"
#include "Concurrency/Executor.h"
#include "Environment/CorvelEnvironment.h"
#include "Files/FileSystem.h"
#include "Friends/Friend.h"
#include "HookEvents/HookEventLog.h"
#include "L10n/AppTheme.h"
#include "Observation/Published.h"
#include "Session/ActionOutcome.h"
#include "Session/DesktopAppOpen.h"
#include "Session/OpenMode.h"
#include "Session/PlannedCommand.h"
#include "Session/SessionAction.h"
#include "Session/SessionEntry.h"
#include "Session/Thresholds.h"
#include "State/CorvelState.h"
#include "State/SessionObservation.h"
#include "Store/ActionLog.h"
#include "Store/ClaudePass.h"
#include "Store/GoneTracker.h"
#include "Store/LetGo.h"
#include "Store/Publishing.h"
#include "Store/RecoveryPlanner.h"
#include "Store/Registry.h"
#include "Store/RegistryUpkeep.h"
#include "Visibility/FolderCatalogCache.h"
#include "Visibility/FolderSummary.h"
#include "Visibility/SessionVisibility.h"

// The single source of truth of the running app: the persisted registry, the refresh loop that
// merges the outside world into it, and the published lists of friends. Everything but the
// lock-guarded components belongs to the main thread; asynchronous operations complete through
// a callback run there.
class CorvelStore {
 public:
  using Done = std::function<void()>;
  using Entries = Registry::Entries;
  using Observations = std::map<std::string, SessionObservation>;

  // The least time between two looks for deleted transcripts and threads.
  static constexpr double goneCheckInterval = 30;

  // One look for sessions whose transcript or thread was deleted: every id examined, and those
  // of them found missing.
  struct DeletedCheck {
    std::set<std::string> checked{};
    std::set<std::string> missing{};

    bool operator==(const DeletedCheck&) const = default;
  };

  // What the Codex step learned: an observation per Codex session, and how its source read.
  struct CodexReading {
    Observations observations{};
    CodexSourceStatus status = CodexSourceStatus::missing;
  };

  CorvelStore(CorvelEnvironment env, Executor& executor, FileSystem& files = FileSystem::system());
  ~CorvelStore();
  CorvelStore(const CorvelStore&) = delete;
  CorvelStore& operator=(const CorvelStore&) = delete;

  Published<std::vector<Friend>> friends;
  Published<std::vector<Friend>> pastFriends;
  Published<Thresholds> thresholds;
  Published<std::set<std::string>> waking;
  Published<SessionVisibility> visibility;
  Published<std::vector<FolderSummary>> folders;
  Published<std::int64_t> screenedCount;
  Published<std::int64_t> screenedPastCount;
  Published<CodexSourceStatus> codexSource{CodexSourceStatus::off};
  Published<std::optional<Instant>> lastCodexHookEventAt;

  // A visible friend that has just entered trouble or needs attention, with its new state.
  std::function<void(const Friend&, const CorvelState&)> onTransition;
  // A visible friend whose kind of state changed: the friend, the previous and the new state.
  std::function<void(const Friend&, const std::optional<CorvelState>&, const CorvelState&)>
      onStateChange;
  // The ids of the sessions that left the registry since the last pass, so that what is kept
  // for them elsewhere goes with them.
  std::function<void(const std::set<std::string>&)> onSessionsLeft;

  void setThresholds(Thresholds value) { thresholds.set(value); }

  void start();
  // Runs one refresh pass, coalesced with a running one: `done` runs after a pass that began
  // after this call has finished.
  void tick(Done done = {});
  void stop();
  // Stops the loop and every write, while the support folder is being moved away.
  void shutDown();
  void resume();
  void showSample(std::vector<Friend> friendList, std::vector<Friend> past);

  ActionLog& actionLog() { return *actionLog_; }
  // What the last refresh learned about each session.
  const Observations& observations() const { return observations_; }
  const std::shared_ptr<ActionLog>& sharedActionLog() const { return actionLog_; }

  // Resolves every entry's state and publishes the friends, the counts and the folders; then
  // reports transitions and state changes, never on the store's first publish. Main thread only.
  void publish(const Entries& entries, Instant now);

  // Writes the registry; true, with what was written remembered, on success.
  bool saveRegistry(Instant now);
  // Equal but for `lastSeenAlive`, which every pass refreshes for every live session.
  static bool equalWithoutLiveness(const Entries& a, const Entries& b);

  // Stores the visibility settings; republishes at once after the first publish, and refreshes
  // when the change needs files the last pass did not read.
  void setVisibility(SessionVisibility value);
  // Drops the wake-ups that are back or overdue and republishes `waking`.
  void settleWakes(const Entries& entries, Instant now);

  // The background steps of a refresh that the Claude merge leaves out. Each takes the
  // registry's lock itself, first, and never fails.

  // Sets the scheduled wake-up of each living Claude session that is idle or at its prompt,
  // from the transcript where its folder says it lies; with the sizes `titles` saw this pass
  // when given. Each call is one pass of `reader`.
  static void readWakes(Observations& observations, Registry& registry,
                        const std::string& projectsDir, ScheduledWakeReader& reader,
                        TranscriptTitleReader* titles = nullptr);
  // Merges Codex's threads, goals, rollouts and this pass's Codex hook events into the
  // registry's Codex records, and hands out their characters. The databases are read before
  // the registry's lock is taken, through `databases` when given, the rollouts while it is held.
  static CodexReading reconcileCodex(const std::string& dir, Registry& registry,
                                     const std::vector<HookEvent>& events,
                                     const CorvelEnvironment& env,
                                     CodexRolloutTail::ReviewerCache& reviewers,
                                     FileSystem& files = FileSystem::system(),
                                     CodexDatabaseCache* databases = nullptr);
  // Ended sessions, not moved to another id, whose transcript (with `titles`) or Codex thread
  // (with `codexDir`) is gone; nothing when given neither. `keep` spares Claude sessions.
  static std::optional<DeletedCheck> lookForDeleted(Registry& registry,
                                                    TranscriptTitleReader* titles,
                                                    const std::set<std::string>& keep,
                                                    const std::optional<std::string>& codexDir,
                                                    FileSystem& files = FileSystem::system());
  // Ended Claude sessions, not in `keep`, that the Claude desktop app reports as deleted.
  static std::set<std::string> deletedInClaudeApp(Registry& registry,
                                                  const std::string& projectsDir,
                                                  const std::set<std::string>& keep,
                                                  FileSystem& files = FileSystem::system());

 private:
  // Runs `work` off the main thread and hands its result to `then` on the main thread, unless
  // the store is gone by then.
  template <typename Work, typename Then>
  void inBackground(Executor::Priority priority, Work work, Then then);
  // Wraps a main-thread task so it does nothing once the store is destroyed.
  std::function<void()> guarded(std::function<void()> task);

  // What a pass hands its background half: values and lock-guarded components only, each
  // present only when the visibility and the deleted-check spacing call for it.
  struct PassSources {
    std::shared_ptr<HookEventLog> hookLog;
    std::shared_ptr<Registry> registry;
    std::shared_ptr<ScheduledWakeReader> wakeReader;
    std::shared_ptr<TranscriptTitleReader> titles;
    bool claudeShown = false;
    ClaudePass claude;
    std::shared_ptr<ProjectSessionIndex> projectIndex;
    std::optional<std::string> codexDir;
    Observations earlier;
    std::shared_ptr<TranscriptTitleReader> goneTitles;
    std::optional<std::string> goneCodexDir;
    std::optional<std::string> projectsDir;
    CorvelEnvironment env;
    std::shared_ptr<CodexRolloutTail::ReviewerCache> reviewers;
    std::shared_ptr<CodexDatabaseCache> databases;
    FileSystem* files;
  };
  // What the background half of a pass found.
  struct PassReading {
    bool claudeShown = false;
    Observations observations{};
    std::optional<std::set<std::string>> projectIDs{};  // absent without a project index
    std::optional<CodexSourceStatus> codexStatus{};     // absent while Codex is hidden
    std::optional<Instant> newestCodexEvent{};
    std::optional<DeletedCheck> deletedCheck{};
    std::set<std::string> deletedInApp{};
  };

  void runPasses();
  void runPass(Done finished);
  PassSources capturePass();
  static PassReading readSources(const PassSources& sources);
  void mergePass(PassReading reading, Done finished);
  // Drops what the store keeps for sessions that left the registry.
  void forgetDeparted(const std::vector<SessionEntry>& left);
  void finishPass(const Entries& entries, Instant now, Done finished);
  void waitForStartTrim(Done then);
  void loopStep(std::uint64_t generation);

  CorvelEnvironment env_;
  Executor& executor_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);

  std::shared_ptr<Registry> registry_;
  std::shared_ptr<HookEventLog> hookLog_;
  std::shared_ptr<ActionLog> actionLog_;
  FileSystem& files_;
  // Present only with a projects folder.
  std::shared_ptr<TranscriptTitleReader> titleReader_;
  Reconciler reconciler_;
  std::shared_ptr<ScheduledWakeReader> wakeReader_;
  // Present only with the Claude desktop app's sessions folder.
  std::shared_ptr<ProjectSessionIndex> projectIndex_;
  std::shared_ptr<CodexRolloutTail::ReviewerCache> reviewers_;
  std::shared_ptr<CodexDatabaseCache> codexDatabases_ = std::make_shared<CodexDatabaseCache>();
  std::shared_ptr<ClaudePass::FileCaches> claudeFiles_ = std::make_shared<ClaudePass::FileCaches>();
  GoneTracker goneTracker_;

  // The registry as the last pass left it, for its publish and save check outside the lock and
  // to tell the sessions that left since.
  Entries passEntries_;
  bool startTrimPending_ = true;
  std::vector<Done> afterStartTrim_;
  Entries lastSaved_;
  std::optional<Instant> lastSaveTime_;

  bool ticking_ = false;
  bool tickRequested_ = false;
  std::vector<Done> tickWaiters_;

  // What the last refresh learned about each session.
  std::map<std::string, SessionObservation> observations_;
  // Sessions the Claude desktop app lists as project sessions, as of the last refresh.
  std::set<std::string> projectIDs_;
  // When the last deleted-session check ran.
  std::optional<Instant> lastGoneCheck_;
  Publishing::States lastStates_;
  Publishing::KindsSeen kindSeen_;
  FolderCatalogCache folderCache_;
  bool seeded_ = false;  // a publish has happened

  // Names given to sessions just created as background jobs, by job short id.
  RegistryUpkeep::HeldNames pendingNames_;
  // Wake deadlines by session id.
  std::map<std::string, Instant> pendingWake_;

  bool looping_ = false;
  std::uint64_t loopGeneration_ = 0;
  Executor::Cancellation loopWait_;

  // Running the user's actions, the edits of one session and the recovery after a reboot.
 public:
  // An installed callback answers through its reply, once, on the main thread.
  template <typename T>
  using Reply = std::function<void(T)>;

  // Whether the link opened.
  std::function<void(const std::string& url, Reply<bool>)> onOpenURL;
  // Runs a command line in a terminal in the folder; a message when it could not.
  std::function<void(const std::string& command, const std::string& cwd,
                     Reply<std::optional<std::string>>)>
      onRunInTerminal;
  std::function<OpenMode(SessionProvider)> openMode = [](SessionProvider) { return OpenMode::app; };
  std::function<bool()> codexAppInstalled = [] { return true; };
  // Whether the terminal that runs the process came to the front.
  std::function<void(std::int32_t pid, Reply<bool>)> onFocusTerminal;
  std::function<void(Reply<DesktopAppOpen>)> onOpenDesktopApp;
  // Whether one of the apps, the first that runs, came to the front.
  std::function<void(const std::vector<std::string>& bundleIDs, Reply<bool>)> onActivateApp;
  // The Codex command's path, when it can be found.
  std::function<void(Reply<std::optional<std::string>>)> codexCommand;

  // Plans and runs the action on the session (none for a create), writes one action-log line and
  // refreshes; `done` gets the outcome. A second action for the same session, or any while the
  // session is being woken, is refused at once as busy.
  void perform(const SessionAction& action, const std::optional<std::string>& id,
               bool bringAppForward, Reply<ActionOutcome> done = {});
  // The log line of an action refused for `why` ("running", "waking", "app").
  void logIgnored(const SessionAction& action, const std::optional<std::string>& id,
                  std::string_view why);
  bool isWaking(const std::string& id) const;
  // Whether the entry's Codex process also serves another session or runs in an app.
  bool sharesProcess(const std::optional<SessionEntry>& entry) const;

  // Sets or clears the custom name; false for an unknown session.
  void rename(const std::string& id, std::string_view name, Reply<bool> done = {});
  bool hasCustomName(const std::string& id) const;
  // True only when the flag changed.
  bool setStripOut(const std::string& id, bool stripOut);
  // Brings a let-go friend back; false when there is none to bring back.
  void unhide(const std::string& id, Reply<bool> done = {});
  // Moves the former pins to the off-strip flag; false, with every change undone, when the
  // registry could not be saved.
  bool migratePins(bool pinnedOnlyWasOn);
  bool canEnter(const std::string& id) const;
  std::optional<PlannedCommand> sleepPlan(const std::string& id) const;
  std::optional<LetGo::Decision> letGoDecision(const std::string& id) const;
  std::optional<std::string> letGoNote(const std::string& id, AppTheme theme) const;

  // The shown friends whose sessions a reboot ended since the last launch, newest first.
  std::vector<Friend> recoveryCandidates(std::optional<Instant> lastLaunch) const;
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

  template <typename T>
  Reply<T> whileAlive(Reply<T> next) const {
    return [alive = std::weak_ptr<bool>(alive_), next = std::move(next)](T value) {
      if (alive.lock()) next(std::move(value));
    };
  }

  std::optional<SessionEntry> entryFor(const std::optional<std::string>& id) const;
  // The last refresh's observation, else whether the session has not ended.
  bool observedAlive(const std::string& id, const std::optional<SessionEntry>& entry) const;
  bool runsElsewhereNow(const SessionEntry& entry) const;
  bool codexAppInstalledFor(const std::optional<SessionEntry>& entry) const;
  void markWaking(const std::string& id, Instant now);
  // `waking` is the set of ids in `pendingWake_`.
  void publishWaking();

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

  // Tests read the bookkeeping of actions and set observations.
  friend struct StoreTestAccess;

  std::shared_ptr<ClaudeCLI> cli_ = std::make_shared<ClaudeCLI>(
      env_.runner, ClaudeCLI::steadySleeper(),
      [&executor = executor_] { return executor.monotonicNow(); }, env_.home);
  std::set<std::string> inFlight_;
  std::map<std::string, bool> planStartsProcess_;
};

template <typename Work, typename Then>
void CorvelStore::inBackground(Executor::Priority priority, Work work, Then then) {
  // The executor outlives the store; the background half sees only captured values and
  // lock-guarded components, and `then` touches the store on the main thread while it lives.
  executor_.inBackground(priority, [executor = &executor_, alive = std::weak_ptr<bool>(alive_),
                                    work = std::move(work), then = std::move(then)]() mutable {
    auto result = work();
    executor->onMain([alive, then = std::move(then), result = std::move(result)]() mutable {
      if (alive.lock()) then(std::move(result));
    });
  });
}
