#pragma once

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Files/FileSystem.h"
#include "HookEvents/HookEvent.h"

// The app's incremental reader of the hook event log that corvel-hook appends to. It hands out
// each complete line once, remembers how far it has read (`offset`) and how far its owner has
// committed (`committed`, stored in the offset file), and compacts the committed lines away
// under the log's file lock. Every operation holds the reader's own lock throughout.
class HookEventLog {
 public:
  static constexpr double lockTimeoutSeconds = 2;

  // Without an offset file nothing is stored and reading starts at 0.
  HookEventLog(std::string url, std::optional<std::string> offsetURL,
               FileSystem& files = FileSystem::system(), double lockTimeout = lockTimeoutSeconds);

  // The events of the complete lines after `offset`, in file order; moves `offset` in memory.
  std::vector<HookEvent> readNew();
  // Brings `committed` up to `offset`, stores it and compacts the log.
  void commit();
  // Compacts the log when everything read has been committed.
  void trim();

  // While closed, commit() and trim() write nothing and `committed` stays where it is; reading
  // goes on. The store closes the log while the support folder is being moved away.
  void close();
  void reopen();

  std::uint64_t offset() const;
  std::uint64_t committed() const;

  // One line without its LF as an event, or nothing.
  static std::optional<HookEvent> parse(std::string_view line);
  // One stored line without its LF in canonical short form with its LF, or nothing to drop it.
  static std::optional<std::string> shortLine(std::string_view line);

 private:
  void saveOffset(std::uint64_t value);

  const std::string url_;
  const std::optional<std::string> offsetURL_;
  FileSystem& files_;
  const double lockTimeout_;
  mutable std::mutex mutex_;
  std::uint64_t offset_ = 0;
  std::uint64_t committed_ = 0;
  bool closed_ = false;
};
