/*
 * Follows a picture from a painter value to a PNG on disk: first the offscreen image alone, then
 * the file writer alone, then the contact sheet call that joins the two and reports which half
 * failed. The painter values are small flat fills, and Swatch also records the environment it was
 * painted with, so a test can check what reached it. Files go into a temporary folder made per
 * test, and written pictures are read back from disk rather than taken from memory.
 */
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QSizeF>

#include "ArtImages.h"
#include "Picture/OffscreenImage.h"
#include "Picture/PngFile.h"
#include "Sheets/ContactSheet.h"
#include "TempDir.h"

namespace {

// A painter value that fills itself with a colour and remembers the environment it was given.
struct Swatch {
  explicit Swatch(QSizeF edges = {3, 2}) : extent(edges) {}
  QSizeF extent;
  QColor colour{0x12, 0x34, 0x56};
  // Mutable because paint() is const and the tests hold const swatches. Empty means paint() has
  // not run.
  mutable std::optional<ArtEnvironment> given;

  QSizeF size() const { return extent; }
  void paint(QPainter& painter, const ArtEnvironment& environment) const {
    given = environment;
    painter.fillRect(QRectF(QPointF(), extent), colour);
  }
};

// One that does not animate, so takes no environment.
struct StillSwatch {
  QSizeF size() const { return {2, 2}; }
  void paint(QPainter& painter) const { painter.fillRect(QRectF(0, 0, 1, 2), Qt::red); }
};

// Resizing to the count actually read gives a missing or short file a shorter string, so padding
// zeros never reach a comparison.
std::string head(const std::filesystem::path& path, std::size_t bytes) {
  std::ifstream in(path, std::ios::binary);
  std::string read(bytes, '\0');
  in.read(read.data(), static_cast<std::streamsize>(bytes));
  read.resize(static_cast<std::size_t>(in.gcount()));
  return read;
}

const std::string pngSignature = "\x89PNG\r\n\x1a\n";

QImage filled(int width, int height, QColor colour) {
  QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
  image.fill(colour);
  return image;
}

TEST(OffscreenImage, IsATransparentPremultipliedImageOfTheSizeTimesTheScaleRoundedUp) {
  struct Case {
    QSizeF size;
    double scale;
    QSize pixels;
  };
  // 10.2 wide at scale 2 is 20.4 pixels and becomes 21, while 0.2 at scale 1 still gets one whole
  // pixel.
  for (const Case& c : std::vector<Case>{{{10.2, 3}, 2, {21, 6}},
                                         {{1696, 400}, 2, {3392, 800}},
                                         {{16, 16}, 1, {16, 16}},
                                         {{0.2, 0.2}, 1, {1, 1}}}) {
    const auto image = OffscreenImage::blank(c.size, c.scale);
    ASSERT_TRUE(image) << c.size.width();
    EXPECT_EQ(image->size(), c.pixels);
    EXPECT_EQ(image->devicePixelRatio(), c.scale);
    EXPECT_EQ(image->format(), QImage::Format_ARGB32_Premultiplied);
    EXPECT_EQ(image->pixel(0, 0), 0u);
    EXPECT_EQ(image->pixel(c.pixels.width() - 1, c.pixels.height() - 1), 0u);
  }
}

TEST(OffscreenImage, HasNoImageForAnEmptyOrUnallocatableSize) {
  // Ordered comparisons with NaN are false, so a bare test for sizes at or below zero would let it
  // through.
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double infinity = std::numeric_limits<double>::infinity();
  struct Case {
    QSizeF size;
    double scale;
  };
  // 10^8 pixels in a row is more than an image can hold.
  for (const Case& c : std::vector<Case>{{{0, 5}, 2},
                                         {{5, 0}, 2},
                                         {{-1, 5}, 1},
                                         {{nan, 5}, 1},
                                         {{infinity, 5}, 1},
                                         {{5, 5}, 0},
                                         {{5, 5}, nan},
                                         {{1e8, 1}, 1},
                                         {{1e12, 1}, 1}})
    EXPECT_FALSE(OffscreenImage::blank(c.size, c.scale)) << c.size.width() << " " << c.scale;
}

TEST(OffscreenImage, PaintsTheItemAtItsOwnSizeInTheEnvironmentGiven) {
  const Swatch swatch;
  const ArtEnvironment environment{.paused = true, .frozenTime = 7};
  const auto image = OffscreenImage::of(swatch, 2, environment);
  ASSERT_TRUE(image);
  EXPECT_EQ(image->size(), QSize(6, 4));
  // The last pixel of 6 by 4 has the colour only if the 3 by 2 fill was scaled up with the image.
  EXPECT_EQ(image->pixelColor(5, 3), swatch.colour);
  ASSERT_TRUE(swatch.given);
  EXPECT_EQ(*swatch.given, environment);

  const auto still = OffscreenImage::of(StillSwatch{}, 1);
  ASSERT_TRUE(still);
  EXPECT_EQ(still->pixelColor(0, 1), QColor(Qt::red));
  // StillSwatch fills just the left column of its two, so the right one must stay transparent.
  EXPECT_EQ(qAlpha(still->pixel(1, 1)), 0);
  EXPECT_FALSE(OffscreenImage::of(Swatch(QSizeF(0, 4)), 2));
}

TEST(PngFile, WritesPngDataWhateverTheExtensionAndReplacesAnExistingFile) {
  const TempDir folder;
  const std::filesystem::path path = folder.path() / "picture.jpg";
  // The unnamed stream closes at the end of this statement, so the old contents are on disk before
  // write() replaces them.
  std::ofstream(path) << "an older file, longer than nothing";
  const QImage image = filled(5, 3, QColor(10, 200, 30));
  ASSERT_TRUE(PngFile::write(image, path));
  EXPECT_EQ(head(path, 8), pngSignature);
  // The format is named because the .jpg ending would suggest another one.
  const QImage read(QString::fromStdString(path.string()), "png");
  ASSERT_FALSE(read.isNull());
  EXPECT_EQ(read.size(), QSize(5, 3));
  EXPECT_EQ(read.pixelColor(4, 2), QColor(10, 200, 30));
  // Nothing of the save's temporary file is left beside it.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
}

TEST(PngFile, FailsWithoutAFolderToWriteIn) {
  const TempDir folder;
  std::ofstream(folder.path() / "plain") << "x";
  // The first parent does not exist and the second is a regular file, so neither can hold a.png.
  for (const std::filesystem::path& path :
       {folder.path() / "missing" / "a.png", folder.path() / "plain" / "a.png"}) {
    EXPECT_FALSE(PngFile::write(filled(2, 2, Qt::blue), path)) << path;
    EXPECT_FALSE(std::filesystem::exists(path)) << path;
  }
  // write() must not create the missing parent on its way to failing.
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "missing"));
}

