#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Platform/DesktopWindows.h"
#include "Process/ProcessSource.h"

// Brings the terminal or IDE window of a session's process to the front: the window of the
// nearest parent process that owns one, or Warp's own session link where Warp runs it. Selecting
// a tab by its tty has no counterpart here. Main thread.
class TerminalFocus {
 public:
  // Whether the desktop's handler took the link.
  using OpenLink = std::function<bool(const std::string& link)>;

  // The app a session's process runs in: the first parent that owns a top-level window.
  struct Owner {
    std::int32_t pid = 0;
    std::string identity;  // the app identity of its executable, else the executable's name
    DesktopWindows::Window window = 0;  // its highest window
    bool operator==(const Owner&) const = default;
  };

  // Parents looked at, at most, above the session's process.
  static constexpr int maxParents = 16;

  TerminalFocus(const ProcessSource& processes, DesktopWindows& windows, OpenLink openLink);

  // Whether Warp's link was opened or the owning app's window was asked to come forward; false,
  // with an info line in the log, when no app owns the process.
  bool focus(std::int32_t pid);

  // The given process itself is never the owner; a parent below 2 or an unreadable record ends
  // the walk with none.
  std::optional<Owner> owningApp(std::int32_t pid,
                                 const std::vector<DesktopWindows::TopLevel>& windows) const;

 private:
  std::optional<std::string> warpLink(std::int32_t pid) const;

  const ProcessSource& processes_;
  DesktopWindows& windows_;
  OpenLink openLink_;
};
