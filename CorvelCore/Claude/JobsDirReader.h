#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include <nlohmann/json.hpp>

#include "Claude/JobRecord.h"
#include "Claude/JobsSnapshot.h"
#include "Files/FileSystem.h"
#include "Files/ListedFolder.h"
#include "Files/ParsedFiles.h"

// Reads Claude Code's jobs folder: one folder per background job, named by its short id, with
// the job's "state.json" in it. Keeps no state between reads but what it leaves in the cache it
// is given.
class JobsDirReader {
 public:
  // State files are small; a bigger one is skipped.
  static constexpr std::size_t maxFileSize = 1'048'576;

  // What each state file was read as on the last listing; nothing for an unreadable one.
  using Cache = ParsedFiles<std::optional<JobRecord>>;

  explicit JobsDirReader(std::string dir, FileSystem& files = FileSystem::system(),
                         Cache* cache = nullptr)
      : dir_(std::move(dir)), files_(&files), cache_(cache) {}

  // Every job folder's record. When two folders name one session, the one whose name sorts
  // later wins. Never fails. Through the cache when given.
  JobsSnapshot read() const;

  // The job of one short id, read directly without listing the folder. An id that is not a
  // plain name of a child of the folder gives nothing without touching the disk.
  std::optional<JobRecord> read(std::string_view shortId) const;

  // The record of one decoded state file, or nothing when "sessionId" is not a string.
  static std::optional<JobRecord> parse(const nlohmann::json& object, std::string shortId);

  const std::string& dir() const { return dir_; }

 private:
  // The state file of the job folder `shortId`, kept in the cache when it is read through the
  // listed folder; `path` is where its path is built.
  std::optional<JobRecord> readStateFile(const std::string& shortId, const ListedFolder* folder,
                                         std::string& path) const;

  std::string dir_;
  FileSystem* files_;
  Cache* cache_;
};
