#pragma once

#include <array>
#include <functional>
#include <string_view>
#include <utility>
#include <vector>

#include "Text/EnumText.h"

// The terminal app that runs commands for the user; stored by these exact texts.
enum class TerminalApp { terminal, iterm, warp };

template <>
struct EnumText<TerminalApp> {
  static constexpr std::array names{std::pair{TerminalApp::terminal, std::string_view("terminal")},
                                    std::pair{TerminalApp::iterm, std::string_view("iterm")},
                                    std::pair{TerminalApp::warp, std::string_view("warp")}};
};

// What each terminal choice is known by, and which choices the user has.
namespace TerminalApps {

// Whether the app with this bundle id is installed.
using InstalledTest = std::function<bool(std::string_view bundleID)>;

constexpr std::string_view bundleID(TerminalApp app) {
  switch (app) {
    case TerminalApp::iterm:
      return "com.googlecode.iterm2";
    case TerminalApp::warp:
      return "dev.warp.Warp-Stable";
    case TerminalApp::terminal:
      break;
  }
  return "com.apple.Terminal";
}

// The name that messages give the app.
constexpr std::string_view displayName(TerminalApp app) {
  return app == TerminalApp::iterm ? "iTerm" : "Terminal";
}

// Terminal first, then each other installed one, in declaration order.
std::vector<TerminalApp> available(const InstalledTest& installed);

// The choice itself when it is Terminal (never asked about) or installed, else Terminal; so a
// removed app runs commands in Terminal and the stored choice stays.
TerminalApp resolved(TerminalApp app, const InstalledTest& installed);

}  // namespace TerminalApps
