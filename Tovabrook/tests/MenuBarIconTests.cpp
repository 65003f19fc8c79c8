/*
 * Draws the menu-bar icon through MenuBarIcon and checks the resulting pixels. Points in the
 * mark's own coordinates pass through pixelAt and alphaAt, and the alpha found there is held
 * against the opaque and clear limits. The parameterised test probes 32 and 64 pixel slots this
 * way, while the 22 and 24 pixel slots are scanned whole for their eye holes. The remaining tests
 * cover the choice of colour, the sizes inside the QIcon, the description texts and a sheet of
 * pictures kept for viewing.
 */
#include <cmath>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QColor>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QRect>

#include "L10n/L10n.h"
#include "L10n/Localizer.h"
#include "Tray/MenuBar/MenuBarIcon.h"
#include "WidgetPictures.h"

namespace {

// The pixel of a slot image under a point given in the mark's points, y up.
QPoint pixelAt(const QImage& image, double x, double y) {
  const double scale = MenuBarIcon::slotShare * image.width() / 17;
  const double left = (image.width() - MenuBarIcon::width * scale) / 2;
  // The pixel row of the mark's y = 0, its lower edge, because rows grow downward while y grows
  // upward. With the mark centred, y = height / 2 lands on the middle row, 16 in a 32 pixel slot.
  const double top = (image.height() + MenuBarIcon::height * scale) / 2;
  return {static_cast<int>(std::floor(left + x * scale)),
          static_cast<int>(std::floor(top - y * scale))};
}

int alphaAt(const QImage& image, double x, double y) {
  return qAlpha(image.pixel(pixelAt(image, x, y)));
}

// Alpha runs from 0 to 255. Values between the two limits are blended edge pixels that pass
// neither check, so probe points must lie well inside a shape or a hole.
constexpr int opaque = 250;
constexpr int clear = 32;

struct Look {
  int pixels;
  bool attention;
  std::optional<std::uint32_t> colorScheme;
};

// GoogleTest finds this by argument-dependent lookup when it prints a failed parameter, so it has
// to stay in the namespace of Look.
void PrintTo(const Look& look, std::ostream* out) {
  *out << look.pixels << " px " << (look.attention ? "attention" : "calm") << ", scheme "
       << (look.colorScheme ? std::to_string(*look.colorScheme) : "none");
}

// The small slots round the finer points away; their holes are checked on their own below.
class MenuBarIconLook : public ::testing::TestWithParam<Look> {};

TEST_P(MenuBarIconLook, HasHolesForEyesAndTheDotOnlyWithAttention) {
  const Look look = GetParam();
  const QImage image =
      MenuBarIcon::slotImage(look.attention, MenuBarIcon::fill(look.colorScheme), look.pixels);
  EXPECT_EQ(image.size(), QSize(look.pixels, look.pixels));

  EXPECT_LE(alphaAt(image, 6.6, 7.4), clear) << "left eye";
  EXPECT_LE(alphaAt(image, 11.4, 7.4), clear) << "right eye";
  EXPECT_GE(alphaAt(image, 9, 10), opaque) << "dome";
  EXPECT_GE(alphaAt(image, 9, 2), opaque) << "base";
  EXPECT_LE(alphaAt(image, 0.2, 17.8), clear) << "top-left corner";
  EXPECT_LE(alphaAt(image, 19.8, 0.2), clear) << "bottom-right corner";
  // The dot's centre, and a point of the dome inside the erased circle but beside the dot.
  if (look.attention) {
    EXPECT_GE(alphaAt(image, 16.2, 14.2), opaque);
    EXPECT_LE(alphaAt(image, 12.8, 12.5), clear);
  } else {
    EXPECT_LE(alphaAt(image, 16.2, 14.2), clear);
    EXPECT_GE(alphaAt(image, 12.8, 12.5), opaque);
  }

  // The point was found opaque above, so its colour is the plain fill. rgb() leaves the alpha out
  // of the comparison.
  const QColor solid = image.pixelColor(pixelAt(image, 9, 10));
  EXPECT_EQ(solid.rgb(), MenuBarIcon::fill(look.colorScheme).rgb());
}

INSTANTIATE_TEST_SUITE_P(SlotSizesBothColours, MenuBarIconLook,
                         ::testing::Values(Look{32, false, 1}, Look{32, true, 1},
                                           Look{32, false, 2}, Look{32, true, 2},
                                           Look{64, false, 1}, Look{64, true, 1},
                                           Look{64, false, 2}, Look{64, true, 2}),
                         [](const ::testing::TestParamInfo<Look>& param) {
                           // Test names must be unique and hold only letters, digits and
                           // underscores. Look{32, true, 2} becomes 32pxAttentionDark; a scheme
                           // other than 2, or none, would read White.
                           return std::to_string(param.param.pixels) + "px" +
                                  (param.param.attention ? "Attention" : "Calm") +
                                  (param.param.colorScheme == 2u ? "Dark" : "White");
                         });

TEST(MenuBarIcon, IsDarkOnlyWhenTheDesktopPrefersLight) {
  const QColor white(Qt::white);
  const QColor dark(0x3D, 0x2B, 0x33);
  EXPECT_EQ(MenuBarIcon::fill(std::nullopt), white);
  EXPECT_EQ(MenuBarIcon::fill(0u), white);
  EXPECT_EQ(MenuBarIcon::fill(1u), white);
  EXPECT_EQ(MenuBarIcon::fill(2u), dark);
  // A value beyond the handled ones falls back to white, as a missing one does.
  EXPECT_EQ(MenuBarIcon::fill(3u), white);
}

TEST(MenuBarIcon, ComesAtEveryTraySlotSizeEachDrawnAtItsOwn) {
  const QIcon icon = MenuBarIcon::icon(true, Qt::white);
  const QList<QSize> sizes = icon.availableSizes();
  for (const int pixels : MenuBarIcon::slotSizes) {
    EXPECT_TRUE(sizes.contains(QSize(pixels, pixels))) << pixels;
    // QIcon scales a larger pixmap down when the asked size is absent, so exact equality shows
    // that each size was drawn for itself. QImage also compares formats, hence the conversion
    // first.
    EXPECT_EQ(icon.pixmap(QSize(pixels, pixels))
                  .toImage()
                  .convertToFormat(QImage::Format_ARGB32_Premultiplied),
              MenuBarIcon::slotImage(true, Qt::white, pixels))
        << pixels;
  }
}

// The columns and rows that hold any of the mark.
QRect markBounds(const QImage& image) {
  // Starts null, and uniting a null rectangle with a pixel gives just that pixel. An image with
  // nothing above the clear limit returns it null, with width 0.
  QRect bounds;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (qAlpha(image.pixel(x, y)) > clear) bounds |= QRect(x, y, 1, 1);
  return bounds;
}

// Every slot size, calm and with the dot, on a dark and a light panel, for a person to look at.
TEST(MenuBarIcon, KeepsASheetOfEverySlotSize) {
  QImage sheet(64 * 6 + 70, 64 * 4, QImage::Format_ARGB32_Premultiplied);
  QPainter painter(&sheet);
  for (int row = 0; row < 4; ++row) {
    // Rows 0 and 1 are dark, 2 and 3 light, and the odd rows carry the dot. A light row asks for
    // scheme 2, which gives the dark mark.
    const bool light = row >= 2;
    // A new QImage holds uninitialised pixels; the four fills of 64 rows cover its whole height of
    // 256.
    painter.fillRect(0, row * 64, sheet.width(), 64,
                     light ? QColor(0xEE, 0xEE, 0xEE) : QColor(0x22, 0x22, 0x22));
    int x = 4;
    for (const int pixels : MenuBarIcon::slotSizes) {
      painter.drawImage(
          x, row * 64 + (64 - pixels) / 2,
          MenuBarIcon::slotImage(row % 2 == 1, MenuBarIcon::fill(light ? 2u : 1u), pixels));
      x += pixels + 12;
    }
  }
  // Painting has to end before the sheet is handed on to be kept.
  painter.end();
  EXPECT_TRUE(keepWidgetPicture(sheet, "tray-icon-slots"));
}

TEST(MenuBarIcon, FillsASmallSlotWithSharpEyeHoles) {
  for (const int pixels : {22, 24}) {
    const QImage image = MenuBarIcon::slotImage(false, Qt::white, pixels);
    ASSERT_EQ(image.size(), QSize(pixels, pixels));
    const QRect bounds = markBounds(image);
    // The cast rounds down: at least 17 columns of 22, or 19 of 24.
    EXPECT_GE(bounds.width(), static_cast<int>(0.8 * pixels)) << pixels;
    EXPECT_LE(bounds.width(), pixels) << pixels;

    // Each eye is a hole of whole pixels: fully clear inside, with solid mark just around it.
    int holes = 0;
    // The bounds keep x - 1 and x + 2 inside the image: at 22 pixels the last x is 19, which reads
    // column 21.
    for (int y = 1; y + 2 < pixels; ++y)
      for (int x = 1; x + 2 < pixels; ++x) {
        const bool square = qAlpha(image.pixel(x, y)) == 0 && qAlpha(image.pixel(x + 1, y)) == 0 &&
                            qAlpha(image.pixel(x, y + 1)) == 0 &&
                            qAlpha(image.pixel(x + 1, y + 1)) == 0;
        // A blurred edge or a hole wider than two pixels fails here, so a sharp 2 by 2 hole is
        // counted once, at its top-left pixel.
        const bool ringed =
            qAlpha(image.pixel(x - 1, y)) >= opaque && qAlpha(image.pixel(x + 2, y)) >= opaque &&
            qAlpha(image.pixel(x, y - 1)) >= opaque && qAlpha(image.pixel(x, y + 2)) >= opaque;
        if (square && ringed) ++holes;
      }
    EXPECT_EQ(holes, 2) << pixels;
  }
}

TEST(MenuBarIcon, TheDescriptionsDifferByTheAttentionPhrase) {
  EXPECT_EQ(MenuBarIcon::description(false), L10n::tr("토바브룩"));
  EXPECT_EQ(MenuBarIcon::description(true), L10n::tr("토바브룩, 확인이 필요해요"));
  const auto table = Localizer::parseStrings(Localizer::englishTablePath());
  // The table is dereferenced next, so a failed parse must end the test here.
  ASSERT_TRUE(table);
  const Localizer english = Localizer::english(*table);
  EXPECT_EQ(english.tr("토바브룩"), "Tovabrook");
  EXPECT_TRUE(english.tr("토바브룩, 확인이 필요해요").starts_with("Tovabrook, "));
}

}  // namespace
