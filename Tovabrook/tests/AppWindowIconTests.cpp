/*
 * Checks that the window icon offers exactly the sizes listed in AppWindowIcon::sizes, and that
 * its pixmaps match the AppIcon view drawn off screen.
 */
#include <vector>

#include <gtest/gtest.h>

#include <QIcon>
#include <QImage>
#include <QList>
#include <QSize>

#include "Art/AppWindowIcon.h"
#include "Icon/AppIcon.h"
#include "Picture/OffscreenImage.h"

namespace {

TEST(AppWindowIcon, HoldsTheArtworkDrawnAtEachStandardSize) {
  const QIcon icon = AppWindowIcon::make();
  QList<QSize> expected;
  for (const int pixels : AppWindowIcon::sizes) expected << QSize(pixels, pixels);
  EXPECT_EQ(icon.availableSizes(), expected);
  for (const int pixels : {16, 48, 256}) {
    const QImage shown = icon.pixmap(QSize(pixels, pixels)).toImage();
    const QImage drawn = *OffscreenImage::of(AppIcon::view(pixels), 1);
    // Both images are brought to one format first, because QImage equality also depends on the
    // pixel format.
    EXPECT_EQ(shown.convertToFormat(QImage::Format_ARGB32),
              drawn.convertToFormat(QImage::Format_ARGB32))
        << pixels;
  }
}

}  // namespace
