/*
 * Runs the app's render commands as separate processes and checks their exit status, both output
 * channels and the files they leave. RenderRun gives each command a temporary tree and a
 * controlled environment; a test constructs it, calls run once, and then reads the output and
 * contents. Comparing the whole tree with the untouched set shows stray files as well as missing
 * ones. The two parameterised suites cover commands that write a picture and commands that are
 * refused, and the remaining tests cover the app's lock, the language and the benchmark table.
 */
#include <chrono>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QImage>
#include <QLockFile>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include "AppProcess.h"
#include "TempDir.h"

namespace {

using Path = std::filesystem::path;

// A render command run as a developer would run it, on a temporary tree that holds its home,
// every XDG folder, its temporary folder and the folder it runs in; with an inherited xcb
// platform and no display, so that it succeeds only on the offscreen platform.
class RenderRun {
 public:
  // The environment, folder and channels are all set here, before run starts the process. The
  // language is fixed to English unless a test asks for another, so the result does not depend on
  // the machine's own setting.
  explicit RenderRun(QStringList arguments, const QString& language = "en")
      : app_(tree_.path(), std::move(arguments)) {
    // These two folders have to exist before the start, since the command is pointed at one and
    // runs in the other; they are the tmp and work entries of the untouched set.
    std::filesystem::create_directories(tmp());
    std::filesystem::create_directories(work());
    app_.set("TMPDIR", QString::fromStdString(tmp().string()));
    app_.set("LANGUAGE", language);
    app_.set("QT_QPA_PLATFORM", "xcb");
    // Inherited logging rules could add lines to the error channel, which the tests compare
    // exactly.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_LOGGING_RULES"}) app_.unset(name);
    app_.runIn(work());
    app_.separateChannels();
  }

  // Starts the process and waits up to a minute for its exit code, so the outputs are complete
  // when a test reads them afterwards.
  int run() {
    app_.start();
    return app_.exitCode(std::chrono::seconds(60));
  }
  QString standardOutput() { return app_.standardOutput(); }
  QString standardError() { return app_.standardError(); }

  const Path& root() const { return tree_.path(); }
  Path tmp() const { return tree_.path() / "tmp"; }
  Path work() const { return tree_.path() / "work"; }

  // Every file and folder in the tree, relative to it.
  std::set<std::string> contents() const {
    std::set<std::string> found;
    // Folders are listed as well as files, so a folder left behind also shows up. A picture in the
    // work folder becomes "work/m.png".
    for (const auto& entry : std::filesystem::recursive_directory_iterator(tree_.path()))
      found.insert(entry.path().lexically_relative(tree_.path()).string());
    return found;
  }

