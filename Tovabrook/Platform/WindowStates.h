#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The window manager's states of the app's own top-level windows, by their EWMH names
// ("_NET_WM_STATE_SKIP_TASKBAR").
class WindowStates {
 public:
  virtual ~WindowStates() = default;

  // Adds or removes the states: in the window's property while it is unmapped, so that the
  // window manager reads them when it maps the window, and by request once it is mapped.
  virtual void change(std::uint32_t window, const std::vector<std::string>& states, bool add) = 0;
};
