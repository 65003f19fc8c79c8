#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

// The hook event record shared by corvel-hook and the app: one payload reduced to a few fields,
// formatted as one line of the event log and appended under the log's advisory lock.
namespace HookRecord {

inline constexpr std::uint64_t maxLogBytes = 4'000'000;
inline constexpr std::size_t maxMessage = 300;
inline constexpr std::size_t maxEventName = 64;
inline constexpr std::size_t maxSessionId = 128;
inline constexpr std::string_view lockName = "hook-events.lock";
inline constexpr std::string_view logName = "hook-events.jsonl";
inline constexpr std::string_view codexProvider = "codex";

// The Codex process that ran a hook: its pid and its start in seconds since 1970.
struct CodexProcess {
  std::int32_t pid = 0;
  double start = 0;
  bool operator==(const CodexProcess&) const = default;
};

// The short record of a payload, or nothing without a usable event name or session id.
std::optional<nlohmann::json> reduce(const nlohmann::json& payload,
                                     const std::optional<std::string>& provider,
                                     const std::optional<CodexProcess>& codexProcess);

std::optional<std::string> errorMessage(const nlohmann::json& payload);

// The running background tasks of a payload's "background_tasks" (null when absent).
std::optional<std::int64_t> activeBackgroundTasks(const nlohmann::json& value);

// "<time %.3f>\t<compact sorted JSON>\n", or nothing when the record cannot be written.
std::optional<std::string> line(double time, const nlohmann::json& fields);

std::optional<std::string> line(std::string_view payload, double time,
                                const std::optional<std::string>& provider,
                                const std::optional<CodexProcess>& codexProcess);

// An open descriptor holding the exclusive lock on `path`; closing it releases the lock.
std::optional<int> lock(const std::string& path, double timeoutSeconds);

// Appends the whole line to the log in `dir` under the lock; false when anything failed.
bool append(std::string_view line, const std::string& dir, double lockTimeoutSeconds);

}  // namespace HookRecord
