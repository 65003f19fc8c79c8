/*
 * Installs the build tree into a temporary prefix with cmake and checks the files, the link and
 * the icons found there. It then starts the installed app, a copy of it without its English table,
 * and the app in the build tree. Each start gets a home of its own and is judged by one logged
 * line that names the helper and table it found. The installation is shared by the whole suite, so
 * a test that needs a changed tree works on a copy.
 */
#include <csignal>
#include <filesystem>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include <QImage>
#include <QProcess>
#include <QSize>
#include <QString>

#include "AppProcess.h"
#include "FileText.h"
#include "TempDir.h"

namespace {

namespace fs = std::filesystem;

// The line the app logs at start about its helper and its English table.
QString startLine(const fs::path& folder, bool loaded) {
  // The app's output is searched for this exact text, so a change to the wording of its log line
  // has to be made here too.
  return QString::fromStdString("hook helper: " + (folder / "corvel-hook").string() +
                                "; English table: " + (folder / "Localizable.en.json").string() +
                                (loaded ? " (loaded)" : " (not loaded)"));
}

// Starts the program on a home of its own and returns what it logged before SIGTERM ended it.
QString startAndStop(const fs::path& program, const QString& expected) {
  const TempDir home;
  AppProcess app(home.path(), {}, QString::fromStdString(program.string()));
  app.start();
  const bool logged = app.waitForOutput(expected);
  // The signal is sent whether or not the line appeared, so the program is asked to end either
  // way, and it must answer SIGTERM with exit code 0.
  app.signal(SIGTERM);
  EXPECT_EQ(app.exitCode(), 0);
  // On a miss the whole output is returned, so the caller's comparison fails and prints what the
  // app really logged.
  return logged ? expected : app.output();
}

class InstalledLayout : public testing::Test {
 protected:
  // Installs once for the suite. A failed install fails every test here: an assertion in the
  // suite's own set-up would only mark them skipped.
  static void SetUpTestSuite() {
    prefix_ = new TempDir;
    QProcess install;
    install.setProcessChannelMode(QProcess::MergedChannels);
    install.start(CMAKE_COMMAND_PATH, {"--install", BUILD_TREE, "--prefix",
                                       QString::fromStdString(prefix_->path().string())});
    const bool finished = install.waitForFinished(60000);
    // The exit code counts only if the process ended within the 60 seconds, so that is tested
    // first. The message doubles as the failure flag: empty means installed.
    if (!finished || install.exitCode() != 0)
      installFailure_ = "cmake --install failed:\n" + install.readAll().toStdString();
  }
  static void TearDownTestSuite() { delete prefix_; }

  void SetUp() override { ASSERT_TRUE(installFailure_.empty()) << installFailure_; }

  // Canonical, since the temporary folder may itself be reached through a link and the expected
  // log line must name the resolved path.
  static fs::path prefix() { return fs::canonical(prefix_->path()); }

 private:
  static inline TempDir* prefix_ = nullptr;
  static inline std::string installFailure_;
};

TEST_F(InstalledLayout, PutsTheProgramsAndTheTableTogetherBehindARelativeLink) {
  const fs::path folder = prefix() / "lib/tovabrook";
  for (const char* name : {"tovabrook", "corvel-hook", "Localizable.en.json"})
    EXPECT_TRUE(fs::is_regular_file(folder / name)) << name;
  EXPECT_TRUE(fs::is_symlink(prefix() / "bin/tovabrook"));
  // Read from bin, the target leads to lib/tovabrook/tovabrook under the same prefix, so the tree
  // can be moved as a whole; the copied tree in a later test depends on that.
  EXPECT_EQ(fs::read_symlink(prefix() / "bin/tovabrook"), fs::path("../lib/tovabrook/tovabrook"));
  EXPECT_EQ(readFile(prefix() / "share/applications/tovabrook.desktop"),
            "[Desktop Entry]\nType=Application\nName=Tovabrook\nExec=tovabrook\nIcon=tovabrook\n"
            "Categories=Development;\n");
}

TEST_F(InstalledLayout, PutsTheAppIconInTheIconThemeAtFiveSizes) {
  const fs::path icons = prefix() / "share/icons/hicolor";
  std::set<std::string> folders;
  for (const auto& entry : fs::directory_iterator(icons))
    folders.insert(entry.path().filename().string());
  // Comparing the whole set also catches an extra size folder, not just a lacking one.
  EXPECT_EQ(folders, (std::set<std::string>{"16x16", "32x32", "128x128", "256x256", "512x512"}));
  for (const int n : {16, 32, 128, 256, 512}) {
    const std::string edge = std::to_string(n) + "x" + std::to_string(n);
    const QImage icon(QString::fromStdString((icons / edge / "apps/tovabrook.png").string()),
                      "PNG");
    EXPECT_EQ(icon.size(), QSize(n, n)) << edge;
    // Drawn, not blank: the tile's middle is opaque and its corner clear.
    EXPECT_EQ(icon.pixelColor(n / 2, n / 2).alpha(), 255) << edge;
    EXPECT_EQ(icon.pixelColor(0, 0).alpha(), 0) << edge;
  }
}

TEST_F(InstalledLayout, TheLinkedAppUsesTheInstalledHelperAndTable) {
  // Started through the link in bin, the app must still look for its files beside the real program
  // in lib.
  const QString expected = startLine(prefix() / "lib/tovabrook", true);
  EXPECT_EQ(startAndStop(prefix() / "bin/tovabrook", expected), expected);
}

TEST_F(InstalledLayout, WithoutTheTableItSaysItIsNotLoaded) {
  const TempDir copy;
  // Links are copied as links; otherwise bin would receive a program file of its own, with no
  // helper or table beside it.
  fs::copy(prefix(), copy.path(), fs::copy_options::recursive | fs::copy_options::copy_symlinks);
  fs::remove(copy.path() / "lib/tovabrook/Localizable.en.json");
  const fs::path root = fs::canonical(copy.path());
  const QString expected = startLine(root / "lib/tovabrook", false);
  EXPECT_EQ(startAndStop(root / "bin/tovabrook", expected), expected);
}

TEST(BuildLayout, TheBuiltAppFindsTheHelperAndTableInItsOwnFolder) {
  // In the build tree there is no link: program, helper and table share one folder.
  const fs::path folder = fs::path(TOVABROOK_PATH).parent_path();
  EXPECT_EQ(fs::path(CORVEL_HOOK_PATH).parent_path(), folder);
  const QString expected = startLine(folder, true);
  EXPECT_EQ(startAndStop(TOVABROOK_PATH, expected), expected);
}

}  // namespace
