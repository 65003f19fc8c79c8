#include <cstdlib>
#include <optional>

#include <gtest/gtest.h>

#include <QGuiApplication>

#include "TemporaryHome.h"

// One application for the tests that need one (the timeline, drawing off screen), always on the
// offscreen platform and with the home and XDG folders in a temporary folder, so that no test
// reaches the user's display or files. A death test's child runs this main again and dies
// without unwinding, so it keeps the home it inherits, which its parent removes.
int main(int argc, char** argv) {
  ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
  ::testing::InitGoogleTest(&argc, argv);
  std::optional<TemporaryHome> home;
  if (GTEST_FLAG_GET(internal_run_death_test).empty()) home.emplace();
  QGuiApplication application(argc, argv);
  return RUN_ALL_TESTS();
}