TEST(ContactSheet, NamesEachRenderErrorByItsCase) {
  EXPECT_EQ(ContactSheet::toString(ContactSheet::RenderError::renderFailed), "renderFailed");
  EXPECT_EQ(ContactSheet::toString(ContactSheet::RenderError::writeFailed), "writeFailed");
}

TEST(ContactSheet, WritesAnItemStillAtTwoPixelsAPoint) {
  const TempDir folder;
  const std::filesystem::path path = folder.path() / "sheet.png";
  const Swatch swatch;
  EXPECT_EQ(ContactSheet::write(swatch, path), std::nullopt);
  ASSERT_TRUE(swatch.given);
  // The caller passes no environment, so these values come from write() itself: paused and frozen
  // at one fixed time, which keeps the clock out of the picture.
  EXPECT_TRUE(swatch.given->paused);
  EXPECT_EQ(swatch.given->frozenTime, 1000.5);
  const QImage read(QString::fromStdString(path.string()), "png");
  EXPECT_EQ(read.size(), QSize(6, 4));
  EXPECT_EQ(read.pixelColor(0, 0), swatch.colour);
  keepPicture(read, "contact-sheet-write");
}

TEST(ContactSheet, TellsAMissingPictureFromAFileThatCannotBeMade) {
  const TempDir folder;
  const std::filesystem::path written = folder.path() / "a.png";
  EXPECT_EQ(ContactSheet::writeImage(std::nullopt, written),
            ContactSheet::RenderError::renderFailed);
  EXPECT_FALSE(std::filesystem::exists(written));
  // The default swatch has a size that renders, so the missing folder is what causes this failure.
  EXPECT_EQ(ContactSheet::write(Swatch{}, folder.path() / "missing" / "a.png"),
            ContactSheet::RenderError::writeFailed);
  // Here the folder exists and the size is empty, which pins the error on rendering.
  EXPECT_EQ(ContactSheet::write(Swatch(QSizeF(0, 0)), written),
            ContactSheet::RenderError::renderFailed);
  EXPECT_FALSE(std::filesystem::exists(written));
}

}  // namespace
