/*
 * Drives the map view through MapFixture: show() hands friends to the model, the view evaluates on
 * the next turn of the event loop or just before a paint, and the tests read the result from
 * walkState(), evaluation(), layers() or a picture. A change of state is seen as the difference
 * between two evaluations, so tests that want a walk show the friends twice with processEvents()
 * between. The walkers, settle, characters and effects wake-ups are recorded by the fixture and
 * fired by hand, so a test can check both whether one is armed and what delay it last asked for.
 */
#include <algorithm>
#include <cmath>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QCoreApplication>
#include <QImage>
#include <QMenu>
#include <QTest>

#include "Friends/FriendStatus.h"
#include "Map/MapBell.h"
#include "MapFixture.h"
#include "Samples/SampleCorvel.h"
#include "Style/Theme.h"

namespace {

const CorvelState working = CorvelState::working();
const CorvelState trouble = CorvelState::trouble("API Error");

// Whether the pixel is the accent's colour, as the dashed ring draws it.
bool isAccent(QRgb pixel) { return closeTo(QColor(pixel), Theme::accent(), 30); }

// The sample map, seated, with the approval sample selected or nobody.
QImage sampleMap(MapFixture& map, bool selected, const std::string& name) {
  // Paused and frozen before the friends are shown, so that two maps made this way draw the same
  // moment and can be compared pixel by pixel.
  map.holder->setPaused(true);
  map.holder->setFrozenTime(1000.5);
  map.show(SampleCorvel::friends(map.base.now, true));
  map.model().setSelection(selected ? std::optional(std::string(SampleCorvel::approvalID))
                                    : std::nullopt);
  return map.picture(name);
}

// Sends the move straight to the view, so it is handled before this returns and the real cursor
// plays no part. With no button held it counts as hovering.
void moveTo(CorvelMapView& view, QPointF at) {
  QMouseEvent move(QEvent::MouseMove, at, view.mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                   Qt::NoModifier);
  QApplication::sendEvent(&view, &move);
}

void leave(CorvelMapView& view) {
  QEvent left(QEvent::Leave);
  QApplication::sendEvent(&view, &left);
}

// A missing box is recorded as a failure and gives the origin, so the test carries on without
// reading an empty optional.
QPointF centreOf(CorvelMapView& view, const std::string& id) {
  const std::optional<QRectF> box = view.boxOf(id);
  EXPECT_TRUE(box) << id;
  return box ? box->center() : QPointF();
}

// Every bubble drawn for the friend.
std::vector<MapLayers::PlacedBubble> bubblesOf(CorvelMapView& view, const std::string& id) {
  std::vector<MapLayers::PlacedBubble> found;
  // Kept in a local because bubbles() hands out pointers, while the result holds copies that
  // outlive the layers.
  const MapLayers layers = view.layers();
  for (const MapLayers::PlacedBubble* bubble : layers.bubbles())
    if (bubble->id == id) found.push_back(*bubble);
  return found;
}

// Tells whether the friend's bubble is in the focused layer, where the selected and hovered ones
// are expected, apart from how wide it is.
bool isFocusedBubble(CorvelMapView& view, const std::string& id) {
  const MapLayers layers = view.layers();
  return std::ranges::any_of(layers.focusedBubbles, [&](const MapLayers::PlacedBubble& bubble) {
    return bubble.id == id;
  });
}

TEST(CorvelMapView, TheSampleFriendsAreSeatedWithTheirBellsAndTheSelectedRing) {
  MapFixture map;
  const QImage image = sampleMap(map, true, "corvel-map-samples");
  MapFixture plain;
  const QImage unselected = sampleMap(plain, false, "corvel-map-samples-unselected");

  EXPECT_EQ(image.size(), QSize(778, 487));
  EXPECT_TRUE(map.view->walkState().walks.empty()) << "the first sync never walks";

  // The bells of the three urgent samples, at plaza seats 0 to 2.
  const std::vector<QRectF> bells{{310, 86, 12, 13}, {371, 86, 12, 13}, {432, 86, 12, 13}};
  EXPECT_EQ(map.view->layers().bells, bells);
  // Samples the body of each bell. The first spans y 86 to 99, so its pixel is at x 316, y 93.5.
  for (const QRectF& bell : bells)
    EXPECT_TRUE(closeTo(pointColour(image, bell.center().x(), bell.bottom() - 5.5),
                        QColor(0xFF, 0xD2, 0x7A), 20))
        << bell.x();

  // The ring's accent stands round the selected friend and nowhere else.
  const QRect ring(279, 82, 38, 38);
  int ringPixels = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      // A pixel counts when it has the accent's colour in the selected picture alone, which leaves
      // out whatever else on the map happens to be near that colour.
      if (!isAccent(image.pixel(x, y)) || isAccent(unselected.pixel(x, y))) continue;
      EXPECT_TRUE(ring.contains(x, y)) << x << ", " << y;
      ++ringPixels;
    }
  }
  EXPECT_GT(ringPixels, 40) << "the front art covers its lower part";

  const SeatMap& seats = map.model().seats;
  EXPECT_EQ(seats.size(), 11u);
  EXPECT_EQ(seats.at("sample-asleep"), (Seat{CorvelPlace::dorm, 0}));
  EXPECT_EQ(seats.at("sample-deep"), (Seat{CorvelPlace::dorm, 1}));
  EXPECT_EQ(seats.at(std::string(SampleCorvel::approvalID)), (Seat{CorvelPlace::plaza, 0}));
}

