/*
 * Finds the processes behind the given app identities by their executables' names and activates a
 * window of the first one that has any. The processes and the windows are each listed once per
 * call, then matched by pid. The order of the ids counts first, then the age of the process, then
 * the stacking of its windows.
 */
#include "Platform/AppActivation.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <string_view>

#include "CodexAncestor.h"
#include "Process/AppIdentity.h"

namespace AppActivation {
namespace {

struct Running {
  // Declared before the pid because the defaulted comparison goes in member order: pids 90 and 40
  // that both started at tick 500 sort as 40, 90.
  std::uint64_t startTicks = 0;
  std::int32_t pid = 0;
  auto operator<=>(const Running&) const = default;
};

// The running processes of each known app identity, oldest first.
std::map<std::string_view, std::vector<Running>> runningApps(const ProcessSource& processes) {
  std::map<std::string_view, std::vector<Running>> apps;
  for (const std::int32_t pid : processes.processIds().value_or(std::vector<std::int32_t>{})) {
    const auto exe = processes.exeLink(pid);
    const auto path = exe ? CodexAncestor::executablePath(*exe) : std::nullopt;
    const auto id =
        path ? AppIdentity::forExecutable(CodexAncestor::lastComponent(*path)) : std::nullopt;
    // Reached without an id when the link can't be read or the executable is no known app.
    if (!id) continue;
    const auto stat = processes.stat(pid);
    const auto record = stat ? CodexAncestor::parseStat(*stat) : std::nullopt;
    if (record) apps[*id].push_back({record->startTicks, pid});
  }
  for (auto& [id, running] : apps) std::sort(running.begin(), running.end());
  return apps;
}

}  // namespace

bool activate(const std::vector<std::string>& ids, const ProcessSource& processes,
              DesktopWindows& windows) {
  if (ids.empty()) return false;
  const auto apps = runningApps(processes);
  const auto topLevels = windows.topLevels();
  for (const std::string& id : ids) {
    const auto found = apps.find(id);
    if (found == apps.end()) continue;
    // A process without a window gives way to the next, but the first window found settles the
    // answer even if activating it fails.
    for (const Running& process : found->second)
      if (const auto window = DesktopWindows::highestOf(topLevels, process.pid))
        return windows.activate(*window);
  }
  return false;
}

}  // namespace AppActivation
