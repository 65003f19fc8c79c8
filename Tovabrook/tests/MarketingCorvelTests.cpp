/*
 * Checks the layout arithmetic of the marketing main view on plain numbers, then paints a whole
 * window off screen and probes its pixels. The painted cases start from a sample model, build a
 * MarketingCorvel on a reference to it, wrap that in an ArtEnvironmentHolder and hand the holder
 * to a MarketingWindow. The sample therefore has to stay in scope until painting is done. The last
 * test reads rectangles from the title bar and paints nothing.
 */
#include <memory>

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "Art/ArtEnvironmentHolder.h"
#include "Picture/OffscreenImage.h"
#include "Render/Marketing.h"
#include "Render/MarketingCorvel.h"
#include "Render/MarketingWindow.h"
#include "Samples/SampleCorvel.h"
#include "WidgetPictures.h"

namespace {

const Instant now{1'797'230'000};

TEST(MarketingCorvel, GivesTheDetailPaneItsWidthOnlyWithASelection) {
  EXPECT_EQ(MarketingCorvel::mainWidth(1160, 300, true), 860);
  EXPECT_EQ(MarketingCorvel::mainWidth(1160, 300, false), 1160);
}

TEST(MarketingCorvel, FitsBoardRowsAboveTheFooterBand) {
  // The heights sit on both sides of each step: the first row needs 262 and a further one 46 more,
  // so 307 still gives one row and 308 gives two. At 560 there are seven, as the seventh needs 262
  // + 6 * 46 = 538 and an eighth would need 584.
  struct RowCase {
    double height;
    int rows;
  };
  for (const RowCase& rows : {RowCase{0, 0}, RowCase{261, 0}, RowCase{262, 1}, RowCase{307, 1},
                              RowCase{308, 2}, RowCase{560, 7}})
    EXPECT_EQ(MarketingCorvel::rowLimit(rows.height), rows.rows) << rows.height;
}

TEST(MarketingCorvel, ScalesTheMapToFitButNeverAboveOne) {
  // The tighter side decides: 536 / 628 is about 0.85 while 836 / 778 is above 1, so the first
  // argument sets the scale here. In the next line the second one does, with 476 / 778.
  EXPECT_DOUBLE_EQ(MarketingCorvel::mapScale(560, 860), (560 - 24) / 628.0);
  EXPECT_DOUBLE_EQ(MarketingCorvel::mapScale(2000, 500), (500 - 24) / 778.0);
  EXPECT_DOUBLE_EQ(MarketingCorvel::mapScale(2000, 3000), 1);
}

struct WindowCase {
  AppTheme theme;
  bool selected;
  const char* picture;
};

class MarketingWindowPicture : public testing::TestWithParam<WindowCase> {};

TEST_P(MarketingWindowPicture, FramesTheRealContentUnderItsTitleBar) {
  auto sample = Marketing::sampleModel(now, GetParam().theme);
  AppModel& model = sample->model();
  if (GetParam().selected) model.setSelection(std::string(SampleCorvel::approvalID));
  auto holder = std::make_unique<ArtEnvironmentHolder>(
      std::make_unique<MarketingCorvel>(model, SceneKind::meadow, QSizeF(1160, 560), now, 300));
  holder->setOffscreenRender(true);
  holder->setBoardOffscreen(true);
  // Bound before the move, since holder is null afterwards; the object itself keeps its address.
  ArtEnvironmentHolder& kept = *holder;
  // The height of 610 is the content's 560 plus the title bar's 50.
  const MarketingWindow window("토바브룩", {1160, 610}, true, std::move(holder), &kept);
  ArtEnvironment still;
  still.frozenTime = 1000.5;
  still.paused = true;
  std::optional<QImage> image = OffscreenImage::blank(window.size(), 1);
  ASSERT_TRUE(image);
  image->fill(Qt::white);
  QPainter painter(&*image);
  window.paint(painter, still);
  painter.end();
  keepWidgetPicture(*image, GetParam().picture);

  EXPECT_TRUE(closeTo(image->pixelColor(580, 25), QColor(0xFB, 0xF7, 0xF8), 1));
  // The content is drawn under the bar, not left white.
  int coloured = 0;
  // Takes 21 probes, from x = 20 to 820, which stay left of 860, the main width beside a pane of
  // 300.
  for (int x = 20; x < 840; x += 40)
    if (!closeTo(image->pixelColor(x, 300), Qt::white, 3)) ++coloured;
  EXPECT_GT(coloured, 5);
}

INSTANTIATE_TEST_SUITE_P(
    Looks, MarketingWindowPicture,
    testing::Values(WindowCase{AppTheme::dessert, true, "marketing-window-dessert"},
                    WindowCase{AppTheme::serious, true, "marketing-window-serious"},
                    WindowCase{AppTheme::dessert, false, "marketing-window-unselected"}));

TEST(MarketingWindow, ShowsOnlyTheLightsAndTitleWithoutItsToolbar) {
  auto sample = Marketing::sampleModel(now, AppTheme::dessert);
  const MarketingWindow bare("토바브룩", {600, 300}, false, std::make_unique<QWidget>());
  const MarketingWindow full("토바브룩", {600, 300}, true, std::make_unique<QWidget>());
  EXPECT_TRUE(bare.titleBar().rectsOf("group").empty());
  EXPECT_EQ(bare.titleBar().rectsOf("light").size(), 3u);
  EXPECT_TRUE(bare.titleBar().rectOf("title"));
  EXPECT_EQ(full.titleBar().rectsOf("group").size(), 2u);
  // Equal title rectangles mean that leaving the toolbar out does not shift the title.
  EXPECT_EQ(bare.titleBar().rectOf("title"), full.titleBar().rectOf("title"));
  EXPECT_EQ(bare.titleBar().size(), QSizeF(600, 50));
}

}  // namespace
