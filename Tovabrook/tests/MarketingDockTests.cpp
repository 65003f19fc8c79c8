/*
 * Tests the marketing dock in two ways: through the named rectangles of its layout item, and
 * through the colours of a painted image. The rectangles come back in drawing order from left to
 * right, so a tile's index is also used to find its dot. Layout and painting are separate calls on
 * the same dock value, which is why rectangles from item() can tell the pixel checks where to
 * look.
 */
#include <gtest/gtest.h>

#include "Picture/OffscreenImage.h"
#include "Render/MarketingDock.h"
#include "WidgetPictures.h"

namespace {

TEST(MarketingDock, ShowsTheAppsThenItsOwnIconTheSeparatorAndTheTrash) {
  const MarketingDock dock{58};
  const SheetItem item = dock.item();
  const std::vector<QRectF> tiles = item.rectsOf("tile");
  // Seven apps come first, then the dock's own icon at index 7 and the trash at index 8.
  ASSERT_EQ(tiles.size(), 7u + 2u);
  for (const QRectF& tile : tiles) EXPECT_EQ(tile.size(), QSizeF(58, 58));
  for (std::size_t i = 1; i < tiles.size(); ++i) EXPECT_GT(tiles[i].left(), tiles[i - 1].right());
  const QRectF separator = *item.rectOf("separator");
  // All spacing scales with the tile: for 58 the separator is 46.4 high, and the margin and the
  // gap between the first tiles are 9.28.
  EXPECT_EQ(separator.size(), QSizeF(1, 0.8 * 58));
  EXPECT_GT(separator.left(), tiles[7].right());
  EXPECT_LT(separator.right(), tiles[8].left());
  EXPECT_NEAR(tiles[0].left(), 0.16 * 58, 1e-9);
  EXPECT_NEAR(tiles[1].left() - tiles[0].right(), 0.16 * 58, 1e-9);

  // An empty app list still leaves the own icon, the separator and the trash, so those do not
  // depend on the list.
  const MarketingDock empty{58, {}};
  EXPECT_EQ(empty.item().rectsOf("tile").size(), 2u);
  EXPECT_TRUE(empty.item().rectOf("separator"));
}

TEST(MarketingDock, StoppingATileMovesNothing) {
  MarketingDock stopped{58};
  // A stopped tile keeps its dot's rectangle and differs in colour alone, so starting or stopping
  // an app cannot shift the layout.
  for (MarketingDock::Tile& tile : stopped.tiles) tile.running = false;
  EXPECT_EQ(stopped.item().rectsOf("tile"), MarketingDock{58}.item().rectsOf("tile"));
  EXPECT_EQ(stopped.item().rectsOf("dot"), MarketingDock{58}.item().rectsOf("dot"));
  EXPECT_EQ(stopped.item().size(), MarketingDock{58}.item().size());
}

TEST(MarketingDock, DarkensTheGlyphOfPaleTilesOnly) {
  struct LightCase {
    MarketingDock::Tile tile;
    bool light;
  };
  // Both ends of the gradient have to be pale. White paired with a strong red fails in either
  // order, and the bright yellow pair of the notes tile is not pale enough either.
  for (const LightCase& tile : {
           LightCase{{"browser", {0xFDFDFD, 0xDFE6EE}, "globe", {}, true}, true},
           LightCase{{"trash", {0xF4F6F8, 0xD4D9DF}, "trash.fill", {}, false}, true},
           LightCase{{"notes", {0xFFF1A6, 0xFFD23F}, "note.text", {}, false}, false},
           LightCase{{"pale", {0xF00000, 0xFFFFFF}, "globe", {}, false}, false},
           LightCase{{"pale", {0xFFFFFF, 0xD00000}, "globe", {}, false}, false},
           LightCase{{"files", {0x8FD3FF, 0x3A8EF0}, "folder.fill", {}, true}, false},
       })
    EXPECT_EQ(MarketingDock::isLight(tile.tile), tile.light) << tile.tile.id;
}

TEST(MarketingDock, DrawsEachTilesBodyAndTheRunningDots) {
  const MarketingDock dock{58};
  std::optional<QImage> image = OffscreenImage::blank(dock.size(), 2);
  ASSERT_TRUE(image);
  // The dock is painted over white, so the brightness limits below hold for this ground.
  image->fill(Qt::white);
  QPainter painter(&*image);
  dock.paint(painter, {});
  painter.end();
  keepWidgetPicture(*image, "marketing-dock");
  const SheetItem item = dock.item();
  const std::vector<QRectF> tiles = item.rectsOf("tile");
  const std::vector<QRectF> dots = item.rectsOf("dot");
  // The files tile's gradient runs from light to deep blue; the terminal is near black.
  const QColor filesTop = pointColour(*image, tiles[0].center().x() - 18, tiles[0].top() + 8);
  // The probe lies 18 left of the centre, which is 11 in from the edge of a tile 58 wide, and is
  // taken 8 in from the top and from the bottom.
  const QColor filesBottom = pointColour(*image, tiles[0].center().x() - 18, tiles[0].bottom() - 8);
  EXPECT_GT(filesTop.green(), filesBottom.green() + 40);
  EXPECT_LT(pointColour(*image, tiles[5].left() + 10, tiles[5].center().y()).red(), 0x50);
  // The terminal's prompt is green.
  bool green = false;
  // Half a point is one pixel at scale 2, so the scan skips no column of the prompt's row.
  for (double x = tiles[5].left() + 12; x < tiles[5].right() - 12; x += 0.5)
    if (closeTo(pointColour(*image, x, tiles[5].center().y()), QColor(0x7D, 0xFF, 0x9A), 40))
      green = true;
  EXPECT_TRUE(green);
  // Files runs, mail does not; the app's own icon runs and the trash does not.
  EXPECT_LT(pointColour(*image, dots[0].center().x(), dots[0].center().y()).red(), 0x90);
  // Dots of stopped tiles are in the list as well, so dots[2] belongs to tiles[2]; a running dot
  // is dark and a stopped one pale.
  EXPECT_GT(pointColour(*image, dots[2].center().x(), dots[2].center().y()).red(), 0xA0);
  EXPECT_LT(pointColour(*image, dots[7].center().x(), dots[7].center().y()).red(), 0x90);
  EXPECT_GT(pointColour(*image, dots[8].center().x(), dots[8].center().y()).red(), 0xA0);
}

}  // namespace
