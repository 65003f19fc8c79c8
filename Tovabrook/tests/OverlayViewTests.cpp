#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QImage>

#include "Strip/OverlayView.h"
#include "StripFixture.h"
#include "WidgetPictures.h"

namespace {

using StripFixture::content;
using StripFixture::friendNamed;
using StripFixture::now;

QImage render(const OverlayContent& strip, const StripPicture::Transitions& transitions = {},
              double at = now) {
  return OverlayView::render(strip, transitions, at);
}

int alphaAt(const QImage& image, Point point) {
  return qAlpha(image.pixel(static_cast<int>(point.x), static_cast<int>(point.y)));
}

Point centreOf(const Rect& rect) { return {rect.midX(), rect.midY()}; }
Point above(Point point, double by) { return {point.x, point.y - by}; }

std::vector<Friend> threeFriends() {
  return {friendNamed("a", "푸딩", CorvelState::working(), CharacterID::pudding),
          friendNamed("b", "마카롱", CorvelState::asleep(), CharacterID::macaron),
          friendNamed("c", "모찌", CorvelState::done(), CharacterID::mochi)};
}

TEST(OverlayView, CharactersStandInTheirCellsAndEmptyCellsStayEmpty) {
  const OverlayContent strip = content(threeFriends(), AppTheme::dessert,
                                       StripFixture::bottomDock, 4);
  const QImage image = render(strip);
  keepWidgetPicture(image, "strip-dessert-three-of-four");
  ASSERT_EQ(image.size(), QSize(static_cast<int>(strip.placement.panelFrame.width()),
                                static_cast<int>(strip.placement.panelFrame.height())));
  for (std::size_t i = 0; i < 3; ++i)
    EXPECT_GT(alphaAt(image, centreOf(strip.characterRect(i))), 200) << "cell " << i;
  EXPECT_EQ(alphaAt(image, centreOf(strip.characterRect(3))), 0) << "no friend, no character";
  EXPECT_EQ(alphaAt(image, centreOf(strip.labelBand(3))), 0) << "and no name tag";
  EXPECT_GT(alphaAt(image, above(centreOf(strip.labelBand(0)), 4)), 200) << "a name tag";
}

TEST(OverlayView, MoreFriendsThanCellsDrawNothingExtra) {
  std::vector<Friend> four = threeFriends();
  four.push_back(friendNamed("d", "도넛", CorvelState::working(), CharacterID::donut));
  const OverlayContent crowded = content(four, AppTheme::dessert, StripFixture::bottomDock, 3);
  const OverlayContent fitting = content(threeFriends(), AppTheme::dessert,
                                         StripFixture::bottomDock, 3);
  EXPECT_EQ(crowded.cells().size(), 3u);
  EXPECT_EQ(render(crowded), render(fitting));
}

TEST(OverlayView, ABusyFriendIsDimmedOnItsTileAndItsTag) {
  for (const AppTheme theme : {AppTheme::serious, AppTheme::dessert}) {
    OverlayContent strip = content(threeFriends(), theme);
    const QImage plain = render(strip);
    strip.busy = {"b"};
    const QImage dimmed = render(strip);
    keepWidgetPicture(dimmed, theme == AppTheme::serious ? "strip-plain-busy" : "strip-dessert-busy");
    const Rect r = strip.characterRect(1);
    const Point inTile = theme == AppTheme::serious ? Point{r.midX(), r.midY() - 16} : centreOf(r);
    EXPECT_EQ(alphaAt(plain, inTile), 255);
    EXPECT_NEAR(alphaAt(dimmed, inTile), 153, 2);
    const Point inTag = above(centreOf(strip.labelBand(1)), 4);
    EXPECT_EQ(alphaAt(plain, inTag), 255);
    EXPECT_NEAR(alphaAt(dimmed, inTag), 153, 2);
    EXPECT_EQ(alphaAt(dimmed, centreOf(strip.characterRect(0))),
              alphaAt(plain, centreOf(strip.characterRect(0))));
  }
}

TEST(OverlayView, AFoldedStripWithoutABadgeRectDrawsNothing) {
  OverlayContent strip = content(threeFriends());
  strip.placement.badge = StripBadge{3, 0, {CharacterID::pudding}};
  strip.placement.badgeRect.reset();
  const QImage image = render(strip);
  QImage empty(image.size(), image.format());
  empty.fill(Qt::transparent);
  EXPECT_EQ(image, empty);
}

}  // namespace
