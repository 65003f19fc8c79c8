/*
 * Renders pictures through Snapshot and compares their sizes, single pixels and whole contents.
 * The map and plain widget trees come back as optional images, while the window and the legend are
 * written to a path, report success as 0 and are read back with read(). The time is passed in and
 * the animation is held still, so two renderings can be compared pixel for pixel. StillTree is the
 * root that such pictures are drawn from, and it carries the pause, frozen time and offscreen
 * settings its views are drawn with.
 */
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>

#include "Art/ArtEnvironmentHolder.h"
#include "Render/Snapshot.h"
#include "Render/StillTree.h"
#include "TempDir.h"
#include "WidgetPictures.h"

namespace {

const Instant now{1'750'000'000};
// 7 × 3600 = 25,200 seconds on, far enough that a picture depending on the hour of the day could
// come out different.
const Instant sevenHoursLater = now + 7 * 3600.0;
const QColor paperDeep(0xFB, 0xEE, 0xF2);

// PNG is named as the format whatever the suffix says, which matters for the legend saved under a
// .jpg name. A file that cannot be read gives a null image, and two null images compare equal, so
// an equality check needs a size check beside it.
QImage read(const std::filesystem::path& path) {
  return QImage(QString::fromStdString(path.string()), "png");
}

// The view belongs to the tree's ground, its Qt parent, so callers do not delete it. The fixed
// size makes the layout's ideal size a plain sum.
QWidget& fixedView(StillTree& tree, int width, int height) {
  auto* view = new QWidget(&tree.ground());
  view->setFixedSize(width, height);
  tree.add(*view);
  return *view;
}

TEST(Snapshot, DrawsATreeAtItsIdealSizeTimesTheScale) {
  StillTree tree(Snapshot::mapStill, Qt::red, 3, QBoxLayout::LeftToRight, 4);
  QWidget& first = fixedView(tree, 10, 6);
  fixedView(tree, 5, 8);
  EXPECT_EQ(ArtEnvironmentHolder::nearest(first), &tree.root());
  const auto picture = Snapshot::image(tree.root(), 2);
  ASSERT_TRUE(picture);
  // Margins of 3 and a gap of 4 around views of 10×6 and 5×8: the widths add up to 25, the height
  // is the taller view's 8 plus 6, so 14. At scale 2 that is 50×28 pixels, while the root itself
  // stays at 25×14 below.
  EXPECT_EQ(picture->size(), QSize(2 * (3 + 10 + 4 + 5 + 3), 2 * (3 + 8 + 3)));
  EXPECT_EQ(picture->devicePixelRatio(), 2);
  EXPECT_EQ(picture->format(), QImage::Format_ARGB32_Premultiplied);
  EXPECT_EQ(picture->pixelColor(0, 0), QColor(Qt::red));
  EXPECT_EQ(tree.root().size(), QSize(25, 14));

  // A bare widget has no layout and so no valid size hint: there is no ideal size to draw it at,
  // and the result is empty.
  QWidget empty;
  EXPECT_FALSE(Snapshot::image(empty, 2));
}

TEST(Snapshot, EachPictureRootCarriesItsStillEntries) {
  struct Case {
    StillTree::Still still;
    bool paused;
    std::optional<double> frozen;
    bool offscreen;
  };
  // Pausing and freezing are separate settings: the legend is paused without a frozen time, while
  // the window and the map also stand at 1000.5.
  for (const Case& c : std::vector<Case>{{Snapshot::legendStill, true, std::nullopt, false},
                                         {Snapshot::windowStill, true, 1000.5, true},
                                         {Snapshot::mapStill, true, 1000.5, false}}) {
    StillTree tree(c.still, Qt::white, 0, QBoxLayout::TopToBottom, 0);
    EXPECT_EQ(tree.root().paused(), c.paused);
    // The root's settings are applied to a default environment, so a frozen time seen here comes
    // from the root.
    EXPECT_EQ(tree.root().applied({}).frozenTime, c.frozen);
    EXPECT_EQ(tree.root().offscreenRender(), c.offscreen);
  }
}

TEST(Snapshot, TheMapHasAtLeastOneRowAndGrowsWithTheRowsAsked) {
  const auto five = Snapshot::corvelMapImage(5, std::nullopt, now);
  ASSERT_TRUE(five);
  EXPECT_EQ(five->size(), QSize(1604, 1022));
  keepWidgetPicture(*five, "render-corvel-map");
  // Asking for fewer, zero and negative counts included, gives the very picture of five, so the
  // height has a floor.
  for (const std::int64_t rows : {-2, 0, 1}) {
    const auto fewer = Snapshot::corvelMapImage(rows, std::nullopt, now);
    ASSERT_TRUE(fewer) << rows;
    EXPECT_EQ(*fewer, *five) << rows;
  }
  const auto seven = Snapshot::corvelMapImage(7, std::nullopt, now);
  ASSERT_TRUE(seven);
  // Seven is past the floor: 1306 - 1022 = 284 pixels taller at an unchanged width.
  EXPECT_EQ(seven->size(), QSize(1604, 1306));
}

TEST(Snapshot, TheMapLiesOnPaperDeepCutToItsCorners) {
  const auto map = Snapshot::corvelMapImage(5, 5, now);
  ASSERT_TRUE(map);
  keepWidgetPicture(*map, "render-corvel-map-busy");
  // (4, 4) and (1600, 1018) lie 4 pixels in from opposite corners of the 1604×1022 picture. (26,
  // 26) and its mirror at 1603 - 26 = 1577 lie further in, where the cut corners must still leave
  // the paper visible; (60, 60) is on the map itself.
  for (const QPoint pixel : {QPoint(4, 4), QPoint(26, 26), QPoint(1600, 1018), QPoint(1577, 26)})
    EXPECT_EQ(map->pixelColor(pixel), paperDeep) << pixel.x() << "," << pixel.y();
  EXPECT_NE(map->pixelColor(60, 60), paperDeep);
  EXPECT_NE(*map, *Snapshot::corvelMapImage(5, std::nullopt, now));
}

TEST(Snapshot, StillPicturesAreTheSameWhateverTheTimeOfDay) {
  EXPECT_EQ(*Snapshot::corvelMapImage(5, 5, now), *Snapshot::corvelMapImage(5, 5, sevenHoursLater));
  const TempDir folder;
  ASSERT_EQ(Snapshot::corvelWindow(folder.path() / "a.png", false, 3, 14, now), 0);
  ASSERT_EQ(Snapshot::corvelWindow(folder.path() / "b.png", false, 3, 14, sevenHoursLater), 0);
  const QImage window = read(folder.path() / "a.png");
  // Also shows that the file was read at all, without which the comparison below could pass on two
  // null images.
  EXPECT_EQ(window.width(), 1604);
  EXPECT_EQ(window, read(folder.path() / "b.png"));
  keepWidgetPicture(window, "render-corvel-window");
}

TEST(Snapshot, TheWindowShowsTheStripsChoiceAndWhoIsOffIt) {
  const TempDir folder;
  ASSERT_EQ(Snapshot::corvelWindow(folder.path() / "all.png", false, 3, 14, now), 0);
  ASSERT_EQ(Snapshot::corvelWindow(folder.path() / "waiting.png", true, 3, 14, now), 0);
  ASSERT_EQ(Snapshot::corvelWindow(folder.path() / "none.png", false, 0, 0, now), 0);
  const QImage all = read(folder.path() / "all.png");
  const QImage waiting = read(folder.path() / "waiting.png");
  const QImage none = read(folder.path() / "none.png");
  keepWidgetPicture(waiting, "render-corvel-window-waiting");
  keepWidgetPicture(none, "render-corvel-window-none-out");
  // Equal sizes with different pixels: the flag changes what the window shows, not how large it
  // is.
  EXPECT_EQ(waiting.size(), all.size());
  EXPECT_NE(waiting, all);
  EXPECT_NE(none, all);
}

TEST(Snapshot, TheLegendShowsBothLooksSideBySideOnTheirGround) {
  const TempDir folder;
  // The suffix must not change the picture: this file has to match again.png pixel for pixel,
  // which lossy JPEG data could not be relied on to do.
  ASSERT_EQ(Snapshot::legend(folder.path() / "legend.jpg"), 0);
  ASSERT_EQ(Snapshot::legend(folder.path() / "again.png"), 0);
  const QImage legend = read(folder.path() / "legend.jpg");
  keepWidgetPicture(legend, "render-legend");
  // In pixels at two a point: 2 × (16 + 400 + 16 + 400 + 16) = 1696.
  EXPECT_EQ(legend.width(), 1696);
  EXPECT_EQ(legend, read(folder.path() / "again.png"));
  const QColor ground(244, 238, 240);
  EXPECT_EQ(legend.pixelColor(4, 4), ground);
  // Each legend on white, 400 points wide, 16 apart.
  EXPECT_EQ(legend.pixelColor(2 * 16 + 4, 2 * 16 + 4), QColor(Qt::white));
  // x = 840 is 8 pixels into the gap, which runs from 832 to 863; the next point, x = 868, is 4
  // pixels into the second legend.
  EXPECT_EQ(legend.pixelColor(2 * (16 + 400) + 8, 2 * 16 + 4), ground);
  EXPECT_EQ(legend.pixelColor(2 * (16 + 400 + 16) + 4, 2 * 16 + 4), QColor(Qt::white));
  EXPECT_EQ(legend.pixelColor(1696 - 4, 2 * 16 + 4), ground);
}

}  // namespace