TEST(CorvelMapView, DrawsAWalkerOverEverythingSeated) {
  MapFixture map;
  std::vector<Friend> samples = SampleCorvel::friends(map.base.now, true);
  for (Friend& f : samples)
    if (f.id == "sample-done-2") f.stripOut = true;
  map.show(samples);
  map.model().setSelection(std::string(SampleCorvel::approvalID));
  // Lets the first evaluation seat everybody. Without it the two shows would fall into one
  // evaluation, which would be the first sync and start no walk.
  QCoreApplication::processEvents();
  for (Friend& f : samples)
    if (f.id == "sample-working-2") f.state = CorvelState::done();
  map.show(samples);
  QCoreApplication::processEvents();
  // Long enough to be well on the way and short enough that the walk is not over, as the single
  // walker below confirms.
  map.wait(2.4);

  const MapLayers layers = map.view->layers();
  ASSERT_EQ(layers.walkers.size(), 1u);
  const MapLayers::Walker& walker = layers.walkers[0];
  EXPECT_TRUE(walker.placed.view.walking);
  ASSERT_TRUE(walker.bubble);
  EXPECT_EQ(walker.bubble->bubble.message, "광장으로 가는 중");
  const QImage image = map.picture("corvel-map-scene", 2);
  const QRectF bubble = walker.bubble->bubble.rect(walker.bubble->bottomCentre);
  // White just inside the bubble's left edge shows that nothing seated was painted over it.
  EXPECT_TRUE(closeTo(pointColour(image, bubble.left() + 3, bubble.center().y()), Qt::white, 2));
}

TEST(CorvelMapView, EvaluatesOncePerTurnAndBeforePainting) {
  MapFixture map;
  map.show({mapFriend("a", "보리", working)});
  EXPECT_TRUE(map.model().seats.empty()) << "the change waits for the event loop";
  QCoreApplication::processEvents();
  EXPECT_EQ(map.model().seats, (SeatMap{{"a", {CorvelPlace::workshop, 0}}}));

  map.show({mapFriend("b", "밀", working)});
  // There is no processEvents() before this picture on purpose: the paint itself has to bring the
  // evaluation forward. "a" is gone by then, so "b" gets the first workshop seat.
  map.picture("corvel-map-one-friend");
  EXPECT_EQ(map.model().seats, (SeatMap{{"b", {CorvelPlace::workshop, 0}}}))
      << "a pending evaluation runs before the paint";
}

