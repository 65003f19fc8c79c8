/*
 * Presses, drags and releases the desktop strip at points on the screen and checks what comes of
 * it: a friend entered, the strip folded, or the strip carried and its place stored. Distance
 * decides between click and carry, 4 points from the press being enough to carry. A carry keeps a
 * drag record that outlives the drop until the landing is over, and the place is written by the
 * drop, so a lost release leaves it as it was. The tests set the art clock, the uptime and the
 * button state by hand, while landings and phases end in real time.
 */
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QMouseEvent>
#include <QTest>

#include "SignalCount.h"
#include "Sound/SoundEffect.h"
#include "StripControllerFixture.h"
#include "WidgetPictures.h"

namespace {

Rect unionOf(const std::vector<Rect>& cells) {
  Rect all = Rect::null();
  for (const Rect& cell : cells) all = all.united(cell);
  return all;
}

Point middle(const Rect& rect) { return {rect.midX(), rect.midY()}; }

// Kept in order and with repeats, so a comparison also catches a sound played twice or out of
// turn.
std::vector<std::string> sounds(std::initializer_list<SoundEffect> effects) {
  std::vector<std::string> ids;
  for (const SoundEffect effect : effects) ids.emplace_back(effect.eventID());
  return ids;
}

// A started strip of three friends on the bottom Dock's screen.
struct PressFixture : StripControllerFixture {
  explicit PressFixture(nlohmann::json stored = nlohmann::json::object())
      : StripControllerFixture(std::move(stored)) {
    setFriends({"a", "b", "c"});
    strip().start();
  }
  // Read from the placement of the moment, so a point taken earlier goes stale once the strip has
  // moved. An index past the last cell throws.
  Point cellOf(std::size_t index) { return middle(strip().placement().cells.at(index)); }
  // A friend in flight counts as entered. The ids gather over a test, so a later check can name an
  // earlier friend too.
  const std::set<std::string>& entered() { return model().inFlight(); }
  const std::vector<std::string>& played() const { return models.sounds->played; }
};

TEST(DesktopOverlayPress, AThreePointMoveEntersTheFriendAndAFourPointMoveCarriesTheStrip) {
  PressFixture fixture;
  DesktopOverlay& strip = fixture.strip();
  const Point a = fixture.cellOf(0);
  EXPECT_TRUE(fixture.press(a));
  fixture.moveTo({10, 500});
  strip.updateHover(true);
  EXPECT_FALSE(fixture.panel().clickThrough()) << "a held press keeps the mouse";
  // Handled, yet below the threshold: 3 points make no drag record, so the release still counts as
  // a click on the friend.
  EXPECT_TRUE(fixture.dragTo({a.x + 3, a.y}));
  EXPECT_FALSE(strip.state().drag());
  EXPECT_TRUE(fixture.release({a.x + 3, a.y}));
  EXPECT_EQ(fixture.entered(), std::set<std::string>{"a"});

  const Point b = fixture.cellOf(1);
  const QRect frame = fixture.panel().geometry();
  fixture.press(b);
  EXPECT_TRUE(fixture.dragTo({b.x + 4, b.y}));
  ASSERT_TRUE(strip.state().drag());
  EXPECT_EQ(strip.state().grabbed(), StripTarget::ofFriend("b"));
  EXPECT_EQ(strip.state().drag()->samples.back(), (DragSample{StripFixture::now, b.x + 4, -b.y}))
      << "the pointer in the drawing's downward y";
  EXPECT_EQ(strip.placement().offset, (Vector{4, 0}));
  EXPECT_EQ(fixture.panel().geometry(), frame.translated(4, 0));
  EXPECT_EQ(fixture.played(), sounds({SoundEffect::pickUp}));
  fixture.release({b.x + 4, b.y});
  EXPECT_EQ(fixture.entered(), std::set<std::string>{"a"}) << "a drop enters nothing";
  EXPECT_EQ(fixture.played(), sounds({SoundEffect::pickUp, SoundEffect::drop}));
  EXPECT_EQ(fixture.model().settings().stripOffset(), (Vector{4, 0}));
}

TEST(DesktopOverlayPress, ACarriedStripLiftsItsFriendsAndSetsThemDownOnTheDrop) {
  PressFixture fixture;
  const OverlayView& view = fixture.panel().view();
  const Point b = fixture.cellOf(1);
  // A copy, since the view's own content changes with the press.
  const OverlayContent before = view.content();
  fixture.press(b);
  fixture.dragTo({b.x + 20, b.y});
  fixture.artNow += 0.1;
  fixture.dragTo({b.x + 60, b.y + 10});
  // Carried and resting are drawn for the same instant, so moving art looks alike in both and only
  // the carrying can make them differ.
  const double later = fixture.artNow + 0.1;
  const QImage carried = OverlayView::picture(view.content(), view.transitions(), later);
  const QImage resting = OverlayView::picture(before, view.transitions(), later);
  keepWidgetPicture(resting, "strip-resting");
  keepWidgetPicture(carried, "strip-carried");
  EXPECT_NE(carried, resting);
  fixture.release({b.x + 60, b.y + 10});
  // The pointer goes away and the hover is worked out again, because a hovered friend could look
  // different from the strip before the press.
  fixture.moveTo({10, 500});
  fixture.strip().updateHover(false);
  // The drop came 0.1 before later, so at this time the settling is past its full length by 0.1.
  const double settled = later + CorvelDragState::settleTime;
  const QImage landed = OverlayView::picture(view.content(), view.transitions(), settled);
  keepWidgetPicture(landed, "strip-landed");
  EXPECT_EQ(landed, OverlayView::picture(before, view.transitions(), settled))
      << "the same strip, standing again";
}

TEST(DesktopOverlayPress, ADoubleClickEntersOnce) {
  PressFixture fixture;
  const SignalCount starts(&fixture.model(), &AppModel::inFlightChanged);
  const Point a = fixture.cellOf(0);
  fixture.click(a);
  // The 2 is the click count. Both halves report being handled though they enter nobody, the
  // friend being in flight from the first click already.
  EXPECT_TRUE(fixture.press(a, 2));
  EXPECT_TRUE(fixture.release(a)) << "the second click is swallowed up to its release";
  EXPECT_EQ(starts.count(), 1);
  EXPECT_EQ(fixture.entered(), std::set<std::string>{"a"});
  EXPECT_FALSE(fixture.model().toast()) << "no second enter to refuse";
}

TEST(DesktopOverlayPress, ThePanelsPressesReachTheStrip) {
  PressFixture fixture;
  QWidget& view = fixture.panel().view();
  // The friend is found from the pointer the fixture places, not from the event, which says (1, 1)
  // for both the press and the release.
  fixture.moveTo(fixture.cellOf(2));
  const auto send = [&view](QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons held) {
    QMouseEvent event(type, QPointF(1, 1), QPointF(1, 1), button, held, Qt::NoModifier);
    QApplication::sendEvent(&view, &event);
  };
  send(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton);
  send(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton);
  EXPECT_EQ(fixture.entered(), std::set<std::string>{"c"});
}

TEST(DesktopOverlayPress, PressesBesideTheFriendsPass) {
  PressFixture fixture;
  const Point empty{10, 500};
  EXPECT_FALSE(fixture.press(empty));
  EXPECT_FALSE(fixture.release(empty));
  EXPECT_FALSE(fixture.press(empty, 1, Qt::RightButton)) << "no menu where nothing stands";
  EXPECT_FALSE(fixture.press(empty, 1, Qt::LeftButton, Qt::ControlModifier));
  EXPECT_FALSE(fixture.strip().state().drag());
  EXPECT_TRUE(fixture.entered().empty());
}

TEST(DesktopOverlayPress, TheFoldButtonFoldsOnAClickAndCarriesTheStripOnADrag) {
  PressFixture fixture;
  DesktopOverlay& strip = fixture.strip();
  ASSERT_TRUE(strip.placement().foldButtonRect);
  const Point button = middle(*strip.placement().foldButtonRect);
  // The hover update with the pointer on the button is what shows it, so both steps come before
  // the press.
  fixture.moveTo(button);
  strip.updateHover(false);
  ASSERT_TRUE(strip.state().showFoldButton());

  fixture.press(button);
  // 10 points are past the threshold, so the release stores an offset of -10 where a click would
  // have folded.
  fixture.dragTo({button.x - 10, button.y});
  EXPECT_EQ(strip.state().grabbed(), StripTarget::foldButton());
  fixture.release({button.x - 10, button.y});
  EXPECT_FALSE(fixture.model().settings().stripFolded());
  EXPECT_EQ(fixture.model().settings().stripOffset(), (Vector{-10, 0}));

  const Point moved = middle(*strip.placement().foldButtonRect);
  fixture.moveTo(moved);
  strip.updateHover(false);
  fixture.click(moved);
  EXPECT_TRUE(fixture.model().settings().stripFolded());
  EXPECT_EQ(strip.state().fold().kind(), FoldPhase::Kind::folding);
  EXPECT_TRUE(fixture.entered().empty());
}

TEST(DesktopOverlayPress,
     ALostReleaseIsForgottenAfterAQuarterSecondWithTheButtonUpOrAtTheNextPress) {
  PressFixture fixture(nlohmann::json{{"stripOffset", {-30, 0}}});
  DesktopOverlay& strip = fixture.strip();
  const Rect home = unionOf(strip.placement().cells);
  const Point a = fixture.cellOf(0);
  fixture.press(a);
  fixture.dragTo({a.x + 50, a.y});
  ASSERT_EQ(strip.placement().offset, (Vector{20, 0}));

  fixture.uptime += 0.3;
  // Time alone does not forget a press: the button is still reported down.
  fixture.buttonDown = true;
  strip.updateHover(true);
  EXPECT_EQ(strip.placement().offset, (Vector{20, 0})) << "still held, only far away";

  fixture.buttonDown = false;
  // Now 0.55 has passed since the last drag and 0.25 since the update that saw the button held,
  // which is enough with the button up.
  fixture.uptime += 0.25;
  fixture.moveTo({10, 500});
  strip.updateHover(true);
  EXPECT_EQ(unionOf(strip.placement().cells), home) << "snapped back";
  EXPECT_FALSE(strip.state().drag());
  EXPECT_TRUE(fixture.panel().clickThrough());
  EXPECT_EQ(fixture.model().settings().stripOffset(), (Vector{-30, 0})) << "nothing written";
  EXPECT_EQ(fixture.played(), sounds({SoundEffect::pickUp}));

  // The next press forgets a still press the same way, and starts its own.
  fixture.press(a);
  // This press never moved, so if it were finished rather than forgotten, its friend would be
  // entered as well.
  fixture.uptime += 0.3;
  const Point b = fixture.cellOf(1);
  fixture.click(b);
  EXPECT_EQ(fixture.entered(), std::set<std::string>{"b"});

  // Carried onto another display, it goes back to its own.
  fixture.press(a);
  // 1350 to the right and 290 up puts the pointer on the side display, and the strip goes over
  // with it.
  fixture.dragTo({a.x + 1350, a.y + 290});
  ASSERT_EQ(strip.placement().screenFrame, StripControllerFixture::sideDock.frame);
  fixture.uptime += 0.3;
  strip.updateHover(true);
  EXPECT_EQ(strip.placement().screenFrame, StripFixture::bottomDock.frame);
  EXPECT_EQ(unionOf(strip.placement().cells), home);
  EXPECT_EQ(fixture.model().settings().stripScreen(), std::nullopt);

  // A new press holds the button down, but its own coming proves the release was lost,
  // however soon it comes.
  fixture.press(a);
  fixture.dragTo({a.x + 50, a.y});
  ASSERT_NE(unionOf(strip.placement().cells), home);
  // Short of the quarter second and with the button down, so the rule the hover update follows
  // would keep this press.
  fixture.uptime += 0.1;
  fixture.buttonDown = true;
  fixture.press(a);
  EXPECT_EQ(unionOf(strip.placement().cells), home);
  EXPECT_FALSE(strip.state().drag());
  fixture.release(a);
  EXPECT_EQ(fixture.entered(), (std::set<std::string>{"a", "b"})) << "the new press is a click";
  EXPECT_EQ(unionOf(strip.placement().cells), home);
  EXPECT_EQ(fixture.model().settings().stripOffset(), (Vector{-30, 0})) << "nothing written";
}

TEST(DesktopOverlayPress, AStripHiddenWhileCarriedToAnotherDisplayShowsAgainAtItsStoredPlace) {
  PressFixture fixture;
  DesktopOverlay& strip = fixture.strip();
  const Rect home = unionOf(strip.placement().cells);
  const Point a = fixture.cellOf(0);
  fixture.press(a);
  fixture.dragTo({a.x + 1350, a.y + 290});
  ASSERT_EQ(strip.placement().screenFrame, StripControllerFixture::sideDock.frame);

  // Hiding comes in through the settings with no release, so the carry has to be given up without
  // writing a place.
  fixture.model().settings().setStripHidden(true);
  StripControllerFixture::settle();
  ASSERT_TRUE(strip.placement().cells.empty());
  fixture.model().settings().setStripHidden(false);
  StripControllerFixture::settle();
  EXPECT_EQ(strip.placement().screenFrame, StripFixture::bottomDock.frame);
  EXPECT_EQ(unionOf(strip.placement().cells), home);
  EXPECT_EQ(fixture.model().settings().stripScreen(), std::nullopt);
  EXPECT_EQ(fixture.model().settings().stripOffset(), std::nullopt);
}

TEST(DesktopOverlayPress, ADropOnTheDocksScreenStoresTheOffsetAlone) {
  PressFixture fixture;
  const Point a = fixture.cellOf(0);
  // The two numbers are a drag between press and release: 120 points to the left, stored as they
  // are.
  fixture.click(a, -120, 0);
  EXPECT_EQ(fixture.model().settings().stripOffset(), (Vector{-120, 0}));
  EXPECT_EQ(fixture.model().settings().stripScreen(), std::nullopt);
  EXPECT_EQ(fixture.strip().placement().offset, (Vector{-120, 0}));
}

TEST(DesktopOverlayPress, TheStripFollowsThePointerOntoAnotherDisplayAndBack) {
  PressFixture fixture;
  DesktopOverlay& strip = fixture.strip();
  const Rect before = unionOf(strip.placement().cells);
  const Point a = fixture.cellOf(0);
  const Point across{a.x + 1350, a.y + 290};
  fixture.press(a);
  fixture.dragTo({a.x - 10, a.y});
  fixture.dragTo(across);
  EXPECT_EQ(strip.placement().screenFrame, StripControllerFixture::sideDock.frame);
  EXPECT_EQ(strip.placement().edge, DockEdge::left);
  const Rect carried = unionOf(strip.placement().cells);
  // The cells keep their distance to the pointer, moving by exactly 1350 and 290 with no pull
  // towards the new edge.
  EXPECT_EQ(carried.minX(), before.minX() + across.x - a.x) << "the strip stays under the pointer";
  EXPECT_EQ(carried.minY(), before.minY() + across.y - a.y);
  // The placement counts y upwards and Qt downwards, so the frame is converted against the primary
  // screen before the two are compared.
  EXPECT_EQ(fixture.panel().geometry(),
            Screens::toQt(strip.placement().panelFrame, StripControllerFixture::primary).toRect());
  fixture.release(across);
  EXPECT_EQ(fixture.model().settings().stripScreen(), "HDMI-2");
  EXPECT_TRUE(fixture.model().settings().stripOffset());
  EXPECT_EQ(unionOf(strip.placement().cells), carried) << "it stays where it was dropped";

  const Point b = middle(strip.placement().cells.at(1));
  // This point lies on the bottom Dock's screen, so the drop clears the stored display while an
  // offset stays.
  const Point back{300, 300};
  fixture.press(b);
  fixture.dragTo({b.x + 10, b.y});
  fixture.dragTo(back);
  EXPECT_EQ(strip.placement().screenFrame, StripFixture::bottomDock.frame);
  fixture.release(back);
  EXPECT_EQ(fixture.model().settings().stripScreen(), std::nullopt) << "it follows the Dock again";
  EXPECT_TRUE(fixture.model().settings().stripOffset());
  EXPECT_EQ(fixture.played(), sounds({SoundEffect::pickUp, SoundEffect::drop, SoundEffect::pickUp,
                                      SoundEffect::drop}));
}

TEST(DesktopOverlayPress, ADropAtHomeFollowsTheDockUnlessTheStripLivesOnADisplayOfItsOwn) {
  {
    PressFixture fixture(nlohmann::json{{"stripOffset", {-120, 0}}, {"stripScreen", "DP-1"}});
    // -120 + 120 is no offset at all, which is stored as a missing value rather than a zero, and
    // the display's name goes with it.
    fixture.click(fixture.cellOf(0), 120, 0);
    EXPECT_EQ(fixture.model().settings().stripOffset(), std::nullopt);
    EXPECT_EQ(fixture.model().settings().stripScreen(), std::nullopt);
  }
  PressFixture fixture(nlohmann::json{{"stripOffset", {0, 100}}, {"stripScreen", "HDMI-2"}});
  DesktopOverlay& strip = fixture.strip();
  ASSERT_EQ(strip.placement().offset, (Vector{0, 100}));
  // 100 - 100 is home again, but on a display other than the Dock's the name stays, as losing it
  // would move the strip.
  fixture.click(fixture.cellOf(0), 0, -100);
  EXPECT_EQ(fixture.model().settings().stripOffset(), std::nullopt);
  EXPECT_EQ(fixture.model().settings().stripScreen(), "HDMI-2");
  EXPECT_EQ(strip.placement().screenFrame, StripControllerFixture::sideDock.frame)
      << "no jump to the Dock's screen";
  EXPECT_EQ(strip.placement().offset, Vector{});
}

TEST(DesktopOverlayPress, APickUpWithinTheLandingKeepsItsNewRecord) {
  PressFixture fixture;
  DesktopOverlay& strip = fixture.strip();
  const Point a = fixture.cellOf(0);
  fixture.click(a, 10, 0);
  // The drop marks the record with its time instead of removing it; the end of the landing clears
  // both the record and the grabbed target, in real time.
  ASSERT_TRUE(strip.state().drag());
  EXPECT_EQ(strip.state().drag()->droppedAt, StripFixture::now);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !strip.state().drag(); }, 2000));
  EXPECT_FALSE(strip.state().grabbed());

  // A second landing is started and then cut into: the pick-up 0.2 later must get a record of its
  // own.
  fixture.click(fixture.cellOf(0), 10, 0);
  fixture.artNow += 0.2;
  const Point b = fixture.cellOf(1);
  fixture.press(b);
  fixture.dragTo({b.x + 10, b.y});
  ASSERT_TRUE(strip.state().drag());
  EXPECT_EQ(strip.state().drag()->startedAt, StripFixture::now + 0.2) << "a new record";
  EXPECT_EQ(strip.state().grabbed(), StripTarget::ofFriend("b"));
  // Waits in real time for the old landing's end, which would wipe the new record if it did not
  // tell the two apart.
  QTest::qWait(600);
  ASSERT_TRUE(strip.state().drag()) << "the old landing leaves it alone";
  EXPECT_FALSE(strip.state().drag()->droppedAt);
  EXPECT_EQ(strip.state().grabbed(), StripTarget::ofFriend("b"));
}

