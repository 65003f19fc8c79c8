/*
 * Checks the numbers behind the strip's drawing without painting it: fold order and poses, fades,
 * curves, tag and pill sizes, wording and the badge's entrance. Each test builds an OverlayContent
 * with the fixture, changes the phase, theme, placement or environment directly, and asks a
 * drawing function for its value. Times are passed in as plain seconds, with phases starting at
 * 10, so nothing here waits on a clock.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Strip/Picture/FoldedBadge.h"
#include "Strip/Picture/StripCells.h"
#include "Strip/Picture/StripHintPill.h"
#include "Strip/Picture/StripMotion.h"
#include "Strip/Picture/StripPicture.h"
#include "StripFixture.h"
#include "Tags/StripNameTag.h"
#include "Tiles/SeriousLabel.h"

namespace {

using StripFixture::content;
using StripFixture::friendNamed;

// Ids are the indices as text, "0", "1" and so on; the drag test below names friends by them.
std::vector<Friend> friends(int count) {
  std::vector<Friend> made;
  for (int i = 0; i < count; ++i)
    made.push_back(
        friendNamed(std::to_string(i), "친구" + std::to_string(i), CorvelState::working()));
  return made;
}

TEST(StripFoldDrawing, TheFoldOrderCountsEveryCellFarthestFirst) {
  // Two friends, yet the order below has four entries, so it isn't limited to one entry a friend.
  OverlayContent strip = content(friends(2), AppTheme::dessert, StripFixture::bottomDock, 4);
  strip.fold = FoldPhase::folding(10);
  // The end cell is the rightmost; without a badge target it is the target itself.
  EXPECT_EQ(StripMotion::foldOrder(strip), (std::vector<int>{0, 1, 2, 3}));
  strip.placement.badge = StripBadge{2, 0, {}};
  EXPECT_TRUE(StripMotion::foldOrder(strip).empty()) << "folded";
  // The badge goes first, so that the empty order below can only come from the missing cells.
  strip.placement.badge.reset();
  strip.placement.cells.clear();
  EXPECT_TRUE(StripMotion::foldOrder(strip).empty()) << "no end cell";
}

TEST(StripFoldDrawing, TheEndCharacterFoldingIntoItsOwnRectOnlyShrinksAndFades) {
  OverlayContent strip = content(friends(3));
  // Without a target rect the cells gather on the end character's own rect, which is why its
  // centre must not move below.
  strip.placement.foldTargetRect.reset();
  strip.fold = FoldPhase::folding(10);
  const std::vector<int> order = StripMotion::foldOrder(strip);
  const std::size_t end = *strip.placement.endCellIndex();
  const Rect home = strip.characterRect(end);
  const StripMotion::Pose pose = StripMotion::foldPose(strip, end, order, 10.2);
  EXPECT_EQ(pose.centre, (Point{home.midX(), home.midY()}));
  EXPECT_LT(pose.scale, 1);
  EXPECT_LT(pose.opacity, 1);

  // By 10.4 the first cell has finished: it sits on the end character's centre at its smallest
  // scale, 0.15, and is fully faded.
  const StripMotion::Pose first = StripMotion::foldPose(strip, 0, order, 10.4);
  EXPECT_NEAR(first.centre.x, home.midX(), 1e-9) << "gathered at the end";
  EXPECT_NEAR(first.scale, 0.15, 1e-9);
  EXPECT_EQ(first.opacity, 0);
  // Outside a phase the pose is the cell's own centre at full scale and opacity, whatever order
  // and time are passed.
  strip.fold = FoldPhase::none();
  EXPECT_EQ(
      StripMotion::foldPose(strip, 0, order, 10.4),
      (StripMotion::Pose{{strip.characterRect(0).midX(), strip.characterRect(0).midY()}, 1, 1}));
}

TEST(StripFoldDrawing, TheHintPillFadesWithThePhase) {
  struct Case {
    FoldPhase fold;
    bool reduceMotion;
    double at, opacity;
  };
  // The values fit a straight fade of 0.15 s, or 0.2 s under reduced motion: 0.075 / 0.15 = 0.5
  // and 0.15 / 0.2 = 0.75. Past its end the fade stays at 0, as at 10.2. Unfolding runs the other
  // way, and without a phase the pill is fully there.
  const std::vector<Case> cases = {
      {FoldPhase::folding(10), false, 10, 1},        {FoldPhase::folding(10), false, 10.075, 0.5},
      {FoldPhase::folding(10), false, 10.2, 0},      {FoldPhase::folding(10), true, 10.1, 0.5},
      {FoldPhase::unfolding(10), false, 10, 0},      {FoldPhase::unfolding(10), false, 10.075, 0.5},
      {FoldPhase::unfolding(10), true, 10.15, 0.75}, {FoldPhase::none(), false, 10, 1},
  };
  for (const Case& each : cases) {
    OverlayContent strip = content(friends(2));
    strip.fold = each.fold;
    strip.environment.reduceMotion = each.reduceMotion;
    EXPECT_NEAR(StripMotion::hintOpacity(strip, each.at), each.opacity, 1e-9)
        << static_cast<int>(each.fold.kind()) << " at " << each.at;
  }
}

TEST(StripFoldDrawing, TheFoldButtonHidesByLookAndMotion) {
  struct Case {
    AppTheme theme;
    bool moving, reduceMotion;
    StripMotion::HiddenButton hidden;
  };
  // Reduced motion outranks both the look and the phase: its two rows give {1, 0} for either
  // theme, one with a phase playing and one without. With full motion the dessert look has one
  // pair during a phase and another at rest.
  const std::vector<Case> cases = {
      {AppTheme::dessert, true, false, {0.15, -200}}, {AppTheme::dessert, false, false, {0.5, 0}},
      {AppTheme::serious, true, false, {0.7, 0}},     {AppTheme::dessert, true, true, {1, 0}},
      {AppTheme::serious, false, true, {1, 0}},
  };
  for (const Case& each : cases) {
    OverlayContent strip = content(friends(2), each.theme);
    strip.fold = each.moving ? FoldPhase::folding(10) : FoldPhase::none();
    strip.environment.reduceMotion = each.reduceMotion;
    EXPECT_EQ(StripMotion::hiddenButton(strip), each.hidden);
  }
}

TEST(StripFoldDrawing, TheFoldButtonsCurveIsTheFirstThatApplies) {
  using Timed = StripTransition::Timed;
  OverlayContent strip = content(friends(2));
  // Reduced motion and a phase are both on here, so the 0.2 curve shows that reduced motion is
  // asked about first. Each later step removes the condition that won and uncovers the next one.
  strip.environment.reduceMotion = true;
  strip.fold = FoldPhase::folding(10);
  // std::get throws if the curve holds the other kind, so it also checks that this is a timed
  // curve and not a spring.
  EXPECT_EQ(std::get<Timed>(StripMotion::foldButtonTransition(strip, false, 10).curve),
            StripTransition::easeOut(0.2));
  strip.environment.reduceMotion = false;
  EXPECT_EQ(std::get<Timed>(StripMotion::foldButtonTransition(strip, false, 10).curve),
            StripTransition::easeIn(0.22));
  // With neither reduced motion nor a phase, the flag decides: true gives the dessert look its
  // spring, false a short ease-out.
  strip.fold = FoldPhase::none();
  const DampedSpring spring =
      std::get<DampedSpring>(StripMotion::foldButtonTransition(strip, true, 10).curve);
  EXPECT_EQ(spring.response, 0.35);
  EXPECT_EQ(spring.damping, 0.5);
  EXPECT_EQ(std::get<Timed>(StripMotion::foldButtonTransition(strip, false, 10).curve),
            StripTransition::easeOut(0.15));
  // The plain look has no spring, so even with the flag true it gets the ease-out.
  strip.theme = AppTheme::serious;
  EXPECT_EQ(std::get<Timed>(StripMotion::foldButtonTransition(strip, true, 10).curve),
            StripTransition::easeOut(0.15));
}

TEST(StripFoldDrawing, TheDoneBurstsRadius) {
  const OverlayContent bottom = content(friends(2));
  // 41.6 has no exact binary form and needs a tolerance; the 34 below does and is compared
  // exactly.
  EXPECT_NEAR(StripCells::doneBurstRadius(bottom.placement), 41.6, 1e-9);
  const OverlayContent side = content(friends(2), AppTheme::dessert, StripFixture::leftDock);
  EXPECT_EQ(StripCells::doneBurstRadius(side.placement), 34);
}

TEST(StripFoldDrawing, TheDragReachesDessertCharactersInTheirFollowOrder) {
  OverlayContent strip = content(friends(3));
  strip.drag = CorvelDragState(5, false);
  // Taken once and reused while the strip changes below; cellEnvironment is handed the strip anew
  // at each call and so sees the changes.
  const std::vector<OverlayContent::Cell> cells = strip.cells();
  for (const OverlayContent::Cell& cell : cells)
    EXPECT_EQ(StripCells::cellEnvironment(strip, cell).dragState->order, 0) << "none grabbed";
  strip.grabbed = StripTarget::ofFriend("0");
  // Friend "0" is held, so the cell two places on follows with order 2.
  EXPECT_EQ(StripCells::cellEnvironment(strip, cells[2]).dragState->order, 2);
  // Calm goes by friend id: "1" is the second cell, and its neighbour keeps moving.
  strip.calm = {"1"};
  EXPECT_TRUE(StripCells::cellEnvironment(strip, cells[1]).calmMotion);
  EXPECT_FALSE(StripCells::cellEnvironment(strip, cells[2]).calmMotion);
  // The drag is still set on the strip, but in this look the cells get no drag state at all.
  strip.theme = AppTheme::serious;
  for (const OverlayContent::Cell& cell : cells)
    EXPECT_FALSE(StripCells::cellEnvironment(strip, cell).dragState) << "plain tiles stay still";
}

TEST(StripFoldDrawing, AHoverTagWiderThanThePanelIsCutInTheDessertLookAndOnlyCentredInThePlain) {
  const std::string text = "아주아주아주아주긴이름입니다… · 진행 중";
  for (const AppTheme theme : {AppTheme::dessert, AppTheme::serious}) {
    OverlayContent strip = content(friends(1), theme);
    // Each look measures text in its own way, so the panel is made 20 too narrow for the look
    // being tested.
    const double natural = theme == AppTheme::serious
                               ? SeriousLabel::size(text).width()
                               : StripNameTag::idealWidth(text, AppTheme::dessert, 1);
    // A panel narrower than the tag, keeping its top left where it was.
    const double W = natural - 20;
    strip.placement.panelFrame.size.width = W;
    const StripPicture::HoverTagFrame frame = StripPicture::hoverTagFrame(strip, 0, text);
    // 4 is kept free at either side in both looks. A natural width of 200 would give W = 180, a
    // tag 172 wide and a centre at 90.
    EXPECT_EQ(frame.width, W - 8);
    EXPECT_EQ(frame.centre.x, W / 2) << "centred within the panel";
    EXPECT_EQ(frame.centre.y, strip.labelBand(0).midY() - 4);
  }
  OverlayContent wide = content(friends(3));
  // Over the last of three cells the tag keeps its natural width, and its right edge must stay at
  // least 4 inside the panel.
  const StripPicture::HoverTagFrame end = StripPicture::hoverTagFrame(wide, 2, text);
  EXPECT_EQ(end.width, StripNameTag::idealWidth(text, AppTheme::dessert, 1));
  EXPECT_LE(end.centre.x + end.width / 2, wide.placement.panelFrame.width() - 4);
}

TEST(StripFoldDrawing, TheHintPillsSizeIsCapped) {
  struct Case {
    double scale, text;
    Size size;
  };
  // The widths fit the text rounded up plus 14 × scale, capped at 64 × scale − 4: 20.2 gives 21 +
  // 14 = 35, 10 at 0.75 gives 10 + 10.5 = 20.5, and 200 at 1.25 stops at 80 − 4 = 76. The height
  // is 32 × scale.
  const std::vector<Case> cases = {
      {1, 20.2, {35, 32}},   {1, 200, {60, 32}},     {0.75, 200, {44, 24}},
      {1.25, 200, {76, 40}}, {0.75, 10, {20.5, 24}},
  };
  for (const Case& each : cases) {
    // Stands in for real text measuring and ignores both arguments, so the sizes don't depend on
    // the installed fonts.
    const auto measure = [&](std::string_view, const QFont&) { return QSizeF(each.text, 12); };
    EXPECT_EQ(StripHintPill::size("3명 숨김", AppTheme::dessert, each.scale, measure), each.size)
        << each.scale << " " << each.text;
  }
  // Not in proportion to the scale: 12.5 / 1.25 = 10 would make 7.5 at 0.75, but the small pill
  // keeps 9.
  EXPECT_EQ(StripHintPill::fontSize(0.75), 9);
  EXPECT_EQ(StripHintPill::fontSize(1.25), 12.5);
}

TEST(StripFoldDrawing, TheHintTextCountsInTheLooksWording) {
  OverlayContent strip = content(friends(1));
  const Localizer& here = Localizer::current();
  // The texts below are the Korean ones, so under another language the test stops here.
  ASSERT_TRUE(here.isKorean());
  // Korean counts people with 명 and things with 개; the dessert look speaks of the former, the
  // plain look of the latter.
  EXPECT_EQ(StripPicture::hintText(strip, 3), "3명 숨김");
  strip.theme = AppTheme::serious;
  EXPECT_EQ(StripPicture::hintText(strip, 3), "3개 숨김");
}

TEST(StripFoldDrawing, TheFoldedBadgePopsInUnlessPaused) {
  const StripTransition pop = FoldedBadge::entrance(10, false);
  EXPECT_EQ(FoldedBadge::arrival(pop, 10, {}), 0);
  EXPECT_GT(FoldedBadge::arrival(pop, 10.1, {}), 0.5);
  // Compared exactly, so the entrance has to end at 1 and not merely come near it.
  EXPECT_EQ(FoldedBadge::arrival(pop, 12, {}), 1);
  // The same instant gave 0 above; paused, the badge must not be stuck at the invisible start of
  // its entrance.
  EXPECT_EQ(FoldedBadge::arrival(pop, 10, {.paused = true}), 1) << "shows at once";
  // With the flag true the entrance is a timed fade instead of the pop.
  const StripTransition fade = FoldedBadge::entrance(10, true);
  EXPECT_EQ(std::get<StripTransition::Timed>(fade.curve), StripTransition::easeOut(0.2));
}

}  // namespace
