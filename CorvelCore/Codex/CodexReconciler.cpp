#include "Codex/CodexReconciler.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string_view>
#include <utility>

#include "CodexAncestor.h"
#include "Session/SessionProvider.h"
#include "Text/PathDisplay.h"

namespace CodexReconciler {
namespace {

// Start times come from one computation in the hook helper and the probe.
constexpr double sameProcessTolerance = 0.001;
// A hook-only record whose thread has not appeared by then is dropped.
constexpr double unconfirmedGrace = 60;
// A rollout line this long after an approval request means the request was answered.
constexpr double approvalAnswered = 2;
constexpr std::string_view placeholderName = "Codex";

using Threads = std::map<std::string, const CodexThread*>;

bool isCodex(const SessionEntry& entry) { return entry.provider == SessionProvider::codex; }

bool isBusy(const SessionEntry& entry) {
  return entry.codexPhase == CodexPhase::working || entry.codexPhase == CodexPhase::approval;
}

SessionEntry placeholder(const std::string& key, Instant now, Instant lastSeenAlive) {
  return SessionEntry{.id = key,
                      .name = std::string(placeholderName),
                      .firstSeen = now,
                      .lastSeenAlive = lastSeenAlive,
                      .nameDerived = true,
                      .provider = SessionProvider::codex};
}

void end(SessionEntry& entry, Instant at, EndReason reason) {
  entry.codexPhase = CodexPhase::ended;
  entry.endedAt = at;
  entry.endReason = reason;
  entry.workingSince.reset();
}

// A reboot since the record was last seen alive explains the loss of its process.
EndReason lossReason(const SessionEntry& entry, Instant boot) {
  return boot > entry.lastSeenAlive ? EndReason::reboot : EndReason::vanished;
}

void finishTurn(SessionEntry& entry, Instant at) {
  entry.codexPhase = CodexPhase::done;
  entry.doneSince = at;
  entry.hasCompletedTurn = true;
  entry.workingSince.reset();
}

void work(SessionEntry& entry, Instant since) {
  entry.codexPhase = CodexPhase::working;
  if (!entry.workingSince) entry.workingSince = since;
}

bool isApplied(HookKind kind) {
  return kind != HookKind::stopFailure && kind != HookKind::notification;
}

void move(SessionEntry& entry, const HookEvent& event) {
  switch (event.kind) {
    case HookKind::sessionStart:
      if (!isBusy(entry)) entry.codexPhase = CodexPhase::started;
      break;
    case HookKind::userPromptSubmit:
    case HookKind::postToolUse:
      work(entry, event.time);
      break;
    case HookKind::permissionRequest:
      entry.codexPhase = CodexPhase::approval;
      break;
    case HookKind::stop:
      // Background tasks still running keep the turn going.
      if (event.activeBackgroundTasks.value_or(0) >= 1)
        work(entry, event.time);
      else
        finishTurn(entry, event.time);
      break;
    case HookKind::interrupt:
      finishTurn(entry, event.time);
      break;
    case HookKind::sessionEnd:
      end(entry, event.time, EndReason::userEnded);
      break;
    case HookKind::stopFailure:
    case HookKind::notification:
      break;
  }
}

// Whose process a Codex process is, the probe asked at most once per process and pass: a
// backlog of hook lines names the same few processes over and over.
class ProcessOwners {
 public:
  explicit ProcessOwners(const ProcessProbing& probe) : probe_(probe) {}

  // The shared app server runs the hooks of every terminal session and outlives them, so it is
  // no terminal session's own process; an editor's app server is its sessions' own.
  bool isOwn(SessionOrigin origin, std::int32_t pid) {
    if (origin != SessionOrigin::terminal) return true;
    const auto [answer, added] = sharedServers_.try_emplace(pid);
    if (added) answer->second = probe_.isSharedCodexServer(pid);
    return !answer->second;
  }