// Presses the element of `target` as assistive technology does.
void pressAccessibly(OverlayView& view, const StripTarget& target) {
  // The view's accessible children stand in the order of its elements, so an index into one serves
  // the other. The interface belongs to Qt and is not deleted here.
  QAccessibleInterface* root = QAccessible::queryAccessibleInterface(&view);
  const std::vector<OverlayElement>& elements = view.elements();
  for (std::size_t i = 0; i < elements.size(); ++i) {
    if (elements[i].target != target) continue;
    root->child(static_cast<int>(i))
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::pressAction());
    // Left at once, because the press can change the elements this loop refers to.
    return;
  }
  ADD_FAILURE() << "no element for the target";
}

TEST(DesktopOverlayPress, AnAccessibilityPressActsAsAClickOnTheSameTarget) {
  PressFixture fixture;
  DesktopOverlay& strip = fixture.strip();
  OverlayView& view = fixture.panel().view();
  pressAccessibly(view, StripTarget::ofFriend("b"));
  EXPECT_EQ(fixture.entered(), std::set<std::string>{"b"});

  pressAccessibly(view, StripTarget::foldButton());
  EXPECT_TRUE(fixture.model().settings().stripFolded());
  EXPECT_EQ(strip.state().fold(), FoldPhase::folding(StripFixture::now));
  ASSERT_TRUE(QTest::qWaitFor([&] { return strip.state().fold() == FoldPhase::none(); }, 2000));
  ASSERT_TRUE(strip.placement().badge);

  pressAccessibly(view, StripTarget::badge());
  EXPECT_FALSE(fixture.model().settings().stripFolded());
  EXPECT_EQ(strip.state().fold(), FoldPhase::unfolding(StripFixture::now));
}

