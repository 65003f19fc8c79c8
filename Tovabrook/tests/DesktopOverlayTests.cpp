/*
 * Drives the desktop overlay strip through StripControllerFixture and checks the panel it shows,
 * where that panel stands, which clicks it keeps and what its view is given to draw. A test sets
 * friends and settings, calls start(), changes something and reads the placement, the live state
 * and the calls recorded in fixture.windows and fixture.states. Changes to friends and settings
 * reach the strip only after settle(), while screens, the power gate and updateHover() act at
 * once. Fold phases take time, so tests wait for FoldPhase::none() before they read the new
 * layout. Counters are made after start(), so its own signals stay out of the count.
 */
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include "Platform/Screens.h"
#include "SignalCount.h"
#include "Strip/Controller/OverlayRoot.h"
#include "Strip/HoverPoll.h"
#include "Strip/Window/OverlayPanel.h"
#include "StripControllerFixture.h"

namespace {

// Starts from the null rect, so an empty list gives the null rect back.
Rect unionOf(const std::vector<Rect>& cells) {
  Rect all = Rect::null();
  for (const Rect& cell : cells) all = all.united(cell);
  return all;
}

// Counts over the whole process, hidden panels included, so tests compare with a count taken
// earlier instead of expecting a fixed number.
int panels() {
  const auto widgets = QApplication::topLevelWidgets();
  return static_cast<int>(std::count_if(widgets.begin(), widgets.end(), [](QWidget* widget) {
    return qobject_cast<OverlayPanel*>(widget) != nullptr;
  }));
}

TEST(DesktopOverlay, StartingTwiceMakesOnePanelThatStartsClickThroughAndNeverTakesFocus) {
  StripControllerFixture fixture;
  fixture.setFriends({"a", "b", "c"});
  const int before = panels();
  fixture.strip().start();
  fixture.strip().start();
  // One panel more, although start() ran twice. The exact lists below would also catch a second
  // run, since a repeated window request would add an entry.
  EXPECT_EQ(panels(), before + 1);
  OverlayPanel& panel = fixture.panel();
  const Qt::WindowFlags wanted = Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                                 Qt::WindowDoesNotAcceptFocus | Qt::NoDropShadowWindowHint;
  // Masked with the wanted flags first, so further flags on the window do not fail the check.
  EXPECT_EQ(panel.windowFlags() & wanted, wanted);
  EXPECT_TRUE(panel.testAttribute(Qt::WA_TranslucentBackground));
  EXPECT_TRUE(panel.testAttribute(Qt::WA_ShowWithoutActivating));
  EXPECT_TRUE(panel.testAttribute(Qt::WA_X11DoNotAcceptFocus));
  EXPECT_TRUE(panel.clickThrough());
  EXPECT_TRUE(panel.view().hasMouseTracking());
  const auto window = static_cast<std::uint32_t>(panel.winId());
  EXPECT_TRUE(fixture.windows->clickThrough.at(window));
  EXPECT_EQ(fixture.windows->allDesktops, std::vector<std::uint32_t>{window});
  // The order counts too: the taskbar and pager states are requested before the one that puts the
  // window above others, and each request is made once.
  const std::vector<FakeWindowStates::Change> states = {
      {window, {"_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER"}, true},
      {window, {"_NET_WM_STATE_ABOVE"}, true}};
  EXPECT_EQ(fixture.states->changes, states);
}

TEST(DesktopOverlay, ABottomStripsPanelStandsAtTheLayoutsFrameExactly) {
  StripControllerFixture fixture;
  fixture.setFriends({"a", "b", "c"});
  fixture.strip().start();
  OverlayPanel& panel = fixture.panel();
  EXPECT_TRUE(panel.isVisible());
  // Panel and strip share the centre x = 720: 500 + 440 / 2 for the panel, 624 + 192 / 2 for the
  // strip frame. The panel's top is 900 - 56 - 156 = 688, so its lower edge is at 844, 56 above
  // the bottom of the 900 high screen.
  EXPECT_EQ(panel.geometry(), QRect(500, 900 - 56 - 156, 440, 156));
  EXPECT_EQ(panel.view().geometry(), QRect(0, 0, 440, 156));
  EXPECT_EQ(fixture.model().stripFrame, Rect(624, 70, 192, 84));
  EXPECT_EQ(fixture.model().stripEdge, DockEdge::bottom);
  EXPECT_EQ(panel.view().content().friends.size(), 3u);
}

TEST(DesktopOverlay, ASideStripsPanelIsWiderTowardsTheInsideAndCutToItsScreen) {
  StripControllerFixture fixture(nlohmann::json{{"stripScreen", "HDMI-2"}});
  fixture.setFriends({"a", "b"});
  fixture.strip().start();
  const OverlayPlacement& placement = fixture.strip().placement();
  ASSERT_EQ(placement.edge, DockEdge::left);
  const Rect cells = unionOf(placement.cells);
  // The panel leaves 14 beside the cells but does not pass the screen's left edge at 1440: cells
  // starting at 1450 would give 1440, not 1436. Towards the inside there must be at least 220 more
  // beyond the 14, so that side is checked as a minimum.
  EXPECT_EQ(placement.panelFrame.minX(), std::max(cells.minX() - 14, 1440.0));
  EXPECT_GE(placement.panelFrame.maxX(), cells.maxX() + 14 + 220);
  EXPECT_TRUE(StripControllerFixture::sideDock.frame.contains(placement.panelFrame));
  EXPECT_EQ(fixture.panel().geometry(),
            Screens::toQt(placement.panelFrame, StripControllerFixture::primary).toRect());
}

TEST(DesktopOverlay, NewFriendsOfTheSameCountAreDrawnWithoutMovingThePanel) {
  StripControllerFixture fixture;
  fixture.setFriends({"a", "b", "c"});
  fixture.strip().start();
  const QRect frame = fixture.panel().geometry();
  SignalCount placements(&fixture.strip().state(), &OverlayLiveState::placementChanged);
  fixture.setFriends({"x", "y", "z"});
  // Without this wait the zero below would prove nothing, because a new layout would not have been
  // due yet.
  StripControllerFixture::settle();
  EXPECT_EQ(placements.count(), 0);
  EXPECT_EQ(fixture.panel().geometry(), frame);
  // The view has the new friends even though no placement was signalled, so content has to be fed
  // separately from layout.
  EXPECT_EQ(fixture.panel().view().content().friends.front().id, "x");
}

TEST(DesktopOverlay, ABurstOfNewFriendsLaysTheStripOutOnce) {
  StripControllerFixture fixture;
  fixture.setFriends({"a"});
  fixture.strip().start();
  // Three changes take the strip from one friend to four. The count stays at zero until settle(),
  // then one layout covers them together, and its four cells show that the last list is the one
  // used.
  SignalCount placements(&fixture.strip().state(), &OverlayLiveState::placementChanged);
  fixture.setFriends({"a", "b"});
  fixture.setFriends({"a", "b", "c"});
  fixture.setFriends({"a", "b", "c", "d"});
  EXPECT_EQ(placements.count(), 0) << "nothing before the burst is in";
  StripControllerFixture::settle();
  EXPECT_EQ(placements.count(), 1);
  EXPECT_EQ(fixture.strip().placement().cells.size(), 4u);
}

TEST(DesktopOverlay, HidingTheStripHidesThePanelAndClearsTheDragAndOcclusion) {
  StripControllerFixture fixture;
  fixture.setFriends({"a", "b"});
  fixture.strip().start();
  // Sets by hand what a drag in progress and a covered panel would leave behind, so the checks
  // after hiding can tell clearing from never having been set.
  fixture.strip().state().setDrag(CorvelDragState(StripFixture::now, false));
  fixture.strip().state().setGrabbed(StripTarget::ofFriend("a"));
  fixture.model().gate().setOverlayOccluded(true);
  fixture.model().settings().setStripHidden(true);
  StripControllerFixture::settle();
  EXPECT_FALSE(fixture.panel().isVisible());
  EXPECT_FALSE(fixture.strip().state().drag());
  EXPECT_FALSE(fixture.strip().state().grabbed());
  EXPECT_FALSE(fixture.model().gate().overlayOccluded());
  // The model's frame becomes empty rather than keeping the last position, so readers of
  // stripFrame must handle a strip that is not on screen.
  EXPECT_FALSE(fixture.model().stripFrame);

  // Showing again has to lay the strip out anew and bring back both cells, not merely make the old
  // panel visible.
  fixture.model().settings().setStripHidden(false);
  StripControllerFixture::settle();
  EXPECT_TRUE(fixture.panel().isVisible());
  EXPECT_EQ(fixture.strip().placement().cells.size(), 2u);
}

TEST(DesktopOverlay, AnUnpluggedScreensStripMovesToTheDocksScreenAndBack) {
  StripControllerFixture fixture(nlohmann::json{{"stripScreen", "HDMI-2"}});
  fixture.setFriends({"a", "b"});
  fixture.strip().start();
  EXPECT_EQ(fixture.strip().placement().screenFrame, StripControllerFixture::sideDock.frame);
  // Taking a screen away moves the strip within this call; there is no settle() before the checks.
  fixture.screens.set({StripFixture::bottomDock});
  EXPECT_EQ(fixture.strip().placement().screenFrame, StripFixture::bottomDock.frame);
  EXPECT_EQ(fixture.panel().geometry().top(), 900 - 56 - 156 + 0) << "on the bottom Dock";
  fixture.screens.set({StripFixture::bottomDock, StripControllerFixture::sideDock});
  EXPECT_EQ(fixture.strip().placement().screenFrame, StripControllerFixture::sideDock.frame);
  // The stay on the other screen is not written to the setting. That is what lets the strip find
  // its way back when HDMI-2 returns.
  EXPECT_EQ(fixture.model().settings().stripScreen(), "HDMI-2");
}

TEST(DesktopOverlay, AFoldedStripWithoutFriendsHidesUntilAFriendBringsItsBadge) {
  StripControllerFixture fixture(nlohmann::json{{"stripFolded", true}});
  fixture.strip().start();
  EXPECT_FALSE(fixture.panel().isVisible());
  fixture.setFriends({"a"});
  StripControllerFixture::settle();
  EXPECT_TRUE(fixture.panel().isVisible());
  EXPECT_TRUE(fixture.strip().state().placement().badge);
  // The badge appears straight away, without running a fold phase. The content lists no friends
  // because the badge stands for them while folded.
  EXPECT_EQ(fixture.strip().state().fold(), FoldPhase::none());
  EXPECT_TRUE(fixture.panel().view().content().friends.empty());
}

TEST(DesktopOverlay, ChangingTheFoldSettingLaysOutTheBadgeAfterItsPhaseAndBack) {
  StripControllerFixture fixture;
  fixture.setFriends({"a", "b"});
  fixture.strip().start();
  // A hover set before folding must be gone afterwards, since the cell it names is no longer laid
  // out.
  fixture.strip().state().setHovered("a");
  fixture.model().settings().setStripFolded(true);
  StripControllerFixture::settle();
  EXPECT_TRUE(fixture.model().settings().stripFolded());
  EXPECT_FALSE(fixture.strip().state().hovered());
  // Waits up to two seconds of real time for the phase to finish. The callers assert it, because
  // the badge and cell checks that follow are only meaningful once no phase is running.
  const auto phaseEnds = [&] {
    return QTest::qWaitFor([&] { return fixture.strip().state().fold() == FoldPhase::none(); },
                           2000);
  };
  ASSERT_TRUE(phaseEnds());
  EXPECT_TRUE(fixture.strip().placement().badge);
  fixture.model().settings().setStripFolded(false);
  StripControllerFixture::settle();
  ASSERT_TRUE(phaseEnds());
  EXPECT_FALSE(fixture.strip().placement().badge);
  EXPECT_EQ(fixture.strip().placement().cells.size(), 2u);
}

// Walks the cursor through the zones around the first cell. On the cell the panel takes clicks,
// hovers the friend and shows the fold button; 3 outside, only the button remains; 7 outside,
// beyond the 6 allowed, the button goes too. Each step needs its own updateHover(), which reads
// the position set by moveTo().
TEST(DesktopOverlay, TheCursorDecidesClickThroughTheFoldButtonAndTheHover) {
  StripControllerFixture fixture;
  fixture.setFriends({"a", "b", "c"});
  DesktopOverlay& strip = fixture.strip();
  strip.start();
  const Rect first = strip.placement().cells.front();
  ASSERT_TRUE(strip.placement().foldButtonRect);

  fixture.moveTo({first.midX(), first.midY()});
  strip.updateHover(false);
  EXPECT_FALSE(fixture.panel().clickThrough());
  EXPECT_EQ(strip.state().hovered(), "a");
  EXPECT_TRUE(strip.state().showFoldButton());

  fixture.moveTo({first.minX() - 3, first.midY()});
  strip.updateHover(false);
  EXPECT_TRUE(fixture.panel().clickThrough()) << "3 pt outside the cell";
  EXPECT_FALSE(strip.state().hovered());
  EXPECT_TRUE(strip.state().showFoldButton()) << "still within 6 pt";

  fixture.moveTo({first.minX() - 7, first.midY()});
  strip.updateHover(false);
  EXPECT_FALSE(strip.state().showFoldButton());

  // The button was hidden by the step before. A single update must both show it and make the panel
  // take clicks there, so the decision about clicks has to use the button's new visibility.
  const Rect button = *strip.placement().foldButtonRect;
  fixture.moveTo({button.midX(), button.midY()});
  strip.updateHover(false);
  EXPECT_TRUE(strip.state().showFoldButton());
  EXPECT_FALSE(fixture.panel().clickThrough()) << "the shown button takes clicks";
  EXPECT_FALSE(strip.state().hovered()) << "a control is never hovered";

  // Only the phase changes here, the placement still has its cells. The same point that hovered
  // "a" at the start now finds nothing, so hit testing must look at the phase as well as at the
  // rectangles.
  strip.state().setFold(FoldPhase::unfolding(StripFixture::now));
  fixture.moveTo({first.midX(), first.midY()});
  strip.updateHover(false);
  EXPECT_TRUE(fixture.panel().clickThrough()) << "no cell is hit while unfolding";
  EXPECT_FALSE(strip.state().showFoldButton());
}

TEST(DesktopOverlay, TheHintPillAndTheBadgeTakeClicksButAreNeverHovered) {
  // With this setting, one friend waiting for approval and one working give a placement with a
  // hint pill, which the assertion below requires.
  StripControllerFixture fixture(nlohmann::json{{"waitingOnlyStrip", true}});
  std::vector<Friend> friends = {
      StripFixture::friendNamed("ask", "ask",
                                CorvelState::needsAttention(AttentionKind::approval, "ok?")),
      StripFixture::friendNamed("busy", "busy", CorvelState::working())};
  fixture.model().store().friends.set(friends);
  DesktopOverlay& strip = fixture.strip();
  strip.start();
  const auto pill = strip.placement().hintRect();
  ASSERT_TRUE(pill);
  fixture.moveTo({pill->midX(), pill->midY()});
  strip.updateHover(false);
  // The point has a target and the panel takes the click, yet hovered() stays empty: being
  // clickable and being hovered are separate answers.
  EXPECT_EQ(strip.targetAt({pill->midX(), pill->midY()}), StripTarget::hint());
  EXPECT_FALSE(fixture.panel().clickThrough());
  EXPECT_FALSE(strip.state().hovered());

  fixture.model().settings().setStripFolded(true);
  StripControllerFixture::settle();
  ASSERT_TRUE(QTest::qWaitFor([&] { return strip.state().fold() == FoldPhase::none(); }, 2000));
  // Read only after the phase has ended, because the badge is laid out then and not when the
  // setting changes.
  const auto badge = strip.placement().badgeRect;
  ASSERT_TRUE(badge);
  fixture.moveTo({badge->midX(), badge->midY()});
  strip.updateHover(false);
  EXPECT_EQ(strip.targetAt({badge->midX(), badge->midY()}), StripTarget::badge());
  EXPECT_FALSE(fixture.panel().clickThrough());
  EXPECT_FALSE(strip.state().hovered());
}

// At every pixel the cursor can stand on where a click finds something, the window keeps the
// click while it lets the others through; elsewhere it keeps only what rounding a target's
// fractional edge out to the next pixel adds.
void expectTheWindowKeepsExactlyTheTargets(StripControllerFixture& fixture,
                                           const std::string& when) {
  DesktopOverlay& strip = fixture.strip();
  const QRegion& targets = fixture.panel().targets();
  const auto window = static_cast<std::uint32_t>(fixture.panel().winId());
  // The region handed to the window system must equal the one the panel holds; the pixel walk
  // below then compares that region with targetAt().
  EXPECT_EQ(fixture.windows->kept.at(window), targets) << when;
  const QRect panel = fixture.panel().geometry();
  // Turns a pixel of the panel into a point on the desktop and then into the strip's own
  // coordinates, since targetAt() does not work in panel pixels.
  const auto hit = [&](QPoint local) {
    const QPoint cursor = panel.topLeft() + local;
    return strip.targetAt(Screens::fromQt(cursor, StripControllerFixture::primary)).has_value();
  };
  // Counts the kept pixels so that an empty region cannot pass when targetAt() finds nothing
  // either.
  int kept = 0;
  for (int x = 0; x < panel.width(); ++x) {
    for (int y = 0; y < panel.height(); ++y) {
      const bool inTargets = targets.contains(QPoint(x, y));
      kept += inTargets;
      if (hit({x, y})) {
        // An assertion here leaves only this function, so a bad region reports one pixel instead
        // of thousands, and the calling test still goes on to its next stage.
        ASSERT_TRUE(inTargets) << when << ": a click let through at " << x << ", " << y;
      } else if (inTargets) {
        // A kept pixel without a target must touch one among its eight neighbours. With a left
        // edge at 10.4, for example, the region starts at pixel 10, which misses, while pixel 11
        // hits; pixel 9 in the region would fail.
        bool besideAHit = false;
        for (int dx = -1; dx <= 1; ++dx)
          for (int dy = -1; dy <= 1; ++dy) besideAHit = besideAHit || hit({x + dx, y + dy});
        ASSERT_TRUE(besideAHit) << when << ": a click kept for nothing at " << x << ", " << y;
      }
    }
  }
  EXPECT_GT(kept, 0) << when;
}

// Takes the same panel through four sets of targets: cells with pill, the fold button added, the
// pill alone and the badge alone. A cursor off the targets leaves the panel click-through, so the
// kept region is what still catches a click that comes before the next hover update.
TEST(DesktopOverlay, ClickThroughStillKeepsTheClicksOverEveryTarget) {
  StripControllerFixture fixture(nlohmann::json{{"waitingOnlyStrip", true}});
  fixture.model().store().friends.set(
      {StripFixture::friendNamed("ask", "ask",
                                 CorvelState::needsAttention(AttentionKind::approval, "ok?")),
       StripFixture::friendNamed("wait", "wait",
                                 CorvelState::needsAttention(AttentionKind::approval, "ok?")),
       StripFixture::friendNamed("busy", "busy", CorvelState::working())});
  DesktopOverlay& strip = fixture.strip();
  strip.start();
  ASSERT_TRUE(strip.placement().hint);
  ASSERT_TRUE(strip.placement().foldButtonRect);
  ASSERT_TRUE(fixture.panel().clickThrough());
  expectTheWindowKeepsExactlyTheTargets(fixture, "the cells and the pill");

  const Rect first = strip.placement().cells.front();
  // Just outside the cell but near enough for the fold button, which makes the button a target
  // while the panel as a whole stays click-through.
  fixture.moveTo({first.minX() - 3, first.midY()});
  strip.updateHover(false);
  ASSERT_TRUE(strip.state().showFoldButton());
  ASSERT_TRUE(fixture.panel().clickThrough());
  expectTheWindowKeepsExactlyTheTargets(fixture, "with the shown button");

  strip.state().setFold(FoldPhase::unfolding(StripFixture::now));
  // Setting the phase by hand is followed by an update, so that the cells and the fold button drop
  // out of the region before it is compared.
  strip.updateHover(false);
  expectTheWindowKeepsExactlyTheTargets(fixture, "unfolding, the pill alone");

  // Ends the phase that was set by hand, so that the fold started by the setting begins from a
  // resting strip.
  strip.state().setFold(FoldPhase::none());
  fixture.model().settings().setStripFolded(true);
  StripControllerFixture::settle();
  ASSERT_TRUE(QTest::qWaitFor([&] { return strip.state().fold() == FoldPhase::none(); }, 2000));
  ASSERT_TRUE(strip.placement().badge);
  fixture.moveTo({10, 10});
  strip.updateHover(false);
  expectTheWindowKeepsExactlyTheTargets(fixture, "folded, the badge");
}

// pollCursor() both updates the hover and returns how soon to look again. On a cell it gives near
// while the app is active and far while it is not, but the hover is updated in both cases.
TEST(DesktopOverlay, ThePollFollowsTheCursorAndRestsWhilePaused) {
  StripControllerFixture fixture;
  fixture.setFriends({"a", "b"});
  DesktopOverlay& strip = fixture.strip();
  strip.start();
  const Rect first = strip.placement().cells.front();
  fixture.moveTo({first.midX(), first.midY()});
  EXPECT_EQ(strip.pollCursor(), HoverPoll::far) << "the app is not active";
  EXPECT_EQ(strip.state().hovered(), "a");
  fixture.active = true;
  EXPECT_EQ(strip.pollCursor(), HoverPoll::near);

  fixture.moveTo({first.midX(), 600});
  EXPECT_EQ(strip.pollCursor(), HoverPoll::far);
  EXPECT_FALSE(strip.state().hovered()) << "far away clears the hover";

  // The hover was cleared just before, so putting the cursor back on the cell shows whether a poll
  // still updates: if it did, "a" would be hovered and the panel would take clicks.
  fixture.model().gate().setScreenLocked(true);
  fixture.moveTo({first.midX(), first.midY()});
  EXPECT_EQ(strip.pollCursor(), HoverPoll::idle);
  EXPECT_FALSE(strip.state().hovered()) << "no update while paused";
  EXPECT_TRUE(fixture.panel().clickThrough());
}

TEST(DesktopOverlay, AfterStopNothingActsAnyMore) {
  StripControllerFixture fixture;
  fixture.setFriends({"a", "b"});
  DesktopOverlay& strip = fixture.strip();
  strip.start();
  const int before = panels();
  strip.stop();
  // The panel must be gone when stop() returns, because no events are processed before this count.
  EXPECT_EQ(panels(), before - 1);
  EXPECT_EQ(strip.panel(), nullptr);
  // A copy, so that a later layout could not change both sides of the comparison below.
  const OverlayPlacement last = strip.placement();
  SignalCount placements(&strip.state(), &OverlayLiveState::placementChanged);
  // Size, visibility and number of friends each affect the layout of a running strip; after stop()
  // none of them may signal a placement or alter the last one, which stays readable.
  fixture.model().settings().setStripSize(StripSize::large);
  fixture.model().settings().setStripHidden(true);
  fixture.setFriends({"a", "b", "c"});
  StripControllerFixture::settle();
  EXPECT_EQ(placements.count(), 0);
  EXPECT_EQ(strip.placement(), last);
  EXPECT_EQ(strip.pollCursor(), HoverPoll::idle);
  strip.start();
  EXPECT_EQ(strip.panel(), nullptr) << "a stopped strip stays stopped";
}

// A started strip of one friend below a titled window of the app's own, which has the focus
// while the app is active.
struct OwnWindowFixture : StripControllerFixture {
  // The base fixture is complete before this body runs, so the strip can start first and the
  // window opens after it. On the way out the window is destroyed before the base and its strip.
  OwnWindowFixture() {
    setFriends({"a"});
    strip().start();
    window.setWindowTitle("Tovabrook");
    window.show();
    window.activateWindow();
    active = true;
  }
  // Focus arrives through the event loop some time after activateWindow(), so tests must wait for
  // this before they call keepOnTop() or count restacks.
  bool focused() {
    return QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == window.windowHandle(); });
  }
  QWidget window;
};