 private:
  // Declared before app_, because app_ is constructed from this tree's path and members are
  // initialised in the order of declaration.
  TempDir tree_;
  AppProcess app_;
};

// What the tree holds before any command runs.
const std::set<std::string> untouched{"config", "run", "tmp", "work"};

struct Written {
  QStringList arguments;
  std::string file;  // in the folder it runs in
  QSize pixels;
};

// GoogleTest finds this overload by the argument's type and prints the command line for a failing
// case instead of the struct's raw bytes.
void PrintTo(const Written& written, std::ostream* out) {
  *out << written.arguments.join(' ').toStdString();
}

class RenderCommandWrites : public testing::TestWithParam<Written> {};

TEST_P(RenderCommandWrites, OnlyItsPictureWithNothingPrinted) {
  RenderRun command(GetParam().arguments);
  ASSERT_EQ(command.run(), 0) << command.standardError().toStdString();
  EXPECT_EQ(command.standardOutput(), "");
  EXPECT_EQ(command.standardError(), "");
  // Exactly one new entry is allowed, so leftovers in tmp, config or run fail the test too.
  std::set<std::string> expected = untouched;
  expected.insert("work/" + GetParam().file);
  EXPECT_EQ(command.contents(), expected);
  // The format is named so that reading does not go by the file's suffix: the legend case writes
  // to legend.jpg, and its content is still read as png.
  const QImage picture(QString::fromStdString((command.work() / GetParam().file).string()), "png");
  EXPECT_EQ(picture.size(), GetParam().pixels);
}

// The window keeps 1604 by 1304 with and without the extra options, while the map keeps its width
// and grows from 1022 to 1306 in height with 7 rows and 5 busy friends.
INSTANTIATE_TEST_SUITE_P(
    Commands, RenderCommandWrites,
    testing::Values(
        Written{{"--legend", "legend.jpg"}, "legend.jpg", {1696, 1232}},
        Written{{"--corvel-window", "w.png"}, "w.png", {1604, 1304}},
        Written{{"--corvel-window", "w.png", "--out", "10", "--past", "0", "--waiting"},
                "w.png",
                {1604, 1304}},
        Written{{"--corvel-map", "m.png"}, "m.png", {1604, 1022}},
        Written{{"--corvel-map", "m.png", "--rows", "7", "--busy", "5"}, "m.png", {1604, 1306}}),
    [](const testing::TestParamInfo<Written>& written) {
      // Test names may hold only letters, digits and underscores, so the cases are numbered
      // instead of being named after their arguments.
      return "Case" + std::to_string(written.index);
    });

struct Refused {
  QStringList arguments;
  std::string message;  // with the run folder's path in place of "@"
};

void PrintTo(const Refused& refused, std::ostream* out) {
  *out << refused.arguments.join(' ').toStdString();
}

class RenderCommandFails : public testing::TestWithParam<Refused> {};

TEST_P(RenderCommandFails, WithOneLineAndStatusOne) {
  RenderRun command(GetParam().arguments);
  std::filesystem::create_directories(command.work());
  {
    // A regular file named plain makes "plain/w.png" a path through something that is not a
    // folder. The enclosing block closes the stream, so the file is complete before the command
    // runs.
    std::ofstream plain(command.work() / "plain");
    plain << "x";
  }
  EXPECT_EQ(command.run(), 1);
  std::string message = GetParam().message;
  // The run folder's path is known only now, so it is filled in here. Messages without "@" are
  // compared as they stand.
  if (const auto at = message.find('@'); at != std::string::npos)
    message.replace(at, 1, command.work().string());
  EXPECT_EQ(command.standardError().toStdString(), message + "\n");
  EXPECT_EQ(command.standardOutput(), "");
  // Besides the file placed by the test nothing may be new: a failed write leaves no partial
  // picture and does not create the missing folder.
  std::set<std::string> expected = untouched;
  expected.insert("work/plain");
  EXPECT_EQ(command.contents(), expected);
}

// The window and map commands name the full path that failed, the legend an error word. With
// --rows -2 the map still fails on the missing folder, so the row count itself is not what gets
// refused. The benchmark refuses both 0 and -3 frames.
INSTANTIATE_TEST_SUITE_P(
    Commands, RenderCommandFails,
    testing::Values(
        Refused{{"--corvel-window", "missing/w.png"},
                "corvel window write failed: @/missing/w.png"},
        Refused{{"--corvel-window", "plain/w.png"}, "corvel window write failed: @/plain/w.png"},
        Refused{{"--corvel-map", "missing/m.png", "--rows", "-2"},
                "corvel map write failed: @/missing/m.png"},
        Refused{{"--legend", "missing/l.png"}, "legend failed: writeFailed"},
        Refused{{"--legend", "plain/l.png"}, "legend failed: writeFailed"},
        Refused{{"--bench-overlay", "0"}, "bench overlay failed: frames must be at least 1"},
        Refused{{"--bench-overlay", "-3", "--size", "large"},
                "bench overlay failed: frames must be at least 1"}),
    [](const testing::TestParamInfo<Refused>& refused) {
      return "Case" + std::to_string(refused.index);
    });

TEST(RenderCommand, RunsBesideARunningAppAndLeavesItsLockAlone) {
  RenderRun command({"--corvel-map", "m.png"});
  const Path lock = command.root() / "run/tovabrook.lock";
  QLockFile held(QString::fromStdString(lock.string()));
  // The test itself holds the lock in the place of a running app. Zero means no waiting, so the
  // test stops at once if the lock cannot be had.
  ASSERT_TRUE(held.tryLock(0));
  EXPECT_EQ(command.run(), 0) << command.standardError().toStdString();
  EXPECT_TRUE(std::filesystem::exists(command.work() / "m.png"));
  // Finds out whether the command removed the lock file; isLocked below reports what this object
  // holds.
  EXPECT_TRUE(std::filesystem::exists(lock));
  EXPECT_TRUE(held.isLocked());
}

TEST(RenderCommand, TheSampleFriendsSpeakTheUsersLanguage) {
  // The two runs differ in nothing but the language, and each has its own tree, so both can write
  // m.png.
  RenderRun english({"--corvel-map", "m.png"}, "en");
  RenderRun korean({"--corvel-map", "m.png"}, "ko");
  ASSERT_EQ(english.run(), 0) << english.standardError().toStdString();
  ASSERT_EQ(korean.run(), 0) << korean.standardError().toStdString();
  const QImage inEnglish(QString::fromStdString((english.work() / "m.png").string()), "png");
  const QImage inKorean(QString::fromStdString((korean.work() / "m.png").string()), "png");
  // Equal sizes mean that the inequality below comes from the pixels and not from a different
  // layout size.
  EXPECT_EQ(inKorean.size(), inEnglish.size());
  EXPECT_NE(inKorean, inEnglish);
}

TEST(RenderCommand, TheBenchmarkPrintsOnlyItsTable) {
  RenderRun command({"--bench-overlay", "1", "--size", "small"});
  ASSERT_EQ(command.run(), 0) << command.standardError().toStdString();
  EXPECT_EQ(command.standardError(), "");
  EXPECT_EQ(command.contents(), untouched);
  const QStringList lines = command.standardOutput().split('\n');
  // Nine parts are one heading, seven rows and the empty piece that split leaves after the final
  // newline.
  ASSERT_EQ(lines.size(), 9) << command.standardOutput().toStdString();
  EXPECT_TRUE(
      lines[0].startsWith("desktop strip (names on unless noted), 20 friends at 48pt "
                          "(small), ImageRenderer scale 2, panel "));
  // A row is a name, a time with two decimals and the frame count, separated by tabs. The count is
  // written into the pattern as 1 because the command asked for one frame.
  const QRegularExpression form("^[a-z0-9 ,+]+\t[0-9]+\\.[0-9]{2} ms/frame\t\\(1 frames\\)$");
  for (qsizetype i = 1; i < 8; ++i)
    EXPECT_TRUE(form.match(lines[i]).hasMatch()) << lines[i].toStdString();
  EXPECT_EQ(lines[8], "");
}

}  // namespace
