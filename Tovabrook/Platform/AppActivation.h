#pragma once

#include <string>
#include <vector>

#include "Platform/DesktopWindows.h"
#include "Process/ProcessSource.h"

// Brings the first running app among several to the front, apps known by their identity.
namespace AppActivation {

// For each id in order: its running processes by the executable's identity, oldest first; the
// first that owns a window is activated and the answer is whether that worked. False when no
// process of any of them owns a window, and for no ids.
bool activate(const std::vector<std::string>& ids, const ProcessSource& processes,
              DesktopWindows& windows);

}  // namespace AppActivation