TEST(DesktopOverlay, OurOwnTitledWindowStandsAboveTheStripWhileTheAppIsActive) {
  OwnWindowFixture fixture;
  DesktopOverlay& strip = fixture.strip();
  QWidget& window = fixture.window;
  ASSERT_TRUE(fixture.focused());
  strip.keepOnTop();
  EXPECT_FALSE(fixture.panel().staysOnTop());
  // Checked on the native window as well as on the panel, since the window system follows the
  // QWindow's flags.
  EXPECT_FALSE(fixture.panel().windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint));
  ASSERT_FALSE(fixture.windows->restacks.empty());
  // The pair names the panel first and the window that goes above it second. Only the last entry
  // is compared, as earlier stacking may have recorded others.
  EXPECT_EQ(fixture.windows->restacks.back(),
            std::make_pair(static_cast<std::uint32_t>(fixture.panel().winId()),
                           static_cast<std::uint32_t>(window.winId())));

  fixture.active = false;
  strip.keepOnTop();
  EXPECT_TRUE(fixture.panel().staysOnTop());
  EXPECT_TRUE(fixture.panel().windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint));
  // Changing window flags through QWidget hides the widget, so the panel has to be visible again
  // after the switch.
  EXPECT_TRUE(fixture.panel().isVisible());
}