TEST(CorvelMapView, AStateChangeWalksTheFriendAndSettlesItAtTheEnd) {
  MapFixture map;
  map.show({mapFriend("a", "보리", working)});
  QCoreApplication::processEvents();
  EXPECT_FALSE(map.walkers->armed());
  EXPECT_FALSE(map.settle->armed());

  map.show({mapFriend("a", "보리", CorvelState::done())});
  QCoreApplication::processEvents();
  ASSERT_TRUE(map.view->walkState().walks.contains("a"));
  // Read now, because the walk is removed from the state once it has settled.
  const double duration = map.view->walkState().walks.at("a").duration();
  EXPECT_TRUE(map.walkers->armed());
  ASSERT_TRUE(map.settle->armed());
  // The settle is asked for 0.02 seconds after the walk's end, so that it finds the walk finished
  // when it fires.
  EXPECT_NEAR(map.settle->requests.back(), duration + 0.02, 1e-6);
  // The new seat is published as soon as the walk starts, not when the friend gets there.
  EXPECT_EQ(map.model().seats.at("a"), (Seat{CorvelPlace::plaza, 0}));
  EXPECT_EQ(bubblesOf(*map.view, "a").at(0).bubble.message, "광장으로 가는 중");
  EXPECT_EQ(bubblesOf(*map.view, "a").at(0).bubble.maxWidth, 160);

  // A frame redraws and asks for the next; it never evaluates.
  map.wait(1);
  map.walkers->fire();
  EXPECT_TRUE(map.walkers->armed());
  map.picture("corvel-map-walking");

  // One second has already passed, so the clock is now a second beyond the end of the walk and the
  // settle has something to finish.
  map.wait(duration);
  map.settle->fire();
  QCoreApplication::processEvents();
  EXPECT_TRUE(map.view->walkState().walks.empty());
  // The revision goes up when walks are settled, which makes it a count of settles that changed
  // something.
  EXPECT_EQ(map.view->walkState().revision, 1u);
  EXPECT_FALSE(map.walkers->armed()) << "no frame timer once every walk is settled";
  EXPECT_FALSE(map.settle->armed());
  EXPECT_EQ(map.view->layers().still.size(), 1u);
}

TEST(CorvelMapView, ASettleThatFindsNothingFinishedWaitsAgain) {
  MapFixture map;
  map.show({mapFriend("a", "보리", working)});
  QCoreApplication::processEvents();
  map.show({mapFriend("a", "보리", CorvelState::done())});
  QCoreApplication::processEvents();
  const double duration = map.view->walkState().walks.at("a").duration();
  map.wait(duration / 2);
  map.settle->fire();
  // Firing half way finds the walk unfinished, so the revision stays and the settle is asked for
  // again with the time left. For a walk of 4 seconds that is 2 + 0.02.
  EXPECT_EQ(map.view->walkState().revision, 0u);
  ASSERT_TRUE(map.settle->armed());
  EXPECT_NEAR(map.settle->requests.back(), duration / 2 + 0.02, 1e-6);
}

TEST(CorvelMapView, UnderReduceMotionAStateChangeJumpsAndNoTimerRuns) {
  MapFixture map;
  // Emitted before the first show, so that the later change of state is evaluated with motion
  // already reduced.
  emit map.reduceMotion.changed(true);
  map.show({mapFriend("a", "보리", working)});
  QCoreApplication::processEvents();
  map.show({mapFriend("a", "보리", CorvelState::done())});
  QCoreApplication::processEvents();
  EXPECT_TRUE(map.view->walkState().walks.empty());
  EXPECT_EQ(map.model().seats.at("a"), (Seat{CorvelPlace::plaza, 0}));
  EXPECT_FALSE(map.walkers->armed());
  EXPECT_FALSE(map.settle->armed());
  ASSERT_EQ(map.view->layers().still.size(), 1u);
  // The friend is drawn at the first plaza seat straight away, in the still layer and not among
  // the walkers.
  EXPECT_EQ(map.view->layers().still[0].topLeft, QPointF(268, 82));
}

TEST(CorvelMapView, TogglingThePauseSeatsEverybody) {
  MapFixture map;
  map.show({mapFriend("a", "보리", working), mapFriend("b", "밀", working)});
  QCoreApplication::processEvents();
  map.show({mapFriend("a", "보리", CorvelState::done()), mapFriend("b", "밀", working)});
  QCoreApplication::processEvents();
  ASSERT_EQ(map.view->walkState().walks.size(), 1u);
  // Emptied by hand so that finding two seats again below proves the pause published them itself,
  // without a turn of the event loop.
  map.model().seats.clear();

  map.holder->setPaused(true);
  EXPECT_TRUE(map.view->walkState().walks.empty());
  EXPECT_EQ(map.view->walkState().revision, 1u);
  EXPECT_EQ(map.model().seats.size(), 2u) << "published at once";
  QCoreApplication::processEvents();
  EXPECT_FALSE(map.walkers->armed());
  EXPECT_FALSE(map.characters->armed()) << "nothing runs while paused";

  map.holder->setPaused(false);
  // Pausing and resuming each seat everybody, so one pause and one resume bring the revision to 2.
  EXPECT_EQ(map.view->walkState().revision, 2u);
  QCoreApplication::processEvents();
  EXPECT_TRUE(map.characters->armed()) << "the characters move again";
}

