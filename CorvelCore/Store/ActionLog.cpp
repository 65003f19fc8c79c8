/*
 * Appends lines to one log file and keeps a single older file beside it. The size check, rotation
 * and write share one lock, so threads cannot interleave them. append writes its text as given;
 * record goes through line, which redacts.
 */
#include "Store/ActionLog.h"

#include "Files/Files.h"

ActionLog::ActionLog(FileSystem& files, std::string path, std::int64_t maxBytes, std::string home)
    : files_(files), path_(std::move(path)), maxBytes_(maxBytes), home_(std::move(home)) {}

void ActionLog::close() {
  std::lock_guard lock(mutex_);
  closed_ = true;
}

void ActionLog::reopen() {
  std::lock_guard lock(mutex_);
  closed_ = false;
}

void ActionLog::append(std::string_view line) {
  std::string bytes(line);
  bytes += '\n';
  std::lock_guard lock(mutex_);
  if (closed_) return;
  Files::createDirectories(files_, Files::parentPath(path_), 0700);
  const auto size = Files::size(files_, path_);
  // At a limit of 262144, a file of 262100 bytes takes 44 more but rotates for 45, line feed
  // included. An empty file never rotates.
  if (size && *size > 0 && *size + static_cast<std::int64_t>(bytes.size()) > maxBytes_) {
    const std::string older = path_ + ".1";
    files_.unlink(older);
    files_.rename(path_, older);
  }
  // Appending or creating, never replacing: a log that exists but cannot be opened keeps its
  // lines and this one is dropped.
  Files::append(files_, path_, bytes, 0600);
}

void ActionLog::record(std::string_view action, const std::optional<std::string>& origin,
                       const std::optional<std::string>& session, std::string_view step,
                       std::string_view result, Instant at) {
  append(line(at, action, origin, session, step, result, home_));
}
