/*
 * Checks the scene sheet through its layout, by reading named rectangles, and through its rendered
 * image, by sampling pixels at offsets from a panel's corner. Both tests pass a fixed instant and
 * the Korean localizer, so the view's input does not depend on the clock or the system language.
 */
#include <string>

#include <gtest/gtest.h>

#include "ArtImages.h"
#include "Picture/OffscreenImage.h"
#include "Sheets/ContactSheet.h"
#include "Sheets/SceneSheetView.h"

namespace {

TEST(SceneSheetView, FourPanelsOf720By430WithSixFriendsInTwoRowsOfThree) {
  const SceneSheetView view(Instant(1'800'000'000), Localizer::korean());
  const SheetItem& layout = view.layout();
  // Offsets from the panel's corner, picked by i % 3 for the column and i / 3 for the row: friend
  // 4 sits at (255, 238). Columns step by 225, which leaves 25 between friends 200 wide.
  const double xs[] = {30, 255, 480};
  const double ys[] = {52, 238};
  for (int p = 0; p < 4; ++p) {
    const auto panel = layout.rectOf("panel." + std::to_string(p));
    ASSERT_TRUE(panel) << p;
    EXPECT_EQ(panel->size(), QSizeF(720, 430)) << p;
    for (int i = 0; i < 6; ++i) {
      const QRectF friendRect =
          *layout.rectOf("friend." + std::to_string(p) + "." + std::to_string(i));
      EXPECT_EQ(friendRect.topLeft() - panel->topLeft(), QPointF(xs[i % 3], ys[i / 3])) << p << i;
      EXPECT_EQ(friendRect.width(), 200);
    }
  }
  EXPECT_DOUBLE_EQ(layout.rectOf("panel.1")->left() - layout.rectOf("panel.0")->right(), 18);
  EXPECT_EQ(view.size().width(), 1514);
}

TEST(SceneSheetView, TheFourthPanelIsSunsetHalfwayIntoNightAndPanelsAreClippedRound) {
  const SceneSheetView view(Instant(1'800'000'000), Localizer::korean());
  // At a scale of 1 a layout unit is one pixel, so the lambda below can use layout positions as
  // pixel coordinates.
  const QImage image = *OffscreenImage::of(view, 1, ContactSheet::stillEnvironment());
  const auto at = [&](int panel, QPointF inside) {
    const QPointF point =
        view.layout().rectOf("panel." + std::to_string(panel))->topLeft() + inside;
    return image.pixelColor(point.toPoint());
  };
  // Open sky and floor, away from every friend.
  for (const QPointF inside : {QPointF(230, 20), QPointF(700, 300), QPointF(15, 420)}) {
    const QColor sunset = at(1, inside);
    const QColor night = at(2, inside);
    const QColor blended((sunset.red() + night.red()) / 2, (sunset.green() + night.green()) / 2,
                         (sunset.blue() + night.blue()) / 2);
    // Integer division drops halves in the average, which the tolerance of 3 absorbs.
    EXPECT_TRUE(near(at(3, inside), blended, 3)) << inside.x() << "," << inside.y();
  }
  // The rounded corner leaves the sheet's paper.
  EXPECT_TRUE(near(at(0, {1, 1}), QColor(0xFD, 0xF3, 0xF6), 1));
  // Further in, the panel's own paint must show; the corner check alone would also pass for a
  // blank panel.
  EXPECT_FALSE(near(at(0, {18, 18}), QColor(0xFD, 0xF3, 0xF6), 8));
}

}  // namespace
