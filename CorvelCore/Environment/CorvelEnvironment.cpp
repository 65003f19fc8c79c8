/*
 * Builds the set of paths, services and timings that an environment carries. The live variant
 * without arguments looks up the home folder and passes it to the one that takes a home, which
 * derives the support folder, tries to create it, and runs the constructor. Fields the constructor
 * does not take are then assigned one by one, so the order of its positional arguments matters
 * only for the first eleven.
 */
#include "Environment/CorvelEnvironment.h"

#include <utility>

#include "Commands/ProcessRunner.h"
#include "Directories.h"
#include "Process/SystemProcessProbe.h"
#include "Process/SystemProcessSignalling.h"
#include "SupportFolder.h"
#include "Time/SystemClock.h"

namespace {

constexpr double liveRunnerTimeout = 60;

}  // namespace

// The signaller is not a parameter: it starts as the system's, and a caller that wants another
// replaces the field after construction.
CorvelEnvironment::CorvelEnvironment(Path sessions, Path jobs, Path support,
                                     std::optional<Path> projects,
                                     std::shared_ptr<ProcessProbing> processProbe,
                                     std::shared_ptr<CommandRunning> commandRunner, Clock now,
                                     double poll, double waitTimeout, double waitInterval,
                                     double spacing)
    : sessionsDir(std::move(sessions)),
      jobsDir(std::move(jobs)),
      supportDir(std::move(support)),
      projectsDir(std::move(projects)),
      probe(std::move(processProbe)),
      runner(std::move(commandRunner)),
      clock(std::move(now)),
      pollInterval(poll),
      rcWaitTimeout(waitTimeout),
      rcWaitInterval(waitInterval),
      restoreSpacing(spacing),
      signal(std::make_shared<SystemProcessSignalling>()) {}

CorvelEnvironment CorvelEnvironment::live() {
  return live(SupportFolder::passwdHome().value_or(""));
}

CorvelEnvironment CorvelEnvironment::live(const std::string& home) {
  const std::string support = SupportFolder::forHome(home);
  // A folder that cannot be made is reported by the readers and writers that use it.
  Directories::create(support, 0700);
  // The four bare numbers are seconds, in parameter order: refresh every 2, wait up to 30 for a
  // link, look every 2 during that wait, and leave 5 between restored sessions. They are all
  // doubles, so swapping two still compiles.
  CorvelEnvironment environment(home + "/.claude/sessions", home + "/.claude/jobs", support,
                                Path(home + "/.claude/projects"),
                                std::make_shared<SystemProcessProbe>(),
                                std::make_shared<ProcessRunner>(std::nullopt, liveRunnerTimeout),
                                SystemClock::now, 2, 30, 2, 5);
  environment.claudeAppSessionsDir = home + "/.config/Claude/claude-code-sessions";
  environment.claudeScratchDir = home + "/.config/Claude/scratch-workspaces";
  environment.claudeSettingsURL = home + "/.claude/settings.json";
  environment.codexDir = home + "/.codex";
  environment.home = home;
  return environment;
}
