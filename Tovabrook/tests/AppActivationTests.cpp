/*
 * Checks how a list of app ids becomes one activated window, using a fake process table and a fake
 * window list. Ids are tried in list order, and an app counts only if one of its processes owns a
 * window.
 */
#include <gtest/gtest.h>

#include "FakeDesktopWindows.h"
#include "FakeProcessSource.h"
#include "Platform/AppActivation.h"
#include "Process/AppIdentity.h"

namespace {

const std::string code(AppIdentity::vsCode);
const std::string cursor(AppIdentity::cursor);

// Two VS Code processes, the older one (201) started first; a shell that is no app.
class AppActivationTest : public ::testing::Test {
 protected:
  AppActivationTest() {
    processes.processes[200] = {.exe = "/usr/share/code/code", .startTicks = 50};
    processes.processes[201] = {.exe = "/usr/share/code/code", .startTicks = 10};
    processes.processes[300] = {.exe = "/usr/bin/bash", .startTicks = 5};
  }

  bool activate(const std::vector<std::string>& ids) {
    return AppActivation::activate(ids, processes, windows);
  }

  FakeProcessSource processes;
  FakeDesktopWindows windows;
};

TEST_F(AppActivationTest, TheFirstRunningAppInTheListComesForward) {
  // Each pair is a window and its owner's process id. Cursor is not running, so VS Code is next;
  // process 201 started at tick 10, before 200 at 50, so window 5 wins although 6 is listed first.
  windows.windows = {{6, 200}, {5, 201}, {4, 300}};
  EXPECT_TRUE(activate({cursor, code}));
  EXPECT_EQ(windows.activated, std::vector<DesktopWindows::Window>{5});  // the oldest's
}

TEST_F(AppActivationTest, TheFirstProcessThatOwnsAWindowIsTheOne) {
  windows.windows = {{6, 200}};
  // Cursor now runs but owns no window, and neither does 201, so the choice falls to 200.
  processes.processes[400] = {.exe = "/opt/cursor/cursor", .startTicks = 1};
  EXPECT_TRUE(activate({cursor, code}));
  EXPECT_EQ(windows.activated, std::vector<DesktopWindows::Window>{6});
}

TEST_F(AppActivationTest, FalseWithoutAWindowOrIdsOrWhenActivationFails) {
  EXPECT_FALSE(activate({code}));
  windows.windows = {{4, 300}, {6, 200}};
  EXPECT_FALSE(activate({}));
  EXPECT_FALSE(activate({cursor}));
  EXPECT_TRUE(windows.activated.empty());
  windows.activationWorks = false;
  EXPECT_FALSE(activate({code, cursor}));
  // The fake records the attempt even when it fails, which shows that the right window was tried.
  EXPECT_EQ(windows.activated, std::vector<DesktopWindows::Window>{6});
}

}  // namespace
