#include "Platform/TerminalFocus.h"

#include <utility>

#include <QLoggingCategory>

#include "CodexAncestor.h"
#include "Process/AppIdentity.h"
#include "Terminal/ProcessEnvironment.h"
#include "Terminal/WarpFocus.h"

namespace {

Q_LOGGING_CATEGORY(focusLog, "Tovabrook.terminal-focus")

}  // namespace

TerminalFocus::TerminalFocus(const ProcessSource& processes, DesktopWindows& windows,
                             OpenLink openLink)
    : processes_(processes), windows_(windows), openLink_(std::move(openLink)) {}

bool TerminalFocus::focus(std::int32_t pid) {
  const auto owner = owningApp(pid, windows_.topLevels());
  if (!owner) {
    qCInfo(focusLog, "no app owns the session's process");
    return false;
  }
  if (WarpFocus::isWarp(owner->identity)) {
    if (const auto link = warpLink(pid); link && openLink_(*link)) return true;
  }
  return windows_.activate(owner->window);
}

std::optional<TerminalFocus::Owner> TerminalFocus::owningApp(
    std::int32_t pid, const std::vector<DesktopWindows::TopLevel>& windows) const {
  std::int32_t current = pid;
  for (int looked = 0; looked < maxParents; ++looked) {
    const auto stat = processes_.stat(current);
    const auto record = stat ? CodexAncestor::parseStat(*stat) : std::nullopt;
    if (!record || record->ppid < 2) return std::nullopt;
    current = record->ppid;
    if (const auto window = DesktopWindows::highestOf(windows, current)) {
      const auto exe = processes_.exeLink(current);
      const auto path = exe ? CodexAncestor::executablePath(*exe) : std::nullopt;
      const std::string name = path ? CodexAncestor::lastComponent(*path) : std::string();
      const auto known = AppIdentity::forExecutable(name);
      return Owner{current, known ? std::string(*known) : name, *window};
    }
  }
  return std::nullopt;
}

// The environment can hold the session's secrets: only Warp's link is taken from it, and the
// bytes and the parsed variables are gone when this returns.
std::optional<std::string> TerminalFocus::warpLink(std::int32_t pid) const {
  const auto bytes = processes_.environ(pid);
  if (!bytes) return std::nullopt;
  return WarpFocus::url(ProcessEnvironment::parseEnviron(*bytes));
}
