/*
 * Feeds fixture strips to an OverlayView and checks what it paints, how it cuts its window, which
 * transitions it starts and what it exposes to accessibility. In these tests content goes in
 * through setContent, which stamps a new transition with the clock's current time, and the view's
 * transitions are then handed to the static picture and to StripMotion at chosen times. So a test
 * moves the clock before it sets content, and sizes the view before it renders it. The later tests
 * need no view: they ask StripFrameDates directly when the next frame is due and which region it
 * changes.
 */
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QImage>

#include "Motion/CalmSchedule.h"
#include "Motion/TimelineMode.h"
#include "Strip/OverlayGeometry.h"
#include "Strip/Picture/OverlayView.h"
#include "Strip/Picture/StripFrameDates.h"
#include "Strip/Picture/StripMotion.h"
#include "Strip/StripFold.h"
#include "StripFixture.h"
#include "SurfaceChecks.h"
#include "Tiles/SeriousTile.h"
#include "WidgetPictures.h"

namespace {

using StripFixture::content;
using StripFixture::friendNamed;

// The ids "a" and "b" are what the tests later name in busy, calm and StripTarget::ofFriend; cell
// 0 is "a" and cell 1 is "b".
std::vector<Friend> twoFriends() {
  return {friendNamed("a", "푸딩이", CorvelState::working()),
          friendNamed("b", "마카롱이", CorvelState::asleep(), CharacterID::macaron)};
}

// A view on a clock the test sets, counting its paints.
class CountingView : public OverlayView {
 public:
  // The lambda keeps the pointer, not the value, so a test moves time by assigning to its own
  // variable. That variable has to outlive the view, which is why the tests declare it first.
  explicit CountingView(double* clock) : OverlayView([clock] { return *clock; }) {}
  int paints = 0;