 private:
  const ProcessProbing& probe_;
  std::map<std::int32_t, bool> sharedServers_;
};

void apply(const HookEvent& event, Records& records, const Threads& threads, ProcessOwners& owners,
           Instant now) {
  if (!isApplied(event.kind)) return;
  const std::string key = codexKey(event.sessionId);
  auto found = records.find(key);
  if (found == records.end()) {
    if (event.kind == HookKind::sessionEnd) return;
    SessionEntry created = placeholder(key, now, event.time);
    created.codexConfirmed = false;
    found = records.emplace(key, std::move(created)).first;
  }
  SessionEntry& entry = found->second;
  if (!isCodex(entry)) return;
  if (isEnded(entry)) {
    if (entry.endedAt && event.time < *entry.endedAt) return;
    if (event.kind != HookKind::sessionEnd) {
      entry.endedAt.reset();
      entry.endReason.reset();
    }
  }
  move(entry, event);
  entry.codexSignalAt = event.time;
  if (!event.codexProcess) return;
  // A thread read in this pass tells its surface before the merge records it.
  const auto thread = threads.find(key);
  const SessionOrigin origin =
      thread == threads.end() ? entry.origin : thread->second->surface.origin();
  if (!owners.isOwn(origin, event.codexProcess->pid)) return;
  entry.codexPid = event.codexProcess->pid;
  entry.codexProcStart = event.codexProcess->start;
}

// Hook signals say more than the files; the rollout only settles what they left open.
void followRolloutAfterSignals(SessionEntry& entry, const CodexThread& thread,
                               const RolloutTask& rollout) {
  const Instant signalAt = *entry.codexSignalAt;
  if (!isEnded(entry) && isBusy(entry)) {
    const auto task = rollout(thread);
    if (task && !task->running && task->at > signalAt) finishTurn(entry, task->at);
  }
  if (!isEnded(entry) && entry.codexPhase == CodexPhase::done) {
    const auto task = rollout(thread);
    if (task && task->running && task->at > entry.doneSince.value_or(Instant::distantPast())) {
      entry.codexPhase = CodexPhase::working;
      entry.workingSince = task->at;
    }
  }
}

// Without hooks the rollout is the only word on the session's phase.
void followRolloutAlone(SessionEntry& entry, const CodexThread& thread,
                        const RolloutTask& rollout) {
  if (entry.endedAt && thread.updatedAt > *entry.endedAt) {
    entry.endedAt.reset();
    entry.endReason.reset();
    entry.codexPhase.reset();
  }
  if (isEnded(entry)) return;
  const auto task = rollout(thread);
  if (!task) return;
  if (!task->running) {
    finishTurn(entry, task->at);
  } else if (entry.codexPhase != CodexPhase::working) {
    entry.codexPhase = CodexPhase::working;
    entry.workingSince = task->at;
  }
}

void merge(const CodexThread& thread, const std::string& key, Records& records,
           const RolloutTask& rollout, const RolloutApproval& approval, Instant now) {
  auto found = records.find(key);
  bool newer = false;
  if (found == records.end()) {
    if (now - thread.updatedAt > recentWindow) return;
    SessionEntry created = placeholder(key, now, thread.updatedAt);
    created.cwd = thread.cwd;
    created.origin = thread.surface.origin();
    found = records.emplace(key, std::move(created)).first;
    newer = true;
  } else {
    newer = thread.updatedAt > found->second.lastSeenAlive;
  }
  SessionEntry& entry = found->second;
  if (!isCodex(entry)) return;

  if (thread.name) {
    entry.name = *thread.name;
    entry.nameDerived = false;
  } else if (entry.nameDerived && !thread.cwd.empty()) {
    entry.name = PathDisplay::folderName(thread.cwd);
  }
  if (!thread.cwd.empty()) entry.cwd = thread.cwd;
  entry.origin = thread.surface.origin();
  entry.codexConfirmed = true;

  if (entry.codexSignalAt && entry.codexPhase == CodexPhase::approval && !isEnded(entry)) {
    const auto check = approval(thread);
    if (check &&
        (check->autoReview == true ||
         (check->lastLineAt && *check->lastLineAt - *entry.codexSignalAt > approvalAnswered)))
      work(entry, *entry.codexSignalAt);
  }
  if (newer) {
    if (entry.codexSignalAt)
      followRolloutAfterSignals(entry, thread, rollout);
    else
      followRolloutAlone(entry, thread, rollout);
  }
  entry.lastSeenAlive = std::max(thread.updatedAt, entry.lastSeenAlive);
}

void removeUnconfirmed(Records& records, const Threads& threads, Instant now) {
  std::erase_if(records, [&](const auto& item) {
    const SessionEntry& entry = item.second;
    return isCodex(entry) && !entry.codexConfirmed && !threads.contains(item.first) &&
           now - entry.firstSeen > unconfirmedGrace;
  });
}

// The terminal Codex folders, asked for at most once per pass and only when needed.
class TerminalFolders {
 public:
  explicit TerminalFolders(const ProcessProbing& probe) : probe_(probe) {}

  const std::optional<std::set<std::string>>& get() {
    if (!asked_) folders_ = probe_.terminalCodexFolders();
    asked_ = true;
    return folders_;
  }