TEST(CorvelMapView, SelectingOrHoveringLiftsAndWidensABubble) {
  MapFixture map;
  map.show({mapFriend("a", "보리", working), mapFriend("b", "밀", working),
            mapFriend("c", "콩", working)});
  QCoreApplication::processEvents();
  for (const std::string id : {"a", "b", "c"}) {
    // With three neighbours in the workshop an unfocused bubble is held to 60, while a focused one
    // may grow to 160.
    EXPECT_EQ(bubblesOf(*map.view, id).at(0).bubble.maxWidth, 60) << id;
    EXPECT_FALSE(isFocusedBubble(*map.view, id));
  }

  map.model().setSelection("a");
  moveTo(*map.view, centreOf(*map.view, "b"));
  EXPECT_EQ(map.view->walkState().pointer, "b");
  // The selected and the hovered friend are focused together, so two bubbles can be wide at once.
  EXPECT_EQ(map.view->evaluation().focused, (std::vector<std::string>{"a", "b"}));
  for (const std::string id : {"a", "b"}) {
    ASSERT_EQ(bubblesOf(*map.view, id).size(), 1u) << id;
    EXPECT_EQ(bubblesOf(*map.view, id)[0].bubble.maxWidth, 160) << id;
    EXPECT_TRUE(isFocusedBubble(*map.view, id)) << id;
  }
  EXPECT_EQ(bubblesOf(*map.view, "c").at(0).bubble.maxWidth, 60);

  moveTo(*map.view, centreOf(*map.view, "a"));
  // When both are the same friend it is listed once. A second entry would draw its bubble twice,
  // which the size check after this guards against.
  EXPECT_EQ(map.view->evaluation().focused, (std::vector<std::string>{"a"}));
  ASSERT_EQ(bubblesOf(*map.view, "a").size(), 1u) << "hovered and selected, one wide bubble";
  EXPECT_EQ(bubblesOf(*map.view, "b").at(0).bubble.maxWidth, 60);
  map.picture("corvel-map-focused");
}

TEST(CorvelMapView, ATroubledFriendHasABellSeatedAndNoneWalking) {
  MapFixture map;
  map.show({mapFriend("a", "보리", trouble)});
  QCoreApplication::processEvents();
  const Point seat = CorvelMap::seatPoint({CorvelPlace::plaza, 0});
  // The bell hangs 27 to the right of the seat point and level with its top.
  EXPECT_EQ(
      map.view->layers().bells,
      (std::vector<QRectF>{{seat.x + 27, seat.y, MapBell::size.width(), MapBell::size.height()}}));

  map.show({mapFriend("a", "보리", working)});
  QCoreApplication::processEvents();
  // Turns the friend round after half a second, so that it is in trouble while still walking. The
  // bell is left out then and the bubble names the plaza as its goal.
  map.wait(0.5);
  map.show({mapFriend("a", "보리", trouble)});
  QCoreApplication::processEvents();
  ASSERT_FALSE(map.view->layers().walkers.empty());
  EXPECT_TRUE(map.view->layers().bells.empty());
  EXPECT_EQ(bubblesOf(*map.view, "a").at(0).bubble.message, "광장으로 가는 중");
}

TEST(CorvelMapView, ADormFriendSaysNothingSeatedAndWhereItGoesWalking) {
  MapFixture map;
  map.show({mapFriend("a", "보리", CorvelState::asleep())});
  QCoreApplication::processEvents();
  // A friend seated in the dorm has no bubble at all, so the one found later must come from the
  // walk.
  EXPECT_TRUE(bubblesOf(*map.view, "a").empty());

  map.show({mapFriend("a", "보리", working)});
  QCoreApplication::processEvents();
  // Gives the walk from the dorm to the workshop ample time to end before the friend is sent back.
  map.wait(100);
  map.show({mapFriend("a", "보리", CorvelState::deepSleep())});
  QCoreApplication::processEvents();
  const std::vector<MapLayers::PlacedBubble> walking = bubblesOf(*map.view, "a");
  ASSERT_EQ(walking.size(), 1u);
  EXPECT_EQ(walking[0].bubble.message, "숙소로 가는 중");
  map.picture("corvel-map-to-the-dorm");
}

