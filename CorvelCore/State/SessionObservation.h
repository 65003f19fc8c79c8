#pragma once

#include <optional>
#include <string>

#include "Claude/JobRecord.h"
#include "Claude/LiveSessionRecord.h"
#include "Codex/CodexThread.h"
#include "Time/Instant.h"

// The facts one refresh gathered about a session; made afresh on every refresh, never stored.
// Built from the first seven fields; the Codex reconciler sets `codexGoalActive` afterwards.
struct SessionObservation {
  std::string entryId{};
  std::optional<LiveSessionRecord> live{};
  std::optional<JobRecord> job{};
  bool isAlive = false;           // the session's process or job runs
  bool sourceUnreadable = false;  // the file that should describe the session could not be read
  std::optional<CodexThread> codex{};
  std::optional<Instant> scheduledWake{};  // the wake-up the session scheduled for itself
  bool codexGoalActive = false;

  bool operator==(const SessionObservation&) const = default;
};
