#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Commands/CommandRunning.h"
#include "Process/ProcessProbing.h"
#include "Process/ProcessSignalling.h"
#include "Time/Instant.h"

// Everything outside the process that the store and the app are built from. The live one
// points at the user's folders; tests and previews point it at temporary ones.
struct CorvelEnvironment {
  using Path = std::filesystem::path;
  using Clock = std::function<Instant()>;

  Path sessionsDir;                 // Claude Code's live-session records
  Path jobsDir;                     // Claude Code's background jobs
  Path supportDir;                  // the app's own files
  std::optional<Path> projectsDir;  // Claude Code's transcripts
  std::shared_ptr<ProcessProbing> probe;
  std::shared_ptr<CommandRunning> runner;
  Clock clock;
  // Seconds, exact.
  double pollInterval;    // between two refreshes of the store's loop
  double rcWaitTimeout;   // waiting for a new session's remote-control link
  double rcWaitInterval;  // how often it looks during that wait
  double restoreSpacing;  // between sessions resumed one after another after a reboot
  double desktopOpenTimeout = 15;
  std::optional<Path> claudeAppSessionsDir;  // the Claude desktop app's session records
  std::optional<Path> claudeScratchDir;      // the Claude desktop app's scratch folders
  std::optional<Path> claudeSettingsURL;     // Claude Code's settings, which hold the hooks
  std::optional<Path> codexDir;
  std::optional<Path> hookHelperURL;          // none: the helper beside the app's executable
  std::shared_ptr<ProcessSignalling> signal;  // the system's unless replaced
  // The home folder the environment was built for; the action log shows it as "~".
  std::string home;

  // The first eleven fields, in order; the others keep their defaults.
  CorvelEnvironment(Path sessions, Path jobs, Path support, std::optional<Path> projects,
                    std::shared_ptr<ProcessProbing> processProbe,
                    std::shared_ptr<CommandRunning> commandRunner, Clock now, double poll,
                    double waitTimeout, double waitInterval, double spacing);

  // The user's own surroundings, from the passwd home. Never fails; the support folder is
  // created (mode 0700) when it can be.
  static CorvelEnvironment live();
  static CorvelEnvironment live(const std::string& home);

  Path registryURL() const { return supportDir / "registry.json"; }
  Path hookLogURL() const { return supportDir / "hook-events.jsonl"; }
  Path hookOffsetURL() const { return supportDir / "hook-events.offset"; }
  Path actionLogURL() const { return supportDir / "actions.log"; }
};
