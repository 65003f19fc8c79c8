#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "Claude/LiveSessionRecord.h"
#include "Claude/SessionsSnapshot.h"
#include "Files/FileSystem.h"

// Reads Claude Code's sessions folder, one "<pid>.json" file per running session process.
// Keeps no state between reads.
class SessionsDirReader {
 public:
  // Session files are a few hundred bytes; a bigger one is reported as unreadable.
  static constexpr std::size_t maxFileSize = 1'048'576;

  explicit SessionsDirReader(std::string dir, FileSystem& files = FileSystem::system())
      : dir_(std::move(dir)), files_(&files) {}

  // Every "*.json" entry in name order, as a record or as an unreadable name. Never fails.
  SessionsSnapshot read() const;

  // The record of one decoded file, or nothing when "pid" or "sessionId" do not qualify.
  static std::optional<LiveSessionRecord> parse(const nlohmann::json& object);

  const std::string& dir() const { return dir_; }

 private:
  std::string dir_;
  FileSystem* files_;
};
