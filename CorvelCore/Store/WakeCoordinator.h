#pragma once

#include <set>

#include "Claude/JobState.h"

// Resumes a sleeping Claude Code session through the `claude` command and, for a session with
// remote control, waits for its link to come back.
class WakeCoordinator {
 public:
  // The background-job states in which a job counts as alive.
  static inline const std::set<JobState> aliveStates{JobState::running, JobState::working,
                                                     JobState::blocked, JobState::starting,
                                                     JobState::resuming};
};
