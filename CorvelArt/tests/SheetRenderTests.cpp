/*
 * Renders five sheets to PNG files in a temporary folder and reads them back, so the checks see
 * the file on disk and not the view in memory. Each image must be twice the size of a view built
 * with the same arguments and have the paper colour near its corner. Further tests cover a folder
 * that does not exist and scene sheets drawn for two different moments.
 */
#include <filesystem>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include <QImage>
#include <QImageReader>
#include <QString>

#include "ArtImages.h"
#include "Picture/OffscreenImage.h"
#include "Sheets/CandidateDetailView.h"
#include "Sheets/CandidateSheetView.h"
#include "Sheets/CharacterSheetView.h"
#include "Sheets/ContactSheet.h"
#include "Sheets/ContactSheetView.h"
#include "Sheets/SceneSheetView.h"
#include "Sheets/SheetFrame.h"
#include "TempDir.h"

namespace {

using ContactSheet::RenderError;

const Instant noon(1'800'000'000);

// The character sheet is larger than a reader allows by default.
QImage read(const std::filesystem::path& path) {
  QImageReader reader(QString::fromStdString(path.string()), "png");
  // Zero turns the limit off. A refused read returns a null image, which would only show up later
  // as a wrong size.
  reader.setAllocationLimit(0);
  return reader.read();
}

// Doubles before rounding up: 100.3 points give 201 pixels, where rounding first would give 202.
QSize twice(QSizeF size) {
  return {static_cast<int>(std::ceil(size.width() * 2)),
          static_cast<int>(std::ceil(size.height() * 2))};
}

TEST(SheetRender, EachSheetIsWrittenAtTwoPixelsAPointOnThePaper) {
  const TempDir folder;
  struct Case {
    std::string file;
    std::function<std::optional<RenderError>(const std::filesystem::path&)> render;
    QSizeF ideal;
  };
  const Case cases[] = {
      {"contact.png", [](const auto& path) { return ContactSheet::render(path, noon); },
       ContactSheetView(noon).size()},
      {"characters.png", [](const auto& path) { return ContactSheet::renderCharacters(path); },
       CharacterSheetView().size()},
      {"scenes.png", [](const auto& path) { return ContactSheet::renderScenes(path, noon); },
       SceneSheetView(noon).size()},
      {"candidates.png", [](const auto& path) { return ContactSheet::renderCandidates({}, path); },
       CandidateSheetView({}).size()},
      {"takoyaki.png",
       [](const auto& path) {
         return ContactSheet::renderCandidate(CharacterID::takoyaki, 280, path);
       },
       CandidateDetailView(CharacterID::takoyaki, 280).size()},
  };
  for (const Case& c : cases) {
    const std::filesystem::path path = folder.path() / c.file;
    ASSERT_EQ(c.render(path), std::nullopt) << c.file;
    const QImage image = read(path);
    EXPECT_EQ(image.size(), twice(c.ideal)) << c.file;
    EXPECT_EQ(image.pixelColor(4, 4), SheetFrame::paper()) << c.file;
    keepPicture(image, "sheet-" + c.file.substr(0, c.file.size() - 4));
  }
  // The loop compares each file with its own view, so a changed layout would pass there; these
  // fixed widths catch it.
  EXPECT_EQ(read(folder.path() / "scenes.png").width(), 3028);
  EXPECT_EQ(read(folder.path() / "characters.png").width(), 4488);
}

TEST(SheetRender, AFolderThatIsMissingFailsToWriteAndLeavesNoFile) {
  const TempDir folder;
  const std::filesystem::path path = folder.path() / "missing" / "sheet.png";
  EXPECT_EQ(ContactSheet::render(path, noon), RenderError::writeFailed);
  EXPECT_EQ(ContactSheet::renderCandidates({}, path), RenderError::writeFailed);
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "missing"));
}

TEST(SheetRender, ScenesDrawTheSameHoursApart) {
  const auto still = [](Instant now) {
    return *OffscreenImage::of(SceneSheetView(now), 1, ContactSheet::stillEnvironment());
  };
  // The extra quarter second also catches motion that repeats on whole seconds, which seven hours
  // alone would hide.
  EXPECT_EQ(still(noon), still(noon + 7 * 3600 + 0.25));
}

}  // namespace
