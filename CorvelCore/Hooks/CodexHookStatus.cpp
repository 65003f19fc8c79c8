/*
 * Turns the install state, approval count and heard events into one status.
 */
#include "Hooks/CodexHookStatus.h"

CodexHookStatus CodexHookStatus::derive(bool installed, std::optional<int> approved, int total,
                                        bool sawEvent) {
  if (!installed) return off();
  if (approved && total > 0) {
    // With 0 of 3 approved, a heard event still means working; 1 of 3 waits.
    if ((*approved == 0 && sawEvent) || *approved == total) return working();
    return waitingForApproval(*approved, total);
  }
  if (sawEvent) return working();
  return waitingForApproval(approved.value_or(0), total);
}
