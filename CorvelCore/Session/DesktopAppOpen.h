#pragma once

#include <string_view>

// The result of opening the Claude desktop app.
class DesktopAppOpen {
 public:
  enum class Kind { opened, failed, notInstalled };

  static DesktopAppOpen opened(bool frontmost) { return DesktopAppOpen(Kind::opened, frontmost); }
  static DesktopAppOpen failed() { return DesktopAppOpen(Kind::failed, false); }
  static DesktopAppOpen notInstalled() { return DesktopAppOpen(Kind::notInstalled, false); }

  Kind kind() const { return kind_; }
  // Whether the opened app came to the front; false for the other cases.
  bool frontmost() const { return frontmost_; }

  bool didOpen() const { return kind_ == Kind::opened; }
  // The text the action log records.
  std::string_view logText() const;

  bool operator==(const DesktopAppOpen&) const = default;

 private:
  DesktopAppOpen(Kind kind, bool frontmost) : kind_(kind), frontmost_(frontmost) {}

  Kind kind_;
  bool frontmost_;
};
