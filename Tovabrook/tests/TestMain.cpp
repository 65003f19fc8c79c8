#include <cstdio>
#include <cstdlib>

#include <gtest/gtest.h>

#include <QApplication>

#include "TemporaryHome.h"

// One application for every test, under CTest's launcher (no display, a private bus), with the
// home and the XDG folders in a temporary folder and the system bus on the private one too, so
// that nothing Qt or the app reads or writes reaches the user's own.
int main(int argc, char** argv) {
  const char* bus = std::getenv("DBUS_SESSION_BUS_ADDRESS");
  if (!std::getenv("TOVABROOK_PRIVATE_BUS") || !bus) {
    std::fputs("Run these tests through ctest, which gives them a private bus.\n", stderr);
    return 2;
  }
  ::setenv("DBUS_SYSTEM_BUS_ADDRESS", bus, 1);
  const TemporaryHome home;
  ::testing::InitGoogleTest(&argc, argv);
  QApplication application(argc, argv);
  return RUN_ALL_TESTS();
}
