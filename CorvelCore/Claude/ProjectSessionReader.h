#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Files/FileSystem.h"
#include "Files/FileTime.h"

// Reads the Claude desktop app's session files, "local_*.json" two folder levels below its
// sessions folder, for the Claude Code sessions it spawned as threads of a project. Keeps no
// state between reads.
class ProjectSessionReader {
 public:
  // Session files are small; a bigger one is not read.
  static constexpr std::size_t maxFileSize = 1'048'576;

  explicit ProjectSessionReader(std::string root, FileSystem& files = FileSystem::system())
      : root_(std::move(root)), files_(&files) {}

  // The Claude Code session ids of every project-thread session file.
  std::set<std::string> scan() const;

  // Every folder exactly two levels below the root, with its modification time (none when it
  // cannot be read). Adding or removing a session file changes its folder's time.
  std::map<std::string, std::optional<FileTime>> leafDirectories() const;

  const std::string& root() const { return root_; }

 private:
  std::vector<std::string> subdirectories(const std::string& folder) const;
  std::optional<std::string> projectThreadSessionId(const std::string& path) const;

  std::string root_;
  FileSystem* files_;
};
