/*
 * Keeps the ids of the last scan and decides on each call whether they still hold.
 */
#include "Claude/ProjectSessionIndex.h"

#include <algorithm>

std::set<std::string> ProjectSessionIndex::projectIDs(const std::set<std::string>& knownIDs,
                                                      Instant now) {
  std::lock_guard lock(mutex_);
  // Listed before the scan, so a leaf that changes during it differs on the next call and is
  // scanned again.
  auto current = reader_.leafDirectories();
  const bool newKnownID =
      !std::includes(lastKnown_.begin(), lastKnown_.end(), knownIDs.begin(), knownIDs.end());
  if (!leaves_ || current != *leaves_ || (newKnownID && now - lastScan_ >= rescanInterval_)) {
    ids_ = reader_.scan();
    leaves_ = std::move(current);
    // Updated only with a scan: an id that appears before the interval is over still counts as new
    // afterwards.
    lastKnown_ = knownIDs;
    lastScan_ = now;
    ++scanCount_;
  }
  return ids_;
}

int ProjectSessionIndex::scanCount() const {
  std::lock_guard lock(mutex_);
  return scanCount_;
}
