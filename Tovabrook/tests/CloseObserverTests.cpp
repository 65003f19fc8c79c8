/*
 * Checks an observer that runs an action once, when its own window closes, and lets the close go
 * ahead.
 */
#include <gtest/gtest.h>

#include <QWidget>

#include "Prompts/CloseObserver.h"

namespace {

TEST(CloseObserver, RunsItsActionOnTheFirstCloseOnly) {
  QWidget window;
  int runs = 0;
  new CloseObserver(window, [&] { ++runs; });
  window.show();
  // True means the close was accepted, so the observer did not swallow the event.
  EXPECT_TRUE(window.close());
  EXPECT_FALSE(window.isVisible());
  window.show();
  window.close();
  EXPECT_EQ(runs, 1);
}

TEST(CloseObserver, IgnoresTheCloseOfAnotherWindow) {
  QWidget window;
  QWidget other;
  int runs = 0;
  auto* observer = new CloseObserver(window, [&] { ++runs; });
  // Now the observer sees this window's events too and must tell the two apart.
  other.installEventFilter(observer);
  other.show();
  other.close();
  EXPECT_EQ(runs, 0);
  window.close();
  EXPECT_EQ(runs, 1);
}

TEST(CloseObserver, WithoutAnActionAClosePassesUntouched) {
  QWidget window;
  new CloseObserver(window, {});
  window.show();
  EXPECT_TRUE(window.close());
}

}  // namespace
