#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Codex/CodexSourceStatus.h"
#include "Concurrency/Executor.h"
#include "Environment/CorvelEnvironment.h"
#include "Files/FileSystem.h"
#include "Friends/Friend.h"
#include "HookEvents/HookEventLog.h"
#include "Observation/Published.h"
#include "Session/SessionEntry.h"
#include "Session/Thresholds.h"
#include "State/CorvelState.h"
#include "State/SessionObservation.h"
#include "Store/ActionLog.h"
#include "Store/Publishing.h"
#include "Store/Registry.h"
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
  Registry& registry() { return *registry_; }
  const std::shared_ptr<ActionLog>& sharedActionLog() const { return actionLog_; }

  // Resolves every entry's state and publishes the friends, the counts and the folders; then
  // reports transitions and state changes, never on the store's first publish. Main thread only.
  void publish(const Entries& entries, Instant now);

  // Writes the registry; true, with what was written remembered, on success.
  bool saveRegistry(Instant now);
  static Entries withoutLiveness(const Entries& entries);

 private:
  // Runs `work` off the main thread and hands its result to `then` on the main thread, unless
  // the store is gone by then.
  template <typename Work, typename Then>
  void inBackground(Executor::Priority priority, Work work, Then then);
  // Wraps a main-thread task so it does nothing once the store is destroyed.
  std::function<void()> guarded(std::function<void()> task);

  void runPasses();
  void runPass(Done finished);
  void finishPass(Done finished);
  void waitForStartTrim(Done then);
  void loopStep(std::uint64_t generation);

  CorvelEnvironment env_;
  Executor& executor_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);

  std::shared_ptr<Registry> registry_;
  std::shared_ptr<HookEventLog> hookLog_;
  std::shared_ptr<ActionLog> actionLog_;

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
  Publishing::States lastStates_;
  Publishing::KindsSeen kindSeen_;
  bool seeded_ = false;  // a publish has happened

  bool looping_ = false;
  std::uint64_t loopGeneration_ = 0;
  Executor::Cancellation loopWait_;
};
