#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Codex/CodexRolloutTail.h"
#include "Codex/CodexSnapshot.h"
#include "Codex/CodexSourceStatus.h"
#include "Codex/CodexThread.h"
#include "HookEvents/HookEvent.h"
#include "Process/ProcessProbing.h"
#include "Session/SessionEntry.h"
#include "State/SessionObservation.h"
#include "Time/Instant.h"

// Folds Codex's signals into the registry's "codex:" records.
namespace CodexReconciler {

// The registry's records by id, of both providers.
using Records = std::map<std::string, SessionEntry>;
// The store's reads of a thread's rollout file; nothing when the thread has none.
using RolloutTask = std::function<std::optional<CodexRolloutTail::Task>(const CodexThread&)>;
using RolloutApproval =
    std::function<std::optional<CodexRolloutTail::ApprovalCheck>(const CodexThread&)>;

// How long a thread or record without sightings stays recent: 12 h.
inline constexpr double recentWindow = 43'200;

// A Codex session has ended once its phase says so or an end time is recorded.
bool isEnded(const SessionEntry& entry);

// One pass over the records, changed in place under the caller's lock: the Codex hook events
// (of `events`, which may hold both providers'), then the snapshot's threads, the removal of
// hook-only records whose thread never appeared, and liveness. Records of provider `claude`
// are never touched. Gives one observation per Codex record left.
std::map<std::string, SessionObservation> reconcile(Records& records, const CodexSnapshot& snapshot,
                                                    const std::vector<HookEvent>& events,
                                                    const RolloutTask& rollout,
                                                    const RolloutApproval& approval,
                                                    const std::set<std::string>& goals,
                                                    const ProcessProbing& probe, Instant now);

// Whether `pid` still runs the process that started at `start` (within 0.001 s), so that a
// reused process id does not count.
bool isRunning(std::int32_t pid, double start, const ProcessProbing& probe);

// Whether another Codex record among `records` names the same Codex process as `entry`.
bool sharesProcess(const SessionEntry& entry, const Records& records);

// Whether the Codex process a hook line named may be sent a signal now. Anyone can append to
// the hook log, so the pid is checked afresh: never 0, -1 or 1 (a process group, every process,
// init), an executable named exactly "codex" that is not the shared app server, and still the
// process that started at `start`.
bool verifiedForSignal(std::int32_t pid, double start, const ProcessProbing& probe);

// The source status a snapshot gives; `off` is the store's own.
CodexSourceStatus sourceStatus(const CodexSnapshot& snapshot);

}  // namespace CodexReconciler