// Another workspace or another active window may have covered the panel or uncovered it.
TEST(DesktopOverlay, EachDesktopChangeStacksThePanelAgainUntilTheStripStops) {
  OwnWindowFixture fixture;
  DesktopOverlay& strip = fixture.strip();
  QWidget& window = fixture.window;
  ASSERT_TRUE(fixture.focused());
  // Drops what starting and gaining focus recorded, so that the single entry below belongs to the
  // signal.
  fixture.windows->restacks.clear();
  emit fixture.desktop->changed();
  ASSERT_EQ(fixture.windows->restacks.size(), 1u);
  EXPECT_EQ(fixture.windows->restacks.back().second, static_cast<std::uint32_t>(window.winId()));

  strip.stop();
  // The signal's sender outlives the strip's work: after stop() the same signal must add no
  // further restack.
  emit fixture.desktop->changed();
  EXPECT_EQ(fixture.windows->restacks.size(), 1u);
}

TEST(DesktopOverlay, WithLowPowerEveryFriendIsCalm) {
  StripControllerFixture fixture;
  fixture.setFriends({"a", "b"});
  fixture.strip().start();
  EXPECT_FALSE(fixture.panel().view().content().isCalm("a"));
  fixture.model().gate().setLowPowerMode(true);
  // Read without settle(), so the gate's change has to reach the view directly. The interval of
  // 1/30 s, about 0.033 s, limits drawing to 30 frames a second.
  const OverlayContent& content = fixture.panel().view().content();
  EXPECT_TRUE(content.isCalm("a"));
  EXPECT_TRUE(content.isCalm("b"));
  EXPECT_EQ(content.environment.minimumFrameInterval, 1.0 / 30);
}

