#include "Platform/TerminalFocus.h"

#include <utility>

#include <unistd.h>

#include <QLoggingCategory>

#include "CodexAncestor.h"
#include "Commands/Subprocess.h"
#include "Process/AppIdentity.h"
#include "Terminal/ProcessEnvironment.h"
#include "Terminal/TmuxFocus.h"
#include "Terminal/WarpFocus.h"

namespace {

Q_LOGGING_CATEGORY(focusLog, "Tovabrook.terminal-focus")

}  // namespace

TerminalFocus::TerminalFocus(const ProcessSource& processes, DesktopWindows& windows,
                             OpenLink openLink, RunTmux runTmux)
    : processes_(processes),
      windows_(windows),
      openLink_(std::move(openLink)),
      runTmux_(std::move(runTmux)) {}

bool TerminalFocus::focus(std::int32_t pid) {
  const auto windows = windows_.topLevels();
  const Walk walked = walk(pid, windows);
  if (walked.owner) return bringForward(pid, *walked.owner);
  if (walked.tmuxServer) return focusThroughTmux(walked, windows);
  qCInfo(focusLog, "no app owns the session's process");
  return false;
}

std::optional<TerminalFocus::Owner> TerminalFocus::owningApp(
    std::int32_t pid, const std::vector<DesktopWindows::TopLevel>& windows) const {
  return walk(pid, windows).owner;
}

TerminalFocus::Walk TerminalFocus::walk(
    std::int32_t pid, const std::vector<DesktopWindows::TopLevel>& windows) const {
  Walk walked;
  walked.below.push_back(pid);
  auto stat = processes_.stat(pid);
  for (int looked = 0; looked < maxParents; ++looked) {
    const auto record = stat ? CodexAncestor::parseStat(*stat) : std::nullopt;
    if (!record || record->ppid < 2) return walked;
    const std::int32_t parent = record->ppid;
    if (const auto window = DesktopWindows::highestOf(windows, parent)) {
      const auto exe = processes_.exeLink(parent);
      const auto path = exe ? CodexAncestor::executablePath(*exe) : std::nullopt;
      const std::string name = path ? CodexAncestor::lastComponent(*path) : std::string();
      const auto known = AppIdentity::forExecutable(name);
      walked.owner = Owner{parent, known ? std::string(*known) : name, *window};
      return walked;
    }
    stat = processes_.stat(parent);
    // Nothing above a tmux server is the session's terminal: that holds only a client.
    if (stat && TmuxFocus::isServer(*stat)) {
      walked.tmuxServer = parent;
      return walked;
    }
    walked.below.push_back(parent);
  }
  return walked;
}

bool TerminalFocus::focusThroughTmux(const Walk& walked,
                                     const std::vector<DesktopWindows::TopLevel>& windows) {
  const std::int32_t server = *walked.tmuxServer;
  // The server's own executable speaks its protocol version, whatever tmux the PATH holds.
  const auto exe = processes_.exeLink(server);
  const auto executable = exe ? CodexAncestor::executablePath(*exe) : std::nullopt;
  const auto socket = tmuxSocket(server);
  if (!executable || !socket) {
    qCInfo(focusLog, "the tmux server's executable or socket is not known");
    return false;
  }
  const auto listing = runTmux_(*executable, TmuxFocus::listArguments(*socket));
  if (!listing) {
    qCInfo(focusLog, "the tmux server did not answer");
    return false;
  }
  const auto target = TmuxFocus::target(walked.below, TmuxFocus::parseListing(*listing));
  if (!target) {
    qCInfo(focusLog, "no tmux client shows the session's pane");
    return false;
  }
  const auto owner = owningApp(target->client, windows);
  if (!owner) {
    qCInfo(focusLog, "no app owns the tmux client");
    return false;
  }
  if (!runTmux_(*executable, TmuxFocus::selectArguments(*socket, *target)))
    qCInfo(focusLog, "tmux did not select the session's pane");
  return bringForward(target->client, *owner);
}

bool TerminalFocus::bringForward(std::int32_t pid, const Owner& owner) {
  if (WarpFocus::isWarp(owner.identity)) {
    if (const auto link = warpLink(pid); link && openLink_(*link)) return true;
  }
  return windows_.activate(owner.window);
}

std::optional<std::string> TerminalFocus::systemTmux(const std::string& executable,
                                                     const std::vector<std::string>& arguments) {
  return Subprocess::output(executable, arguments, tmuxTimeout);
}

// The socket tmux worked out when the server started. tmux names its folder after the user who
// started it, and only this user's own servers let this process in.
std::optional<std::string> TerminalFocus::tmuxSocket(std::int32_t server) const {
  const auto arguments = processes_.cmdline(server);
  if (!arguments) return std::nullopt;
  // Only the two variables tmux reads for its socket are taken from the environment, which is
  // gone when this returns, as in warpLink.
  return TmuxFocus::socketPath(
      *arguments, ProcessEnvironment::parseEnviron(processes_.environ(server).value_or("")),
      processes_.cwdLink(server).value_or(""), ::getuid());
}

// The environment can hold the session's secrets: only Warp's link is taken from it, and the
// bytes and the parsed variables are gone when this returns.
std::optional<std::string> TerminalFocus::warpLink(std::int32_t pid) const {
  const auto bytes = processes_.environ(pid);
  if (!bytes) return std::nullopt;
  return WarpFocus::url(ProcessEnvironment::parseEnviron(*bytes));
}
