/*
 * Starts the app as a process of its own with a sheet flag and checks what its caller sees: the
 * exit status, the printed text and the files on disk. run() is the shared path: it sets the home
 * and language, starts the app, waits for its end and hands back status and output together.
 */
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QImage>
#include <QImageReader>
#include <QString>
#include <QStringList>

#include "AppProcess.h"
#include "TempDir.h"

namespace {

namespace fs = std::filesystem;

std::vector<std::string> filesIn(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

QString text(const fs::path& path) { return QString::fromStdString(path.string()); }

struct Finished {
  int status;
  QString output;
};

// The app's home is a subfolder of the given folder, so what it keeps there does not mix with
// sheets written beside it. The status is taken before the output because the text is complete
// only once the process has ended.
Finished run(const fs::path& home, const QStringList& arguments, const QString& language = "en") {
  AppProcess app(home / "home", arguments);
  app.set("LANGUAGE", language);
  app.start();
  const int status = app.exitCode(std::chrono::seconds(60));
  return {status, app.output()};
}

TEST(SheetFlags, TheContactSheetWritesThreePngFilesFromOnePath) {
  const TempDir folder;
  // The folder must exist, as a missing one makes the command fail. It also keeps the app's home
  // out of the listing, so all its files can be compared.
  fs::create_directories(folder.path() / "out");
  const Finished done =
      run(folder.path(), {"--contact-sheet", text(folder.path() / "out" / "sheet")});
  EXPECT_EQ(done.status, 0);
  EXPECT_EQ(done.output, "");
  EXPECT_EQ(filesIn(folder.path() / "out"),
            (std::vector<std::string>{"sheet", "sheet-characters.png", "sheet-scenes.png"}));
  // No format is named and the file has no extension, so the reader has to recognise PNG from the
  // contents.
  QImageReader reader(text(folder.path() / "out" / "sheet"));
  EXPECT_EQ(reader.format(), "png");
}

TEST(SheetFlags, TheCandidateSheetWithNoCandidatesWritesOneFile) {
  const TempDir folder;
  const Finished done =
      run(folder.path(), {"--candidate-sheet", text(folder.path() / "review.png")});
  EXPECT_EQ(done.status, 0);
  EXPECT_EQ(done.output, "");
  EXPECT_TRUE(fs::exists(folder.path() / "review.png"));
  EXPECT_FALSE(fs::exists(folder.path() / "review-takoyaki.png"));
}

TEST(SheetFlags, TheSheetsTitlesFollowTheProcesssLanguage) {
  const TempDir folder;
  for (const char* language : {"ko", "en"}) {
    const fs::path path = folder.path() / (std::string(language) + ".png");
    EXPECT_EQ(run(folder.path(), {"--candidate-sheet", text(path)}, language).status, 0);
  }
  const QImage korean(text(folder.path() / "ko.png"), "png");
  const QImage english(text(folder.path() / "en.png"), "png");
  // One null check covers both pictures: a null image measures 0 by 0, so if the English one
  // failed to load, the comparison of sizes would fail.
  ASSERT_FALSE(korean.isNull());
  EXPECT_EQ(korean.size(), english.size());
  EXPECT_NE(korean, english);
}

TEST(SheetFlags, AMissingFolderFailsWithTheErrorsCaseAndNoFile) {
  struct Case {
    const char* flag;
    const char* message;
  };
  const Case cases[] = {
      {"--contact-sheet", "contact sheet failed: writeFailed\n"},
      {"--candidate-sheet", "candidate sheet failed: writeFailed\n"},
  };
  for (const Case& c : cases) {
    const TempDir folder;
    const Finished failed =
        run(folder.path(), {c.flag, text(folder.path() / "missing" / "sheet.png")});
    EXPECT_EQ(failed.status, 1) << c.flag;
    // The whole output is compared, so the one line with the error's case must be all that is
    // printed.
    EXPECT_EQ(failed.output, c.message) << c.flag;
    EXPECT_FALSE(fs::exists(folder.path() / "missing")) << c.flag;
  }
}

}  // namespace
