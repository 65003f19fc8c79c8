#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Platform/DesktopWindows.h"
#include "Process/ProcessSource.h"

// Brings the terminal or IDE window of a session's process to the front: the window of the
// nearest parent process that owns one, or Warp's own session link where Warp runs it. A
// session inside tmux is followed to its pane, which is selected, and to the terminal of the
// client that shows it and was used last. Selecting a tab by its tty has no counterpart here.
// Main thread.
class TerminalFocus {
 public:
  // Whether the desktop's handler took the link.
  using OpenLink = std::function<bool(const std::string& link)>;
  // Runs the tmux client at `executable` with the arguments after it; its output when it exits
  // with 0.
  using RunTmux = std::function<std::optional<std::string>(
      const std::string& executable, const std::vector<std::string>& arguments)>;

  // The app a session's process runs in: the first parent that owns a top-level window.
  struct Owner {
    std::int32_t pid = 0;
    std::string identity;  // the app identity of its executable, else the executable's name
    DesktopWindows::Window window = 0;  // its highest window
    bool operator==(const Owner&) const = default;
  };

  // Parents looked at, at most, above the session's process.
  static constexpr int maxParents = 16;
  // Seconds a tmux client may take to answer; the focus waits for it on the main thread.
  static constexpr double tmuxTimeout = 1.0;

  TerminalFocus(const ProcessSource& processes, DesktopWindows& windows, OpenLink openLink,
                RunTmux runTmux = systemTmux);

  // Whether Warp's link was opened or the owning app's window was asked to come forward; false,
  // with an info line in the log, when no app owns the process, or, inside tmux, none owns a
  // client that shows its pane.
  bool focus(std::int32_t pid);

  // The given process itself is never the owner; a parent below 2, an unreadable record or a
  // tmux server ends the walk with none.
  std::optional<Owner> owningApp(std::int32_t pid,
                                 const std::vector<DesktopWindows::TopLevel>& windows) const;

  // The tmux at `executable`, within tmuxTimeout, its errors dropped.
  static std::optional<std::string> systemTmux(const std::string& executable,
                                               const std::vector<std::string>& arguments);

 private:
  struct Walk {
    std::optional<Owner> owner;
    std::optional<std::int32_t> tmuxServer;  // where the walk ended, when no app owns the process
    std::vector<std::int32_t> below;         // the process and the parents passed before the end
  };

  Walk walk(std::int32_t pid, const std::vector<DesktopWindows::TopLevel>& windows) const;
  bool focusThroughTmux(const Walk& walked, const std::vector<DesktopWindows::TopLevel>& windows);
  std::optional<std::string> tmuxSocket(std::int32_t server) const;
  bool bringForward(std::int32_t pid, const Owner& owner);
  std::optional<std::string> warpLink(std::int32_t pid) const;

  const ProcessSource& processes_;
  DesktopWindows& windows_;
  OpenLink openLink_;
  RunTmux runTmux_;
};
