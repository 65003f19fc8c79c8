#pragma once

#include <array>

#include "Claude/JobState.h"

// Resumes a sleeping Claude Code session through the `claude` command.
struct WakeCoordinator {
  // The background-job states of a job that still runs; the other six mean it has stopped.
  static constexpr std::array aliveStates{JobState::starting, JobState::running, JobState::resuming,
                                          JobState::working, JobState::blocked};
};
