/*
 * Checks the icon files as they land on disk, from the list of names and sizes to the errors of a
 * failed write. The tests that write work in a temporary folder, then decode the files with read
 * and list the folder with filesIn, so they judge the result and not just the return value.
 * Writing returns an optional error, where nullopt means success. The failure tests also pin down
 * what is left in the folder afterwards.
 */
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <system_error>
#include <vector>

#include <gtest/gtest.h>

#include <QImage>
#include <QString>

#include "Icon/AppIcon.h"
#include "Picture/OffscreenImage.h"
#include "TempDir.h"

namespace {

namespace fs = std::filesystem;

// A file that cannot be decoded gives a null image of size 0 by 0, so the size checks below fail
// on it.
QImage read(const fs::path& path) { return QImage(QString::fromStdString(path.string()), "PNG"); }

// Lists direct entries without descending, and a subfolder counts by its name like a file.
std::set<std::string> filesIn(const fs::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder))
    names.insert(entry.path().filename().string());
  return names;
}

TEST(AppIcon, TheIconsetIsFiveSizesEachAtSingleAndDoubleScale) {
  const std::vector<AppIcon::Entry> expected = {
      {"icon_16x16.png", 16},       {"icon_16x16@2x.png", 32},    {"icon_32x32.png", 32},
      {"icon_32x32@2x.png", 64},    {"icon_128x128.png", 128},    {"icon_128x128@2x.png", 256},
      {"icon_256x256.png", 256},    {"icon_256x256@2x.png", 512}, {"icon_512x512.png", 512},
      {"icon_512x512@2x.png", 1024}};
  // Vectors compare in order, and the order matters: it decides which files exist when a write
  // stops halfway.
  EXPECT_EQ(AppIcon::iconset(), expected);
}

TEST(AppIcon, WritesTheTenFilesIntoAFolderItMakesWithItsParents) {
  const TempDir temp;
  const fs::path folder = temp.path() / "out" / "Tovabrook.iconset";
  ASSERT_EQ(AppIcon::writeIconset(folder), std::nullopt);
  std::set<std::string> names;
  for (const AppIcon::Entry& entry : AppIcon::iconset()) {
    names.insert(entry.filename);
    const QImage image = read(folder / entry.filename);
    EXPECT_EQ(image.width(), entry.pixels) << entry.filename;
    EXPECT_EQ(image.height(), entry.pixels) << entry.filename;
  }
  // Equality of the sets also rules out extra files, such as a leftover from writing.
  EXPECT_EQ(filesIn(folder), names);
  // Both are 32 pixels, drawn alike.
  EXPECT_EQ(read(folder / "icon_16x16@2x.png").convertToFormat(QImage::Format_ARGB32),
            read(folder / "icon_32x32.png").convertToFormat(QImage::Format_ARGB32));
  // The file holds what the artwork draws at its size, one pixel a point.
  EXPECT_EQ(read(folder / "icon_128x128.png").convertToFormat(QImage::Format_ARGB32),
            OffscreenImage::of(AppIcon::view(128), 1)->convertToFormat(QImage::Format_ARGB32));
  // An existing folder is fine, and its files are replaced.
  EXPECT_EQ(AppIcon::writeIconset(folder), std::nullopt);
}

TEST(AppIcon, AFolderThatCannotBeMadeFailsWithTheSystemsTextBeforeAnyFile) {
  const TempDir temp;
  // A regular file stands where a parent folder is needed, so making the folder below it fails
  // with not_a_directory. The temporary stream closes at the end of this statement, before the
  // write is tried.
  std::ofstream(temp.path() / "plain").put('x');
  const auto failure = AppIcon::writeIconset(temp.path() / "plain" / "icons");
  ASSERT_TRUE(failure);
  EXPECT_EQ(AppIcon::describe(*failure),
            std::make_error_code(std::errc::not_a_directory).message());
  EXPECT_EQ(filesIn(temp.path()), std::set<std::string>{"plain"});
}

TEST(AppIcon, TheFirstFileThatCannotBeWrittenStopsItAndTheEarlierOnesStay) {
  const TempDir temp;
  // A folder takes the name of the fifth entry, so that file cannot be opened for writing. The
  // four before it succeed, and the five after it are not tried.
  fs::create_directories(temp.path() / "icon_128x128.png");
  const auto failure = AppIcon::writeIconset(temp.path());
  ASSERT_TRUE(failure);
  EXPECT_EQ(AppIcon::describe(*failure), "writeFailed");
  // icon_128x128.png is in this list as the folder made above, not as a written icon.
  EXPECT_EQ(filesIn(temp.path()),
            (std::set<std::string>{"icon_16x16.png", "icon_16x16@2x.png", "icon_32x32.png",
                                   "icon_32x32@2x.png", "icon_128x128.png"}));
}

TEST(AppIcon, OneIconIsWrittenWithoutMakingAFolder) {
  const TempDir temp;
  ASSERT_EQ(AppIcon::writePNG(48, temp.path() / "icon.png"), std::nullopt);
  EXPECT_EQ(read(temp.path() / "icon.png").size(), QSize(48, 48));
  // Unlike writeIconset, writePNG leaves a missing parent missing and reports the failed write.
  EXPECT_EQ(AppIcon::writePNG(48, temp.path() / "missing" / "icon.png"),
            ContactSheet::RenderError::writeFailed);
  EXPECT_FALSE(fs::exists(temp.path() / "missing"));
  // Zero pixels render no image, so this fails with another error even though the folder exists,
  // and no empty file is left behind.
  EXPECT_EQ(AppIcon::writePNG(0, temp.path() / "none.png"),
            ContactSheet::RenderError::renderFailed);
  EXPECT_FALSE(fs::exists(temp.path() / "none.png"));
}

}  // namespace
