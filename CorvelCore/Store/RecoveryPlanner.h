#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Concurrency/Executor.h"
#include "Session/ActionOutcome.h"
#include "Session/SessionEntry.h"
#include "Session/Thresholds.h"
#include "Time/Instant.h"

// What happens to sessions that ended long ago or by a reboot: which a reboot ended and may be
// reopened, waking the chosen ones one at a time with a pause between two wakes, and letting
// long-ended ones go on their own.
namespace RecoveryPlanner {

using Outcomes = std::map<std::string, ActionOutcome>;
// Wakes one session and reports its outcome on the main thread.
using WakeOne = std::function<void(const std::string& id, std::function<void(ActionOutcome)> done)>;

// The resumable sessions a reboot ended after `lastLaunch` (every one without it) that are still
// shown and not continued elsewhere, the latest seen alive first; ties keep their input order.
std::vector<SessionEntry> candidates(const std::vector<SessionEntry>& entries,
                                     std::optional<Instant> lastLaunch);

// Wakes each id once, in the given order, `spacing` seconds apart (from the end of one wake to
// the start of the next), then hands over every outcome. A cancelled run stops at its next
// pause with the outcomes gathered so far. Runs on the executor's main thread.
void wakeSequentially(const std::vector<std::string>& ids, double spacing, WakeOne wake,
                      Executor& executor, Executor::Cancellation cancel,
                      std::function<void(Outcomes)> done);

// Lets a long-ended entry go on its own when auto-hide is on: counted from the later of its end
// and the moment it was last brought back, and never for one kept off the strip or pinned.
void autoHide(SessionEntry& entry, Instant now, const Thresholds& t);

}  // namespace RecoveryPlanner
