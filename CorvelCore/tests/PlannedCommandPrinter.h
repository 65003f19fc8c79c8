#pragma once

#include <ostream>

#include "Session/PlannedCommand.h"
#include "Store/ActionLog.h"

// Shows a planned command in test failures as the action log writes it.
inline void PrintTo(const PlannedCommand& command, std::ostream* out) {
  *out << ActionLog::describe(command, {});
}
