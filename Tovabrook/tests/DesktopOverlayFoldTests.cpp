/*
 * Plays the strip's fold and unfold against two clocks: a phase is stamped with the fixture's art
 * clock, which moves only when a test moves it, but ends by real time in the event loop. Folding
 * changes the setting at once, the phase then runs with the cells still laid out, and the badge
 * takes their place when the phase is back to none. Tests therefore compare exact stamps and wait
 * in real time for the end. The painting tests move both clocks together or draw pictures at
 * chosen art times.
 */
#include <gtest/gtest.h>

#include <QTest>

#include "EventCount.h"
#include "StripControllerFixture.h"
#include "WidgetPictures.h"

namespace {

Point middle(const Rect& rect) { return {rect.midX(), rect.midY()}; }

// Runs the event loop with the art clock keeping pace, until `done` or for at most `limit`
// seconds; whether it was done.
template <typename Done>
bool playUntil(StripControllerFixture& fixture, Done done, double limit) {
  // The limit is counted in steps, not measured: 0.3 comes to about fifteen waits of 20 ms, and
  // slow waits stretch the real time. The condition is asked before each wait and once more after
  // the last, so even a limit of zero asks once.
  constexpr int stepMs = 20;
  for (double played = 0; played < limit; played += stepMs / 1000.0) {
    if (done()) return true;
    QTest::qWait(stepMs);
    fixture.artNow += stepMs / 1000.0;
  }
  return done();
}

TEST(DesktopOverlayFold, FoldingPlaysItsPhaseThenShowsTheBadge) {
  StripControllerFixture fixture;
  fixture.setFriends({"a", "b"});
  DesktopOverlay& strip = fixture.strip();
  strip.start();
  // Hovered first, so that the fold has something to clear.
  strip.state().setHovered("a");
  strip.fold();
  EXPECT_TRUE(fixture.model().settings().stripFolded());
  EXPECT_EQ(strip.state().fold(), FoldPhase::folding(StripFixture::now));
  EXPECT_FALSE(strip.state().hovered());
  EXPECT_FALSE(strip.placement().badge) << "the cells gather while the phase runs";
  EXPECT_EQ(strip.placement().cells.size(), 2u);
  EXPECT_TRUE(strip.placement().foldTargetRect);
  ASSERT_TRUE(QTest::qWaitFor([&] { return strip.state().fold() == FoldPhase::none(); }, 2000));
  EXPECT_TRUE(strip.placement().badge);

  const Point badge = middle(*strip.placement().badgeRect);
  fixture.click(badge);
  EXPECT_FALSE(fixture.model().settings().stripFolded());
  EXPECT_EQ(strip.state().fold(), FoldPhase::unfolding(StripFixture::now));
  EXPECT_EQ(strip.placement().cells.size(), 2u) << "laid out open before the phase";
  ASSERT_TRUE(QTest::qWaitFor([&] { return strip.state().fold() == FoldPhase::none(); }, 2000));
  EXPECT_FALSE(strip.placement().badge);
}

TEST(DesktopOverlayFold, RequestsDuringAPhaseAreIgnoredButASettingChangePlaysAfterIt) {
  StripControllerFixture fixture(nlohmann::json{{"stripFolded", true}});
  fixture.setFriends({"a", "b", "c"});
  DesktopOverlay& strip = fixture.strip();
  strip.start();
  ASSERT_TRUE(strip.placement().badge);
  strip.unfold();
  const FoldPhase unfolding = FoldPhase::unfolding(StripFixture::now);
  ASSERT_EQ(strip.state().fold(), unfolding);

  strip.fold();
  EXPECT_FALSE(fixture.model().settings().stripFolded()) << "the menu's fold is ignored";
  // Moving the art clock tells the two phases apart: the fold that waits is stamped when it
  // begins, after the unfold, so it carries now + 1.
  fixture.artNow += 1;
  fixture.model().settings().setStripFolded(true);  // as the settings write it
  StripControllerFixture::settle();
  EXPECT_EQ(strip.state().fold(), unfolding) << "waits for the unfold";
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return strip.state().fold() == FoldPhase::folding(StripFixture::now + 1); }, 2000));
  ASSERT_TRUE(QTest::qWaitFor([&] { return strip.state().fold() == FoldPhase::none(); }, 2000));
  EXPECT_TRUE(strip.placement().badge);
}

