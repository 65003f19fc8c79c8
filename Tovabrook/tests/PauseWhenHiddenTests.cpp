/*
 * Checks that an object attached to a window and a shared gate is paused while the window is
 * hidden or minimized, or while the gate reports a locked screen or sleeping screens. The
 * fixture's tests call attached() before showAndWait(), which dereferences nothing until an object
 * exists and then waits for the pause to lift.
 */
#include <memory>

#include <gtest/gtest.h>

#include <QWidget>

#include "Activity/PauseWhenHidden.h"
#include "BusWait.h"
#include "ManualExecutor.h"
#include "SignalCount.h"

namespace {

class PauseWhenHiddenTest : public ::testing::Test {
 protected:
  PauseWhenHiddenTest() { window.resize(200, 100); }

  PauseWhenHidden& attached() {
    pause = new PauseWhenHidden(gate, window);
    return *pause;
  }
  void showAndWait() {
    window.showNormal();
    ASSERT_TRUE(waitFor([&] { return pause && !pause->paused(); }));
  }

  // Members are destroyed in reverse order, so the window and the object it owns go before the
  // gate and executor they were given.
  ManualExecutor executor;
  ActivityGate gate{executor, [] { return Instant(0); }};
  QWidget window;
  PauseWhenHidden* pause = nullptr;  // owned by the window
};

TEST_F(PauseWhenHiddenTest, AWindowNotYetShownIsPausedAndShowingItResumes) {
  EXPECT_TRUE(attached().paused());
  showAndWait();
  EXPECT_TRUE(pause->windowVisible());
}

TEST_F(PauseWhenHiddenTest, MinimizingPausesAndRestoringResumes) {
  attached();
  showAndWait();
  const SignalCount changes(pause, &PauseWhenHidden::pausedChanged);
  window.showMinimized();
  EXPECT_TRUE(waitFor([&] { return pause->paused(); }));
  EXPECT_FALSE(pause->windowVisible());
  showAndWait();
  // One change for pausing, one for resuming; a repeated signal would raise the count.
  EXPECT_EQ(changes.count(), 2);
}

TEST_F(PauseWhenHiddenTest, HidingPausesAndShowingAgainResumes) {
  attached();
  showAndWait();
  window.hide();
  EXPECT_TRUE(pause->paused());
  showAndWait();
}

TEST_F(PauseWhenHiddenTest, TheLockAndSleepPauseAVisibleWindowButTheStripsCoverDoesNot) {
  attached();
  showAndWait();
  gate.setOverlayOccluded(true);
  EXPECT_FALSE(pause->paused());
  gate.setScreenLocked(true);
  EXPECT_TRUE(pause->paused());
  gate.setScreenLocked(false);
  gate.setScreensAsleep(true);
  EXPECT_TRUE(pause->paused());
  // The cover set at the start is still on, so being unlocked and awake is enough to resume.
  gate.setScreensAsleep(false);
  EXPECT_FALSE(pause->paused());
}

TEST(PauseWhenHiddenLifetime, OutlivingTheGateKeepsFollowingTheWindow) {
  QWidget window;
  PauseWhenHidden* pause = nullptr;
  {
    ManualExecutor executor;
    ActivityGate gate(executor, [] { return Instant(0); });
    pause = new PauseWhenHidden(gate, window);
  }
  window.show();
  EXPECT_TRUE(waitFor([&] { return !pause->paused(); }));
  window.hide();
  EXPECT_TRUE(pause->paused());
}

}  // namespace
