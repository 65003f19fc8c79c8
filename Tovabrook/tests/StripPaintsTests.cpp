/*
 * Counts the paint events that reach the strip's view, to hold that it paints only when something
 * on it changes. The fixture steps repaints by hand in art time: start() brings the strip up and
 * clears the count, then play() moves time on and returns the date of each paint. The tests run it
 * over still, calm, paused, hidden and empty strips, and over single changes of input, settling
 * the event loop after a change before they look at the count.
 */
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QTest>

#include "EventCount.h"
#include "Motion/CalmSchedule.h"
#include "StripControllerFixture.h"
#include "WidgetPictures.h"

namespace {

// The strip on repaints stepped by hand, counting the paint events that reach its view.
struct PaintFixture : StripControllerFixture {
  explicit PaintFixture(nlohmann::json stored = nlohmann::json::object())
      : StripControllerFixture(std::move(stored)) {
    // Set before the strip starts, since play() makes the repaints itself through `frames`.
    framesByHand = true;
  }

  // The filter goes on once the strip has started, and the count is cleared only after settling,
  // so the paints of the first showing are not charged to a test.
  void start() {
    strip().start();
    panel().view().installEventFilter(&paints);
    settle();
    paints.count = 0;
  }

  // Plays `seconds` of art time, making each repaint at its date, with the event loop running
  // between them; the art dates of the paints, one entry per paint event.
  std::vector<double> play(double seconds) {
    const double end = artNow + seconds;
    std::vector<double> dates;
    for (;;) {
      const int before = paints.count;
      // A repaint due exactly at the end still belongs to this play, so the loop leaves only when
      // none is due by then and time has run out.
      const bool due = frames && frames->armed() && frames->due <= end;
      if (due) {
        stepFrame();
      } else {
        if (artNow >= end) break;
        // With no repaint due, time moves by at most 0.1 and is cut at the end: play(0.25) with
        // nothing scheduled goes through 0.1, 0.2 and 0.25. The wait after it lets paints asked
        // for by other means arrive and be counted too.
        artNow = std::min(end, artNow + 0.1);
        QTest::qWait(5);
      }
      // A step that brought two paints enters its date twice, one that brought none enters
      // nothing, so the size of the result is the number of paint events.
      dates.insert(dates.end(), paints.count - before, artNow);
    }
    return dates;
  }

