/*
 * Runs the sheet commands inside the test process, writing to temporary folders, and checks the
 * returned status, the names of the files written and their sizes. The path given to a command
 * serves twice: the main sheet is written to it exactly as given, and its base, without the
 * extension, starts the names of the sibling files.
 */
#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QImageReader>
#include <QString>

#include "Render/SheetCommands.h"
#include "Sheets/CandidateDetailView.h"
#include "TempDir.h"

namespace {

namespace fs = std::filesystem;

// The format is named because a sheet may be written without an extension. A file that is missing
// or is not a PNG gives an invalid size, which the callers' checks catch.
QSize sizeOf(const fs::path& path) {
  return QImageReader(QString::fromStdString(path.string()), "png").size();
}

// A directory iterator promises no order, so the names are sorted to compare with a fixed list.
// '-' sorts before '.', which puts "sheet-characters.png" ahead of "sheet.png".
std::vector<std::string> filesIn(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

TEST(SheetCommands, TheBaseIsThePathWithoutItsExtension) {
  EXPECT_EQ(SheetCommands::base("out/sheet.png"), fs::path("out/sheet"));
  EXPECT_EQ(SheetCommands::base("out/sheet"), fs::path("out/sheet"));
  // Only the last extension goes: ".v2" stays, and so does the dot in the folder's name.
  EXPECT_EQ(SheetCommands::base("out.d/review.v2.png"), fs::path("out.d/review.v2"));
}

TEST(SheetCommands, TheContactSheetWritesItsTwoSiblingsBesideIt) {
  struct Case {
    std::string given;
    std::vector<std::string> written;
  };
  const Case cases[] = {
      {"sheet.png", {"sheet-characters.png", "sheet-scenes.png", "sheet.png"}},
      {"sheet", {"sheet", "sheet-characters.png", "sheet-scenes.png"}},
  };
  for (const Case& c : cases) {
    // Both cases write siblings of the same names, so a shared folder would let files from the
    // first case hide a missing one in the second.
    const TempDir folder;
    EXPECT_EQ(SheetCommands::contactSheet(folder.path() / c.given), 0) << c.given;
    EXPECT_EQ(filesIn(folder.path()), c.written) << c.given;
    for (const std::string& name : c.written)
      EXPECT_TRUE(sizeOf(folder.path() / name).isValid()) << name;
  }
}

TEST(SheetCommands, TheCandidateSheetWritesOneFilePerCandidateAtSize280) {
  const TempDir folder;
  EXPECT_EQ(SheetCommands::candidateSheet(folder.path() / "review.png", {}), 0);
  EXPECT_EQ(filesIn(folder.path()), std::vector<std::string>{"review.png"});

  const std::array candidates = {CharacterID(CharacterID::takoyaki),
                                 CharacterID(CharacterID::dango)};
  // Written into the same folder again, so "review.png" is replaced and one file per candidate
  // joins it.
  EXPECT_EQ(SheetCommands::candidateSheet(folder.path() / "review.png", candidates), 0);
  EXPECT_EQ(filesIn(folder.path()),
            (std::vector<std::string>{"review-dango.png", "review-takoyaki.png", "review.png"}));
  // The file holds two pixels per point of the view: a view of 300 by 200.5 would give 600 by 401.
  // Doubling comes before the cast, so a half point is not lost.
  const QSizeF detail = CandidateDetailView(CharacterID::takoyaki, 280).size();
  EXPECT_EQ(sizeOf(folder.path() / "review-takoyaki.png"),
            QSize(static_cast<int>(detail.width() * 2), static_cast<int>(detail.height() * 2)));
}

TEST(SheetCommands, AMissingFolderFailsAtTheFirstFileAndWritesNothing) {
  const TempDir folder;
  EXPECT_EQ(SheetCommands::contactSheet(folder.path() / "missing" / "sheet.png"), 1);
  const std::array candidates = {CharacterID(CharacterID::takoyaki)};
  EXPECT_EQ(SheetCommands::candidateSheet(folder.path() / "missing" / "review.png", candidates), 1);
  EXPECT_TRUE(filesIn(folder.path()).empty());
}

}  // namespace