 protected:
  void paintEvent(QPaintEvent* event) override {
    ++paints;
    OverlayView::paintEvent(event);
  }
};

// Qt posts a repaint request rather than painting at once, so a paint count means something only
// after the event loop has run. Several rounds give work posted during an earlier round its turn
// as well.
void settle() {
  for (int i = 0; i < 3; ++i) QApplication::processEvents();
}

TEST(OverlayViewWidget, AnEqualContentAsksForNoRepaint) {
  double clock = 100;
  CountingView view(&clock);
  OverlayContent strip = content(twoFriends());
  view.resize(200, 100);
  view.setContent(strip);
  view.show();
  settle();
  // The baseline must be above zero, or the later equality would also hold for a view that had not
  // painted at all.
  const int painted = view.paints;
  ASSERT_GT(painted, 0);

  std::vector<StripTarget> activated;
  // The handler is set between two equal contents, and the press comes after the second, so this
  // also shows that skipping the repaint leaves the elements pressable.
  view.onActivate([&activated](const StripTarget& target) { activated.push_back(target); });
  view.setContent(strip);
  settle();
  EXPECT_EQ(view.paints, painted) << "the same content";
  view.press(0);
  EXPECT_EQ(activated, std::vector<StripTarget>{StripTarget::ofFriend("a")});

  // One id in busy is enough to make the content unequal. The check is only for more paints than
  // before, since the event loop decides how many paints a change ends in.
  strip.busy = {"a"};
  view.setContent(strip);
  settle();
  EXPECT_GT(view.paints, painted);
}

// What the view's own paint puts on its window, over a clear one.
QImage paintedBy(OverlayView& view) {
  // A new QImage holds undefined memory, so it is cleared first. Passing DrawChildren without
  // DrawWindowBackground keeps the widget's background out, so pixels the view leaves alone stay
  // at alpha 0. The image takes the view's size, so the view must be resized beforehand.
  QImage image(view.size(), QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  view.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
  return image;
}

// Rounds up so that a fractional frame still fits whole: a width of 120.25 would give 121 pixels.
QSize panelSize(const OverlayContent& strip) {
  return {static_cast<int>(std::ceil(strip.placement.panelFrame.width())),
          static_cast<int>(std::ceil(strip.placement.panelFrame.height()))};
}

TEST(OverlayViewWidget, OnABlendedSurfaceItPaintsTheStripsPictureAndNeverCutsItsWindow) {
  OverlayView view([] { return StripFixture::now; });
  view.keepFrames(false);
  const OverlayContent strip = content(twoFriends());
  view.resize(panelSize(strip));
  view.setContent(strip);
  int told = 0;
  view.onCut([&told](const std::optional<QRegion>&) { ++told; });
  view.drawCanvas();
  // The view's clock returns the same StripFixture::now that is passed to picture, so both
  // drawings show the same moment and can be compared exactly.
  EXPECT_EQ(paintedBy(view), OverlayView::picture(strip, view.transitions(), StripFixture::now))
      << "byte for byte";
  EXPECT_EQ(told, 0);
}

// Each paint leaves every pixel opaque or clear and cuts the window to the opaque ones, also when
// the strip's drawing shrinks; a blended surface shows the window whole again.
TEST(OverlayViewWidget, OnAnOpaqueSurfaceEachPixelIsOpaqueOrClearAndTheWindowIsCutToTheOpaque) {
  OverlayView view([] { return StripFixture::now; });
  OverlayContent strip = content(twoFriends());
  strip.environment.surface = Surface::opaque;
  view.resize(panelSize(strip));
  view.setContent(strip);
  std::vector<std::optional<QRegion>> cuts;
  // A region means the window is cut to it, and nullopt means it is shown whole. Every call is
  // recorded, so the size checks below also prove that each of the three paints reports exactly
  // one cut.
  view.onCut([&cuts](const std::optional<QRegion>& shown) { cuts.push_back(shown); });

  const QImage both = paintedBy(view);
  ASSERT_TRUE(keepWidgetPicture(both, "strip-opaque-painted"));
  EXPECT_EQ(SurfaceChecks::translucent(both), 0);
  ASSERT_EQ(cuts.size(), 1u);
  ASSERT_TRUE(cuts.back());
  EXPECT_TRUE(SurfaceChecks::sameArea(*cuts.back(), SurfaceChecks::opaquePixels(both)));
  // Reads the rectangles from strip, not from the content on show, so middle(1) still gives the
  // second friend's place after that friend has been removed from the copy.
  const auto middle = [&](std::size_t cell) {
    const Rect r = strip.characterRect(cell);
    return QPoint(static_cast<int>(r.midX()), static_cast<int>(r.midY()));
  };
  EXPECT_TRUE(cuts.back()->contains(middle(0)));
  EXPECT_TRUE(cuts.back()->contains(middle(1)));

  OverlayContent one = strip;
  // Only the friend goes; the placement stays as it was. The panel keeps its size while the
  // drawing shrinks, so a cut left over from the first paint would still contain the missing
  // friend's middle.
  one.friends.pop_back();
  view.setContent(one);
  const QImage left = paintedBy(view);
  EXPECT_EQ(SurfaceChecks::translucent(left), 0);
  ASSERT_EQ(cuts.size(), 2u);
  ASSERT_TRUE(cuts.back());
  EXPECT_TRUE(SurfaceChecks::sameArea(*cuts.back(), SurfaceChecks::opaquePixels(left)));
  EXPECT_FALSE(cuts.back()->contains(middle(1))) << "the friend that left";

  // Goes back to the content with both friends, now on a blended surface, so the last region has
  // to be withdrawn with nullopt.
  strip.environment.surface = Surface::blended;
  view.setContent(strip);
  paintedBy(view);
  ASSERT_EQ(cuts.size(), 3u);
  EXPECT_EQ(cuts.back(), std::nullopt);
}

TEST(OverlayViewWidget, TheFoldButtonsShowingIsAnimatedFromTheMomentItFlips) {
  double clock = 100;
  OverlayView view([&clock] { return clock; });
  OverlayContent strip = content(twoFriends());
  OverlayContent appearing = strip;
  appearing.showFoldButton = true;
  // A second view receives the button in its very first content. Nothing has flipped there, so no
  // transition may start, unlike in the view that first had a strip without the button.
  OverlayView first([&clock] { return clock; });
  first.setContent(appearing);
  EXPECT_FALSE(first.transitions().foldButton) << "the first content appears as it is";
  view.setContent(strip);
  EXPECT_FALSE(view.transitions().foldButton);

  // The clock moves before the content is set because the transition's start is read at that call,
  // giving 101 and not 100.
  clock = 101;
  strip.showFoldButton = true;
  view.setContent(strip);
  ASSERT_TRUE(view.transitions().foldButton);
  EXPECT_EQ(view.transitions().foldButton->start, 101);
  // The picture's origin is the panel's corner, so the button's rectangle is moved into the
  // panel's own coordinates before a pixel is looked up in it.
  const Rect button =
      OverlayGeometry::localRect(*strip.placement.foldButtonRect, strip.placement.panelFrame);
  // A tenth of a second after the start at 101 the button is past half its size but not yet fully
  // opaque.
  const StripMotion::ButtonPose early =
      StripMotion::foldButtonPose(strip, view.transitions(), 101.1);
  EXPECT_GT(early.scale, 0.5);
  EXPECT_LT(early.opacity, 1);
  const QImage popping = OverlayView::picture(strip, view.transitions(), 101.1);
  keepWidgetPicture(popping, "strip-fold-button-0.1s");
  const QImage shown = OverlayView::picture(strip, view.transitions(), 103);
  keepWidgetPicture(shown, "strip-fold-button-shown");
  // Samples the button's middle pixel: partly transparent at 101.1, when 0.1 s has passed, and
  // fully opaque at 103, when 2 s have.
  const auto alpha = [&](const QImage& image) {
    return qAlpha(image.pixel(static_cast<int>(button.midX()), static_cast<int>(button.midY())));
  };
  EXPECT_EQ(alpha(shown), 255);
  EXPECT_LT(alpha(popping), 255);
  EXPECT_GT(alpha(popping), 0);

  clock = 104;
  // The fold begins at the clock's own time, 104, so the bubble line is still at full opacity then
  // and has gone by 104.2.
  strip.fold = FoldPhase::folding(104);
  view.setContent(strip);
  EXPECT_EQ(view.transitions().foldButtonHidden, (StripMotion::HiddenButton{0.15, -200}))
      << "spins away";
  ASSERT_TRUE(view.transitions().bubbleLine);
  EXPECT_EQ(StripMotion::bubbleLineOpacity(strip, view.transitions(), 104), 1);
  EXPECT_EQ(StripMotion::bubbleLineOpacity(strip, view.transitions(), 104.2), 0);
}

TEST(OverlayViewWidget, EveryNewFoldPopsInAFreshBadge) {
  double clock = 100;
  OverlayView view([&clock] { return clock; });
  OverlayContent open = content(twoFriends());
  const StripBadge badge{2, 0, {CharacterID::pudding, CharacterID::macaron}};
  const OverlayPlacement foldedPlacement =
      OverlayPlacement::folded(open.placement, badge, {80, 38});
  // A folded strip is the open one without its friends and with a placement that carries a badge
  // rectangle.
  OverlayContent folded = open;
  folded.friends.clear();
  folded.placement = foldedPlacement;

  // Unlike the fold button, the badge is animated even when it is part of the view's first
  // content.
  view.setContent(folded);
  ASSERT_TRUE(view.transitions().badgeArrival);
  EXPECT_EQ(view.transitions().badgeArrival->start, 100);
  const QImage arriving = OverlayView::picture(folded, view.transitions(), 100);
  const QImage arrived = OverlayView::picture(folded, view.transitions(), 102);
  keepWidgetPicture(arrived, "strip-folded-badge");
  const Rect rect =
      OverlayGeometry::localRect(*foldedPlacement.badgeRect, foldedPlacement.panelFrame);
  const auto alpha = [&](const QImage& image) {
    return qAlpha(image.pixel(static_cast<int>(rect.minX() + 30), static_cast<int>(rect.midY())));
  };
  EXPECT_EQ(alpha(arriving), 0) << "not yet in";
  EXPECT_EQ(alpha(arrived), 255);
  OverlayContent paused = folded;
  // The same moment, 100, gave alpha 0 while running; paused, the badge is fully there, so a
  // stopped strip is not left with a half-arrived badge.
  paused.environment.paused = true;
  EXPECT_EQ(alpha(OverlayView::picture(paused, view.transitions(), 100)), 255) << "at once";

  // The open content in between ends the first fold. The next fold must then start a new arrival
  // at 110 rather than keep the one from 100.
  clock = 105;
  view.setContent(open);
  clock = 110;
  view.setContent(folded);
  ASSERT_TRUE(view.transitions().badgeArrival);
  EXPECT_EQ(view.transitions().badgeArrival->start, 110) << "pops in again";
}

TEST(OverlayViewWidget, EachElementIsAnAccessibleButton) {
  double clock = 100;
  OverlayView view([&clock] { return clock; });
  // The count of 3 hidden friends adds a hint, and the fold button is switched on below, so the
  // two friends, the hint and the button make four children.
  OverlayContent strip =
      content(twoFriends(), AppTheme::dessert, StripFixture::bottomDock, -1, 3, {40, 32});
  strip.showFoldButton = true;
  std::vector<StripTarget> activated;
  view.onActivate([&](const StripTarget& target) { activated.push_back(target); });
  view.setContent(strip);

  // The root is fetched once and used through all later content changes, so its child count and
  // names have to follow what the view shows now. Children are asked for again after each change.
  QAccessibleInterface* root = QAccessible::queryAccessibleInterface(&view);
  ASSERT_NE(root, nullptr);
  ASSERT_EQ(root->childCount(), 4);
  const Localizer& here = Localizer::current();
  // Listed in child order: the friends by cell, then the hint, then the fold button. The loop also
  // checks that indexOfChild is the inverse of child.
  const std::vector<std::string> names = {"푸딩이, " + CorvelState::working().label(here),
                                          "마카롱이, " + CorvelState::asleep().label(here),
                                          here.trnc(std::nullopt, "%ld명 숨김", 3),
                                          here.tr("줄 접기")};
  for (int i = 0; i < 4; ++i) {
    QAccessibleInterface* child = root->child(i);
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->role(), QAccessible::Button);
    EXPECT_EQ(child->text(QAccessible::Name).toStdString(), names[static_cast<std::size_t>(i)]);
    EXPECT_EQ(root->indexOfChild(child), i);
  }
  EXPECT_EQ(root->child(2)->text(QAccessible::Help).toStdString(), here.tr("모두 보기"));
  EXPECT_EQ(root->child(3)->text(QAccessible::Help).toStdString(), here.tr("줄 접기"));
  // Pressed out of order, so the recorded targets show that each child triggers its own element: 1
  // is friend "b", 3 the fold button and 2 the hint.
  for (const int pressed : {1, 3, 2}) {
    QAccessibleActionInterface* actions = root->child(pressed)->actionInterface();
    ASSERT_EQ(actions->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
    actions->doAction(QAccessibleActionInterface::pressAction());
  }
  EXPECT_EQ(activated, (std::vector<StripTarget>{StripTarget::ofFriend("b"),
                                                 StripTarget::foldButton(), StripTarget::hint()}));

  // The theme alone changes the spoken name, so the view must take the text from the current theme
  // and not keep the one made for the first content.
  strip.theme = AppTheme::serious;
  view.setContent(strip);
  EXPECT_EQ(root->child(0)->text(QAccessible::Name).toStdString(),
            SeriousTile::accessibilityText("푸딩이", CorvelState::working(), here));

  OverlayContent folded = strip;
  folded.friends.clear();
  // Folding leaves the badge as the single child. Its name is built from the same 2 and 1 that the
  // badge carries, and pressing it brings the activations to four, after the three above.
  folded.placement = OverlayPlacement::folded(strip.placement, StripBadge{2, 1, {}}, {80, 38});
  view.setContent(folded);
  ASSERT_EQ(root->childCount(), 1);
  EXPECT_EQ(root->child(0)->text(QAccessible::Name).toStdString(),
            StripFold::accessibilityText(2, 1, AppTheme::serious, here));
  EXPECT_EQ(root->child(0)->text(QAccessible::Help).toStdString(), here.tr("줄 펼치기"));
  root->child(0)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_EQ(activated.back(), StripTarget::badge());
  EXPECT_EQ(activated.size(), 4u);
}

TEST(OverlayViewWidget, ItsOwnPaintsKeepTheBubblesShadowsAndDrawTheSamePicture) {
  double clock = 100;
  OverlayView view([&clock] { return clock; });
  OverlayContent strip =
      content({friendNamed("a", "푸딩이", CorvelState::needsAttention(AttentionKind::approval, "")),
               friendNamed("b", "마카롱이", CorvelState::asleep(), CharacterID::macaron)},
              AppTheme::dessert, StripFixture::bottomDock, -1, 2, {40, 32});
  view.setContent(strip);
  // Images of different sizes compare unequal, so the view needs the panel's size to match the
  // picture.
  view.resize(static_cast<int>(strip.placement.panelFrame.width()),
              static_cast<int>(strip.placement.panelFrame.height()));
  const auto painted = [&] {
    QImage image(view.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    view.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
  };
  // Uses the view's own transitions and the clock's 100, so the only difference left is who draws:
  // the static picture, or the view with what it keeps between paints.
  const QImage expected = OverlayView::picture(strip, view.transitions(), 100);
  EXPECT_EQ(painted(), expected);
  EXPECT_EQ(painted(), expected) << "drawn again from the kept layer";
}

TEST(OverlayViewWidget, TheNextFrameComesFromWhatMoves) {
  constexpr double frame = 1.0 / 60;
  OverlayContent strip = content(twoFriends());
  strip.environment.frozenTime.reset();
  strip.calm = StripFixture::idsOf(strip);
  // Empty transitions add no dates of their own, so the answers below come from the fold and the
  // characters alone.
  const StripMotion::Transitions none;
  const std::optional<double> calmDate = TimelineMode::calm(false).nextUpdate(50, frame);
  ASSERT_TRUE(calmDate);
  EXPECT_EQ(StripFrameDates::nextFrameAfter(strip, none, 50, frame), calmDate) << "all calm";

  // A paused calm strip has nothing to wait for: there is no next date, and a full second from 50
  // to 51 changes no pixel.
  strip.environment.paused = true;
  EXPECT_EQ(StripFrameDates::nextFrameAfter(strip, none, 50, frame), std::nullopt)
      << "all calm and paused";
  EXPECT_TRUE(StripFrameDates::changedRegion(strip, none, 50, 51, frame).isEmpty());

  strip.environment.paused = false;
  // A running fold overrides the calm dates. At 50.1 the next frame is one interval on, about
  // 50.117, and it repaints the whole panel because everything on it can move.
  strip.fold = FoldPhase::folding(50);
  EXPECT_NEAR(*StripFrameDates::nextFrameAfter(strip, none, 50.1, frame), 50.1 + frame, 1e-9);
  EXPECT_EQ(StripFrameDates::changedRegion(strip, none, 50.1, 50.1 + frame, frame).boundingRect(),
            QRect(0, 0, static_cast<int>(strip.placement.panelFrame.width()),
                  static_cast<int>(strip.placement.panelFrame.height())));
  strip.fold = FoldPhase::none();
  EXPECT_EQ(StripFrameDates::nextFrameAfter(strip, none, 50.5, frame),
            TimelineMode::calm(false).nextUpdate(50.5, frame))
      << "then the characters' own schedule";

  // With no friend calm, every friend moves at the full rate, so the next date is one frame on
  // even without a fold.
  strip.calm = {};
  EXPECT_NEAR(*StripFrameDates::nextFrameAfter(strip, none, 50, frame), 50 + frame, 1e-9);
  EXPECT_FALSE(StripFrameDates::changedRegion(strip, none, 50, 50 + frame, frame).isEmpty());
}

// A friend that moves every frame repaints its own reach; a calm one far from it waits for its
// own dates, though it always has one ahead.
TEST(OverlayViewWidget, AFrameRepaintsOnlyTheCellsWhoseUpdateHasCome) {
  constexpr double frame = 1.0 / 30;
  std::vector<Friend> five;
  for (const char* id : {"a", "b", "c", "d", "e"})
    five.push_back(StripFixture::friendNamed(id, id, CorvelState::working(), CharacterID::pudding));
  OverlayContent strip = content(five);
  strip.environment.frozenTime.reset();
  // The ids given as the second argument are left out, so "a" moves every frame while the other
  // four are calm.
  strip.calm = StripFixture::idsOf(strip, {"a"});
  const StripMotion::Transitions none;
  // The last cell is the farthest from the moving one, so the area repainted for "a" does not
  // reach its middle.
  const Rect calmFar = strip.characterRect(4);
  const QPoint farCentre(static_cast<int>(calmFar.midX()), static_cast<int>(calmFar.midY()));
  const Rect moving = strip.characterRect(0);
  const QPoint movingCentre(static_cast<int>(moving.midX()), static_cast<int>(moving.midY()));

  const double since = 50.01;
  const double calmDate = *TimelineMode::calm(false).nextUpdate(since, frame);
  ASSERT_GT(calmDate, since + frame) << "the example needs a frame before the calm date";
  const QRegion between = StripFrameDates::changedRegion(strip, none, since, since + frame, frame);
  EXPECT_TRUE(between.contains(movingCentre));
  EXPECT_FALSE(between.contains(farCentre)) << "its next date has not come";

  // The interval is only 0.01 s long and ends exactly on the calm date, which shows that a date
  // equal to the end counts as come.
  const QRegion onDate =
      StripFrameDates::changedRegion(strip, none, calmDate - 0.01, calmDate, frame);
  EXPECT_TRUE(onDate.contains(farCentre));
}

// Three puddings in a state, on a strip whose time runs.
OverlayContent threePuddings(const CorvelState& state) {
  std::vector<Friend> three;
  for (const char* id : {"a", "b", "c"})
    three.push_back(StripFixture::friendNamed(id, id, state, CharacterID::pudding));
  OverlayContent strip = content(three);
  strip.environment.frozenTime.reset();
  return strip;
}

// With kept frames, a calm cell repaints only at the calm dates its kept pose or blink changes at.
TEST(OverlayViewWidget, KeptFramesRepaintACalmCellOnlyWhenItsPoseChanges) {
  constexpr double frame = 1.0 / 30;
  OverlayContent strip = threePuddings(CorvelState::drowsy());
  strip.calm = StripFixture::idsOf(strip);
  const StripMotion::Transitions none;
  // One store is shared by all the calls below, so the dates and the regions are judged by the
  // same kept poses.
  CharacterFrames frames;

  double t = 40;
  int calmDates = 0;
  int changes = 0;
  // Each round jumps from t to the next date at which a kept pose changes. The inner loop visits
  // the calm dates skipped on the way and expects each to change nothing; the tolerance keeps it
  // from visiting the kept date itself. With two dates skipped, a round adds 3 to calmDates and 1
  // to changes, so the final comparison holds only if at least one date was skipped.
  while (t < 40 + 4.2) {
    StripFrameDates::Dates dates = StripFrameDates::datesAfter(strip, none, t, frame, &frames);
    const std::optional<double> kept = dates.earliest();
    ASSERT_TRUE(kept);
    // Every calm date up to the kept one is one at which nothing a friend shows changes.
    for (double date = *CalmSchedule{}.next(t); date < *kept - 1e-9;
         date = *CalmSchedule{}.next(date), ++calmDates)
      EXPECT_TRUE(StripFrameDates::changedRegion(strip, none, t, date, frame, &frames).isEmpty())
          << "at " << date;
    ++calmDates;
    ++changes;
    const QRegion changed = StripFrameDates::advance(dates, strip, none, *kept, frame, &frames);
    EXPECT_FALSE(changed.isEmpty());
    t = *kept;
  }
  EXPECT_LT(changes, calmDates) << "some calm dates change no pose";
  EXPECT_GE(changes, 8) << "the breath still moves";
}

// A due cell repaints its own area, not its neighbours'.
TEST(OverlayViewWidget, ADueCellRepaintsItsOwnAreaAlone) {
  constexpr double frame = 1.0 / 30;
  OverlayContent strip = threePuddings(CorvelState::working());
  // The moving friend is the middle one, so a repaint that spilled over on either side would be
  // noticed.
  strip.calm = StripFixture::idsOf(strip, {"b"});
  const StripMotion::Transitions none;
  StripFrameDates::Dates dates = StripFrameDates::datesAfter(strip, none, 50, frame);
  // Does two things at once: it returns the region of the cells due by the new time, and it moves
  // their entries in dates forward. Here the middle cell goes from 50 + 1/30 to 50 + 2/30, about
  // 50.067.
  const QRegion changed = StripFrameDates::advance(dates, strip, none, 50 + frame, frame);
  const auto centre = [&](std::size_t cell) {
    const Rect r = strip.characterRect(cell);
    return QPoint(static_cast<int>(r.midX()), static_cast<int>(r.midY()));
  };
  EXPECT_TRUE(changed.contains(centre(1)));
  EXPECT_FALSE(changed.contains(centre(0))) << "the calm neighbour's middle";
  EXPECT_FALSE(changed.contains(centre(2))) << "the calm neighbour's middle";
  ASSERT_TRUE(dates.cells[1]);
  EXPECT_NEAR(*dates.cells[1], 50 + 2 * frame, 1e-9) << "its next date moved on";
}

}  // namespace
