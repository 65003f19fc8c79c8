#pragma once

#include <map>
#include <string>

#include "Claude/JobRecord.h"

// One reading of Claude Code's jobs folder.
struct JobsSnapshot {
  // By session id.
  std::map<std::string, JobRecord> jobs{};
  // The folder is there but could not be listed: the empty table says nothing about which jobs
  // run. A missing folder leaves this false.
  bool folderUnlistable = false;

  bool operator==(const JobsSnapshot&) const = default;
};
