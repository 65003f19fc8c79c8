/*
 * Draws strips into images and checks single pixels of characters, name tags, bubbles, hint pill
 * and badge. A test builds an OverlayContent, renders it for a given moment, and takes its sample
 * points from the same layout functions that place the parts, so the expected places follow the
 * layout and only small offsets are fixed. Time is an argument, which lets animations be looked at
 * on an exact frame. The last tests cover what is kept between frames and a strip that has no size
 * yet.
 */
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QRegion>

#include "Paint/QtGeometry.h"
#include "Palette/Palette.h"
#include "Strip/Picture/OverlayView.h"
#include "Strip/Picture/SpeechBubble.h"
#include "Strip/Picture/StripBubbleLine.h"
#include "Strip/Picture/StripHintPill.h"
#include "Strip/Picture/StripMotion.h"
#include "Strip/Picture/StripPicture.h"
#include "StripFixture.h"
#include "Style/Theme.h"
#include "WidgetPictures.h"

namespace {

using StripFixture::content;
using StripFixture::friendNamed;
using StripFixture::now;

QImage render(const OverlayContent& strip, const StripMotion::Transitions& transitions = {},
              double at = now) {
  return OverlayView::picture(strip, transitions, at);
}

// Fractions are cut off, so the point names the pixel it falls in. It must lie inside the image.
int alphaAt(const QImage& image, Point point) {
  return qAlpha(image.pixel(static_cast<int>(point.x), static_cast<int>(point.y)));
}

Point centreOf(const Rect& rect) { return {rect.midX(), rect.midY()}; }
// The y axis runs downwards, so going up means subtracting.
Point above(Point point, double by) { return {point.x, point.y - by}; }

// Ids a, b and c land in cells 0, 1 and 2, which the tests address by index.
std::vector<Friend> threeFriends() {
  return {friendNamed("a", "푸딩", CorvelState::working(), CharacterID::pudding),
          friendNamed("b", "마카롱", CorvelState::asleep(), CharacterID::macaron),
          friendNamed("c", "모찌", CorvelState::done(), CharacterID::mochi)};
}

TEST(OverlayView, CharactersStandInTheirCellsAndEmptyCellsStayEmpty) {
  // Four cells for three friends, which leaves cell 3 empty.
  const OverlayContent strip =
      content(threeFriends(), AppTheme::dessert, StripFixture::bottomDock, 4);
  const QImage image = render(strip);
  keepWidgetPicture(image, "strip-dessert-three-of-four");
  // One pixel for each point, so layout coordinates can be used as pixel positions below.
  ASSERT_EQ(image.size(), QSize(static_cast<int>(strip.placement.panelFrame.width()),
                                static_cast<int>(strip.placement.panelFrame.height())));
  for (std::size_t i = 0; i < 3; ++i)
    EXPECT_GT(alphaAt(image, centreOf(strip.characterRect(i))), 200) << "cell " << i;
  EXPECT_EQ(alphaAt(image, centreOf(strip.characterRect(3))), 0) << "no friend, no character";
  EXPECT_EQ(alphaAt(image, centreOf(strip.labelBand(3))), 0) << "and no name tag";
  EXPECT_GT(alphaAt(image, above(centreOf(strip.labelBand(0)), 4)), 200) << "a name tag";
}

TEST(OverlayView, APaintLimitedToOneCellLeavesTheCellsOutOfItsReachUnpainted) {
  std::vector<Friend> four = threeFriends();
  four.push_back(friendNamed("d", "도넛", CorvelState::working(), CharacterID::donut));
  const OverlayContent strip = content(four, AppTheme::dessert, StripFixture::bottomDock, 4);
  QImage image(render(strip).size(), QImage::Format_ARGB32_Premultiplied);
  // A new image has undefined contents, and the checks below depend on unpainted cells staying
  // transparent.
  image.fill(Qt::transparent);
  const Rect first = strip.characterRect(0);
  const QRegion dirty(QtGeometry::alignedToQt(first));
  QPainter painter(&image);
  // The painter has no clip set, so whatever stays blank was skipped by paintStrip itself and not
  // merely cut away.
  StripPicture::paintStrip(painter, strip, {}, now, nullptr, &dirty);
  painter.end();
  // Cell 3, the farthest from the region, is the one expected to stay blank; nothing is said about
  // the cells between.
  EXPECT_GT(alphaAt(image, centreOf(strip.characterRect(0))), 200);
  EXPECT_EQ(alphaAt(image, centreOf(strip.characterRect(3))), 0) << "out of reach";
  EXPECT_EQ(alphaAt(image, above(centreOf(strip.labelBand(3)), 4)), 0) << "nor its name tag";
}

TEST(OverlayView, MoreFriendsThanCellsDrawNothingExtra) {
  std::vector<Friend> four = threeFriends();
  four.push_back(friendNamed("d", "도넛", CorvelState::working(), CharacterID::donut));
  const OverlayContent crowded = content(four, AppTheme::dessert, StripFixture::bottomDock, 3);
  // The same strip without the fourth friend. Comparing whole images catches any trace of the
  // extra one, wherever it would be drawn.
  const OverlayContent fitting =
      content(threeFriends(), AppTheme::dessert, StripFixture::bottomDock, 3);
  EXPECT_EQ(crowded.cells().size(), 3u);
  EXPECT_EQ(render(crowded), render(fitting));
}

TEST(OverlayView, ABusyFriendIsDimmedOnItsTileAndItsTag) {
  for (const AppTheme theme : {AppTheme::serious, AppTheme::dessert}) {
    OverlayContent strip = content(threeFriends(), theme);
    const QImage plain = render(strip);
    strip.busy = {"b"};
    const QImage dimmed = render(strip);
    keepWidgetPicture(dimmed,
                      theme == AppTheme::serious ? "strip-plain-busy" : "strip-dessert-busy");
    const Rect r = strip.characterRect(1);
    // The serious theme is sampled 16 above the middle of the cell. The undimmed picture must be
    // fully opaque at the chosen point, or the dimmed value would say nothing about the dimming.
    const Point inTile = theme == AppTheme::serious ? Point{r.midX(), r.midY() - 16} : centreOf(r);
    EXPECT_EQ(alphaAt(plain, inTile), 255);
    // 153 is 0.6 of 255, so a busy friend is drawn at 60 percent; the leeway of 2 covers rounding.
    EXPECT_NEAR(alphaAt(dimmed, inTile), 153, 2);
    const Point inTag = above(centreOf(strip.labelBand(1)), 4);
    EXPECT_EQ(alphaAt(plain, inTag), 255);
    EXPECT_NEAR(alphaAt(dimmed, inTag), 153, 2);
    // Friend a isn't busy and must look as before, so the dimming doesn't spread to other cells.
    EXPECT_EQ(alphaAt(dimmed, centreOf(strip.characterRect(0))),
              alphaAt(plain, centreOf(strip.characterRect(0))));
  }
}

TEST(OverlayView, AFoldedStripWithoutABadgeRectDrawsNothing) {
  OverlayContent strip = content(threeFriends());
  // With a badge the strip counts as folded, so its cells aren't drawn; without a rectangle the
  // badge has no place either.
  strip.placement.badge = StripBadge{3, 0, {CharacterID::pudding}};
  strip.placement.badgeRect.reset();
  const QImage image = render(strip);
  // Same size and format as the render, since the comparison of images takes both into account.
  QImage empty(image.size(), image.format());
  empty.fill(Qt::transparent);
  EXPECT_EQ(image, empty);
}

Friend waitingFriend(std::string id, std::string name, CharacterID character) {
  return friendNamed(std::move(id), std::move(name),
                     CorvelState::needsAttention(AttentionKind::answer, "어느 쪽?"), character);
}

QColor colourAt(const QImage& image, Point point) {
  return image.pixelColor(static_cast<int>(point.x), static_cast<int>(point.y));
}

TEST(OverlayView, AWaitingFriendsBubbleStandsOverItsAnchorWithItsTailsTipOnIt) {
  OverlayContent strip =
      content({friendNamed("a", "푸딩", CorvelState::working()),
               waitingFriend("b", "마카롱", CharacterID::macaron),
               friendNamed("c", "모찌", CorvelState::asleep(), CharacterID::mochi)});
  const QImage image = render(strip);
  keepWidgetPicture(image, "strip-dessert-bubble");
  // The same layout the drawing uses tells where the bubble went. Only b is waiting, so there is
  // one bubble.
  const StripBubbleLine::Line line = StripBubbleLine::layout(strip, strip.cells());
  ASSERT_EQ(line.bubbles.size(), 1u);
  const Point anchor = line.bubbles[0].anchor;
  EXPECT_TRUE(closeTo(colourAt(image, {anchor.x, anchor.y - 9}), Theme::attention()))
      << "the yellow fill just above the tail";
  EXPECT_TRUE(closeTo(colourAt(image, {anchor.x, anchor.y - 1}), Theme::ink(), 40))
      << "the tail's tip, on the anchor";
  // The pixel 8 to the side at the same height is clear, which shows a narrow tail there and not
  // the bubble's lower edge.
  EXPECT_EQ(colourAt(image, {anchor.x - 8, anchor.y - 1}).alpha(), 0) << "beside the tip";
  const Point top = StripBubbleLine::centre(line.bubbles[0], DockEdge::bottom);
  // Half the height above the centre is the upper edge, and one pixel further down lies on the
  // border.
  const double upper = top.y - line.bubbles[0].size.height() / 2;
  EXPECT_TRUE(closeTo(colourAt(image, {top.x, upper + 1}), Theme::ink(), 40)) << "the border";
}

TEST(OverlayView, ACrowdedLineShowsThePlusCountOnTheNearestBubble) {
  std::vector<Friend> friends;
  // Five friends with long names, ids a to e, are more than the line has room for.
  for (int i = 0; i < 5; ++i)
    friends.push_back(waitingFriend(std::string(1, static_cast<char>('a' + i)), "기다리는친구",
                                    CharacterID::pudding));
  const OverlayContent strip = content(friends);
  const QImage image = render(strip);
  keepWidgetPicture(image, "strip-dessert-plus-count");
  const StripBubbleLine::Line line = StripBubbleLine::layout(strip, strip.cells());
  // The bubble with the count is searched for, as its place in the list isn't fixed.
  const auto counted = std::find_if(line.bubbles.begin(), line.bubbles.end(),
                                    [](const auto& bubble) { return bubble.more >= 1; });
  ASSERT_NE(counted, line.bubbles.end());
  const Point centre = StripBubbleLine::centre(*counted, DockEdge::bottom);
  // Rebuilt with the laid-out text, count and width only to ask where the count sits. countRect
  // measures from the bubble's own corner, so the result is shifted by the centre less half the
  // size.
  const SpeechBubble drawn{counted->text, true, counted->more, 0.0, counted->size.width()};
  const QRectF count =
      drawn.countRect(counted->size)
          .translated(centre.x - counted->size.width() / 2, centre.y - counted->size.height() / 2);
  EXPECT_TRUE(closeTo(colourAt(image, {count.left() + 3, count.center().y()}), Theme::paper()))
      << "the count's paper capsule";
  // Half a pixel below the top edge falls on the thin border, whose colour can blend with its
  // surroundings, hence the wide tolerance.
  EXPECT_TRUE(closeTo(colourAt(image, {count.center().x(), count.top() + 0.5}), Theme::ink(), 60))
      << "its ink border";
}

TEST(OverlayView, TheHoverChipTakesTheHoveredFriendsPlaceOnTheLine) {
  std::vector<Friend> friends = {waitingFriend("a", "기다려", CharacterID::pudding)};
  // Adds the ids p to t, so the hovered "t" is the last friend on the strip.
  for (int i = 0; i < 5; ++i)
    friends.push_back(friendNamed(std::string(1, static_cast<char>('p' + i)), "친구",
                                  CorvelState::working(), CharacterID::donut));
  for (const AppTheme theme : {AppTheme::dessert, AppTheme::serious}) {
    OverlayContent strip = content(friends, theme);
    strip.hovered = "t";
    const QImage image = render(strip);
    keepWidgetPicture(image,
                      theme == AppTheme::serious ? "strip-plain-chip" : "strip-dessert-chip");
    const StripBubbleLine::Line line = StripBubbleLine::layout(strip, strip.cells());
    // One bubble for the waiting friend and one chip for the hovered friend, which isn't waiting.
    ASSERT_EQ(line.bubbles.size(), 2u);
    const StripBubbleLine::PlacedBubble& chip = line.bubbles.back();
    // The prefix keeps the chip's id apart from that of a friend's own bubble.
    EXPECT_EQ(chip.id, "hover:t");
    // The layout is checked in both themes, the paper fill only in the dessert one.
    if (theme == AppTheme::serious) continue;
    const Point centre = StripBubbleLine::centre(chip, DockEdge::bottom);
    EXPECT_TRUE(closeTo(colourAt(image, {chip.anchor.x, centre.y + chip.size.height() / 2 - 3}),
                        Theme::paper()))
        << "the chip is paper";
  }
}

TEST(OverlayView, TheHoverTagStaysFourPointsInsideThePanel) {
  // The second friend's name is too long for the line beside the first bubble, which forces the
  // tag instead of a chip. It is in the last cell, so the tag could run past the panel's right
  // side.
  std::vector<Friend> friends = {waitingFriend("a", "기다리는친구", CharacterID::pudding),
                                 friendNamed("z", "아주아주아주아주긴이름입니다요",
                                             CorvelState::working(), CharacterID::donut)};
  for (const AppTheme theme : {AppTheme::dessert, AppTheme::serious}) {
    OverlayContent strip = content(friends, theme);
    strip.hovered = "z";
    const StripBubbleLine::Line line = StripBubbleLine::layout(strip, strip.cells());
    ASSERT_TRUE(line.tag) << "no room on the line";
    const QImage image = render(strip);
    keepWidgetPicture(
        image, theme == AppTheme::serious ? "strip-plain-hover-tag" : "strip-dessert-hover-tag");
    const double y = strip.labelBand(1).midY() - 4;
    const double W = strip.placement.panelFrame.width();
    int rightmost = -1;
    // Walks the whole row and ends with the last column that has any paint.
    for (int x = 0; x < image.width(); ++x)
      if (qAlpha(image.pixel(x, static_cast<int>(y))) > 0) rightmost = x;
    // With a panel 300 wide, for example, the last painted column could be 296 at most.
    EXPECT_LE(rightmost, W - 4) << "within 4 of the panel's right edge";
    // Sampled at the bottom of the label band, where the ordinary tag would show if it were drawn
    // as well.
    EXPECT_EQ(alphaAt(image, {strip.labelBand(1).midX(), strip.labelBand(1).maxY() - 1}), 0)
        << "the friend's own name tag is left out";
  }
}

// How many pixels inside the rectangle are close to the colour.
int countNear(const QImage& image, const Rect& rect, const QColor& colour, int tolerance = 20) {
  int count = 0;
  for (int y = static_cast<int>(rect.minY()); y < static_cast<int>(rect.maxY()); ++y)
    for (int x = static_cast<int>(rect.minX()); x < static_cast<int>(rect.maxX()); ++x)
      if (image.pixelColor(x, y).alpha() > 240 &&
          closeTo(image.pixelColor(x, y), colour, tolerance))
        ++count;
  return count;
}

TEST(OverlayView, TheHintPillCountsTheHiddenFriendsInItsCell) {
  for (const AppTheme theme : {AppTheme::dessert, AppTheme::serious}) {
    // Four friends are hidden, and the pill's size is measured from the text for that number, "4명
    // 숨김".
    OverlayContent strip = content(threeFriends(), theme, StripFixture::bottomDock, -1, 4,
                                   StripHintPill::size("4명 숨김", theme, 1));
    const std::optional<Rect> pill = strip.placement.localHint();
    ASSERT_TRUE(pill);
    const QImage image = render(strip);
    const bool plain = theme == AppTheme::serious;
    keepWidgetPicture(image, plain ? "strip-plain-hint-pill" : "strip-dessert-hint-pill");
    const QColor fill = plain ? QColor(Qt::white) : Theme::paper();
    EXPECT_TRUE(closeTo(colourAt(image, {pill->minX() + 4, pill->midY()}), fill, 8));
    // Symbol and text have different colours, so each can be counted alone. More than 8 matching
    // pixels is enough, as the exact shapes depend on the font.
    EXPECT_GT(countNear(image, *pill, plain ? QColor(0x57, 0x60, 0x6A) : Palette::sleepZ()), 8)
        << "the symbol";
    EXPECT_GT(countNear(image, *pill, plain ? QColor(0x1F, 0x23, 0x28) : Theme::ink(), 30), 8)
        << "the text";

    // The unfolding starts at the very moment that is rendered, so no time has passed and the pill
    // must still be fully transparent.
    strip.fold = FoldPhase::unfolding(now);
    const QImage unfolding = render(strip);
    EXPECT_EQ(alphaAt(unfolding, {pill->minX() + 4, pill->midY()}), 0)
        << "invisible at the first frame of an unfold";
  }
}

TEST(OverlayView, ALongHintShrinksAndStaysOnOneLineWithinItsCap) {
  const StripHintPill pill{"아주아주 많은 친구가 숨어 있어요", AppTheme::dessert, 1};
  // The full width is 60, as the next line checks, so 50 is left for the text.
  const double room = StripHintPill::size(pill.text, AppTheme::dessert, 1).width - 10;
  EXPECT_EQ(StripHintPill::size(pill.text, AppTheme::dessert, 1).width, 60);
  const StripHintPill::FittedText fitted = pill.fitted(room);
  // 0.7 is as far as the text shrinks. It is still too wide at that scale, so it is also cut short
  // and ends in an ellipsis.
  EXPECT_EQ(fitted.shrink, 0.7);
  EXPECT_NE(fitted.text, pill.text);
  // The ellipsis takes three bytes in UTF-8, so the last three bytes of the string are compared.
  EXPECT_EQ(fitted.text.substr(fitted.text.size() - 3), "…");
  EXPECT_EQ(pill.fitted(1000).text, pill.text);
}

TEST(OverlayView, TheLeavingBadgeShrinksOutWhileTheStripUnfolds) {
  OverlayContent strip = content(threeFriends());
  const StripBadge badge{3, 1, {CharacterID::pudding}};
  // Gives the placement a badge to leave and the size of the place it leaves from; foldTarget()
  // below depends on this.
  strip.placement = strip.placement.withFoldTarget(badge, {80, 38});
  const Rect target = *strip.foldTarget();
  strip.fold = FoldPhase::unfolding(now);
  const QImage start = render(strip, {}, now);
  keepWidgetPicture(start, "strip-unfold-start");
  const QImage midway = render(strip, {}, now + 0.075);
  keepWidgetPicture(midway, "strip-unfold-0.075s");
  const Point inBadge{target.minX() + 12, target.midY()};
  EXPECT_GT(alphaAt(start, inBadge), 200) << "the badge stands at the fold target";
  // On the first frame the characters haven't reached their own cells yet, so the place of the
  // first one is empty.
  EXPECT_EQ(alphaAt(start, centreOf(strip.characterRect(0))), 0) << "the cells still gathered";
  EXPECT_EQ(alphaAt(render(strip, {}, now + 0.2), inBadge), 0) << "gone";
  // The fold target stays and only the badge goes, so an empty result here comes from the missing
  // badge.
  strip.placement.foldBadge.reset();
  EXPECT_EQ(alphaAt(render(strip, {}, now), inBadge), 0) << "no badge to leave";
}

}  // namespace

