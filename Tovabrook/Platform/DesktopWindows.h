#pragma once

#include <cstdint>
#include <optional>
#include <vector>

// The desktop's top-level windows, as far as bringing an app to the front needs them: which
// process each belongs to, in stacking order, and asking the window manager to activate one.
class DesktopWindows {
 public:
  using Window = std::uint32_t;

  struct TopLevel {
    Window window = 0;
    std::int32_t pid = 0;  // the process the window names as its own
    bool operator==(const TopLevel&) const = default;
  };

  virtual ~DesktopWindows() = default;

  // The managed windows that name their process, the highest first.
  virtual std::vector<TopLevel> topLevels() const = 0;
  // Whether the request to activate the window was sent.
  virtual bool activate(Window window) = 0;

  // The highest of the process's windows in a list from topLevels().
  static std::optional<Window> highestOf(const std::vector<TopLevel>& windows, std::int32_t pid) {
    for (const TopLevel& topLevel : windows)
      if (topLevel.pid == pid) return topLevel.window;
    return std::nullopt;
  }
};