TEST(DesktopOverlay, AStoreChangeFeedsTheViewOnceWithTheNewLineupsCalm) {
  StripControllerFixture fixture;
  fixture.setFriends({"a", "b"}, CorvelState::done());
  fixture.strip().start();
  // A done friend is calm after 61 seconds. The clock and the executor are moved together: the
  // first gives the state its age, the second runs the work that has come due.
  fixture.models.now = fixture.models.now + 61;
  fixture.models.executor.advance(61);
  ASSERT_TRUE(fixture.panel().view().content().isCalm("a"));
  const auto* root = fixture.panel().findChild<OverlayRoot*>();
  ASSERT_NE(root, nullptr);
  // Counts from here, after the feed that made "a" calm. One feed must bring both the new states
  // and the calm worked out from them; feeding the states first and the calm later would count
  // two.
  const SignalCount feeds(root, &OverlayRoot::fed);
  fixture.setFriends({"a", "b"}, CorvelState::needsAttention(AttentionKind::approval, "ok?"));
  StripControllerFixture::settle();
  EXPECT_EQ(feeds.count(), 1);
  EXPECT_FALSE(fixture.panel().view().content().isCalm("a"));
}

TEST(DesktopOverlay, WithoutACompositorThePanelIsCutToWhatTheStripDrawsForAnOpaqueSurface) {
  for (const bool composited : {true, false}) {
    StripControllerFixture fixture;
    // Set before start(), because the surface and the cut are already settled when the panel first
    // shows.
    fixture.windows->composited = composited;
    fixture.setFriends({"a", "b"});
    fixture.strip().start();
    const OverlayContent& content = fixture.panel().view().content();
    const auto window = static_cast<std::uint32_t>(fixture.panel().winId());
    EXPECT_EQ(content.environment.surface, composited ? Surface::blended : Surface::opaque);
    if (composited) {
      // Gives a late cut the chance to happen, so that its absence means something.
      StripControllerFixture::settle();
      EXPECT_FALSE(fixture.windows->cuts.contains(window)) << "never cut";
      continue;
    }
    // Cut as it shows, before any paint.
    ASSERT_TRUE(fixture.windows->cuts.contains(window));
    // An entry without a region means the window is whole. It turns into an empty region here, so
    // the check for the cell fails instead of the test throwing.
    const QRegion mask = fixture.windows->cuts.at(window).value_or(QRegion());
    const Rect cell = content.characterRect(0);
    EXPECT_TRUE(
        mask.contains(QPoint(static_cast<int>(cell.midX()), static_cast<int>(cell.midY()))));
    EXPECT_FALSE(mask.contains(QPoint(2, 2))) << "the empty corner is cut away";
  }
}

