/*
 * Starts the real program with "--marketing" in a process of its own and judges it by exit code,
 * output and the files it leaves. MarketingRun prepares the environment, the tests choose folder,
 * language and extra arguments, and the results are read back as images. Two tests cover complete
 * sets and two cover failures, where the exit code is 1 and the output is a single line with the
 * cause.
 */
#include <chrono>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include <QImage>
#include <QImageReader>
#include <QString>
#include <QStringList>

#include "AppProcess.h"
#include "TempDir.h"

namespace {

using Path = std::filesystem::path;

// "--marketing" run as a developer would run it, in one language, on a temporary tree holding
// its home, every XDG folder and its temporary folder, with the app's debug lines off so that
// its output is only what the command writes.
struct MarketingRun {
  // Has to stay before app: members are initialised in this order, and the arguments for app are
  // built from the tree's path.
  TempDir tree;
  AppProcess app;

  MarketingRun(const Path& folder, const QString& language, QStringList extra = {})
      : app(tree.path(),
            QStringList{"QT_LOGGING_RULES=Tovabrook.*.debug=false", "LANGUAGE=" + language,
                        "TMPDIR=" + QString::fromStdString(temporary().string()), TOVABROOK_PATH,
                        "--marketing", QString::fromStdString(folder.string())} +
                extra,
            "/usr/bin/env") {
    // The process starts in run and not here, so the folder named by TMPDIR exists by then.
    std::filesystem::create_directories(temporary());
  }

  Path temporary() const { return tree.path() / "tmp"; }

  // Waits up to 120 seconds for the process to end.
  int run() {
    app.start();
    return app.exitCode(std::chrono::seconds(120));
  }
};

// Names without their folder, in a set, so listing order does not matter. Comparing whole sets
// also catches leftover temporary files.
std::set<std::string> filesIn(const Path& folder) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    names.insert(entry.path().filename().string());
  return names;
}

QImage readImage(const Path& path) { return QImage(QString::fromStdString(path.string())); }

// Every pixel opaque, as the marketing set is always written.
bool opaque(const QImage& image) {
  // One known format for qAlpha; an image without an alpha channel comes out fully opaque.
  const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < argb.height(); ++y)
    for (int x = 0; x < argb.width(); ++x)
      if (qAlpha(argb.pixel(x, y)) != 255) return false;
  return true;
}

TEST(MarketingCommand, WritesTheDessertSetInKoreanWithLoopingAnimations) {
  const TempDir out;
  // Neither level exists yet, so the command has to create both.
  const Path folder = out.path() / "made" / "here";
  MarketingRun command(folder, "ko");
  ASSERT_EQ(command.run(), 0) << command.app.output().toStdString();
  EXPECT_EQ(command.app.output(), "");
  EXPECT_EQ(filesIn(folder),
            (std::set<std::string>{"hero-ko.png", "strip-ko.png", "menu-ko.png", "states-ko.png",
                                   "drag-ko.gif", "done-ko.gif"}));

  const QImage hero = readImage(folder / "hero-ko.png");
  EXPECT_EQ(hero.size(), QSize(1600, 1000));
  EXPECT_EQ(readImage(folder / "strip-ko.png").size(), QSize(1600, 419));
  EXPECT_EQ(readImage(folder / "menu-ko.png").width(), 940);
  EXPECT_EQ(readImage(folder / "states-ko.png").size(), QSize(1576, 1600));
  for (const char* name : {"hero-ko.png", "strip-ko.png", "menu-ko.png", "states-ko.png"})
    EXPECT_TRUE(opaque(readImage(folder / name))) << name;
  // The mock window's title bar at canvas point (720, 79).
  const QColor bar = hero.pixelColor(800, 88);
  // The sampled pixel is the canvas point scaled by 10/9: 720 becomes 800 and 79 becomes 87.8,
  // rounded to 88. Scaling may shift a channel by 1.
  EXPECT_NEAR(bar.red(), 0xFB, 1);
  EXPECT_NEAR(bar.green(), 0xF7, 1);
  EXPECT_NEAR(bar.blue(), 0xF8, 1);

  struct Loop {
    const char* name;
    QSize size;
  };
  for (const Loop& loop : {Loop{"drag-ko.gif", {728, 302}}, Loop{"done-ko.gif", {720, 600}}}) {
    QImageReader reader(QString::fromStdString((folder / loop.name).string()));
    // At 40 ms a frame, 114 frames last 4.56 seconds. A loop count of -1 is Qt's value for
    // repeating without end.
    EXPECT_EQ(reader.imageCount(), 114) << loop.name;
    EXPECT_EQ(reader.loopCount(), -1) << loop.name;
    const QImage first = reader.read();
    EXPECT_EQ(first.size(), loop.size) << loop.name;
    EXPECT_EQ(reader.nextImageDelay(), 40) << loop.name;
  }
}

TEST(MarketingCommand, WritesTwoPlainPicturesInEnglishOverOldFiles) {
  const TempDir out;
  std::filesystem::create_directories(out.path());
  // The text is no image, so reading a 1600 by 1000 picture from this name later proves that the
  // file was replaced. The temporary stream closes at the end of the statement, before the command
  // runs.
  std::ofstream(out.path() / "hero-serious-en.png") << "old";
  MarketingRun command(out.path(), "en", {"--theme", "serious"});
  ASSERT_EQ(command.run(), 0) << command.app.output().toStdString();
  EXPECT_EQ(filesIn(out.path()),
            (std::set<std::string>{"hero-serious-en.png", "strip-serious-en.png"}));
  EXPECT_EQ(readImage(out.path() / "hero-serious-en.png").size(), QSize(1600, 1000));
  EXPECT_EQ(readImage(out.path() / "strip-serious-en.png").size(), QSize(1600, 419));
}

TEST(MarketingCommand, StopsAtTheFirstFileItCannotWriteAndKeepsNothingElse) {
  const TempDir out;
  // A folder under the name of the first output blocks the write whatever rights the user has. The
  // listing at the end shows that no later picture was written either.
  std::filesystem::create_directories(out.path() / "hero-ko.png");
  MarketingRun command(out.path(), "ko");
  EXPECT_EQ(command.run(), 1);
  EXPECT_EQ(command.app.output(),
            QString::fromStdString("marketing render failed: write(\"" +
                                   (out.path() / "hero-ko.png").string() + "\")\n"));
  EXPECT_EQ(filesIn(out.path()), std::set<std::string>{"hero-ko.png"});
}

TEST(MarketingCommand, FailsWithTheSystemsWordsWhenItsFolderCannotBeMade) {
  const TempDir out;
  // A regular file in the middle of the path makes creating the folder fail with ENOTDIR, whose
  // system text appears in the output.
  std::ofstream(out.path() / "file") << "in the way";
  MarketingRun command(out.path() / "file" / "inside", "en");
  EXPECT_EQ(command.run(), 1);
  EXPECT_EQ(command.app.output(), "marketing render failed: Not a directory\n");
  EXPECT_EQ(filesIn(out.path()), std::set<std::string>{"file"});
}

}  // namespace