// Either reason is enough to skip the phase, with the setting written all the same: a hidden strip
// that has a friend, and a shown strip that has none.
TEST(DesktopOverlayFold, WithNothingOnScreenTheStripFoldsWithoutAPhase) {
  {
    StripControllerFixture fixture;
    fixture.setFriends({"a"});
    fixture.model().settings().setStripHidden(true);
    fixture.strip().start();
    fixture.strip().fold();
    EXPECT_TRUE(fixture.model().settings().stripFolded());
    EXPECT_EQ(fixture.strip().state().fold(), FoldPhase::none()) << "a hidden panel";
  }
  StripControllerFixture fixture;
  fixture.strip().start();
  fixture.strip().fold();
  EXPECT_TRUE(fixture.model().settings().stripFolded());
  EXPECT_EQ(fixture.strip().state().fold(), FoldPhase::none()) << "no cells";
  fixture.strip().unfold();
  EXPECT_EQ(fixture.strip().state().fold(), FoldPhase::none());
}

TEST(DesktopOverlayFold, AStoppedStripsPhaseNeverEnds) {
  StripControllerFixture fixture;
  fixture.setFriends({"a", "b"});
  DesktopOverlay& strip = fixture.strip();
  strip.start();
  strip.fold();
  strip.stop();
  EXPECT_EQ(strip.state().fold(), FoldPhase::none());
  const OverlayPlacement last = strip.placement();
  // Real time passes so that an end still pending from before the stop would show up as a changed
  // placement.
  QTest::qWait(400);
  EXPECT_EQ(strip.placement(), last);
}

// The middle is cut down to whole pixels and the rectangle is read as image pixels, so this suits
// pictures drawn at one pixel to the point.
int alphaAt(const QImage& image, const Rect& rect) {
  return qAlpha(image.pixel(static_cast<int>(rect.midX()), static_cast<int>(rect.midY())));
}

TEST(DesktopOverlayFold, TheFoldGathersTheCellsFromTheLastPlace) {
  StripControllerFixture fixture;
  fixture.setFriends({"a", "b", "c", "d", "e", "f", "g", "h", "i"});
  DesktopOverlay& strip = fixture.strip();
  strip.start();
  strip.fold();
  const OverlayView& view = fixture.panel().view();
  const OverlayContent& content = view.content();
  ASSERT_EQ(content.fold, FoldPhase::folding(StripFixture::now));
  // Both pictures are drawn from the same content at a given time, so no waiting is needed and the
  // art clock stays put.
  const QImage start = OverlayView::picture(content, view.transitions(), StripFixture::now);
  const QImage midway = OverlayView::picture(content, view.transitions(), StripFixture::now + 0.27);
  keepWidgetPicture(start, "strip-folding-0s");
  keepWidgetPicture(midway, "strip-folding-0.27s");
  const Rect first = content.characterRect(0);
  const Rect last = content.characterRect(8);
  EXPECT_EQ(alphaAt(start, last), 255);
  EXPECT_EQ(alphaAt(midway, first), 255) << "the first place has not moved yet";
  EXPECT_EQ(alphaAt(midway, last), 0) << "the last place has gone into the badge";
}

// The plain look's tiles stand still, so every frame painted belongs to the phase.
TEST(DesktopOverlayFold, ThePanelPaintsThroughAPhaseAndRestsAfterIt) {
  StripControllerFixture fixture(nlohmann::json{{"theme", "serious"}, {"stripFolded", true}});
  fixture.setFriends({"a", "b", "c"});
  DesktopOverlay& strip = fixture.strip();
  strip.start();
  EventCount paints(QEvent::Paint);
  fixture.panel().view().installEventFilter(&paints);
  QTest::qWait(100);
  // Paints that came from showing the strip must not count towards the phase.
  paints.count = 0;
  strip.unfold();
  playUntil(
      fixture, [] { return false; }, 0.3);
  ASSERT_NE(strip.state().fold(), FoldPhase::none()) << "still unfolding";
  EXPECT_GE(paints.count, 3) << "frame after frame";
  ASSERT_TRUE(playUntil(
      fixture, [&] { return strip.state().fold() == FoldPhase::none(); }, 2));
  // A frame already scheduled would be counted as a paint at rest, so the count is cleared only
  // when none is left.
  EXPECT_TRUE(playUntil(
      fixture, [&] { return !fixture.panel().frameScheduled(); }, 1))
      << "the tiles' own schedule has nothing to paint";
  paints.count = 0;
  playUntil(
      fixture, [] { return false; }, 0.5);
  EXPECT_EQ(paints.count, 0);
}

}  // namespace
