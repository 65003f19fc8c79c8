/*
 * Covers the character view's geometry, its motion rules and its spoken label. Environments come
 * from calm() and carried(), which can be combined, and frameOf() paints a view at a given time so
 * that two moments or two environments can be compared as images. A rule runs through the tests: a
 * drag takes precedence over calm motion and over a forced face.
 */
#include <cmath>

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "ArtImages.h"
#include "Badges/StateBadge.h"
#include "Motion/CalmSchedule.h"
#include "View/CharacterView.h"

namespace {

const CharacterAssignment pudding{CharacterID::pudding, 0};

ArtEnvironment calm() {
  ArtEnvironment environment;
  environment.calmMotion = true;
  return environment;
}

// Takes the environment by value and adds a drag to it, so carried(calm()) has both settings. The
// drag state must exist before its pose can be set.
ArtEnvironment carried(ArtEnvironment environment = {}) {
  environment.dragState = CorvelDragState(0, false);
  environment.dragState->fixed = DragPose::lifted;
  return environment;
}

// The view of size 140 with its square at (40, 40) of a 240 square image.
QImage frameOf(const CharacterView& view, double t, const ArtEnvironment& environment) {
  // The square leaves 40 points before it and 60 after, more than the 28 that the canvas grows by
  // while carried.
  QImage image = transparentImage(240, 240);
  QPainter painter(&image);
  view.paint(painter, {40, 40}, t, environment);
  painter.end();
  return image;
}

// Where the badge stands clear of the pudding, which starts at y 51 of its box.
QImage badgeCorner(const QImage& frame, double lift = 0) {
  // Covers y -10 to 30 of the box, well above the pudding, so its breathing can't change the crop.
  // While carried, a lift of -5 moves the crop up with the badge.
  return frame.copy(QRect(40 + 80, static_cast<int>(40 - 10 + lift), 70, 40));
}

TEST(CharacterView, SizeGivesUnitPadAndBadge) {
  const CharacterView view(pudding, CorvelState::working(), 140);
  EXPECT_DOUBLE_EQ(view.unit(), 1);
  EXPECT_DOUBLE_EQ(view.pad({}), 16);
  EXPECT_DOUBLE_EQ(view.pad(carried()), 28);
  EXPECT_DOUBLE_EQ(view.badgeHeight(), 42);
  // 140 + 4 - 56 × 42 / 36 gives 78.666…, hence the tolerance.
  EXPECT_NEAR(view.badgeOrigin().x(), 78.67, 0.005);
  EXPECT_DOUBLE_EQ(view.badgeOrigin().y(), 2);
  const CharacterView small(pudding, CorvelState::working(), 64);
  EXPECT_DOUBLE_EQ(small.pad({}), 16 * 64 / 140.0);
  EXPECT_DOUBLE_EQ(small.badgeHeight(), 0.3 * 64);
}

TEST(CharacterView, ADragGrowsTheCanvasButNotTheFrame) {
  const CharacterView view(pudding, CorvelState::working(), 64);
  // The canvas is the size plus the pad on both sides: 2 × 16 = 32 units at rest and 2 × 28 = 56
  // carried, with a unit of 64 / 140.
  const double u = view.unit();
  EXPECT_DOUBLE_EQ(view.canvasRect({}).width(), 64 + 32 * u);
  EXPECT_DOUBLE_EQ(view.canvasRect(carried()).width(), 64 + 56 * u);
  EXPECT_DOUBLE_EQ(view.canvasRect(carried()).height(), 64 + 56 * u);
  EXPECT_DOUBLE_EQ(view.size(), 64);
}

TEST(CharacterView, TheOverflowHoldsTheCanvasAndTheBadge) {
  const CharacterView view(pudding, CorvelState::working(), 140);
  // The badge's rectangle is in its own coordinates until it is moved to the badge's origin in the
  // view.
  const QRectF badge = StateBadge::canvasRect(42).translated(view.badgeOrigin());
  EXPECT_EQ(view.badgeRect({}, 0), badge);
  EXPECT_EQ(view.overflowRect({}, 0), view.canvasRect({}) | badge);
  // Carried, the badge rises by the lift's 5 units.
  EXPECT_EQ(view.badgeRect(carried(), 0), badge.translated(0, -5));
  EXPECT_EQ(view.overflowRect(carried(), 0), view.canvasRect(carried()) | badge.translated(0, -5));
}

TEST(CharacterView, CalmOnlyWithoutADrag) {
  EXPECT_TRUE(CharacterView::isCalm(calm()));
  EXPECT_FALSE(CharacterView::isCalm(carried(calm())));
  EXPECT_FALSE(CharacterView::isCalm({}));
}

TEST(CharacterView, CalmTheBadgeStandsStillWhileTheCharacterBreathes) {
  const CharacterView view(pudding, CorvelState::working(), 140);
  const QImage early = frameOf(view, 0.3, calm());
  const QImage late = frameOf(view, 1.9, calm());
  EXPECT_EQ(badgeCorner(early), badgeCorner(late));
  EXPECT_NE(early, late);
  // Without calm motion the same two moments give different badges, so the equality above doesn't
  // come from a badge that happens to look alike.
  EXPECT_NE(badgeCorner(frameOf(view, 0.3, {})), badgeCorner(frameOf(view, 1.9, {})));
  // The still badge is the one at time 0.5.
  EXPECT_EQ(badgeCorner(early), badgeCorner(frameOf(view, 0.5, {})));
}

TEST(CharacterView, CalmWhileCarriedTheBadgeStaysStillButRises) {
  const CharacterView view(pudding, CorvelState::working(), 140);
  const ArtEnvironment environment = carried(calm());
  EXPECT_EQ(badgeCorner(frameOf(view, 0.3, environment), -5),
            badgeCorner(frameOf(view, 1.9, environment), -5));
  // The counterpart without calm motion: the carried badge does move between these moments.
  EXPECT_NE(badgeCorner(frameOf(view, 0.3, carried()), -5),
            badgeCorner(frameOf(view, 1.9, carried()), -5));
}

TEST(CharacterView, TheTimelineFollowsTheEnvironment) {
  EXPECT_EQ(CharacterView::nextUpdate(calm(), 10, 1.0 / 60), CalmSchedule{}.next(10));
  EXPECT_NEAR(*CharacterView::nextUpdate({}, 10, 1.0 / 60), 10 + 1.0 / 60, 1e-9);
  // The drag suspends the calm schedule, and updates come at the frame interval again.
  EXPECT_NEAR(*CharacterView::nextUpdate(carried(calm()), 10, 1.0 / 60), 10 + 1.0 / 60, 1e-9);
  ArtEnvironment frozen;
  frozen.frozenTime = 3;
  // With time frozen there is no next update at all.
  EXPECT_FALSE(CharacterView::nextUpdate(frozen, 10, 1.0 / 60));
}

TEST(CharacterView, AForcedFaceAppliesExceptWhileCarried) {
  const CharacterView view(pudding, CorvelState::working(), 140);
  ArtEnvironment forced;
  forced.faceOverride = FaceMode::dizzy;
  EXPECT_NE(frameOf(view, 0.3, forced), frameOf(view, 0.3, {}));
  // While carried, the forced face makes no difference to the picture.
  EXPECT_EQ(frameOf(view, 0.3, carried(forced)), frameOf(view, 0.3, carried()));
}

TEST(CharacterView, ItsLabelNamesTheDessertAndTheStateButNeverTheVariant) {
  EXPECT_EQ(CharacterView::accessibilityLabel(pudding, CorvelState::working()), "푸링, 진행 중");
  EXPECT_EQ(CharacterView::accessibilityLabel({CharacterID::pudding, 3}, CorvelState::working()),
            "푸링, 진행 중");
  // Variant 7 has the same name as the plain character.
  EXPECT_EQ(CharacterView::displayName({CharacterID::mochi, 7}),
            CharacterID(CharacterID::mochi).displayName());
}

}  // namespace