  EventCount paints{QEvent::Paint};
};

const std::vector<std::string> threeFriends = {"a", "b", "c"};

TEST(StripPaints, ThePlainLookWithNothingChangingIsNeverPainted) {
  PaintFixture fixture(nlohmann::json{{"theme", "serious"}});
  fixture.setFriends(threeFriends);
  fixture.start();
  EXPECT_FALSE(fixture.panel().frameScheduled());
  EXPECT_TRUE(fixture.play(2).empty());
  EXPECT_FALSE(fixture.panel().frameScheduled());

  fixture.model().settings().setTheme(AppTheme::dessert);
  StripControllerFixture::settle();
  EXPECT_TRUE(fixture.panel().frameScheduled()) << "the characters move";
}

// Calm for the gate: unchanged past its quiet minute.
void calmDown(PaintFixture& fixture) {
  // The model's clock and the executor's timers have to move together; 61 seconds is one past the
  // quiet minute.
  fixture.models.now = fixture.models.now + 61;
  fixture.models.executor.advance(61);
  StripControllerFixture::settle();
}

TEST(StripPaints, CalmDessertFriendsArePaintedOnlyOnTheCalmSchedule) {
  PaintFixture fixture;
  fixture.setFriends(threeFriends);
  fixture.start();
  calmDown(fixture);
  for (const std::string& id : threeFriends)
    ASSERT_TRUE(fixture.panel().view().content().isCalm(id)) << id;
  ASSERT_TRUE(fixture.panel().frameScheduled());
  // Drops what was painted while the friends calmed down.
  fixture.paints.count = 0;

  // Past a whole cycle, so that both paces are crossed.
  const std::vector<double> dates = fixture.play(5);
  ASSERT_GE(dates.size(), 2u);
  int slow = 0;
  int fast = 0;
  int calmDates = 0;
  // Starts at the second paint, as each is measured from the one before it.
  for (std::size_t i = 1; i < dates.size(); ++i) {
    // A calm date after the last paint: the first at which a kept pose or the blink changes.
    double scheduled = *CalmSchedule{}.next(dates[i - 1]);
    // Walks over the calm dates that passed without a paint, counting them: if the paint came at
    // the third date after the last one, calmDates grows by three. The millisecond allows for the
    // rounded wait, the 1e-9 for floating point.
    for (++calmDates; scheduled < dates[i] - 0.001 - 1e-9; ++calmDates)
      scheduled = *CalmSchedule{}.next(scheduled);
    // The wait is asked in whole milliseconds, rounded up.
    EXPECT_GE(dates[i], scheduled - 1e-9) << "paint " << i;
    EXPECT_LE(dates[i], scheduled + 0.001 + 1e-9) << "paint " << i;
    const double step = dates[i] - dates[i - 1];
    // Four a second is a step of 0.25 and twenty a second one of 0.05, so the limits 0.2 and 0.06
    // tell the paces apart; a step between them counts as neither.
    slow += step > 0.2;
    fast += step < 0.06;
  }
  EXPECT_GE(slow, 6) << "at most four a second through most of the cycle";
  EXPECT_GE(fast, 5) << "twenty a second through the blink";
  // The first paint has no step before it, hence the minus one. Strictly less means that at least
  // one calm date went by unpainted.
  EXPECT_LT(static_cast<int>(dates.size()) - 1, calmDates) << "not on dates no pose changes at";

  // What those paints keep on screen: the three friends.
  QWidget& view = fixture.panel().view();
  // Drawn over white, a cell whose middle is still white would have no friend in it.
  const QImage seen = renderOverWhite(view);
  keepWidgetPicture(seen, "strip-calm-paints");
  const OverlayContent& content = fixture.panel().view().content();
  for (std::size_t i = 0; i < threeFriends.size(); ++i) {
    const Rect cell = content.characterRect(i);
    EXPECT_NE(pointColour(seen, cell.midX(), cell.midY()), QColor(Qt::white)) << i;
  }
}

// The three ways the gate pauses the strip, each over friends that move every frame.
TEST(StripPaints, APausedStripIsNeverPaintedAndGoesOnWhenResumed) {
  const std::vector<std::function<void(ActivityGate&, bool)>> pauses = {
      [](ActivityGate& gate, bool on) { gate.setScreenLocked(on); },
      [](ActivityGate& gate, bool on) { gate.setScreensAsleep(on); },
      [](ActivityGate& gate, bool on) { gate.setOverlayOccluded(on); },
  };
  for (std::size_t i = 0; i < pauses.size(); ++i) {
    SCOPED_TRACE(i);
    // A fresh fixture for each way, so that no earlier pause is still in force.
    PaintFixture fixture;
    fixture.setFriends(threeFriends);
    fixture.start();
    // Without this movement first, the empty play under the pause would prove nothing.
    ASSERT_GE(fixture.play(0.1).size(), 2u) << "working friends move frame after frame";
    ActivityGate& gate = fixture.model().gate();
    pauses[i](gate, true);
    ASSERT_TRUE(gate.overlayPaused());
    StripControllerFixture::settle();
    EXPECT_FALSE(fixture.panel().frameScheduled());
    fixture.paints.count = 0;
    EXPECT_TRUE(fixture.play(2).empty());

    pauses[i](gate, false);
    StripControllerFixture::settle();
    EXPECT_TRUE(fixture.panel().frameScheduled());
    EXPECT_GE(fixture.play(0.1).size(), 2u);
  }
}

TEST(StripPaints, AnInputChangeRepaintsOnce) {
  const std::vector<std::function<void(PaintFixture&)>> changes = {
      [](PaintFixture& fixture) {
        // The list is copied, changed in one name and published whole, so the strip has to notice
        // a difference inside a friend, not in their number.
        std::vector<Friend> friends = fixture.model().store().friends.value();
        friends[1].name = "바뀐 이름";
        fixture.model().store().friends.set(friends);
      },
      [](PaintFixture& fixture) { fixture.strip().state().setHovered("b"); },
      [](PaintFixture& fixture) { fixture.model().gate().setLowPowerMode(true); },
  };
  for (std::size_t i = 0; i < changes.size(); ++i) {
    SCOPED_TRACE(i);
    // The plain look has no motion of its own, which leaves the change as the only reason to
    // paint.
    PaintFixture fixture(nlohmann::json{{"theme", "serious"}});
    fixture.setFriends(threeFriends);
    fixture.start();
    changes[i](fixture);
    StripControllerFixture::settle();
    // The count was cleared by start(), so two changes of state painted separately would show here
    // as 2.
    EXPECT_EQ(fixture.paints.count, 1);
    EXPECT_TRUE(fixture.play(1).empty()) << "and rests after it";
  }
}

TEST(StripPaints, NoRepaintIsPendingWhileHiddenOrWithoutCells) {
  PaintFixture fixture;
  fixture.setFriends(threeFriends);
  fixture.start();
  ASSERT_TRUE(fixture.panel().frameScheduled());

  fixture.model().settings().setStripHidden(true);
  StripControllerFixture::settle();
  EXPECT_FALSE(fixture.panel().isVisible());
  EXPECT_FALSE(fixture.panel().frameScheduled());
  EXPECT_TRUE(fixture.play(1).empty());
  fixture.model().settings().setStripHidden(false);
  StripControllerFixture::settle();
  EXPECT_TRUE(fixture.panel().frameScheduled()) << "shown again, the friends move again";

  // An empty list takes away the cells while the strip is not hidden, a separate reason for having
  // no repaint pending.
  fixture.setFriends({});
  StripControllerFixture::settle();
  EXPECT_TRUE(fixture.panel().view().content().placement.cells.empty());
  EXPECT_FALSE(fixture.panel().frameScheduled());
  EXPECT_TRUE(fixture.play(1).empty());
}

}  // namespace