TEST(CorvelMapView, AHeldWalkerStandsStillAndWalksOnWhenThePointerLeaves) {
  MapFixture map;
  map.show({mapFriend("a", "보리", working)});
  QCoreApplication::processEvents();
  map.show({mapFriend("a", "보리", CorvelState::done())});
  QCoreApplication::processEvents();
  map.wait(1);
  const QPointF held = centreOf(*map.view, "a");
  moveTo(*map.view, held);
  EXPECT_EQ(map.view->walkState().pointer, "a");
  // The timers are brought up to date on the next turn of the event loop, not by the move itself.
  QCoreApplication::processEvents();
  EXPECT_FALSE(map.walkers->armed()) << "the only walker stands still";
  EXPECT_FALSE(map.settle->armed());
  // Three more seconds must leave the held walker exactly where it was, so the time spent held
  // does not count towards the walk.
  map.wait(3);
  EXPECT_EQ(centreOf(*map.view, "a"), held);

  leave(*map.view);
  EXPECT_FALSE(map.view->walkState().pointer);
  QCoreApplication::processEvents();
  EXPECT_TRUE(map.walkers->armed());
  EXPECT_TRUE(map.settle->armed());
}

TEST(CorvelMapView, ThePointerLetsGoWhenItLeavesTheFriendOrTheMap) {
  MapFixture map;
  map.show({mapFriend("a", "보리", working)});
  QCoreApplication::processEvents();
  const QRectF box = *map.view->boxOf("a");

  moveTo(*map.view, box.center());
  // One unit inside the corner is still in the box. The whole box holds the friend, not just its
  // middle.
  moveTo(*map.view, box.bottomRight() - QPointF(1, 1));
  EXPECT_EQ(map.view->walkState().pointer, "a") << "still over its box";
  moveTo(*map.view, box.bottomRight() + QPointF(2, 2));
  EXPECT_FALSE(map.view->walkState().pointer);

  moveTo(*map.view, box.center());
  leave(*map.view);
  EXPECT_FALSE(map.view->walkState().pointer);
  // Each change of the held friend counts once: taken, let go, taken, let go makes 4. The move
  // inside the box changed nothing and adds nothing.
  EXPECT_EQ(map.view->walkState().hoverRevision, 4u);
}

TEST(CorvelMapView, AHeldFriendThatMovedAwayIsLetGoByTheNextMove) {
  MapFixture map;
  map.show({mapFriend("a", "보리", working)});
  QCoreApplication::processEvents();
  // Copied, because the friend's box is somewhere else by the end of the test.
  const QRectF old = *map.view->boxOf("a");
  moveTo(*map.view, old.center());
  map.show({mapFriend("a", "보리", CorvelState::done())});
  QCoreApplication::processEvents();
  EXPECT_EQ(map.view->boxOf("a"), old) << "parked where the pointer holds it";

  // Without motion the parked seat goes and the friend stands at its own, still held.
  emit map.reduceMotion.changed(true);
  QCoreApplication::processEvents();
  ASSERT_EQ(map.view->walkState().pointer, "a");
  EXPECT_NE(map.view->boxOf("a"), old);
  // The pointer is still over the old place but no longer over the friend, so this move has to
  // release it. A resting pointer alone did not.
  moveTo(*map.view, old.center() + QPointF(1, 0));
  EXPECT_FALSE(map.view->walkState().pointer);
}

TEST(CorvelMapView, ADropLetsGoOfTheHeldFriendWhichThenWalks) {
  MapFixture map;
  map.show({mapFriend("a", "보리", working)});
  QCoreApplication::processEvents();
  moveTo(*map.view, centreOf(*map.view, "a"));
  map.show({mapFriend("a", "보리", CorvelState::done())});
  QCoreApplication::processEvents();
  // The friend has a new seat but is held, so it waits in its old place and has no walk yet.
  ASSERT_TRUE(map.view->walkState().waiting.contains("a"));

  // A changed count is what signals a drop. The release and the start of the walk are checked
  // before any event is processed, so both must happen within this call.
  map.model().setDrops(map.model().drops() + 1);
  EXPECT_FALSE(map.view->walkState().pointer);
  ASSERT_TRUE(map.view->walkState().walks.contains("a"));
  // The walk sets out from the workshop seat where the friend was parked, so it does not jump when
  // let go.
  EXPECT_EQ(map.view->walkState().walks.at("a").path.front(),
            CorvelMap::seatPoint({CorvelPlace::workshop, 0}));
  QCoreApplication::processEvents();
  EXPECT_TRUE(map.walkers->armed());
}

