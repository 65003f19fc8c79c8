#pragma once

#include <string>

#include "Files/FileSystem.h"
#include "Process/ProcessProbing.h"
#include "Session/SessionEntry.h"

// Whether a live-session record in `sessionsDir` names the session (or the session it moved
// to) and its process still runs: the session runs in a process the app did not start.
bool runsElsewhere(const SessionEntry& entry, const std::string& sessionsDir,
                   const ProcessProbing& probe, FileSystem& files = FileSystem::system());
