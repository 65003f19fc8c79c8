/*
 * Renders the whole window and checks it by widget geometry and by sampled pixels, in the dessert
 * look with and without a selection and in the plain look. Positions are given in the content's
 * coordinates and shifted into the picture, which also holds the frame and toolbar. The window
 * must be shown at its fixed 1100 by 760 size first, since the expected numbers follow from it.
 */
#include <string>

#include <gtest/gtest.h>

#include <QTest>
#include <QToolBar>

#include "Corvel/BoardFooterBand.h"
#include "Corvel/CorvelMapView.h"
#include "Corvel/FriendDetail.h"
#include "Corvel/SessionBoard.h"
#include "CorvelWindowFixture.h"
#include "Palette/Colour.h"
#include "Palette/SeriousPalette.h"
#include "Scenes/SceneTint.h"
#include "Style/Theme.h"
#include "Windows/CorvelMainArea.h"
#include "Windows/CorvelMapArea.h"
#include "Windows/CorvelToolBar.h"

namespace {

// The fixture stores the meadow scene unless told otherwise, so this is the backdrop its windows
// are compared with.
const QColor meadow = SceneTint::window(SceneKind::meadow);

// The picture covers the frame, so a content point is mapped by the content's offset in it before
// the colour is read.
QColor at(const QImage& image, const CorvelWindowFixture& window, int x, int y) {
  const QPoint point = window.inPicture({x, y});
  return pointColour(image, point.x(), point.y());
}

// The map's left edge: the backdrop just before it, the map's own drawing just after it.
void expectMapLeftEdge(const QImage& image, const CorvelWindowFixture& window, int edge) {
  // Two units on each side leave room for a soft edge: for an edge at 161 the points are at 159
  // and 163.
  EXPECT_TRUE(closeTo(at(image, window, edge - 2, 300), meadow)) << edge;
  EXPECT_FALSE(closeTo(at(image, window, edge + 2, 300), meadow)) << edge;
}

TEST(CorvelWindowPicture, TheDessertLookCentresTheMapAtFullSizeUnderTheToolbar) {
  CorvelWindowFixture window;
  ASSERT_TRUE(window.show());
  const QImage image = window.picture("corvel-window-dessert");
  CorvelMainArea& main = *window.content->mainArea();
  ASSERT_NE(main.mapArea(), nullptr);
  EXPECT_EQ(main.geometry(), QRect(0, 0, 1100, 760));
  EXPECT_EQ(main.mapArea()->scale(), 1);
  CorvelMapView& map = *main.mapArea()->map();
  // The map is 778 wide at full size, so centring it in 1100 gives (1100 - 778) / 2 = 161.
  EXPECT_EQ(map.mapTo(window.content, QPoint()), QPoint(161, 12));
  expectMapLeftEdge(image, window, 161);
  for (const QPoint corner : {QPoint(3, 3), QPoint(1096, 756)})
    EXPECT_TRUE(closeTo(at(image, window, corner.x(), corner.y()), meadow)) << corner.x();
  EXPECT_EQ(window.content->pane(), nullptr);

  // The five buttons stand in order along the toolbar above the content, each drawn.
  const CorvelToolBar& bar = *window.content->corvelToolBar();
  EXPECT_LT(bar.mapTo(window.frame.get(), QPoint(0, bar.height())).y(),
            window.inPicture({}).y() + 1);
  // Starting at -1 lets the first button begin at 0. After that each must start beyond the right
  // edge of the one before, so they cannot overlap.
  int left = -1;
  for (const CorvelToolBar::Button button : CorvelToolBar::buttons) {
    const QToolButton* shown = bar.button(button);
    ASSERT_NE(shown, nullptr);
    ASSERT_TRUE(shown->isVisible());
    const QRect box(shown->mapTo(window.frame.get(), QPoint()), shown->size());
    EXPECT_GT(box.left(), left);
    left = box.right();
    // Dark pixels are counted over the button's box, so a button that is laid out but drawn blank
    // fails.
    int inked = 0;
    for (int y = box.top(); y <= box.bottom(); ++y)
      for (int x = box.left(); x <= box.right(); ++x) inked += qGray(image.pixel(x, y)) < 90;
    EXPECT_GT(inked, 20) << shown->text().toStdString();
  }
}

TEST(CorvelWindowPicture, ASelectionBringsThePaneAndShrinksTheMapToTheRoomLeft) {
  CorvelWindowFixture window;
  ASSERT_TRUE(window.show());
  window.model().setSelection(std::string(SampleCorvel::approvalID));
  // The pane slides in on a spring, so it has to be run to its end before the geometry is final.
  window.settlePane();
  const QImage image = window.picture("corvel-window-selected");
  FriendDetail* pane = window.content->pane();
  ASSERT_NE(pane, nullptr);
  EXPECT_EQ(pane->geometry(), QRect(800, 0, 300, 760));
  EXPECT_EQ(pane->friendRecord().id, SampleCorvel::approvalID);
  EXPECT_TRUE(closeTo(at(image, window, 850, 750), Theme::paperDeep()));
  CorvelMainArea& main = *window.content->mainArea();
  EXPECT_EQ(main.geometry(), QRect(0, 0, 800, 760));
  // The pane takes 300 of 1100. Of the 800 left, a margin of 12 on each side leaves 776 for a map
  // of 778, so it shrinks slightly.
  EXPECT_DOUBLE_EQ(main.mapArea()->scale(), 776.0 / 778);
  EXPECT_EQ(main.mapArea()->map()->mapTo(window.content, QPoint()).x(), 12);
  expectMapLeftEdge(image, window, 12);
}

TEST(CorvelWindowPicture, ThePlainLookShowsTheBoardWithItsBandAlongTheBottom) {
  CorvelWindowFixture window(nlohmann::json{{"theme", "serious"}});
  ASSERT_TRUE(window.show());
  const QImage image = window.picture("corvel-window-plain");
  CorvelMainArea& main = *window.content->mainArea();
  EXPECT_EQ(main.mapArea(), nullptr);
  ASSERT_NE(main.board(), nullptr);
  ASSERT_NE(main.footerBand(), nullptr);
  EXPECT_EQ(main.board()->geometry(), QRect(0, 0, 1100, 760));
  // The band lies over the board's lower end: the board keeps the full height of 760, and the band
  // starts at 760 - 56 = 704.
  EXPECT_EQ(main.footerBand()->geometry(), QRect(0, 704, 1100, 56));
  // The band's topmost row is its dividing line, so this samples exactly y = 704.
  EXPECT_TRUE(closeTo(at(image, window, 600, 704), Colour::srgb(SeriousPalette::lineHex), 2));
  EXPECT_TRUE(closeTo(at(image, window, 1000, 740), Qt::white, 2));
  EXPECT_TRUE(main.board()->content().row(std::string(SampleCorvel::approvalID)));
}

}  // namespace
