#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "Claude/JobState.h"
#include "Time/Instant.h"

// One Claude Code background job, read from its folder's state file.
struct JobRecord {
  // The job folder's name, not a key of the file.
  std::string shortId{};
  std::string sessionId{};
  std::optional<std::string> name{};
  std::optional<std::string> nameSource{};
  std::optional<std::string> cwd{};
  JobState state = JobState::unknown;
  // "blocked" means the job waits for the user.
  std::optional<std::string> tempo{};
  std::optional<std::string> needs{};
  std::optional<std::string> detail{};
  std::int64_t inFlightTasks = 0;
  std::optional<std::string> bridgeSessionId{};
  std::optional<Instant> updatedAt{};

  bool operator==(const JobRecord&) const = default;
};
