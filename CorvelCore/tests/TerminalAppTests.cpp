/*
 * Checks the fixed ids and names of the terminal apps, which of them count as available, and which
 * one a preferred app resolves to. Whether an app is installed is answered by a function each test
 * passes in, so the results don't depend on the machine that runs them.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Terminal/TerminalApp.h"

namespace {

using TerminalApps::InstalledTest;

// The lambda owns a copy of the ids but holds only a pointer to the counter, so `asked` must
// outlive it.
InstalledTest installedOnly(std::vector<std::string> ids, int* asked = nullptr) {
  return [ids, asked](std::string_view id) {
    if (asked) ++*asked;
    for (const auto& installed : ids)
      if (installed == id) return true;
    return false;
  };
}

TEST(TerminalApp, IdsAndNames) {
  EXPECT_EQ(TerminalApps::bundleID(TerminalApp::terminal), "com.apple.Terminal");
  EXPECT_EQ(TerminalApps::bundleID(TerminalApp::iterm), "com.googlecode.iterm2");
  EXPECT_EQ(TerminalApps::bundleID(TerminalApp::warp), "dev.warp.Warp-Stable");
  EXPECT_EQ(TerminalApps::displayName(TerminalApp::terminal), "Terminal");
  EXPECT_EQ(TerminalApps::displayName(TerminalApp::iterm), "iTerm");
  EXPECT_EQ(TerminalApps::displayName(TerminalApp::warp), "Terminal");
}

TEST(TerminalApp, AvailableStartsWithTerminal) {
  using List = std::vector<TerminalApp>;
  EXPECT_EQ(TerminalApps::available(installedOnly({})), List{TerminalApp::terminal});
  EXPECT_EQ(TerminalApps::available(installedOnly({"dev.warp.Warp-Stable"})),
            (List{TerminalApp::terminal, TerminalApp::warp}));
  // The ids are given with Warp first, yet iTerm comes before it in the result: the order is the
  // apps' own, not that of the ids.
  EXPECT_EQ(
      TerminalApps::available(installedOnly({"dev.warp.Warp-Stable", "com.googlecode.iterm2"})),
      (List{TerminalApp::terminal, TerminalApp::iterm, TerminalApp::warp}));
}

TEST(TerminalApp, ResolvedFallsBackToTerminal) {
  int asked = 0;
  EXPECT_EQ(TerminalApps::resolved(TerminalApp::terminal, installedOnly({}, &asked)),
            TerminalApp::terminal);
  EXPECT_EQ(asked, 0);
  EXPECT_EQ(TerminalApps::resolved(TerminalApp::warp, installedOnly({})), TerminalApp::terminal);
  // Another installed app is no substitute: iTerm missing gives Terminal, not Warp.
  EXPECT_EQ(TerminalApps::resolved(TerminalApp::iterm, installedOnly({"dev.warp.Warp-Stable"})),
            TerminalApp::terminal);
  EXPECT_EQ(TerminalApps::resolved(TerminalApp::iterm, installedOnly({"com.googlecode.iterm2"})),
            TerminalApp::iterm);
}

}  // namespace
