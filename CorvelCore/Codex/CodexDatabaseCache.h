#pragma once

#include <mutex>
#include <optional>
#include <set>
#include <string>

#include "Codex/CodexSnapshot.h"
#include "Files/FileStamp.h"
#include "Files/FileSystem.h"
#include "Time/Instant.h"

// The last reads of Codex's thread and goal databases, given again while neither database nor
// its write-ahead log changed, so that a steady pass opens no connection. A changed file is
// read as without the cache, through a fresh connection. One per store; lock-guarded.
class CodexDatabaseCache {
 public:
  // CodexThreadReader::read of the Codex folder `dir`.
  CodexSnapshot threads(FileSystem& files, const std::string& dir, Instant updatedSince,
                        const std::set<std::string>& alsoIDs);
  // CodexGoalReader::activeThreadIDs of the Codex folder `dir`.
  std::set<std::string> activeGoals(FileSystem& files, const std::string& dir);

 private:
  // The stamps of a database and of its write-ahead log, each absent when it cannot be had.
  struct Version {
    std::optional<FileStamp> database;
    std::optional<FileStamp> log;

    static Version of(FileSystem& files, const std::string& path);
    // Both files as they were, under settled stamps; a missing database is never the same.
    bool same(const Version& earlier) const;
  };

  struct Threads {
    Version version;
    std::set<std::string> alsoIDs;
    CodexSnapshot snapshot;
  };
  struct Goals {
    Version version;
    std::set<std::string> ids;
  };

  // Whether the query of `updatedSince` gives the rows it gave before: the rows can only go
  // as the floor rises, and none of them has gone.
  static bool sameRows(const Threads& earlier, Instant updatedSince);

  std::mutex mutex_;
  std::optional<Threads> threads_;
  std::optional<Goals> goals_;
};
