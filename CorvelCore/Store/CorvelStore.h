#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Claude/ProjectSessionIndex.h"
#include "Claude/Reconciler.h"
#include "Claude/ScheduledWakeReader.h"
#include "Claude/TranscriptTitleReader.h"
#include "Codex/CodexDatabaseCache.h"
#include "Codex/CodexSourceStatus.h"
#include "Codex/ReviewerCache.h"
#include "Concurrency/Executor.h"
#include "Concurrency/OwnerGuard.h"
#include "Environment/CorvelEnvironment.h"
#include "Files/FileSystem.h"
#include "Friends/Friend.h"
#include "HookEvents/HookEventLog.h"
#include "L10n/AppTheme.h"
#include "Observation/Published.h"
#include "Session/ActionOutcome.h"
#include "Session/PlannedCommand.h"
#include "Session/SessionAction.h"
#include "Session/SessionEntry.h"
#include "Session/Thresholds.h"
#include "State/CorvelState.h"
#include "State/SessionObservation.h"
#include "Store/ActionLog.h"
#include "Store/ActionPlatform.h"
#include "Store/ClaudePass.h"
#include "Store/DeletedSessions.h"
#include "Store/GoneTracker.h"
#include "Store/LetGo.h"
#include "Store/Publishing.h"
#include "Store/RecoveryPlanner.h"
#include "Store/Registry.h"
#include "Store/RegistryUpkeep.h"
#include "Store/SessionPerformer.h"
#include "Visibility/FolderCatalogCache.h"
#include "Visibility/FolderSummary.h"
#include "Visibility/SessionVisibility.h"

// The single source of truth of the running app: the persisted registry, the refresh loop that
// merges the outside world into it, and the published lists of friends. Everything but the
// lock-guarded components belongs to the main thread; asynchronous operations complete through
// a callback run there. The user's actions run through its performer, on the platform the app
// installs in its ActionPlatform members.
class CorvelStore : public ActionPlatform, private SessionPerformer::Store {
 public:
  using Done = std::function<void()>;
  using Entries = Registry::Entries;
  using Observations = std::map<std::string, SessionObservation>;

  // The least time between two looks for deleted transcripts and threads.
  static constexpr double goneCheckInterval = 30;

  CorvelStore(CorvelEnvironment env, Executor& executor, FileSystem& files = FileSystem::system());
  ~CorvelStore() override;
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
  const Observations& observations() const override { return observations_; }
  const std::shared_ptr<ActionLog>& sharedActionLog() const { return actionLog_; }

  // Resolves every entry's state and publishes the friends, the counts and the folders; then
  // reports transitions and state changes, never on the store's first publish. Main thread only.
  void publish(const Entries& entries, Instant now) override;

  // Writes the registry; true, with what was written remembered, on success.
  bool saveRegistry(Instant now) override;
  // Equal but for `lastSeenAlive`, which every pass refreshes for every live session.
  static bool equalWithoutLiveness(const Entries& a, const Entries& b);

  // Stores the visibility settings; republishes at once after the first publish, and refreshes
  // when the change needs files the last pass did not read.
  void setVisibility(SessionVisibility value);
  // Drops the wake-ups that are back or overdue and republishes `waking`.
  void settleWakes(const Entries& entries, Instant now);

  // Running the user's actions, the edits of one session and the recovery after a reboot.

  // Plans and runs the action on the session (none for a create), writes one action-log line and
  // refreshes; `done` gets the outcome. A second action for the same session, or any while the
  // session is being woken, is refused at once as busy.
  void perform(const SessionAction& action, const std::optional<std::string>& id,
               bool bringAppForward, Reply<ActionOutcome> done = {}) {
    performer_.perform(action, id, bringAppForward, std::move(done));
  }
  // The log line of an action refused for `why` ("running", "waking", "app").
  void logIgnored(const SessionAction& action, const std::optional<std::string>& id,
                  std::string_view why) {
    performer_.logIgnored(action, id, why);
  }
  bool isWaking(const std::string& id) const override;
  // Whether the entry's Codex process also serves another session or runs in an app.
  bool sharesProcess(const std::optional<SessionEntry>& entry) const {
    return performer_.sharesProcess(entry);
  }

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
  bool canEnter(const std::string& id) const { return performer_.canEnter(id); }
  std::optional<PlannedCommand> sleepPlan(const std::string& id) const {
    return performer_.sleepPlan(id);
  }
  std::optional<LetGo::Decision> letGoDecision(const std::string& id) const {
    return performer_.letGoDecision(id);
  }
  std::optional<std::string> letGoNote(const std::string& id, AppTheme theme) const {
    return performer_.letGoNote(id, theme);
  }

  // The shown friends whose sessions a reboot ended since the last launch, newest first.
  std::vector<Friend> recoveryCandidates(std::optional<Instant> lastLaunch) const;
  // Wakes the sessions one after another, without bringing their apps forward.
  void restore(const std::vector<std::string>& ids, Executor::Cancellation cancel,
               Reply<RecoveryPlanner::Outcomes> done) {
    performer_.restore(ids, std::move(cancel), std::move(done));
  }

 private:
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
    std::optional<DeletedSessions::Check> deletedCheck{};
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

  void markWaking(const std::string& id, Instant until) override;
  void holdName(const std::string& shortId, RegistryUpkeep::HeldName name) override;
  void refresh(Done done) override { tick(std::move(done)); }
  // `waking` is the set of ids in `pendingWake_`.
  void publishWaking();

  // Tests read the bookkeeping of actions and set observations.
  friend struct StoreTestAccess;

  CorvelEnvironment env_;
  Executor& executor_;
  OwnerGuard guard_{executor_};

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
  bool seeded_ = false;  // a pass, which read the sessions, has published

  // Names given to sessions just created as background jobs, by job short id.
  RegistryUpkeep::HeldNames pendingNames_;
  // Wake deadlines by session id.
  std::map<std::string, Instant> pendingWake_;

  bool looping_ = false;
  std::uint64_t loopGeneration_ = 0;
  Executor::Cancellation loopWait_;

  // On this store as the performer's store, and on its ActionPlatform members.
  SessionPerformer performer_{*this, *this, env_, executor_, registry_, actionLog_, files_};
};
