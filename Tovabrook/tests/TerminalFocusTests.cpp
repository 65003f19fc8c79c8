#include <gtest/gtest.h>

#include "FakeDesktopWindows.h"
#include "FakeProcessSource.h"
#include "LogCapture.h"
#include "Platform/TerminalFocus.h"
#include "Process/AppIdentity.h"

namespace {

constexpr std::string_view warpLink = "warp://session/0123456789abcdef0123456789abcdef";

// claude (100) under a shell (101) under a login process (102) under an emulator (103) under
// the init process.
class TerminalFocusTest : public ::testing::Test {
 protected:
  TerminalFocusTest() {
    processes.processes[100] = {.ppid = 101, .exe = "/usr/bin/claude"};
    processes.processes[101] = {.ppid = 102, .exe = "/usr/bin/bash"};
    processes.processes[102] = {.ppid = 103, .exe = "/usr/bin/login"};
    processes.processes[103] = {.ppid = 1, .exe = "/usr/bin/konsole"};
  }

  TerminalFocus focus() {
    return TerminalFocus(processes, windows, [this](const std::string& link) {
      opened.push_back(link);
      return linkOpens;
    });
  }

  FakeProcessSource processes;
  FakeDesktopWindows windows;
  std::vector<std::string> opened;
  bool linkOpens = true;
};

TEST_F(TerminalFocusTest, TheEmulatorsHighestWindowIsActivated) {
  windows.windows = {{9, 103}, {7, 103}, {5, 555}};
  EXPECT_TRUE(focus().focus(100));
  EXPECT_EQ(windows.activated, std::vector<DesktopWindows::Window>{9});
  EXPECT_EQ(focus().owningApp(100, windows.windows), (TerminalFocus::Owner{103, "konsole", 9}));
}

TEST_F(TerminalFocusTest, AnIDEIsKnownByItsIdentity) {
  processes.processes[103].exe = "/usr/share/code/code (deleted)";
  windows.windows = {{7, 103}};
  EXPECT_EQ(focus().owningApp(100, windows.windows),
            (TerminalFocus::Owner{103, std::string(AppIdentity::vsCode), 7}));
}

TEST_F(TerminalFocusTest, NoOwnerGivesFalseAndTheLogLine) {
  const struct {
    const char* why;
    std::vector<DesktopWindows::TopLevel> windows;
  } cases[] = {
      {"no window anywhere", {}},
      {"only the given process owns one", {{4, 100}}},
      {"only init owns one", {{4, 1}}},
  };
  for (const auto& c : cases) {
    windows.windows = c.windows;
    const LogCapture log("Tovabrook.terminal-focus");
    EXPECT_FALSE(focus().focus(100)) << c.why;
    EXPECT_EQ(log.lines(), std::vector<std::string>{"no app owns the session's process"}) << c.why;
  }
  EXPECT_TRUE(windows.activated.empty());
}

TEST_F(TerminalFocusTest, AnUnreadableParentEndsTheWalk) {
  processes.processes.erase(102);
  windows.windows = {{7, 103}};
  EXPECT_FALSE(focus().focus(100));
}

TEST_F(TerminalFocusTest, TheWalkLooksAtSixteenParents) {
  // 200 → 201 → … → 216, the owner sixteen parents up; one more and it is out of reach.
  for (std::int32_t pid = 200; pid < 217; ++pid) processes.processes[pid] = {.ppid = pid + 1};
  processes.processes[217] = {.ppid = 1, .exe = "/usr/bin/xterm"};
  windows.windows = {{8, 216}};
  EXPECT_TRUE(focus().focus(200));
  windows.windows = {{8, 217}};
  EXPECT_FALSE(focus().focus(200));
}

TEST_F(TerminalFocusTest, FailedActivationIsFalse) {
  windows.windows = {{9, 103}};
  windows.activationWorks = false;
  EXPECT_FALSE(focus().focus(100));
}

TEST_F(TerminalFocusTest, WarpOpensTheSessionsOwnLink) {
  processes.processes[103].exe = "/opt/warp/dev.warp.Warp-Stable";
  processes.processes[100].environ =
      std::string("API_KEY=secret\0WARP_FOCUS_URL=", 30) + std::string(warpLink) + '\0';
  windows.windows = {{9, 103}};
  EXPECT_TRUE(focus().focus(100));
  EXPECT_EQ(opened, std::vector<std::string>{std::string(warpLink)});
  EXPECT_TRUE(windows.activated.empty());
}

TEST_F(TerminalFocusTest, WarpWithoutAWorkingLinkIsActivated) {
  processes.processes[103].exe = "/opt/warp/dev.warp.Warp-Stable";
  windows.windows = {{9, 103}};
  EXPECT_TRUE(focus().focus(100));  // no environment
  processes.processes[100].environ = "WARP_FOCUS_URL=" + std::string(warpLink) + "\n";
  EXPECT_TRUE(focus().focus(100));  // a link with a trailing line feed
  EXPECT_TRUE(opened.empty());
  processes.processes[100].environ = "WARP_FOCUS_URL=" + std::string(warpLink);
  linkOpens = false;
  EXPECT_TRUE(focus().focus(100));  // a link that does not open
  EXPECT_EQ(opened.size(), 1u);
  EXPECT_EQ(windows.activated, (std::vector<DesktopWindows::Window>{9, 9, 9}));
}

TEST_F(TerminalFocusTest, OtherAppsNeverOpenALink) {
  processes.processes[100].environ = "WARP_FOCUS_URL=" + std::string(warpLink);
  windows.windows = {{9, 103}};
  EXPECT_TRUE(focus().focus(100));
  EXPECT_TRUE(opened.empty());
}

}  // namespace
