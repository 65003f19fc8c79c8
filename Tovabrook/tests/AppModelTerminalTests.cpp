/*
 * Checks the store's terminal and app callbacks from the request to the answer, with a fake
 * emulator and made-up processes and windows in place of the desktop's. Each request carries a
 * reply that must be called exactly once, whether it succeeds or fails, so the tests collect the
 * answers in a list and compare the whole list. Running a command may answer later and is waited
 * for; focusing and activating have answered by the time the call returns.
 */
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "BusWait.h"
#include "L10n/L10n.h"
#include "ModelFixture.h"
#include "Process/AppIdentity.h"

namespace {

namespace fs = std::filesystem;

using Failure = std::optional<std::string>;

// Every answer a callback gave.
template <typename T>
struct Answers {
  std::vector<T> given;
  // The callback holds `this`, so the Answers must stay where it is and outlive any request still
  // waiting for its reply.
  CorvelStore::Reply<T> reply() {
    return [this](T value) { given.push_back(std::move(value)); };
  }
};

TEST(AppModelTerminal, RunInTerminalAnswersOnceWhenNoEmulatorIsFound) {
  ModelFixture fixture;
  Answers<Failure> answers;
  fixture.model().store().onRunInTerminal("true", "~", answers.reply());
  EXPECT_TRUE(waitFor([&] { return !answers.given.empty(); }));
  // Lets queued events run after the first answer, so that a second one would show up in the list.
  QCoreApplication::processEvents();
  EXPECT_EQ(answers.given,
            std::vector<Failure>{L10n::tr("터미널을 열지 못했어요: %@", "Terminal")});
}

// The choice is read at each call; a stored iTerm2 runs in the default terminal, and the command
// file goes into the support folder's scripts folder.
TEST(AppModelTerminal, RunInTerminalUsesTheScriptsFolderAndTheCurrentChoice) {
  ModelFixture fixture;
  const fs::path bin = fixture.dir.path() / "bin";
  fs::create_directories(bin);
  // One fake program stands under both names, and the host's search path is pointed at its folder,
  // so no real terminal is opened.
  fs::copy_file(fs::path(TEST_FIXTURES_DIR) / "fake-emulator", bin / "xterm");
  fs::create_symlink(bin / "xterm", bin / "x-terminal-emulator");
  fixture.terminalHost.path = bin.string();
  AppModel& model = fixture.model();
  const fs::path scripts = fixture.support / "terminal-scripts";
  EXPECT_EQ(model.terminalScriptsDir(), scripts.string());
  model.settings().setTerminalApp(TerminalApp::iterm);

  Answers<Failure> answers;
  model.store().onRunInTerminal("true", "~", answers.reply());
  EXPECT_TRUE(waitFor([&] { return !answers.given.empty(); }));
  EXPECT_EQ(answers.given, std::vector<Failure>{std::nullopt});
  // The answer can come before the emulator has written its record, so the file is waited for
  // separately.
  EXPECT_TRUE(waitFor([&] { return fs::exists(bin / "record"); }));
  EXPECT_EQ(std::distance(fs::directory_iterator(scripts), fs::directory_iterator()), 1);
  // Falling back to the default terminal must not overwrite the user's stored choice.
  EXPECT_EQ(model.settings().terminalApp(), TerminalApp::iterm);
}

TEST(AppModelTerminal, FocusTerminalAnswersOnceOnEveryPath) {
  ModelFixture fixture;
  // Process 100 has no window of its own; its parent 101 does. Focusing must climb from the given
  // process to an ancestor that owns a window.
  fixture.processes->processes[100] = {.ppid = 101};
  fixture.processes->processes[101] = {.ppid = 1, .exe = "/usr/bin/konsole"};
  AppModel& model = fixture.model();
  Answers<bool> answers;
  model.store().onFocusTerminal(100, answers.reply());  // no window
  fixture.windows->windows = {{7, 101}};
  model.store().onFocusTerminal(100, answers.reply());
  // The window is still found but cannot be activated. The attempt is recorded all the same, which
  // is why window 7 is listed twice below while only one answer is true.
  fixture.windows->activationWorks = false;
  model.store().onFocusTerminal(100, answers.reply());
  EXPECT_EQ(answers.given, (std::vector<bool>{false, true, false}));
  EXPECT_EQ(fixture.windows->activated, (std::vector<DesktopWindows::Window>{7, 7}));
}

TEST(AppModelTerminal, FocusTerminalOpensWarpsLinkThroughTheWorkspace) {
  ModelFixture fixture;
  const std::string link = "warp://session/0123456789abcdef";
  // The link is in the environment of the process asked about, while the terminal is recognised by
  // its parent's executable.
  fixture.processes->processes[100] = {.ppid = 101, .environ = "WARP_FOCUS_URL=" + link};
  fixture.processes->processes[101] = {.ppid = 1, .exe = "/opt/dev.warp.Warp-Stable"};
  fixture.windows->windows = {{7, 101}};
  Answers<bool> answers;
  fixture.model().store().onFocusTerminal(100, answers.reply());
  EXPECT_EQ(answers.given, std::vector<bool>{true});
  EXPECT_EQ(fixture.workspace->openedByDefault, std::vector<std::string>{link});
  // Window 7 could have been activated, but opening the link takes its place.
  EXPECT_TRUE(fixture.windows->activated.empty());
}

TEST(AppModelTerminal, ActivateAppAnswersOnce) {
  ModelFixture fixture;
  fixture.processes->processes[300] = {.exe = "/usr/share/code/code"};
  fixture.windows->windows = {{9, 300}};
  AppModel& model = fixture.model();
  Answers<bool> answers;
  // The list is tried until an app has a window: nothing running matches the first id, so the
  // second one's window 9 is activated. An empty list, or one with no running app, answers false
  // and activates nothing.
  model.store().onActivateApp({std::string(AppIdentity::cursor), std::string(AppIdentity::vsCode)},
                              answers.reply());
  model.store().onActivateApp({}, answers.reply());
  model.store().onActivateApp({std::string(AppIdentity::cursor)}, answers.reply());
  EXPECT_EQ(answers.given, (std::vector<bool>{true, false, false}));
  EXPECT_EQ(fixture.windows->activated, std::vector<DesktopWindows::Window>{9});
}

}  // namespace