 private:
  const ProcessProbing& probe_;
  bool asked_ = false;
  std::optional<std::set<std::string>> folders_;
};

bool sameStart(const std::optional<double>& started, double start) {
  return started && std::abs(*started - start) <= sameProcessTolerance;
}

// The starts of the processes of the open records that name one, asked for all at once.
std::map<std::int32_t, std::optional<double>> processStarts(const Records& records,
                                                            const ProcessProbing& probe) {
  std::vector<std::int32_t> pids;
  for (const auto& [id, entry] : records)
    if (isCodex(entry) && !isEnded(entry) && entry.codexPid && entry.codexProcStart)
      pids.push_back(*entry.codexPid);
  return probe.startTimes(pids);
}

void checkLiveness(SessionEntry& entry, bool threadsRead, Instant boot, TerminalFolders& folders,
                   const std::map<std::int32_t, std::optional<double>>& starts,
                   ProcessOwners& owners, Instant now) {
  if (entry.codexPid && entry.codexProcStart) {
    if (!sameStart(starts.at(*entry.codexPid), *entry.codexProcStart)) {
      end(entry, now, lossReason(entry, boot));
      return;
    }
    if (owners.isOwn(entry.origin, *entry.codexPid)) {
      entry.lastSeenAlive = std::max(now, entry.lastSeenAlive);
      return;
    }
    // An older record may name the server its hooks ran in. That says nothing about this
    // session, which keeps no process from now on and is judged as one without.
    entry.codexPid.reset();
    entry.codexProcStart.reset();
  }
  // Without a process to look at, only a readable thread database says anything.
  if (!threadsRead) return;
  const Instant last =
      std::max(entry.lastSeenAlive, entry.codexSignalAt.value_or(Instant::distantPast()));
  if (now - last > recentWindow) {
    end(entry, last, EndReason::vanished);
    return;
  }
  if (entry.origin != SessionOrigin::terminal || !entry.codexConfirmed || isBusy(entry) ||
      entry.cwd.empty())
    return;
  const auto& running = folders.get();
  // A probe that cannot tell keeps the record open.
  if (!running || running->contains(entry.cwd)) return;
  end(entry, now, lossReason(entry, boot));
}

}  // namespace

bool isEnded(const SessionEntry& entry) {
  return entry.codexPhase == CodexPhase::ended || entry.endedAt.has_value();
}

std::map<std::string, SessionObservation> reconcile(Records& records, const CodexSnapshot& snapshot,
                                                    const std::vector<HookEvent>& events,
                                                    const RolloutTask& rollout,
                                                    const RolloutApproval& approval,
                                                    const std::set<std::string>& goals,
                                                    const ProcessProbing& probe, Instant now) {
  std::vector<std::size_t> order;
  for (std::size_t index = 0; index < events.size(); ++index) {
    if (events[index].provider == SessionProvider::codex) order.push_back(index);
  }
  // Events of equal time keep their order in the log.
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return events[a].time < events[b].time; });
  Threads threads;
  for (const CodexThread& thread : snapshot.threads) threads.emplace(codexKey(thread.id), &thread);
  ProcessOwners owners(probe);
  for (const std::size_t index : order) apply(events[index], records, threads, owners, now);

  const bool threadsRead = snapshot.kind == CodexSnapshot::Kind::threads;
  if (threadsRead) {
    for (const auto& [key, thread] : threads) merge(*thread, key, records, rollout, approval, now);
    removeUnconfirmed(records, threads, now);
  }

  const Instant boot = probe.bootTime();
  TerminalFolders folders(probe);
  const auto starts = processStarts(records, probe);
  for (auto& [id, entry] : records) {
    if (isCodex(entry) && !isEnded(entry))
      checkLiveness(entry, threadsRead, boot, folders, starts, owners, now);
  }

  std::map<std::string, SessionObservation> observations;
  for (const auto& [id, entry] : records) {
    if (!isCodex(entry)) continue;
    const auto thread = threads.find(id);
    observations.emplace(
        id, SessionObservation{
                .entryId = id,
                .isAlive = !isEnded(entry),
                .codex = thread == threads.end() ? std::nullopt
                                                 : std::optional<CodexThread>(*thread->second),
                .codexGoalActive = goals.contains(entry.nativeId()),
            });
  }
  return observations;
}

bool isRunning(std::int32_t pid, double start, const ProcessProbing& probe) {
  return sameStart(probe.startTime(pid), start);
}

bool sharesProcess(const SessionEntry& entry, const Records& records) {
  if (!isCodex(entry) || !entry.codexPid || !entry.codexProcStart) return false;
  return std::any_of(records.begin(), records.end(), [&](const auto& item) {
    const SessionEntry& other = item.second;
    return isCodex(other) && other.id != entry.id && other.codexPid == entry.codexPid &&
           other.codexProcStart &&
           std::abs(*other.codexProcStart - *entry.codexProcStart) <= sameProcessTolerance;
  });
}

bool verifiedForSignal(std::int32_t pid, double start, const ProcessProbing& probe) {
  return pid >= 2 && probe.executableName(pid) == CodexAncestor::codexExecutable &&
         !probe.isSharedCodexServer(pid) && isRunning(pid, start, probe);
}

CodexSourceStatus sourceStatus(const CodexSnapshot& snapshot) {
  switch (snapshot.kind) {
    case CodexSnapshot::Kind::threads:
      return CodexSourceStatus::ok;
    case CodexSnapshot::Kind::missing:
      return CodexSourceStatus::missing;
    case CodexSnapshot::Kind::unreadable:
      return CodexSourceStatus::unreadable;
  }
  return CodexSourceStatus::unreadable;
}

}  // namespace CodexReconciler
