/*
 * Tests the drawn menu bar by its named rectangles, its clock text and its painted colours. The
 * helper bar() builds each variant, so two bars compared with each other differ in a single flag.
 * The comparisons show that neither the menus nor a pressed icon moves the items at the right end.
 */
#include <gtest/gtest.h>

#include "L10n/L10n.h"
#include "Picture/OffscreenImage.h"
#include "Render/MarketingMenuBar.h"
#include "WidgetPictures.h"

namespace {

// Width and attention are fixed here, which leaves the two flags as the sole difference between
// the bars under test.
MarketingMenuBar bar(bool showMenus, bool pressed = false) {
  return {.width = 1440, .attention = true, .iconPressed = pressed, .showMenus = showMenus};
}

TEST(MarketingMenuBar, IsThirtyHighAndKeepsItsRightEndWithMenusOrWithout) {
  const SheetItem withMenus = bar(true).item();
  const SheetItem without = bar(false).item();
  EXPECT_EQ(withMenus.size(), QSizeF(1440, 30));
  EXPECT_EQ(without.size(), QSizeF(1440, 30));
  EXPECT_TRUE(withMenus.rectOf("appName"));
  EXPECT_EQ(withMenus.rectsOf("menus").size(), 5u);
  EXPECT_FALSE(without.rectOf("appName"));
  EXPECT_TRUE(without.rectsOf("menus").empty());
  for (const char* name : {"icon", "clock"})
    EXPECT_EQ(withMenus.rectOf(name), without.rectOf(name)) << name;
  EXPECT_EQ(withMenus.rectsOf("status"), without.rectsOf("status"));
  // The clock ends 16 short of the bar's right edge, at 1424.
  EXPECT_NEAR(without.rectOf("clock")->right(), 1440 - 16, 1e-9);
  EXPECT_GT(withMenus.rectsOf("menus").back().right() + 18, withMenus.rectOf("appName")->right());
}

TEST(MarketingMenuBar, PressingTheIconMovesNothing) {
  const SheetItem up = bar(true).item();
  const SheetItem down = bar(true, true).item();
  for (const char* name : {"appName", "icon", "clock"})
    EXPECT_EQ(up.rectOf(name), down.rectOf(name)) << name;
  // The mark is padded 7 and 3 on its capsule.
  EXPECT_EQ(up.rectOf("icon")->size(), QSizeF(20 + 14, 20 + 6));
}

TEST(MarketingMenuBar, ShowsTheClockOfTheTextsLanguage) {
  // Compared as C strings, by content and not by pointer.
  EXPECT_STREQ(MarketingMenuBar::clock(true), "12월 8일 (월) 오후 3:42");
  EXPECT_STREQ(MarketingMenuBar::clock(false), "Mon Dec 8  3:42 PM");
}

TEST(MarketingMenuBar, DrawsTheCapsuleOnlyWhenPressedOverAFrostedBar) {
  const auto draw = [](const MarketingMenuBar& menuBar) {
    QImage image(1440 * 2, 30 * 2, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(2);
    // An opaque, even grey makes the result of the translucent bar predictable: 0.38 * 255 + 0.62
    // * 64 is about 137, which is the 0x89 expected below.
    image.fill(QColor(0x40, 0x40, 0x40));
    QPainter painter(&image);
    menuBar.paint(painter, {});
    return image;
  };
  const QImage up = draw(bar(true));
  const QImage down = draw(bar(true, true));
  keepWidgetPicture(up, "marketing-menu-bar");
  keepWidgetPicture(down, "marketing-menu-bar-pressed");
  const QRectF icon = *bar(true).item().rectOf("icon");
  // A corner of the capsule's padding, clear of the mark.
  const QPointF padding(icon.center().x(), icon.top() + 1.5);
  const QColor frosted = pointColour(up, padding.x(), padding.y());
  const QColor capsule = pointColour(down, padding.x(), padding.y());
  EXPECT_GT(capsule.red(), frosted.red() + 60);
  // White 0.38 over the dark grey.
  EXPECT_TRUE(closeTo(pointColour(up, 700, 15), QColor(0x89, 0x89, 0x89), 4));
}

}  // namespace
