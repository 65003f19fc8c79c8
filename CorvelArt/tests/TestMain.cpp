#include <cstdlib>

#include <gtest/gtest.h>

#include <QGuiApplication>

#include "TemporaryHome.h"

// One application for the tests that need one (the timeline, drawing off screen), always on the
// offscreen platform and with the home and XDG folders in a temporary folder, so that no test
// reaches the user's display or files.
int main(int argc, char** argv) {
  ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
  const TemporaryHome home;
  ::testing::InitGoogleTest(&argc, argv);
  QGuiApplication application(argc, argv);
  return RUN_ALL_TESTS();
}