namespace {

// Like render, but at a chosen device pixel ratio and with an optional store for kept tags; null
// draws everything afresh.
QImage paintedWith(const OverlayContent& strip, double at, double ratio,
                   StripPicture::KeptShadows* kept) {
  const Rect panel = strip.placement.panelFrame;
  // Rounded up so that a fractional panel size loses no part of its last row or column.
  QImage image(QSize(static_cast<int>(std::ceil(panel.width() * ratio)),
                     static_cast<int>(std::ceil(panel.height() * ratio))),
               QImage::Format_ARGB32_Premultiplied);
  // Set before the painter starts, so that it draws in the strip's points while the image holds
  // more pixels.
  image.setDevicePixelRatio(ratio);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  StripPicture::paintStrip(painter, strip, {}, at, kept);
  return image;
}

// Compares red, green, blue and alpha of every pixel and returns the worst difference. Both images
// must have the same size.
int largestChannelDifference(const QImage& a, const QImage& b) {
  int largest = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      const QRgb p = a.pixel(x, y);
      const QRgb q = b.pixel(x, y);
      largest = std::max({largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                          std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
    }
  return largest;
}

}  // namespace

// Calm characters breathe while their name tags stand still; what the strip keeps of those from
// one frame must draw the next as if drawn afresh.
TEST(OverlayView, KeptTagsDrawCalmFramesAsTheyWouldBeDrawnAfresh) {
  for (const double ratio : {1.0, 2.0}) {
    OverlayContent strip = content(threeFriends(), AppTheme::dessert, StripFixture::bottomDock);
    // A frozen time would make both moments look alike; without it the characters move between the
    // frames.
    strip.environment.frozenTime.reset();
    strip.calm = StripFixture::idsOf(strip);
    StripPicture::KeptShadows kept;
    // This frame is drawn only to fill the store, so its picture isn't used.
    paintedWith(strip, now, ratio, &kept);
    const double next = now + 0.25;
    const QImage keptFrame = paintedWith(strip, next, ratio, &kept);
    const QImage fresh = paintedWith(strip, next, ratio, nullptr);
    // A difference of 2 in 255 is allowed for rounding when a kept picture is laid over the strip.
    EXPECT_LE(largestChannelDifference(keptFrame, fresh), 2) << "at " << ratio << "x";
    ASSERT_EQ(kept.tags.size(), 3u);
    // One rendering over two frames proves that the second used the kept tag. Without this check,
    // drawing the tags anew each time would pass as well.
    for (const auto& [id, tag] : kept.tags) EXPECT_EQ(tag.renders(), 1) << id;
    keepWidgetPicture(keptFrame, ratio == 1 ? "strip-calm-kept" : "strip-calm-kept-2x");
  }
}

TEST(OverlayView, WhatIsKeptForAFriendGoesWhenItLeavesTheStrip) {
  OverlayContent strip = content(threeFriends(), AppTheme::dessert, StripFixture::bottomDock);
  strip.calm = StripFixture::idsOf(strip);
  StripPicture::KeptShadows kept;
  paintedWith(strip, now, 1, &kept);
  strip.friends.pop_back();
  // The content is built again because the layout depends on the number of friends, and a new
  // content needs its calm ids set again.
  strip = content(strip.friends, AppTheme::dessert, StripFixture::bottomDock);
  strip.calm = StripFixture::idsOf(strip);
  paintedWith(strip, now, 1, &kept);
  // The second paint itself drops c's entry; the test never clears the store.
  EXPECT_EQ(kept.tags.size(), 2u);
  EXPECT_FALSE(kept.tags.contains("c"));
}

TEST(OverlayView, AStripNotLaidOutYetHasNoPictureAndCutsToNothing) {
  // Static because a Qt message handler is a plain function pointer and its lambda can't capture.
  // The next line resets it, since a static is initialised only once even if the test is repeated
  // in one process.
  static int warnings = 0;
  warnings = 0;
  // The handler is process-wide, so the earlier one is kept and put back before the test ends.
  const QtMessageHandler previous =
      qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString&) {
        if (type == QtWarningMsg) ++warnings;
      });
  OverlayContent unlaid;
  EXPECT_TRUE(OverlayView::picture(unlaid, {}, now).isNull());
  unlaid.environment.surface = Surface::opaque;
  OverlayView view([] { return now; });
  view.setContent(unlaid);
  // The outer optional tells whether the callback ran at all, the inner one is what it was given.
  // An empty region is expected, which isn't the same as no region.
  std::optional<std::optional<QRegion>> told;
  view.onCut([&](const std::optional<QRegion>& shown) { told = shown; });
  // Called directly, so the test needs neither a shown window nor a paint event.
  view.drawCanvas();
  EXPECT_EQ(told, std::optional(std::optional(QRegion())));
  qInstallMessageHandler(previous);
  EXPECT_EQ(warnings, 0) << "no painter on an empty image";
}
