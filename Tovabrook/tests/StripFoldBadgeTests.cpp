/*
 * Tests the badge that stands for a folded strip: its size, its fonts, its painted pixels and its
 * two motions, the pulsing ring and the bump. Sizes are checked with a measure of fixed width, so
 * they do not depend on installed fonts. Painting takes its time as a number, which lets a test
 * draw one exact instant of a motion and read single pixels from the image. Bumps depend on the
 * order of updates, as each new waiting count is compared with the one before.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QImage>
#include <QPainter>

#include "Palette/Palette.h"
#include "Strip/Picture/StripFoldBadge.h"
#include "Strip/StripFold.h"
#include "WidgetPictures.h"

namespace {

// Seven friends of whom two are waiting, with two faces to show.
const StripBadge sevenFriends{7, 2, {CharacterID::pudding, CharacterID::macaron}};

// A measure that answers one width and remembers what it was asked.
struct FixedMeasure {
  // The list is borrowed through a pointer, so the const call can still add to it and a copy of
  // the measure writes to the same list.
  double width;
  std::vector<std::string>* asked;
  double operator()(std::string_view text) const {
    asked->emplace_back(text);
    return width;
  }
};

TEST(StripFoldBadge, ItsSizeIsPaddingFacesSpacingAndText) {
  std::vector<std::string> asked;
  // The text's 41.3 rounds up to 42, the dessert look adds 30 of padding, and two faces with their
  // spacing take 26, which makes 98.
  EXPECT_EQ(StripFoldBadge::size(sevenFriends, AppTheme::dessert, 1, FixedMeasure{41.3, &asked}),
            (Size{98, 38}));
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0], StripFold::badgeText(7, 2, AppTheme::dessert, Localizer::current()));

  struct Case {
    StripBadge badge;
    AppTheme theme;
    double scale, text;
    Size size;
  };
  // Dessert widths at scale 1 are 30 plus the text, 16 for a first face with its spacing and 10
  // for each further one. Text of 5 would give 35, but the width does not go below the height of
  // 38. At 1.25, three faces give 37.5 + 20 + 45 = 102.5, rounded up to 103. Four faces give 30 +
  // 20 + 36 = 86, the same as three would, so the fourth adds nothing.
  const std::vector<Case> cases = {
      // Plain: 18 + 31 + 4.5 + 15 = 68.5.
      {sevenFriends, AppTheme::serious, 0.75, 30.2, {69, 28.5}},
      {StripBadge{1, 0, {}}, AppTheme::dessert, 1, 10, {40, 38}},
      {StripBadge{1, 0, {}}, AppTheme::dessert, 1, 5, {38, 38}},
      {StripBadge{1, 0, {CharacterID::mochi}}, AppTheme::dessert, 1, 20, {66, 38}},
      {StripBadge{5, 0, {CharacterID::mochi, CharacterID::donut, CharacterID::cookie}},
       AppTheme::dessert,
       1.25,
       20,
       {103, 47.5}},
      {StripBadge{
           5, 0, {CharacterID::mochi, CharacterID::donut, CharacterID::cookie, CharacterID::dango}},
       AppTheme::dessert,
       1,
       20,
       {86, 38}},
  };
  for (const Case& each : cases) {
    std::vector<std::string> ignored;
    EXPECT_EQ(
        StripFoldBadge::size(each.badge, each.theme, each.scale, FixedMeasure{each.text, &ignored}),
        each.size)
        << each.badge.characters.size() << " characters at " << each.scale;
  }
}

TEST(StripFoldBadge, TheLiveSizeMeasuresInTheBadgesFont) {
  for (const AppTheme theme : {AppTheme::dessert, AppTheme::serious}) {
    // The overload without a measure must agree with one given the badge's own, or the text would
    // not fit the frame made for it.
    EXPECT_EQ(StripFoldBadge::size(sevenFriends, theme, 1),
              StripFoldBadge::size(sevenFriends, theme, 1, StripFoldBadge::measure(theme, 1)));
  }
  // QFontInfo reports the font that was actually matched, so a substituted family fails here. The
  // pixel size follows the scale: 12 × 1.25 = 15.
  const QFontInfo dessert(StripFoldBadge::font(AppTheme::dessert, 1.25));
  EXPECT_EQ(dessert.family().toStdString(), "NanumSquareRound");
  EXPECT_EQ(dessert.pixelSize(), 15);
  EXPECT_GE(dessert.weight(), QFont::Bold);
  const QFontInfo plain(StripFoldBadge::font(AppTheme::serious, 1));
  EXPECT_EQ(plain.family().toStdString(), "Noto Sans CJK KR");
  EXPECT_EQ(plain.pixelSize(), 12);
  EXPECT_GT(StripFoldBadge::measure(AppTheme::dessert, 1)("친구 7명"), 20);
}

// The badge painted on a transparent canvas with 30 points of room round it.
struct Painted {
  QImage image;
  QRectF frame;
};

Painted paint(const StripFoldBadge& badge, double t, const ArtEnvironment& environment = {}) {
  const Size size = StripFoldBadge::size(badge.badge(), AppTheme::dessert, 1);
  Painted painted{QImage(static_cast<int>(size.width) + 60, static_cast<int>(size.height) + 60,
                         QImage::Format_ARGB32_Premultiplied),
                  QRectF(30, 30, size.width, size.height)};
  // A new QImage holds undefined pixels. Cleared first, an alpha of 0 means that nothing was
  // painted there.
  painted.image.fill(Qt::transparent);
  QPainter painter(&painted.image);
  badge.paint(painter, painted.frame, t, environment);
  return painted;
}

// Reads the pixel at an offset from the frame's top right corner, or from the top left one when
// `fromRight` is false. On a frame 98 wide, (2, 3) is 30 + 98 + 2 = 130 across and 33 down.
// Offsets past an edge must stay within the 30 points of room.
QColor at(const Painted& painted, double dx, double dy, bool fromRight = true) {
  const double x = fromRight ? painted.frame.right() + dx : painted.frame.left() + dx;
  return painted.image.pixelColor(static_cast<int>(x), static_cast<int>(painted.frame.top() + dy));
}

TEST(StripFoldBadge, TheCornerCountShowsOnlyWhileFriendsWait) {
  for (const AppTheme theme : {AppTheme::dessert, AppTheme::serious}) {
    const std::string look = theme == AppTheme::dessert ? "dessert" : "plain";
    // The same total and faces with nobody waiting, so the corner pixel can differ only through
    // the waiting count.
    const StripFoldBadge calm(StripBadge{7, 0, sevenFriends.characters}, theme, 1);
    const StripFoldBadge waiting(sevenFriends, theme, 1);
    const Painted none = paint(calm, 0.3);
    const Painted two = paint(waiting, 0.3);
    keepWidgetPicture(none.image, "fold-badge-" + look + "-calm");
    keepWidgetPicture(two.image, "fold-badge-" + look + "-waiting");
    // Inside the corner circle, just outside the badge's right edge.
    EXPECT_EQ(at(none, 2, 3).alpha(), 0) << look;
    const QColor dot = theme == AppTheme::dessert ? Palette::needYellow() : QColor(255, 244, 214);
    EXPECT_TRUE(closeTo(at(two, 2, 3), dot, 8)) << look;
    EXPECT_EQ(at(two, 2, 3).alpha(), 255) << look;
    // The badge itself: white in the plain look, the tag's near-white in the dessert look.
    const QColor fill = theme == AppTheme::dessert ? QColor(255, 253, 253) : QColor(Qt::white);
    // Sampled 4 inside the left edge at half the height of 38.
    EXPECT_TRUE(closeTo(at(none, 4, 19, false), fill, 2)) << look;
  }
}

// The instant lies 1000 whole pulses of 1.2 s and another 0.6 s after zero, which puts it in the
// middle of a pulse counted from time zero.
TEST(StripFoldBadge, TheDessertRingPulsesUnlessMotionIsReduced) {
  const StripFoldBadge waiting(sevenFriends, AppTheme::dessert, 1);
  // Half way through a pulse the ring reaches 1.4 × the dot's radius at a quarter opacity.
  const double halfway = 1000 * 1.2 + 0.6;
  ArtEnvironment reduced;
  reduced.reduceMotion = true;
  const Painted pulsing = paint(waiting, halfway);
  const Painted still = paint(waiting, halfway, reduced);
  keepWidgetPicture(pulsing.image, "fold-badge-dessert-pulse");
  // 12 right of the dot's centre, which is 3 left of the badge's right edge.
  const QColor ring = at(pulsing, 9, 3);
  // A quarter of full opacity is 255 / 4, about 64, which the range encloses with some room.
  EXPECT_TRUE(ring.alpha() > 40 && ring.alpha() < 75) << ring.alpha();
  EXPECT_EQ(at(still, 9, 3).alpha(), 0);
  // Paused, the timeline stands still, so the ring does too.
  ArtEnvironment paused;
  paused.paused = true;
  EXPECT_EQ(StripFoldBadge::pulseTimeline(paused).nextUpdate(halfway, 1.0 / 60), std::nullopt);
  // Asked with a frame length of 1/60 s, the running timeline still answers 1/30 s ahead, so the
  // ring is redrawn 30 times a second.
  EXPECT_NEAR(*StripFoldBadge::pulseTimeline({}).nextUpdate(halfway, 1.0 / 60), halfway + 1.0 / 30,
              1e-9);
}

TEST(StripFoldBadge, ARisingWaitingCountBumpsTheDessertBadgeOnce) {
  const double now = 5000;
  StripFoldBadge badge(StripBadge{7, 1, sevenFriends.characters}, AppTheme::dessert, 1);
  // Painted before any update, at the offset where a bump would be at its largest.
  const Painted before = paint(badge, now + 0.14);
  badge.update(sevenFriends, now, {});
  EXPECT_EQ(badge.bumps(), 1);
  // Falling back to 1 starts no bump, but it lowers the count that the next update is compared
  // with, so the later 2 is a rise again.
  badge.update(StripBadge{7, 1, sevenFriends.characters}, now + 1, {});
  EXPECT_EQ(badge.bumps(), 1) << "a falling count";
  badge.update(StripBadge{7, 1, sevenFriends.characters}, now + 1, {});
  EXPECT_EQ(badge.bumps(), 1) << "an equal count";
  badge.update(sevenFriends, now + 2, {});
  EXPECT_EQ(badge.bumps(), 2);

  // At the top of the bump the badge reaches past its frame on every side.
  const Painted top = paint(badge, now + 2.14);
  // Half a second after the second rise, past the bump's end at 0.42 s.
  const Painted after = paint(badge, now + 2.5);
  keepWidgetPicture(top.image, "fold-badge-dessert-bump");
  // Six points outside the left edge. Scaling by 1.18 about the centre adds 9% of the width on
  // each side, about 8.8 on a frame of 98, so the enlarged badge covers this pixel.
  EXPECT_GT(at(top, -6, 19, false).alpha(), 200);
  EXPECT_LT(at(after, -6, 19, false).alpha(), 20);
  EXPECT_LT(at(before, -6, 19, false).alpha(), 20) << "no bump before any rise";

  // The same rise from 1 to 2 counts no bump in the plain look, nor in the dessert look with
  // reduced motion.
  StripFoldBadge plain(StripBadge{7, 1, {}}, AppTheme::serious, 1);
  plain.update(sevenFriends, now, {});
  EXPECT_EQ(plain.bumps(), 0);
  ArtEnvironment reduced;
  reduced.reduceMotion = true;
  StripFoldBadge still(StripBadge{7, 1, {}}, AppTheme::dessert, 1);
  still.update(sevenFriends, now, reduced);
  EXPECT_EQ(still.bumps(), 0);
  // A badge made with friends already waiting has no earlier count to rise from.
  EXPECT_EQ(StripFoldBadge(sevenFriends, AppTheme::dessert, 1).bumps(), 0) << "a new badge";
}

TEST(StripFoldBadge, TheBumpRunsThroughItsKeysSmoothly) {
  // The scale goes 1, 1.18, 0.95, 1 at steps of 0.14 s and is exactly 1 outside that span, so a
  // badge at rest is drawn at its own size.
  EXPECT_EQ(StripFoldBadge::bumpScale(-0.1), 1);
  EXPECT_EQ(StripFoldBadge::bumpScale(0), 1);
  EXPECT_NEAR(StripFoldBadge::bumpScale(0.14), 1.18, 1e-9);
  EXPECT_NEAR(StripFoldBadge::bumpScale(0.28), 0.95, 1e-9);
  EXPECT_EQ(StripFoldBadge::bumpScale(0.42), 1);
  EXPECT_EQ(StripFoldBadge::bumpScale(1), 1);
  double previous = 1;
  // The steepest stretch, from 1.18 to 0.95, averages about 0.0016 per millisecond. The limit of
  // 0.01 allows for easing but catches a jump between keys.
  for (double t = 0.001; t < 0.42; t += 0.001) {
    const double scale = StripFoldBadge::bumpScale(t);
    EXPECT_LT(std::abs(scale - previous), 0.01) << t;
    EXPECT_TRUE(scale > 0.9 && scale < 1.2) << t;
    previous = scale;
  }
}

TEST(StripFoldBadge, ItsLabelSaysWhatUnfoldingShows) {
  // The label is built from the total, the waiting count and the look; the faces have no part in
  // it.
  EXPECT_EQ(StripFoldBadge::accessibilityLabel(sevenFriends, AppTheme::dessert),
            StripFold::accessibilityText(7, 2, AppTheme::dessert));
}

}  // namespace