TEST(CorvelMapView, AClickSelectsAndADoubleClickAlsoEnters) {
  MapFixture map;
  map.show({mapFriend("a", "보리", working), mapFriend("b", "밀", working)});
  QCoreApplication::processEvents();
  QTest::mouseClick(map.view, Qt::LeftButton, {}, centreOf(*map.view, "b").toPoint());
  EXPECT_EQ(map.model().selection(), "b");
  // Nothing in flight shows that a single click selects without entering.
  EXPECT_TRUE(map.model().inFlight().empty());

  QTest::mouseClick(map.view, Qt::LeftButton, {}, QPoint(400, 470));
  EXPECT_EQ(map.model().selection(), "b") << "a click on no friend changes nothing";

  QTest::mouseDClick(map.view, Qt::LeftButton, {}, centreOf(*map.view, "a").toPoint());
  EXPECT_EQ(map.model().selection(), "a");
  EXPECT_TRUE(map.model().inFlight().contains("a")) << "entering";
}

TEST(CorvelMapView, TheTopmostFriendTakesThePointer) {
  MapFixture map;
  // "b" comes first in the list so that it gets the first seat and has to pass "a" on its way out.
  map.show({mapFriend("b", "밀", working), mapFriend("a", "보리", working)});
  QCoreApplication::processEvents();
  // "b" walks from the first seat along the aisle, past "a" in the seat beside it.
  map.show({mapFriend("b", "밀", CorvelState::done()), mapFriend("a", "보리", working)});
  QCoreApplication::processEvents();
  // Picked so that the two boxes overlap at this moment. The check on intersects() stops the test
  // if a change in pace or path makes this time wrong.
  map.wait(0.97);
  const QRectF a = *map.view->boxOf("a");
  const QRectF b = *map.view->boxOf("b");
  ASSERT_TRUE(a.intersects(b));
  const QPointF shared = a.intersected(b).center();
  // The walker is drawn over the seated friend, so it must also win the shared point, or a click
  // would reach somebody other than the one seen there.
  EXPECT_EQ(map.view->layers().friendAt(shared), "b");
  moveTo(*map.view, shared);
  EXPECT_EQ(map.view->walkState().pointer, "b");
}

TEST(CorvelMapView, TheRightButtonOpensTheFriendsMenuAtTheCursor) {
  MapFixture map;
  map.show({mapFriend("a", "보리", working)});
  QCoreApplication::processEvents();
  const QPoint at = centreOf(*map.view, "a").toPoint();
  QTest::mouseClick(map.view, Qt::RightButton, {}, at);
  // The click returns while the menu is open, so the menu can be found as the active popup.
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  ASSERT_NE(menu, nullptr);
  std::vector<std::string> titles;
  for (const QAction* action : menu->actions()) titles.push_back(action->text().toStdString());
  // The empty title is the separator, which has no text.
  EXPECT_EQ(titles, (std::vector<std::string>{"들어가기", "줄에서 빼기", "", "보내 주기"}));
  EXPECT_EQ(menu->pos(), map.view->mapToGlobal(at));
  EXPECT_FALSE(map.model().selection()) << "the menu selects nothing";
  // An open popup would otherwise stay on and take the mouse from the tests that follow.
  menu->close();
}

TEST(CorvelMapView, WorkshopFriendsMakeItBusy) {
  struct Case {
    int seated;
    int walkingIn;
    int level;
  };
  // Seated workers and those still walking in count alike: the level is 1 from four friends and 2
  // from eight. So 3 + 1 gives 1, 7 + 0 is still 1, and 5 + 3 gives 2.
  for (const Case c :
       {Case{3, 0, 0}, Case{4, 0, 1}, Case{3, 1, 1}, Case{7, 0, 1}, Case{8, 0, 2}, Case{5, 3, 2}}) {
    MapFixture map;
    std::vector<Friend> friends;
    for (int i = 0; i < c.seated + c.walkingIn; ++i)
      friends.push_back(
          mapFriend("f" + std::to_string(i), "친구", i < c.seated ? working : CorvelState::done()));
    map.show(friends);
    // Seats the first group in the workshop and the rest on the plaza, so that making them all
    // work sends just the rest walking.
    QCoreApplication::processEvents();
    for (Friend& f : friends) f.state = working;
    map.show(friends);
    QCoreApplication::processEvents();
    EXPECT_EQ(map.view->layers().walkers.size(), static_cast<std::size_t>(c.walkingIn));
    EXPECT_EQ(map.view->evaluation().busyLevel, c.level) << c.seated << " + " << c.walkingIn;
  }
}

