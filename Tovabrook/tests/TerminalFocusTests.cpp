/*
 * Runs TerminalFocus against fakes to check which window or link it brings forward for a session's
 * process. The tests fill a process table and a window list, and focus() builds an object that
 * walks from process 100 through its parents to the owner of a window. Opened links, tmux runs and
 * activated windows are recorded in the fixture and add up over the calls of one test. The second
 * fixture puts a tmux server into the chain, where the way to a window leads through the server's
 * clients instead.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include "FakeDesktopWindows.h"
#include "FakeProcessSource.h"
#include "LogCapture.h"
#include "Platform/TerminalFocus.h"
#include "Process/AppIdentity.h"
#include "Terminal/TmuxFocus.h"

namespace {

using namespace std::string_literals;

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

  // Builds a fresh object on each call over the same fakes, so a test can change processes,
  // windows or answers between two calls. The lambdas hold this, so the object must not outlive
  // the fixture.
  TerminalFocus focus() {
    return TerminalFocus(
        processes, windows,
        [this](const std::string& link) {
          opened.push_back(link);
          return linkOpens;
        },
        [this](const std::string& executable, const std::vector<std::string>& arguments) {
          tmuxRuns.push_back(arguments);
          tmuxExecutables.push_back(executable);
          // The third argument tells the two tmux runs apart: select-window gets selectAnswer and
          // anything else, the listing included, gets listAnswer. In both, nullopt stands for a
          // run that failed.
          const bool selecting = arguments.size() > 2 && arguments[2] == "select-window";
          return selecting ? selectAnswer : listAnswer;
        });
  }

  FakeProcessSource processes;
  FakeDesktopWindows windows;
  std::vector<std::string> opened;
  bool linkOpens = true;
  std::vector<std::vector<std::string>> tmuxRuns;
  std::vector<std::string> tmuxExecutables;
  std::optional<std::string> listAnswer;
  std::optional<std::string> selectAnswer = "";
};

TEST_F(TerminalFocusTest, TheEmulatorsHighestWindowIsActivated) {
  // Each pair is a window and the process that owns it. The walk reaches 103, which owns 9 and 7,
  // and the first listed is expected; 5 belongs to a process outside the chain.
  windows.windows = {{9, 103}, {7, 103}, {5, 555}};
  EXPECT_TRUE(focus().focus(100));
  EXPECT_EQ(windows.activated, std::vector<DesktopWindows::Window>{9});
  EXPECT_EQ(focus().owningApp(100, windows.windows), (TerminalFocus::Owner{103, "konsole", 9}));
}

TEST_F(TerminalFocusTest, AnIDEIsKnownByItsIdentity) {
  // Linux adds this suffix to the executable's link in /proc once the file is removed or replaced,
  // as an upgrade does to a running program. The identity must be found all the same.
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
  // The walk learns from 101 that the next parent is 102, but 102 has no entry, so 103 is not
  // reached although it owns a window.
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
  // The length keeps the zero byte between the variables: 14 characters, the zero and 15 more make
  // 30. Without it the string would end after the first variable. The link is read from the
  // session's process, not from the emulator's.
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
  // One activation for each of the three calls. The lambda records a link before it answers, so
  // the one that failed to open is counted above, while the one with the line feed was not tried.
  EXPECT_EQ(windows.activated, (std::vector<DesktopWindows::Window>{9, 9, 9}));
}

TEST_F(TerminalFocusTest, OtherAppsNeverOpenALink) {
  processes.processes[100].environ = "WARP_FOCUS_URL=" + std::string(warpLink);
  windows.windows = {{9, 103}};
  EXPECT_TRUE(focus().focus(100));
  EXPECT_TRUE(opened.empty());
}

// claude (100) under a shell (101) under a tmux server (102) started with `-L work`, with a
// client (110) in an xterm (111) and one (120) in a konsole (121).
class TerminalFocusTmuxTest : public TerminalFocusTest {
 protected:
  // The base constructor has already built the plain chain. This one hangs the shell under the
  // server, puts the server directly under init and drops 103, so no parent of the session owns a
  // window. The suffix s keeps the zero bytes that separate arguments and variables.
  TerminalFocusTmuxTest() {
    processes.processes[101] = {.ppid = 102, .exe = "/usr/bin/bash"};
    processes.processes[102] = {.ppid = 1,
                                .exe = "/opt/tmux/bin/tmux",
                                .cwd = "/home/me",
                                .cmdline = "tmux\0-L\0work\0new\0"s,
                                .name = "tmux: server",
                                .environ = "TMUX_TMPDIR=/var/t\0TOKEN=secret\0"s};
    processes.processes.erase(103);
    processes.processes[110] = {.ppid = 111, .exe = "/usr/bin/tmux", .name = "tmux: client"};
    processes.processes[111] = {.ppid = 1, .exe = "/usr/bin/xterm"};
    processes.processes[120] = {.ppid = 121, .exe = "/usr/bin/tmux", .name = "tmux: client"};
    processes.processes[121] = {.ppid = 1, .exe = "/usr/bin/konsole"};
    windows.windows = {{9, 111}, {8, 121}};
    // A pane line gives process, pane, window and session; a client line gives process, a number
    // that is higher for a later client, and session. Shell 101 is in session $1, where client 110
    // beats 120 by 100. Client 130 has the highest number but shows $0, so it must not be picked.
    listAnswer =
        "pane 55 %0 @0 $0\n"
        "pane 101 %3 @2 $1\n"
        "client 110 1798824100 $1\n"
        "client 120 1798824000 $1\n"
        "client 130 1798825000 $0\n";
  }

  // tmux keeps the socket of -L work in a folder named after the user id under TMUX_TMPDIR, so
  // user 1000 gets /var/t/tmux-1000/work.
  const std::string socket = "/var/t/tmux-" + std::to_string(::getuid()) + "/work";
};

TEST_F(TerminalFocusTmuxTest, ThePaneIsSelectedAndTheLatestClientsTerminalActivated) {
  const LogCapture log("Tovabrook.terminal-focus");
  EXPECT_TRUE(focus().focus(100));
  EXPECT_EQ(tmuxRuns, (std::vector<std::vector<std::string>>{
                          TmuxFocus::listArguments(socket),
                          TmuxFocus::selectArguments(socket, {"%3", "@2", "$1", 110})}));
  EXPECT_EQ(tmuxExecutables, (std::vector<std::string>(2, "/opt/tmux/bin/tmux")))
      << "the server's own executable";
  EXPECT_EQ(windows.activated, std::vector<DesktopWindows::Window>{9});
  EXPECT_TRUE(log.lines().empty());

  // Now the pane's process is 100 itself rather than its shell, and client 120 is the later one
  // with 6 against 5, so window 8 of its konsole follows the 9 of the first call.
  listAnswer = "pane 100 %3 @2 $1\nclient 110 5 $1\nclient 120 6 $1\n";
  EXPECT_TRUE(focus().focus(100)) << "the session's process is the pane's own";
  EXPECT_EQ(windows.activated, (std::vector<DesktopWindows::Window>{9, 8}));
}

TEST_F(TerminalFocusTmuxTest, AWindowAboveTheServerIsNotTheSessions) {
  // The server now has the xterm of window 9 as its parent. The walk must stop at the server:
  // owningApp finds nobody, while focus still goes through the clients.
  processes.processes[102].ppid = 111;
  EXPECT_TRUE(focus().focus(100));
  EXPECT_EQ(tmuxRuns.size(), 2u);
  EXPECT_EQ(focus().owningApp(100, windows.windows), std::nullopt);
}

TEST_F(TerminalFocusTmuxTest, WithoutAClientsTerminalNothingIsSelected) {
  // One run means that the listing was made and no select-window followed. The last row copies the
  // fixture's listAnswer while the table is built, before the loop overwrites it.
  const struct {
    const char* why;
    std::optional<std::string> listed;
    std::vector<DesktopWindows::TopLevel> windows;
    std::size_t runs;
    std::string line;
  } cases[] = {
      {"no client shows the pane",
       "pane 101 %3 @2 $1\nclient 130 5 $0\n",
       {{9, 111}},
       1,
       "no tmux client shows the session's pane"},
      {"no pane holds the process",
       "pane 55 %0 @0 $0\nclient 130 5 $0\n",
       {{9, 111}},
       1,
       "no tmux client shows the session's pane"},
      {"the server does not answer", std::nullopt, {{9, 111}}, 1, "the tmux server did not answer"},
      {"no app owns the client", listAnswer, {{9, 555}}, 1, "no app owns the tmux client"},
  };
  for (const auto& c : cases) {
    tmuxRuns.clear();
    listAnswer = c.listed;
    windows.windows = c.windows;
    const LogCapture log("Tovabrook.terminal-focus");
    EXPECT_FALSE(focus().focus(100)) << c.why;
    EXPECT_EQ(tmuxRuns.size(), c.runs) << c.why;
    EXPECT_EQ(log.lines(), std::vector<std::string>{c.line}) << c.why;
  }
  EXPECT_TRUE(windows.activated.empty());
}

TEST_F(TerminalFocusTmuxTest, AServerThatCannotBeReachedIsNotAsked) {
  const auto server = processes.processes[102];
  // Pointers to two members of the same type: each round restores the whole server entry and then
  // blanks one of them, so each is tested missing on its own.
  for (auto unknown : {&FakeProcessSource::Process::exe, &FakeProcessSource::Process::cmdline}) {
    processes.processes[102] = server;
    processes.processes[102].*unknown = std::nullopt;
    const LogCapture log("Tovabrook.terminal-focus");
    EXPECT_FALSE(focus().focus(100));
    EXPECT_EQ(log.lines(),
              std::vector<std::string>{"the tmux server's executable or socket is not known"});
  }
  EXPECT_TRUE(tmuxRuns.empty());
}

TEST_F(TerminalFocusTmuxTest, AFailedSelectionStillBringsTheTerminalForward) {
  selectAnswer = std::nullopt;
  const LogCapture log("Tovabrook.terminal-focus");
  EXPECT_TRUE(focus().focus(100));
  EXPECT_EQ(windows.activated, std::vector<DesktopWindows::Window>{9});
  EXPECT_EQ(log.lines(), std::vector<std::string>{"tmux did not select the session's pane"});
}

TEST_F(TerminalFocusTmuxTest, WarpOpensTheLinkOfTheClientsSession) {
  processes.processes[111].exe = "/opt/warp/dev.warp.Warp-Stable";
  // Both processes carry a link of the same shape, so the one that opens shows whose environment
  // was read: that of client 110.
  processes.processes[100].environ = "WARP_FOCUS_URL=warp://session/" + std::string(32, 'a');
  processes.processes[110].environ = "WARP_FOCUS_URL=" + std::string(warpLink);
  EXPECT_TRUE(focus().focus(100));
  EXPECT_EQ(opened, std::vector<std::string>{std::string(warpLink)});
  EXPECT_TRUE(windows.activated.empty());
}

}  // namespace
