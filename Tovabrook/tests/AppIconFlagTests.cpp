#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <system_error>

#include <gtest/gtest.h>

#include <QImage>
#include <QLockFile>
#include <QString>

#include "AppProcess.h"
#include "TempDir.h"

namespace {

namespace fs = std::filesystem;

// Every file and folder under `root`, relative to it.
std::set<std::string> tree(const fs::path& root) {
  std::set<std::string> found;
  for (const auto& entry : fs::recursive_directory_iterator(root))
    found.insert(fs::relative(entry.path(), root).string());
  return found;
}

// The app started with the flag on a temporary tree of its own, as a new user would start it
// from `work/`: no display, its temporary folder in the tree.
struct IconRun {
  explicit IconRun(const QStringList& arguments) : app(home.path(), arguments) {
    fs::create_directories(home.path() / "work");
    fs::create_directories(home.path() / "tmp");
    app.runIn(home.path() / "work");
    app.set("TMPDIR", QString::fromStdString((home.path() / "tmp").string()));
    app.unset("DISPLAY");
    app.unset("WAYLAND_DISPLAY");
    app.separateChannels();
  }

  TempDir home;
  AppProcess app;
};

// What the tree holds besides the command's output: the folders the test made.
const std::set<std::string> madeByTheTest = {"config", "run", "tmp", "work"};

std::set<std::string> iconsetIn(const std::string& folder) {
  std::set<std::string> paths = madeByTheTest;
  std::string made;
  for (const auto& part : fs::path(folder)) {
    made = made.empty() ? part.string() : made + "/" + part.string();
    paths.insert(made);
  }
  for (const char* name :
       {"icon_16x16.png", "icon_16x16@2x.png", "icon_32x32.png", "icon_32x32@2x.png",
        "icon_128x128.png", "icon_128x128@2x.png", "icon_256x256.png", "icon_256x256@2x.png",
        "icon_512x512.png", "icon_512x512@2x.png"})
    paths.insert(folder + "/" + name);
  return paths;
}

class AppIconFlagOnPlatform : public testing::TestWithParam<const char*> {};

// Whatever platform it inherits, the command draws off screen and writes only the iconset.
TEST_P(AppIconFlagOnPlatform, WritesOnlyTheIconsetIntoARelativeFolderWithNoDisplay) {
  IconRun run({"--app-icon", "out/Tovabrook.iconset"});
  run.app.set("QT_QPA_PLATFORM", GetParam());
  run.app.start();
  EXPECT_EQ(run.app.exitCode(), 0) << run.app.standardError().toStdString();
  EXPECT_EQ(run.app.standardError(), "");
  EXPECT_EQ(run.app.standardOutput(), "");
  EXPECT_EQ(tree(run.home.path()), iconsetIn("work/out/Tovabrook.iconset"));
  const QImage largest(QString::fromStdString(
      (run.home.path() / "work/out/Tovabrook.iconset/icon_512x512@2x.png").string()));
  EXPECT_EQ(largest.size(), QSize(1024, 1024));
  EXPECT_EQ(largest.pixelColor(0, 0).alpha(), 0);
  EXPECT_EQ(largest.pixelColor(101, 512).alpha(), 255);
}

INSTANTIATE_TEST_SUITE_P(Inherited, AppIconFlagOnPlatform, testing::Values("offscreen", "xcb"));

TEST(AppIconFlag, AFolderUnderAFileGivesOneLineWithTheSystemsText) {
  IconRun run({"--app-icon", "plain/icons"});
  std::ofstream(run.home.path() / "work/plain").put('x');
  run.app.start();
  EXPECT_EQ(run.app.exitCode(), 1);
  EXPECT_EQ(run.app.standardError(),
            "app icon failed: " +
                QString::fromStdString(std::make_error_code(std::errc::not_a_directory).message()) +
                "\n");
  EXPECT_EQ(run.app.standardOutput(), "");
  std::set<std::string> expected = madeByTheTest;
  expected.insert("work/plain");
  EXPECT_EQ(tree(run.home.path()), expected);
}

std::string bytesOf(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The icon depends on no clock: runs whose local times lie seven hours apart write the same bytes.
TEST(AppIconFlag, TwoRunsAtDifferentTimesOfDayWriteTheSameFiles) {
  IconRun early({"--app-icon", "icons"});
  IconRun late({"--app-icon", "icons"});
  early.app.set("TZ", "UTC0");
  late.app.set("TZ", "LATE-7");
  for (IconRun* run : {&early, &late}) {
    run->app.start();
    ASSERT_EQ(run->app.exitCode(), 0) << run->app.standardError().toStdString();
  }
  for (const char* name : {"icon_16x16.png", "icon_128x128@2x.png", "icon_512x512@2x.png"}) {
    const std::string drawn = bytesOf(early.home.path() / "work/icons" / name);
    EXPECT_FALSE(drawn.empty()) << name;
    EXPECT_EQ(drawn, bytesOf(late.home.path() / "work/icons" / name)) << name;
  }
}

// A render is no second copy of the app: it neither hands off to the copy that holds the lock
// nor touches the lock.
TEST(AppIconFlag, RunsBesideACopyThatHoldsTheLockAndLeavesTheLockAlone) {
  IconRun run({"--app-icon", "icons"});
  const QString lockPath =
      QString::fromStdString((run.home.path() / "run/tovabrook.lock").string());
  QLockFile held(lockPath);
  ASSERT_TRUE(held.tryLock(0));
  run.app.start();
  EXPECT_EQ(run.app.exitCode(), 0) << run.app.standardError().toStdString();
  EXPECT_EQ(run.app.standardError(), "");
  qint64 holder = 0;
  QString host, application;
  ASSERT_TRUE(held.getLockInfo(&holder, &host, &application));
  EXPECT_EQ(holder, ::getpid());
  std::set<std::string> expected = iconsetIn("work/icons");
  expected.insert("run/tovabrook.lock");
  EXPECT_EQ(tree(run.home.path()), expected);
}

}  // namespace
