/*
 * Writes small GIFs into temporary folders and reads them back through Qt's own reader, so the
 * files are judged by an independent decoder. writeGIF answers nullopt on success or a WriteError,
 * and the tests pin both the error's case and its text. The failure tests also look at the disk,
 * since a refused write must leave neither a new file nor a changed old one.
 */
#include <filesystem>
#include <vector>

#include <gtest/gtest.h>

#include <QImage>
#include <QImageReader>

#include "Render/GifWriter.h"
#include "TempDir.h"

namespace {

using Marketing::WriteError;

QImage filled(QColor colour, int width = 24, int height = 10) {
  QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
  image.fill(colour);
  return image;
}

TEST(GifWriter, WritesEveryFrameInOrderWithItsExactFlatColourAndLoopsForever) {
  const TempDir folder;
  const std::filesystem::path path = folder.path() / "flat.gif";
  const std::vector<QColor> colours{QColor(0xFA, 0x32, 0x07), Qt::white, QColor(0x33, 0x66, 0x99)};
  std::vector<QImage> frames;
  for (const QColor& colour : colours) frames.push_back(filled(colour));
  ASSERT_EQ(Marketing::writeGIF(frames, 0.04, path), std::nullopt);

  QImageReader reader(QString::fromStdString(path.string()));
  EXPECT_EQ(reader.format(), "gif");
  EXPECT_EQ(reader.imageCount(), 3);
  // Qt reports -1 for an animation that repeats without end.
  EXPECT_EQ(reader.loopCount(), -1);
  for (const QColor& colour : colours) {
    // Each read() moves on to the next frame, so the loop checks order as well as colour. The
    // first and last pixels, (0, 0) and (23, 9), must match exactly, with no tolerance for
    // dithering.
    const QImage frame = reader.read();
    ASSERT_FALSE(frame.isNull()) << reader.errorString().toStdString();
    EXPECT_EQ(frame.size(), QSize(24, 10));
    EXPECT_EQ(frame.pixel(0, 0), colour.rgb()) << colour.name().toStdString();
    EXPECT_EQ(frame.pixel(23, 9), colour.rgb()) << colour.name().toStdString();
    // The delay goes in as seconds and comes out as milliseconds: 0.04 is 40.
    EXPECT_EQ(reader.nextImageDelay(), 40);
  }
}

TEST(GifWriter, KeepsBothColoursOfAFrameAndWhiteBehindItsClearPart) {
  const TempDir folder;
  const std::filesystem::path path = folder.path() / "halves.gif";
  // Only columns 0 to 9 are painted, so (2, 2) lies in the dark half and (17, 17) in the clear
  // one, which must read as opaque white.
  QImage frame = filled(Qt::transparent, 20, 20);
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 10; ++x) frame.setPixelColor(x, y, QColor(0x1F, 0x23, 0x28));
  ASSERT_EQ(Marketing::writeGIF({frame}, 0.04, path), std::nullopt);

  const QImage read(QString::fromStdString(path.string()));
  EXPECT_EQ(read.pixel(2, 2), qRgb(0x1F, 0x23, 0x28));
  EXPECT_EQ(read.pixel(17, 17), qRgb(255, 255, 255));
}

TEST(GifWriter, RefusesWithTheFullPathAndWritesNothing) {
  const TempDir folder;
  const std::filesystem::path empty = folder.path() / "empty.gif";
  EXPECT_EQ(Marketing::writeGIF({}, 0.04, empty), WriteError::write(empty.string()));
  EXPECT_FALSE(std::filesystem::exists(empty));

  // The folder "missing" is never created, so the file cannot be opened there.
  const std::filesystem::path unwritable = folder.path() / "missing" / "drag-ko.gif";
  EXPECT_EQ(Marketing::writeGIF({filled(Qt::red)}, 0.04, unwritable),
            WriteError::write(unwritable.string()));
}

TEST(GifWriter, StopsAtAFrameWithoutPixelsNamingTheFileAndKeepsTheOldOne) {
  const TempDir folder;
  const std::filesystem::path path = folder.path() / "done-ko.gif";
  ASSERT_EQ(Marketing::writeGIF({filled(Qt::red)}, 0.04, path), std::nullopt);
  const auto written = std::filesystem::file_size(path);

  // The bad frame comes second, after a good blue one. Size and first pixel together show that the
  // red file survived: blue at (0, 0) would mean it had been replaced. A render error carries the
  // file name alone, a write error the full path.
  EXPECT_EQ(Marketing::writeGIF({filled(Qt::blue), QImage()}, 0.04, path),
            WriteError::render("done-ko.gif"));
  EXPECT_EQ(std::filesystem::file_size(path), written);
  EXPECT_EQ(QImage(QString::fromStdString(path.string())).pixel(0, 0), qRgb(255, 0, 0));
}

TEST(WriteError, DescribesItsCaseWithItsTextQuoted) {
  EXPECT_EQ(WriteError::render("hero-ko.png").description(), "render(\"hero-ko.png\")");
  EXPECT_EQ(WriteError::write("/abs/out/drag-ko.gif").description(),
            "write(\"/abs/out/drag-ko.gif\")");
}

}  // namespace
