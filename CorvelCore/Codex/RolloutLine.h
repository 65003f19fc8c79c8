#pragma once

#include <optional>
#include <string_view>

#include "Time/Instant.h"

// The three shapes of a rollout line that are read, one JSON object per line. Members not
// named are ignored; a named member may be absent (or null), but one of another JSON type makes
// the line unreadable.
namespace RolloutLine {

struct Task {
  bool running = false;  // "task_started"; "task_complete" and "turn_aborted" end a task
  Instant at{};

  bool operator==(const Task&) const = default;
};

// A line {"type":"event_msg","timestamp":…,"payload":{"type": one of the task events}} with a
// readable timestamp.
std::optional<Task> task(std::string_view line);

// The readable "timestamp" of any line.
std::optional<Instant> timestamp(std::string_view line);

// For a line {"type":"turn_context","payload":{"approvals_reviewer":…}}: whether the reviewer
// is exactly "auto_review" (false when the payload or the member is missing); nothing for any
// other line.
std::optional<bool> autoReview(std::string_view line);

}  // namespace RolloutLine
