#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include "Claude/ProjectSessionReader.h"
#include "Files/FileTime.h"
#include "Time/Instant.h"

// The desktop app's project-thread session ids, kept cheaply up to date: the leaf folders are
// listed on every call, and the session files read again only when a leaf changed, or when
// registry ids appear that were not known at the last scan and `rescanInterval` has passed.
// One lock guards everything, file reading included.
class ProjectSessionIndex {
 public:
  ProjectSessionIndex(ProjectSessionReader reader, double rescanInterval)
      : reader_(std::move(reader)), rescanInterval_(rescanInterval) {}

  std::set<std::string> projectIDs(const std::set<std::string>& knownIDs, Instant now);

  // Scans so far.
  int scanCount() const;

 private:
  const ProjectSessionReader reader_;
  const double rescanInterval_;

  mutable std::mutex mutex_;
  std::set<std::string> ids_;
  std::optional<std::map<std::string, std::optional<FileTime>>> leaves_;
  std::set<std::string> lastKnown_;
  Instant lastScan_ = Instant::distantPast();
  int scanCount_ = 0;
};
