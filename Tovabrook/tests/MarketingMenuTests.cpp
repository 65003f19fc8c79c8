#include <gtest/gtest.h>

#include "Picture/OffscreenImage.h"
#include "Render/Marketing.h"
#include "Render/MarketingMenu.h"
#include "WidgetPictures.h"

namespace {

const Instant now{1'797'230'000};

TEST(MarketingMenu, DrawsTheRealMenuOnAPaleCardAsHighAsItsRows) {
  auto sample = Marketing::sampleModel(now, AppTheme::dessert);
  const MarketingMenu menu(sample->model(), now);
  EXPECT_EQ(menu.size().width(), 320);
  // Eleven friends' rows besides the counts, switches and commands.
  EXPECT_GT(menu.size().height(), 11 * 30);

  std::optional<QImage> image = OffscreenImage::blank(menu.size() + QSizeF(0, 40), 2);
  ASSERT_TRUE(image);
  image->fill(QColor(0xDC, 0xDC, 0xFF));
  QPainter painter(&*image);
  menu.paint(painter, {});
  painter.end();
  keepWidgetPicture(*image, "marketing-menu");
  // The card's own colour inside its corner, and the lilac beyond it.
  EXPECT_TRUE(
      closeTo(pointColour(*image, 6, menu.size().height() / 2), QColor(0xFF, 0xFB, 0xFC), 3));
  EXPECT_TRUE(closeTo(pointColour(*image, 1, 1), QColor(0xDC, 0xDC, 0xFF), 6));
  // The friend rows are drawn, not left as the card.
  int inked = 0;
  for (double y = 60; y < menu.size().height() - 60; y += 4)
    if (pointColour(*image, 80, y).lightness() < 120) ++inked;
  EXPECT_GT(inked, 5);
}

}  // namespace