TEST(CorvelMapView, GrowsForTheFullestBuildingAndKeepsItsLeastRows) {
  MapFixture map;
  std::vector<Friend> friends;
  for (int i = 0; i < 21; ++i)
    friends.push_back(mapFriend("f" + std::to_string(i), "친구", CorvelState::done()));
  map.show(friends);
  QCoreApplication::processEvents();
  EXPECT_EQ(map.view->evaluation().rows, 6);
  // Each row beyond the usual height adds 71: 487 + 71 = 558 for six rows, and 487 + 2 * 71 = 629
  // for seven.
  EXPECT_EQ(map.view->size(), QSize(778, 558));
  map.picture("corvel-map-six-rows");

  // Seven rows asked for at construction are kept even though no friend needs them.
  MapFixture tall(7);
  EXPECT_EQ(tall.view->size(), QSize(778, 629));
}

TEST(CorvelMapView, PaintsAndFindsFriendsThroughItsScale) {
  MapFixture map;
  map.holder->setPaused(true);
  map.holder->setFrozenTime(1000.5);
  map.show({mapFriend("a", "보리", trouble), mapFriend("b", "밀", trouble)});
  QCoreApplication::processEvents();
  map.view->setScale(0.5);
  // Half of 487 is 243.5, and the widget rounds it up to 244.
  EXPECT_EQ(map.view->size(), QSize(389, 244));
  // boxOf() answers in the widget's own scaled coordinates: the natural box at (329, 82) and 60
  // wide becomes (164.5, 41) and 30 wide.
  EXPECT_EQ(map.view->boxOf("b"), QRectF(329 / 2.0, 41, 30, 30));
  const QImage image = map.picture("corvel-map-half");
  // The layers stay in natural units at any scale, so the bell's position is halved before the
  // picture is sampled.
  const QRectF bell = map.view->layers().bells.at(1);
  EXPECT_TRUE(closeTo(pointColour(image, bell.center().x() / 2, (bell.bottom() - 5.5) / 2),
                      QColor(0xFF, 0xD2, 0x7A), 30));

  // The middle of the natural box is (359, 112), which is (179.5, 56) on the scaled widget. The
  // view has to undo the scale to find "b" there.
  moveTo(*map.view, QPointF(329 + 30, 82 + 30) / 2);
  EXPECT_EQ(map.view->walkState().pointer, "b");
  map.view->setScale(1);
  EXPECT_EQ(map.view->size(), QSize(778, 487));
}

TEST(CorvelMapView, TheCharactersMoveOnOneWakeUpThatStopsWhilePausedOrFrozen) {
  MapFixture map;
  map.show({mapFriend("a", "보리", working), mapFriend("b", "밀", CorvelState::asleep())});
  QCoreApplication::processEvents();
  ASSERT_TRUE(map.characters->armed());
  // The wake-up may be asked for sooner than a sixtieth of a second but not later. The tiny
  // addition allows for rounding.
  EXPECT_LE(map.characters->requests.back(), 1.0 / 60 + 1e-9);
  map.wait(0.02);
  map.characters->fire();
  EXPECT_TRUE(map.characters->armed()) << "the next frame";

  map.holder->setFrozenTime(12);
  QCoreApplication::processEvents();
  EXPECT_FALSE(map.characters->armed());
}

