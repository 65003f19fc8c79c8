#pragma once

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "Files/FileSystem.h"
#include "Session/ActionOutcome.h"
#include "Session/PlannedCommand.h"
#include "Session/SessionAction.h"
#include "Time/Instant.h"

// The plain-text record of what the app did on the user's behalf: one line of six TAB-separated
// fields per event, never holding a line break, the home folder or a whole UUID. Safe to call
// from any thread; writing never reports an error.
class ActionLog {
 public:
  static constexpr std::int64_t defaultMaxBytes = 262144;

  // `home` is the folder the environment was built for; touches no file.
  ActionLog(FileSystem& files, std::string path, std::int64_t maxBytes, std::string home);

  void close();
  void reopen();

  // Adds the line feed and appends; rotates to ".1" first when the line would pass the limit.
  void append(std::string_view line);
  void record(std::string_view action, const std::optional<std::string>& origin,
              const std::optional<std::string>& session, std::string_view step,
              std::string_view result, Instant at);

  static std::string line(Instant time, std::string_view action,
                          const std::optional<std::string>& origin,
                          const std::optional<std::string>& session, std::string_view step,
                          std::string_view result, std::string_view home);
  // The home folder as "~" where it stands as a whole path, and every UUID as its first eight
  // hex digits.
  static std::string redact(std::string_view text, std::string_view home);
  // The first non-empty line, TABs as spaces, spaces and tabs trimmed, at most 200 characters.
  static std::string field(std::string_view text);
  // "-", "codex:" and the thread id's first 8 characters, or the id's first 8 characters.
  static std::string shortSession(const std::optional<std::string>& session);

  static std::string describe(const SessionAction& action);
  // The command with every argument that may carry a user's text or a path as "<…>".
  static std::string describe(const PlannedCommand& plan, std::string_view sessionId);
  static std::string describe(const ActionOutcome& outcome, std::optional<int> status);

  const std::string& path() const { return path_; }

 private:
  FileSystem& files_;
  const std::string path_;
  const std::int64_t maxBytes_;
  const std::string home_;
  std::mutex mutex_;
  bool closed_ = false;
};