// A compositor that starts or stops is taken in at the next change of the drawing.
TEST(DesktopOverlay, ACompositorThatComesOrGoesChangesTheSurfaceAndTheCut) {
  StripControllerFixture fixture;
  fixture.windows->composited = false;
  fixture.setFriends({"a", "b"});
  fixture.strip().start();
  StripControllerFixture::settle();
  const auto window = static_cast<std::uint32_t>(fixture.panel().winId());
  // Three cases are told apart in cuts: no entry is a window never cut, an entry with a region is
  // a cut one, and an entry without a region is one made whole again.
  ASSERT_TRUE(fixture.windows->cuts.at(window).has_value());

  fixture.windows->composited = true;
  // Changes the number of friends to cause a new drawing; switching composited alone sends the
  // strip nothing.
  fixture.setFriends({"a", "b", "c"});
  StripControllerFixture::settle();
  EXPECT_EQ(fixture.panel().view().content().environment.surface, Surface::blended);
  EXPECT_EQ(fixture.windows->cuts.at(window), std::nullopt) << "shown whole again";

  fixture.windows->composited = false;
  fixture.setFriends({"a"});
  StripControllerFixture::settle();
  EXPECT_EQ(fixture.panel().view().content().environment.surface, Surface::opaque);
  EXPECT_TRUE(fixture.windows->cuts.at(window).has_value());
}