// The same question from a click on the pill and from its press in the accessibility tree.
TEST(DesktopOverlayPress, TheHintPillAsksToShowEveryFriend) {
  for (const bool accessibly : {false, true})
    for (const bool yes : {true, false}) {
      StripControllerFixture fixture(nlohmann::json{{"waitingOnlyStrip", true}});
      // One friend waits and two work, so the waiting-only strip hides two, the number the
      // question names.
      fixture.model().store().friends.set(
          {StripFixture::friendNamed("ask", "ask",
                                     CorvelState::needsAttention(AttentionKind::approval, "ok?")),
           StripFixture::friendNamed("busy", "busy", CorvelState::working()),
           StripFixture::friendNamed("busy2", "busy2", CorvelState::working())});
      fixture.strip().start();
      const auto pill = fixture.strip().placement().hintRect();
      ASSERT_TRUE(pill);
      // The answer is queued before the press: 0 shows every friend, 1 leaves the strip as it is.
      fixture.models.alerts->next.push_back(yes ? 0 : 1);
      if (accessibly)
        pressAccessibly(fixture.panel().view(), StripTarget::hint());
      else
        fixture.click(middle(*pill));
      // The question may not open inside the press; it comes up once the event loop runs.
      EXPECT_TRUE(fixture.models.alerts->asked.empty()) << "asked after the press";
      StripControllerFixture::settle();
      ASSERT_EQ(fixture.models.alerts->asked.size(), 1U);
      EXPECT_EQ(fixture.models.alerts->asked.front().message, "친구 2명을 숨겨 두었어요");
      EXPECT_EQ(fixture.model().settings().waitingOnlyStrip(), !yes);
      EXPECT_TRUE(fixture.model().inFlight().empty());
    }
}

}  // namespace
