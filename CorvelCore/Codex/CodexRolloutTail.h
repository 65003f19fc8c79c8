#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Codex/ReviewerCache.h"
#include "Codex/RolloutLine.h"
#include "Files/FileSystem.h"
#include "Time/Instant.h"

// Reads the end of a Codex rollout file, read-only and cheaply: whether its thread's last task
// still runs, and what an approval check needs. Only files inside the Codex folder's "sessions"
// folder are ever opened.
namespace CodexRolloutTail {

inline constexpr std::size_t maxBytes = 65'536;

using Task = RolloutLine::Task;

struct ApprovalCheck {
  // Whether the latest turn context sends approvals to the automatic reviewer; absent while the
  // file has shown none.
  std::optional<bool> autoReview{};
  // The last readable timestamp of the tail.
  std::optional<Instant> lastLineAt{};

  bool operator==(const ApprovalCheck&) const = default;
};

// The path with its links resolved, when it names an existing ".jsonl" file below the resolved
// "<codexDir>/sessions".
std::optional<std::string> rolloutFile(const std::string& path, const std::string& codexDir,
                                       FileSystem& files = FileSystem::system());

// The lines of the last `limit` bytes of an open file of `size` bytes, without the cut first
// line and without empty lines; nothing when nothing could be read or no line feed was found.
std::optional<std::vector<std::string>> tail(FileSystem& files, int fd, std::uint64_t size,
                                             std::size_t limit = maxBytes);

// The last task event of the tail.
std::optional<Task> lastTask(const std::string& path, const std::string& codexDir,
                             FileSystem& files = FileSystem::system());

// The check of `thread`'s rollout at `path`, present once the file could be opened and
// measured, even with both fields absent.
std::optional<ApprovalCheck> approvalCheck(const std::string& thread, const std::string& path,
                                           const std::string& codexDir, ReviewerCache& reviewers,
                                           FileSystem& files = FileSystem::system());

}  // namespace CodexRolloutTail
