#include <string>

#include <gtest/gtest.h>

#include "Sheets/SceneSheetView.h"

namespace {

TEST(SceneSheetView, FourPanelsOf720By430WithSixFriendsInTwoRowsOfThree) {
  const SceneSheetView view(Instant(1'800'000'000), Localizer::korean());
  const SheetItem& layout = view.layout();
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

}  // namespace
