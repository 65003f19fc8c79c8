/*
 * Checks the tile's geometry, its painted pixels, its colour change between two states and the
 * record keeping that starts such a change. A Transition holds only the old state and a start
 * time; the tile itself holds the new state. The current time is passed in wherever it matters, so
 * the tests pick moments instead of waiting. TileTransitions derives the Transitions from
 * successive note() calls for a key, so the order of those calls is part of what its tests check.
 */
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include <QPainter>

#include "ArtImages.h"
#include "CorvelStateSamples.h"
#include "Palette/Palette.h"
#include "Palette/SeriousPalette.h"
#include "Tiles/SeriousTile.h"
#include "Tiles/TileTransitions.h"

namespace {

// The tile's top left stands at (margin, margin) of the picture.
constexpr int margin = 8;

// The side is rounded up so that a fractional tile size is not cut off, and the margin leaves room
// for the overhanging dot and the shadow. A tile of 44 gives a side of 60.
QImage painted(const SeriousTile& tile, double t = 0,
               const std::optional<SeriousTile::Transition>& transition = std::nullopt,
               double ratio = 1) {
  const int side = static_cast<int>(std::ceil(tile.size)) + 2 * margin;
  QImage image = transparentImage(side, side, ratio);
  QPainter painter(&image);
  tile.paint(painter, QPointF(margin, margin), t, transition);
  painter.end();
  return image;
}

// Takes tile coordinates, so negative values reach into the margin: -2 becomes 6. Fractions are
// floored after the margin is added, which makes 43.5 the tile's last row (51) and 44.5 the first
// row below it (52).
QColor at(const QImage& image, double x, double y) {
  return meanPremultiplied(image, static_cast<int>(std::floor(x + margin)),
                           static_cast<int>(std::floor(y + margin)));
}

TEST(SeriousTile, DerivedSizes) {
  struct Case {
    double size;
    double radius;
    double initials;
    double dot;
  };
  // The radius is a quarter of the size and the initials scale by 14/44. The dot scales by 12/44
  // but not below 8: in proportion, 28 would give about 7.6 and 20 about 5.5, and both get 8.
  const std::vector<Case> cases{
      {44, 11, 14, 12},
      {28, 7, 28 * 14.0 / 44, 8},
      {20, 5, 20 * 14.0 / 44, 8},
      {88, 22, 28, 24},
  };
  for (const Case& c : cases) {
    const SeriousTile tile{"web", CorvelState::working(), c.size, true};
    EXPECT_DOUBLE_EQ(tile.cornerRadius(), c.radius) << c.size;
    EXPECT_DOUBLE_EQ(tile.initialsSize(), c.initials) << c.size;
    EXPECT_DOUBLE_EQ(tile.dotDiameter(), c.dot) << c.size;
    EXPECT_EQ(tile.frameSize(), QSizeF(c.size, c.size));
    // The dot reaches 3 beyond the top and right edges. At size 44 it spans 35 to 47 across and -3
    // to 9 down, so its centre is (41, 3), the point the painting test probes.
    EXPECT_EQ(tile.dotRect(), QRectF(c.size + 3 - c.dot, -3, c.dot, c.dot));
  }
  EXPECT_NEAR(SeriousTile({"a", CorvelState::working(), 28, true}).initialsSize(), 8.9, 0.01);
  EXPECT_EQ(SeriousTile({"a", CorvelState::working(), 44, false}).frameSize(), QSizeF(44, 44));
}

TEST(SeriousTile, PaintsFillRingAndAnOverhangingDot) {
  for (const CorvelState& state : everyCorvelState()) {
    const SeriousTile tile{"web-app", state, 44, true};
    const QImage image = painted(tile, 0, std::nullopt, 2);
    const std::string kind(toString(state.kind()));
    keepPicture(image, "serious-tile-" + kind);
    // Beside the initials, in the middle band.
    EXPECT_TRUE(near(at(image, 4, 22), SeriousPalette::tile(state), 3)) << kind;
    EXPECT_TRUE(near(at(image, 22, 43.5), SeriousPalette::ring(state), 12)) << kind;
    EXPECT_TRUE(near(at(image, 41, 3), Palette::dot(state), 3)) << kind;
    // The dot's white border and the corner it leaves clear above the tile.
    EXPECT_TRUE(near(at(image, 46, 3), QColor(Qt::white), 40)) << kind;
    EXPECT_EQ(at(image, -2, -2).alpha(), 0) << kind;
  }
}

TEST(SeriousTile, InitialsInTheStateInkAndAShadowUnderTheTileOnly) {
  const CorvelState trouble = CorvelState::trouble("boom");
  const QImage image = painted({"web-app", trouble, 44, false}, 0, std::nullopt, 2);
  keepPicture(image, "serious-tile-no-dot");
  // The exact glyph shapes depend on the font, so the test counts samples close to the ink colour
  // in a 24 by 16 window instead of probing fixed points.
  int inked = 0;
  for (int y = 14; y < 30; ++y)
    for (int x = 10; x < 34; ++x)
      if (near(at(image, x, y), SeriousPalette::ink(trouble), 40)) ++inked;
  EXPECT_GT(inked, 20);
  // This point would lie within the dot if one were drawn; without it, the plain fill has to show
  // exactly.
  EXPECT_EQ(at(image, 38, 6), SeriousPalette::tile(trouble)) << "no dot on the corner";
  EXPECT_EQ(at(image, 45, -2).alpha(), 0);
  EXPECT_GT(at(image, 22, 44.5).alpha(), 0) << "the shadow, a point below";
  EXPECT_LT(at(image, 22, 44.5).alpha(), 40);
}

TEST(SeriousTile, NoLetterGivesABulletAndHangulOneInitial) {
  // Drawn by the same rule as the initials; the pictures show them.
  keepPicture(painted({"---", CorvelState::done(), 44, true}, 0, std::nullopt, 2),
              "serious-tile-bullet");
  keepPicture(
      painted({"코르벨 세션", CorvelState::needsAttention(AttentionKind::answer, "?"), 44, true}, 0,
              std::nullopt, 2),
      "serious-tile-hangul");
}

TEST(SeriousTile, ColoursMoveFromTheOldStateOverAFifthOfASecond) {
  const CorvelState done = CorvelState::done();
  const CorvelState trouble = CorvelState::trouble("boom");
  const SeriousTile tile{"web", trouble, 44, true};
  const SeriousTile::Transition transition{done, 10};
  // The change runs from 10 to 10.2. Both ends must give a state's colours exactly, and any later
  // time or a missing transition gives those of the tile's own state.
  EXPECT_EQ(tile.colours(transition, 10), SeriousTile::Colours::of(done));
  EXPECT_EQ(tile.colours(transition, 10.2), SeriousTile::Colours::of(trouble));
  EXPECT_EQ(tile.colours(transition, 30), SeriousTile::Colours::of(trouble));
  EXPECT_EQ(tile.colours(std::nullopt, 10), SeriousTile::Colours::of(trouble));
  // Half-way in time is half-way in colour, per channel; a quarter in lags behind a quarter.
  const QColor middle = tile.colours(transition, 10.1).fill;
  const QColor from = SeriousPalette::tile(done);
  const QColor to = SeriousPalette::tile(trouble);
  EXPECT_NEAR(middle.redF(), (from.redF() + to.redF()) / 2, 1e-3);
  EXPECT_NEAR(middle.greenF(), (from.greenF() + to.greenF()) / 2, 1e-3);
  const QColor quarter = tile.colours(transition, 10.05).ink;
  const double linear =
      SeriousPalette::ink(done).greenF() +
      (SeriousPalette::ink(trouble).greenF() - SeriousPalette::ink(done).greenF()) / 4;
  // A straight-line move would make this difference 0. Together with the exact half-way point
  // above, it asks for an eased curve that still passes through the middle.
  EXPECT_GT(std::abs(quarter.greenF() - linear), 0.005);

  const QImage half = painted(tile, 10.1, transition);
  keepPicture(half, "serious-tile-transition");
  // From here on this name means the colour and hides the painted() function, so further pictures
  // in this test have to be made above this line.
  const QColor painted = at(half, 4, 22);
  EXPECT_NEAR(painted.red(), (from.red() + to.red()) / 2, 2);
  EXPECT_NEAR(painted.green(), (from.green() + to.green()) / 2, 2);
}

TEST(SeriousTile, AsksForFramesOnlyWhileTheColoursMove) {
  const ArtEnvironment calm{.calmMotion = true};
  const SeriousTile::Transition transition{CorvelState::done(), 10};
  // No transition, a finished one or a frozen time means no further frame. While colours move, the
  // next frame is one interval ahead, even under calm motion. The longer of the two intervals
  // wins: 0.05 over 0.01 gives 10.05. The end is exclusive, so 10.2 already asks for nothing.
  EXPECT_EQ(SeriousTile::nextUpdate(calm, std::nullopt, 10, 1.0 / 60), std::nullopt);
  EXPECT_DOUBLE_EQ(*SeriousTile::nextUpdate(calm, transition, 10.1, 1.0 / 60), 10.1 + 1.0 / 60);
  EXPECT_DOUBLE_EQ(*SeriousTile::nextUpdate({.minimumFrameInterval = 0.05}, transition, 10, 0.01),
                   10.05);
  EXPECT_EQ(SeriousTile::nextUpdate(calm, transition, 10.2, 1.0 / 60), std::nullopt);
  EXPECT_EQ(SeriousTile::nextUpdate({.frozenTime = 10.1}, transition, 10.1, 1.0 / 60),
            std::nullopt);
}

TEST(TileTransitions, StartOnAChangeOfRankOnly) {
  TileTransitions transitions;
  transitions.note("a", CorvelState::working(), 1);
  EXPECT_EQ(transitions.of("a"), std::nullopt) << "the first state shown is not a change";
  transitions.note("a", CorvelState::trouble("one"), 2);
  EXPECT_EQ(transitions.of("a"), (SeriousTile::Transition{CorvelState::working(), 2}));
  // Another message keeps the case and its rank: the running change is left as it was.
  transitions.note("a", CorvelState::trouble("two"), 2.1);
  EXPECT_EQ(transitions.of("a"), (SeriousTile::Transition{CorvelState::working(), 2}));
  EXPECT_FALSE(transitions.of("a")->isRunning(2.2));
  transitions.note("a", CorvelState::done(), 5);
  // The old state is the last one noted, not the one that began the previous change: the message
  // "two" was remembered although noting it started nothing.
  EXPECT_EQ(transitions.of("a"), (SeriousTile::Transition{CorvelState::trouble("two"), 5}));
  EXPECT_TRUE(transitions.of("a")->isRunning(5.19));
  EXPECT_FALSE(transitions.of("a")->isRunning(5.2));
  EXPECT_EQ(transitions.of("b"), std::nullopt);
}

TEST(TileTransitions, AnotherPayloadDoesNotAnimate) {
  TileTransitions transitions;
  transitions.note("a", CorvelState::trouble("one"), 1);
  transitions.note("a", CorvelState::trouble("two"), 2);
  // Moving from trouble to needsAttention starts a change at 3. Going from approval to answer at 4
  // stays within the same rank, so the start remains 3.
  transitions.note("a", CorvelState::needsAttention(AttentionKind::approval, "x"), 3);
  transitions.note("a", CorvelState::needsAttention(AttentionKind::answer, "y"), 4);
  EXPECT_EQ(transitions.of("a")->start, 3);
}

TEST(SeriousTile, SpeaksTheNameAndThePlainLabel) {
  // The same word has two entries, and the one prefixed with the theme must win: the tile says
  // Error, not Trouble.
  const Localizer english = Localizer::english({{"serious|오류", "Error"}, {"오류", "Trouble"}});
  EXPECT_EQ(SeriousTile::accessibilityText("web", CorvelState::trouble("boom"), english),
            "web, Error");
  EXPECT_EQ(SeriousTile::accessibilityText("웹", CorvelState::trouble("boom"), Localizer::korean()),
            "웹, 오류");
  // A name that looks like markup is spoken as it is, neither escaped nor stripped.
  EXPECT_EQ(SeriousTile::accessibilityText("<b>x</b>", CorvelState::working(), Localizer::korean()),
            "<b>x</b>, " + CorvelState::working().label(Localizer::korean(), AppTheme::serious));
}

}  // namespace

TEST(TileTransitions, AFriendNoLongerShownIsForgotten) {
  TileTransitions transitions;
  transitions.note("a", CorvelState::working(), 1);
  transitions.note("b", CorvelState::working(), 1);
  transitions.note("a", CorvelState::trouble("x"), 2);
  transitions.note("b", CorvelState::trouble("x"), 2);
  // Dropping "b" has to remove its remembered state as well as its transition. If trouble were
  // still remembered, noting working at 3 would count as a change and start a new transition.
  transitions.keepOnly({"a"});
  EXPECT_TRUE(transitions.of("a"));
  EXPECT_FALSE(transitions.of("b"));
  transitions.note("b", CorvelState::working(), 3);
  EXPECT_FALSE(transitions.of("b")) << "back as new, with no change to show";
}