// What fades or pops in draws nothing when the drawing changes; the cut must still take it in.
TEST(DesktopOverlay, WithoutACompositorTheCutTakesInWhatFadesOrPopsIn) {
  StripControllerFixture fixture(nlohmann::json{{"stripFolded", true}});
  // Animation time moves only through stepFrame(), so the test decides how far a fade has come.
  fixture.framesByHand = true;
  fixture.windows->composited = false;
  fixture.setFriends({"a", "b", "c"});
  DesktopOverlay& strip = fixture.strip();
  strip.start();
  // Tests the centre of a screen rectangle against the current cut, after moving it into the
  // panel's coordinates. A window without a cut gives false, so a cut that was never made fails
  // the test too.
  const auto kept = [&](const Rect& onScreen) {
    const Point at = fixture.panel().view().content().local({onScreen.midX(), onScreen.midY()});
    const std::optional<QRegion>& cut =
        fixture.windows->cuts[static_cast<std::uint32_t>(fixture.panel().winId())];
    return cut && cut->contains(QPoint(static_cast<int>(at.x), static_cast<int>(at.y)));
  };
  // Runs frames until the animation clock has gained the given seconds, or stops early when
  // stepFrame() returns false, without which a finished animation would loop forever.
  const auto play = [&](double seconds) {
    const double until = fixture.artNow + seconds;
    while (fixture.artNow < until && fixture.stepFrame()) {
    }
  };

  ASSERT_TRUE(strip.placement().badgeRect);
  play(2);
  EXPECT_TRUE(kept(*strip.placement().badgeRect)) << "the badge that popped in";

  strip.unfold();
  // Each try plays a tenth of a second of frames and then lets Qt handle its events, since the
  // frames do not advance while qWaitFor() merely waits.
  ASSERT_TRUE(QTest::qWaitFor(
      [&] {
        play(0.1);
        return strip.state().fold() == FoldPhase::none();
      },
      3000));
  play(2);
  // The placement is read again here, because unfolding replaced the badge with cells.
  for (const Rect& cell : strip.placement().cells) EXPECT_TRUE(kept(cell)) << "an unfolded cell";

  const Rect first = strip.placement().cells.front();
  fixture.moveTo({first.midX(), first.midY()});
  strip.updateHover(false);
  ASSERT_TRUE(strip.state().showFoldButton());
  play(2);
  EXPECT_TRUE(kept(*strip.placement().foldButtonRect)) << "the fold button that faded in";
}

}  // namespace
