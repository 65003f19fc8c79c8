/*
 * Draws a simple item with Marketing::writePNG, reads the file back and checks its size and
 * pixels, then the errors that writePNG and writeImage return. Success is an empty optional.
 * HalfPainted stands in for a real picture: it offers the size and paint calls the writer uses,
 * and leaves its right half unpainted so that the background can be tested.
 */
#include <filesystem>
#include <optional>

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "Render/StillPicture.h"
#include "TempDir.h"

namespace {

using Marketing::WriteError;

// Half clear and half ink, and it notes the environment it was drawn in.
struct HalfPainted {
  QSizeF points;
  // Mutable because paint() is const. The test reads it from its own item after the write, so the
  // item painted has to be that object and not a copy.
  mutable ArtEnvironment seen;

  QSizeF size() const { return points; }
  void paint(QPainter& painter, const ArtEnvironment& environment) const {
    seen = environment;
    painter.fillRect(QRectF(0, 0, points.width() / 2, points.height()), QColor(0x1F, 0x23, 0x28));
  }
};

QImage readBack(const std::filesystem::path& path) {
  return QImage(QString::fromStdString(path.string()));
}

TEST(StillPicture, DrawsStillAtTwoPixelsAPointOpaqueWithWhiteWhereItLeftClear) {
  const TempDir folder;
  const std::filesystem::path path = folder.path() / "menu-ko.png";
  const HalfPainted item{{470, 300}, {}};
  ASSERT_EQ(Marketing::writePNG(item, path), std::nullopt);
  EXPECT_EQ(item.seen.frozenTime, 1000.5);
  EXPECT_TRUE(item.seen.paused);

  const QImage image = readBack(path);
  EXPECT_EQ(image.size(), QSize(940, 600));
  EXPECT_FALSE(image.hasAlphaChannel());
  // The image is 940 pixels wide and the ink covers the left 470: x = 10 is ink, x = 930 is
  // ground.
  EXPECT_EQ(image.pixel(10, 10), qRgb(0x1F, 0x23, 0x28));
  EXPECT_EQ(image.pixel(930, 590), qRgb(255, 255, 255));
}

TEST(StillPicture, ScalesDownToTheWidthButNeverUp) {
  struct WidthCase {
    QSizeF points;
    std::optional<int> width;
    QSize pixels;
  };
  const TempDir folder;
  // Points are doubled first, then reduced to the width if wider: 1440×900 becomes 2880×1800, and
  // 1800 × 1600 / 2880 = 1000. 300×100 becomes 600×200, already under 1600, and stays. Without a
  // width nothing is reduced.
  for (const WidthCase& size :
       {WidthCase{{1440, 900}, 1600, {1600, 1000}}, WidthCase{{1000, 262}, 1600, {1600, 419}},
        WidthCase{{300, 100}, 1600, {600, 200}},
        WidthCase{{788, 800}, std::nullopt, {1576, 1600}}}) {
    // The same name in each round, so an existing file has to be replaced for the next size to be
    // read.
    const std::filesystem::path path = folder.path() / "sized.png";
    ASSERT_EQ(Marketing::writePNG(HalfPainted{size.points, {}}, path, size.width), std::nullopt);
    EXPECT_EQ(readBack(path).size(), size.pixels) << size.points.width();
  }
}

TEST(StillPicture, NamesTheFileWhenNothingRendersAndThePathWhenItCannotBeWritten) {
  const TempDir folder;
  // An item of zero size renders nothing. This error carries the bare file name, while the write
  // error further down carries the whole path.
  EXPECT_EQ(Marketing::writePNG(HalfPainted{{0, 0}, {}}, folder.path() / "hero-ko.png", 1600),
            WriteError::render("hero-ko.png"));
  EXPECT_EQ(Marketing::writeImage(QImage(), folder.path() / "strip-ko.png", 1600),
            WriteError::render("strip-ko.png"));
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "hero-ko.png"));

  // The folder "missing" was not created, and the writer is expected to fail there instead of
  // creating it.
  const std::filesystem::path unwritable = folder.path() / "missing" / "hero-ko.png";
  EXPECT_EQ(Marketing::writePNG(HalfPainted{{10, 10}, {}}, unwritable, 1600),
            WriteError::write(unwritable.string()));
}

}  // namespace
