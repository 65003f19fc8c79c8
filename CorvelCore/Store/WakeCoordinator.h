#pragma once

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Claude/ClaudeCLI.h"
#include "Claude/JobState.h"
#include "Claude/LiveSessionRecord.h"
#include "Files/FileSystem.h"
#include "Process/ProcessProbing.h"
#include "Session/ActionOutcome.h"
#include "Session/SessionEntry.h"
#include "Store/Registry.h"

// Resumes a sleeping Claude Code session through the `claude` command and, for a session with
// remote control, waits for its link to come back. Built for one wake and dropped after it.
struct WakeCoordinator {
  // The background-job states in which a job counts as alive.
  static inline const std::set<JobState> aliveStates{JobState::running, JobState::working,
                                                     JobState::blocked, JobState::starting,
                                                     JobState::resuming};

  std::shared_ptr<ClaudeCLI> cli;
  std::filesystem::path jobsDir;
  std::filesystem::path sessionsDir;
  std::shared_ptr<const ProcessProbing> probe;
  std::shared_ptr<Registry> registry;
  double rcTimeout = 30;  // seconds
  double rcInterval = 2;
  FileSystem* files = &FileSystem::system();  // for the sessions and jobs folders

  // Runs the command, moves the record when the job reports another session, and waits for
  // remote control when the session had it; `allowRetry` permits one reconnecting run after a
  // wait that saw nothing. Blocks for the whole wait: run it off the main thread.
  ActionOutcome wake(const SessionEntry& entry, const std::vector<std::string>& args,
                     const std::string& cwd, bool allowRetry) const;

  // The folder's records, in its order, of the given session ids whose process still runs.
  static std::vector<LiveSessionRecord> liveRecords(const std::set<std::string>& ids,
                                                    const std::filesystem::path& sessionsDir,
                                                    const ProcessProbing& probe,
                                                    FileSystem& files = FileSystem::system());
};
