#pragma once

#include "Session/SessionEntry.h"
#include "Session/Thresholds.h"
#include "Time/Instant.h"

// What happens to sessions that ended long ago or by a reboot. Pure.
namespace RecoveryPlanner {

// Lets a long-ended entry go on its own when auto-hide is on: counted from the later of its end
// and the moment it was last brought back, and never for one kept off the strip or pinned.
void autoHide(SessionEntry& entry, Instant now, const Thresholds& t);

}  // namespace RecoveryPlanner
