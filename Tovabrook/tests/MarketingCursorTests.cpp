/*
 * Renders the pointer in its released and pressed forms at four times its size and compares chosen
 * points of the two images. Equal sizes with different ink show that pressing shrinks the drawing
 * inside an unchanged frame.
 */
#include <optional>

#include <gtest/gtest.h>

#include "Picture/OffscreenImage.h"
#include "Render/MarketingCursor.h"
#include "WidgetPictures.h"

namespace {

TEST(MarketingCursor, HasItsTipAtTheTopLeftAndShrinksWhenPressed) {
  struct Probe {
    QPointF point;
    bool up;
    bool pressed;
  };
  std::optional<QImage> up = OffscreenImage::of(MarketingCursor{false}, 4);
  std::optional<QImage> down = OffscreenImage::of(MarketingCursor{true}, 4);
  ASSERT_TRUE(up && down);
  EXPECT_EQ(MarketingCursor{true}.size(), MarketingCursor{false}.size());
  keepWidgetPicture(*up, "marketing-cursor");
  keepWidgetPicture(*down, "marketing-cursor-pressed");
  const auto inked = [](const QImage& image, QPointF point) {
    // Probe points are in the cursor's own units, so they are scaled by 4 and rounded: {8.6, 19.9}
    // reads pixel (34, 80).
    return qAlpha(image.pixel((point * 4).toPoint())) > 200;
  };
  const auto dark = [](const QImage& image, QPointF point) {
    // A fully transparent pixel has grey 0 and would pass as dark, so this check means something
    // just where inked() holds too, as the table requires at {2, 12}.
    return qGray(image.pixel((point * 4).toPoint())) < 60;
  };
  for (const Probe& probe :
       {Probe{{0.4, 1}, true, true}, Probe{{2, 12}, true, true}, Probe{{8.6, 19.9}, true, false},
        Probe{{11.5, 12}, true, false}, Probe{{12, 4}, false, false}}) {
    EXPECT_EQ(inked(*up, probe.point), probe.up) << probe.point.x() << "," << probe.point.y();
    EXPECT_EQ(inked(*down, probe.point), probe.pressed)
        << probe.point.x() << "," << probe.point.y();
  }
  EXPECT_TRUE(dark(*up, {2, 12}));
  EXPECT_TRUE(dark(*down, {2, 12}));
}

}  // namespace