TEST(CorvelMapView, TheEffectsRunOnlyForABusyWorkshopAtTwentyFramesASecond) {
  MapFixture map;
  std::vector<Friend> friends;
  // Three workers are one short of a busy workshop, and the fourth friend waits on the plaza.
  for (int i = 0; i < 4; ++i)
    friends.push_back(
        mapFriend("f" + std::to_string(i), "친구", i < 3 ? working : CorvelState::done()));
  map.show(friends);
  QCoreApplication::processEvents();
  EXPECT_FALSE(map.effects->armed()) << "a calm workshop stands still";

  friends[3].state = working;
  map.show(friends);
  // The fourth friend is on its way now and already counts, so the effects start before it sits
  // down.
  QCoreApplication::processEvents();
  ASSERT_TRUE(map.effects->armed());
  // A twentieth of a second, for twenty frames a second.
  EXPECT_NEAR(map.effects->requests.back(), 0.05, 1e-6);

  map.holder->setPaused(true);
  QCoreApplication::processEvents();
  EXPECT_FALSE(map.effects->armed());
  map.holder->setPaused(false);
  QCoreApplication::processEvents();
  EXPECT_TRUE(map.effects->armed());
  map.holder->setFrozenTime(3);
  QCoreApplication::processEvents();
  EXPECT_FALSE(map.effects->armed());
  // Thawed first, since a frozen time alone would keep the effects off and hide whether reduced
  // motion does.
  map.holder->setFrozenTime(std::nullopt);
  emit map.reduceMotion.changed(true);
  QCoreApplication::processEvents();
  EXPECT_FALSE(map.effects->armed()) << "left out";
}

TEST(CorvelMapView, EachDrawnFriendIsAnAccessibleButtonInMapOrder) {
  MapFixture map;
  map.holder->setPaused(true);
  const std::vector<Friend> samples = SampleCorvel::friends(map.base.now, true);
  map.show(samples);
  map.model().setSelection("sample-trouble");
  QCoreApplication::processEvents();

  QAccessibleInterface* root = QAccessible::queryAccessibleInterface(map.view);
  ASSERT_NE(root, nullptr);
  ASSERT_EQ(root->childCount(), 11);
  // The expected order comes from the published seats, so the accessible children are compared
  // with the map and not with the order of the samples.
  const std::vector<std::string> order = CorvelMap::ordered(map.model().seats);
  const Localizer& here = Localizer::current();
  for (int i = 0; i < 11; ++i) {
    QAccessibleInterface* child = root->child(i);
    const std::string& id = order[static_cast<std::size_t>(i)];
    const Friend& f = *findFriend(samples, id);
    EXPECT_EQ(child->role(), QAccessible::Button);
    EXPECT_EQ(child->text(QAccessible::Name).toStdString(),
              FriendStatus::voiceOver(f, true, AppTheme::dessert, here));
    EXPECT_EQ(child->state().selected, id == "sample-trouble") << id;
    EXPECT_EQ(root->indexOfChild(child), i);
  }
  EXPECT_EQ(order.front(), "sample-working-1") << "the workshop first";
  EXPECT_EQ(order.back(), "sample-deep");
  // The size on screen equals the natural 60 by 60 box because the map is at full scale here.
  EXPECT_EQ(root->child(0)->rect().size(), QSize(60, 60));

  // With this setting on, the spoken name has to match the text made with the second argument
  // false, so the names follow the settings without new friends being shown.
  map.model().settings().setWaitingOnlyStrip(true);
  QCoreApplication::processEvents();
  EXPECT_EQ(root->child(0)->text(QAccessible::Name).toStdString(),
            FriendStatus::voiceOver(*findFriend(samples, "sample-working-1"), false,
                                    AppTheme::dessert, here));

  // Pressing through the accessibility interface selects like a click would. The last child is
  // "sample-deep", which was not selected before.
  root->child(10)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_EQ(map.model().selection(), "sample-deep");
}

TEST(CorvelMapView, AFriendArrivingWalksInFromTheRoad) {
  MapFixture map;
  map.show({mapFriend("a", "보리", working)});
  QCoreApplication::processEvents();
  // Noted before the friend is shown, so that the evaluation which first sees it already knows it
  // as an arrival.
  map.model().noteArrival("new", map.base.now);
  map.show({mapFriend("a", "보리", working), mapFriend("new", "새", CorvelState::newFriend())});
  QCoreApplication::processEvents();
  ASSERT_TRUE(map.view->walkState().walks.contains("new"));
  // The path begins 40 to the left of the map's edge at x 0, so the friend comes into view and
  // does not appear in the middle of the map.
  EXPECT_EQ(map.view->walkState().walks.at("new").path.front().x, -40);
}

}  // namespace
