#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "Claude/LiveSessionRecord.h"
#include "Claude/SessionsSnapshot.h"
#include "Files/FileSystem.h"
#include "Files/ListedFolder.h"
#include "Files/ParsedFiles.h"

// Reads Claude Code's sessions folder, one "<pid>.json" file per running session process.
// Keeps no state between reads but what it leaves in the cache it is given.
class SessionsDirReader {
 public:
  // Session files are a few hundred bytes; a bigger one is reported as unreadable.
  static constexpr std::size_t maxFileSize = 1'048'576;

  // What each session file was read as on the last pass; nothing for an unreadable one.
  using Cache = ParsedFiles<std::optional<LiveSessionRecord>>;

  explicit SessionsDirReader(std::string dir, FileSystem& files = FileSystem::system(),
                             Cache* cache = nullptr)
      : dir_(std::move(dir)), files_(&files), cache_(cache) {}

  // Every "*.json" entry in name order, as a record or as an unreadable name. Never fails.
  SessionsSnapshot read() const;

  // The record of one decoded file, or nothing when "pid" or "sessionId" do not qualify.
  static std::optional<LiveSessionRecord> parse(const nlohmann::json& object);

  const std::string& dir() const { return dir_; }

 private:
  // The file at `path`, which is `name` in the listed folder.
  std::optional<LiveSessionRecord> readFile(const std::string& path, const ListedFolder& folder,
                                            const std::string& name) const;

  std::string dir_;
  FileSystem* files_;
  Cache* cache_;
};
