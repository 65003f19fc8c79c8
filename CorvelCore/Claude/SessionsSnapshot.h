#pragma once

#include <string>
#include <vector>

#include "Claude/LiveSessionRecord.h"

// One reading of Claude Code's sessions folder.
struct SessionsSnapshot {
  std::vector<LiveSessionRecord> records{};
  // Base names (the process ids in decimal) of the files that could not be read as records, so
  // that a broken session file is not taken for a session that is gone. In read order.
  std::vector<std::string> unreadable{};
  // The folder is there but could not be listed: the empty lists say nothing about which
  // sessions run. A missing folder leaves this false.
  bool folderUnlistable = false;

  bool operator==(const SessionsSnapshot&) const = default;
};
