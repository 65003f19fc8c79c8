/*
 * Checks how friends move between seats on the map: a single Walk as geometry over time, then
 * WalkState, which turns changed lists of friends into walks. Each sync assigns seats and, when
 * animated, starts, redirects, parks or skips a walk for those whose seat changed. Positions are
 * computed from the time passed in, so the tests set the time themselves and never wait. Hovering
 * pauses a walker or parks a friend at its old seat, and a finished walk stays in the map until
 * settle removes it.
 */
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Map/CorvelMap.h"
#include "Map/WalkState.h"

namespace {

using Walk = WalkState::Walk;

Friend friendIn(std::string id, CorvelState state) {
  return Friend{.id = std::move(id), .state = std::move(state)};
}

std::vector<Friend> many(int count, const CorvelState& state) {
  std::vector<Friend> friends;
  for (int i = 0; i < count; ++i) friends.push_back(friendIn("f" + std::to_string(i), state));
  return friends;
}

// The first `count` friends of the list moved into the state.
std::vector<Friend> moved(std::vector<Friend> friends, int count, const CorvelState& state) {
  // Works on the copy taken by value, so a test can derive several later lists from one starting
  // list.
  for (int i = 0; i < count; ++i) friends[static_cast<std::size_t>(i)].state = state;
  return friends;
}

// The clock lambda holds a pointer to this object, so a copied Walks would still read the time of
// the one it came from.
struct Walks {
  double now = 0;
  WalkState walk{[this] { return now; }};

  // Seats the friends, then animates every later call.
  void sync(const std::vector<Friend>& friends, double at,
            const std::set<std::string>& arriving = {}) {
    // Sets the clock to the time passed to sync, so both sources of time agree.
    now = at;
    walk.sync(friends, at, true, arriving);
  }

  // Filters by time because walks may still hold finished ones that have not been settled.
  std::set<std::string> walking(double at) const {
    std::set<std::string> ids;
    for (const auto& [id, one] : walk.walks)
      if (one.unfinished(at)) ids.insert(id);
    return ids;
  }
};

TEST(Walk, MarksAreCumulativeLengthsAndTheDurationIsAtOneHundredPointsASecond) {
  // The path runs 300 points right and then 400 down, 700 in all, which takes 7 seconds. At
  // exactly 7 the walk is already over.
  const Walk walk = Walk::along({{0, 0}, {300, 0}, {300, 400}}, 0);
  EXPECT_EQ(walk.marks, (std::vector<double>{0, 300, 700}));
  EXPECT_EQ(walk.length(), 700);
  EXPECT_EQ(walk.duration(), 7);
  EXPECT_TRUE(walk.running());
  EXPECT_TRUE(walk.unfinished(6.9));
  EXPECT_FALSE(walk.unfinished(7));

  EXPECT_EQ(Walk::along({}, 0).length(), 0);
  EXPECT_EQ(Walk::along({{4, 5}}, 0).marks, std::vector<double>{0});
  EXPECT_FALSE(Walk::along({{4, 5}}, 0).unfinished(0)) << "a walk that goes nowhere is over";
  // Without a start time the walk begins paused.
  EXPECT_FALSE(Walk::along({{0, 0}, {10, 0}}, std::nullopt).running());
}

TEST(Walk, WalkedTimeGrowsOnlyWhileRunning) {
  Walk walk = Walk::along({{0, 0}, {1000, 0}}, 10);
  // Walked time is what was saved before plus the time since resumed: at 12 that is 2 + (12 - 10)
  // = 4. At 9 the second part would be negative and counts as zero.
  walk.elapsed = 2;
  EXPECT_EQ(walk.walked(12), 4);
  EXPECT_EQ(walk.walked(9), 2) << "nothing before the run began";
  walk.resumed.reset();
  EXPECT_EQ(walk.walked(100), 2);
  // The path needs 10 seconds and only 2 were walked, so waiting longer does not finish it.
  EXPECT_TRUE(walk.unfinished(1000)) << "a paused walk short of its end stays unfinished";
}

TEST(Walk, PointsAlongThePathAndTheWayTheyFace) {
  struct Case {
    std::string name;
    std::vector<Point> path;
    double t;
    Walk::Pose expected;
  };
  // At 5 seconds 500 points are walked: 300 to the right and 200 down, which gives {300, 200}. A
  // vertical segment keeps the last sideways direction, or faces right if there was none, and a
  // finished walk faces right again.
  const std::vector<Point> rightThenDown{{0, 0}, {300, 0}, {300, 400}};
  const std::vector<Case> cases = {
      {"on the first segment", rightThenDown, 1, {{100, 0}, false}},
      {"down keeps facing right", rightThenDown, 5, {{300, 200}, false}},
      {"past the end", rightThenDown, 8, {{300, 400}, false}},
      {"down keeps facing left", {{300, 0}, {0, 0}, {0, 100}}, 3.5, {{0, 50}, true}},
      {"a first segment down faces right", {{0, 0}, {0, 100}, {-50, 100}}, 0.5, {{0, 50}, false}},
      {"left at the end faces right", {{300, 0}, {0, 0}}, 9, {{0, 0}, false}},
      {"no path", {}, 1, {{0, 0}, false}},
      {"one point", {{7, 8}}, 1, {{7, 8}, false}},
  };
  for (const Case& c : cases) EXPECT_EQ(Walk::along(c.path, 0).point(c.t), c.expected) << c.name;
}

// Five rows is the starting value, which routes use until a fuller building needs more. An unknown
// id gives a default position and no seat instead of an error.
TEST(WalkState, StartsEmptyAndUnsyncedWithFiveRows) {
  const WalkState walk([] { return 42.0; });
  EXPECT_TRUE(walk.seats.empty());
  EXPECT_EQ(walk.rows, 5);
  EXPECT_TRUE(walk.walks.empty());
  EXPECT_TRUE(walk.waiting.empty());
  EXPECT_FALSE(walk.synced);
  EXPECT_FALSE(walk.pointer);
  EXPECT_EQ(walk.revision, 0u);
  EXPECT_EQ(walk.hoverRevision, 0u);
  EXPECT_EQ(walk.clock(), 42);
  EXPECT_EQ(walk.position("nobody", 0), WalkState::Position{});
  EXPECT_FALSE(walk.shownSeat("nobody"));
}

// At 260 and 518 the building further left wins, and 519 already belongs to the dorm. Values
// beyond either end go to the outermost building.
TEST(WalkState, TheNearestBuildingKeepsTheEarlierOnATie) {
  EXPECT_EQ(WalkState::nearest(389), CorvelPlace::plaza);
  EXPECT_EQ(WalkState::nearest(260), CorvelPlace::workshop);
  EXPECT_EQ(WalkState::nearest(518), CorvelPlace::plaza);
  EXPECT_EQ(WalkState::nearest(519), CorvelPlace::dorm);
  EXPECT_EQ(WalkState::nearest(-40), CorvelPlace::workshop);
  EXPECT_EQ(WalkState::nearest(2000), CorvelPlace::dorm);
}

// There is no earlier seat to walk from, so even ids marked as arriving are simply seated.
TEST(WalkState, TheFirstSyncSeatsEverybodyWithoutWalking) {
  Walks w;
  const std::vector<Friend> friends{friendIn("a", CorvelState::working()),
                                    friendIn("b", CorvelState::asleep())};
  w.sync(friends, 5, {"a", "b"});
  EXPECT_TRUE(w.walk.synced);
  EXPECT_TRUE(w.walk.walks.empty());
  EXPECT_EQ(w.walk.seats,
            (SeatMap{{"a", {CorvelPlace::workshop, 0}}, {"b", {CorvelPlace::dorm, 0}}}));
  EXPECT_EQ(w.walk.position("b", 5),
            (WalkState::Position{CorvelMap::seatPoint({CorvelPlace::dorm, 0})}));
}

TEST(WalkState, OneChangedSeatStartsOneWalkFromTheOldSeatPoint) {
  Walks w;
  std::vector<Friend> friends{friendIn("a", CorvelState::working()),
                              friendIn("b", CorvelState::working())};
  w.sync(friends, 0);
  // Only "a" changes buildings. "b" keeps seat 1 although seat 0 beside it is now free, so no
  // second walk starts.
  friends[0].state = CorvelState::done();
  w.sync(friends, 10);

  ASSERT_EQ(w.walk.walks.size(), 1u);
  const Walk& walk = w.walk.walks.at("a");
  const Seat plaza{CorvelPlace::plaza, 0};
  const Point from = CorvelMap::seatPoint({CorvelPlace::workshop, 0});
  EXPECT_EQ(walk.path, CorvelMap::route(from, CorvelPlace::workshop, plaza, 5));
  EXPECT_EQ(walk.resumed, 10);
  EXPECT_EQ(w.walk.position("a", 10), (WalkState::Position{from, true, false}));
  const double end = 10 + walk.duration();
  EXPECT_EQ(w.walk.position("a", end), (WalkState::Position{CorvelMap::seatPoint(plaza)}));
  EXPECT_EQ(w.walk.position("b", 10),
            (WalkState::Position{CorvelMap::seatPoint({CorvelPlace::workshop, 1})}));
  EXPECT_EQ(w.walk.nextFinish(), end);
  // Starting a walk through sync does not raise either revision; settling and hovering do that.
  EXPECT_EQ(w.walk.revision, 0u);
  EXPECT_EQ(w.walk.hoverRevision, 0u);
}

TEST(WalkState, ANewFriendWalksInAlongTheEntryRoadOnlyWhenArriving) {
  Walks w;
  const Friend a = friendIn("a", CorvelState::working());
  w.sync({a}, 0);
  w.sync({a, friendIn("quiet", CorvelState::done())}, 1);
  EXPECT_TRUE(w.walk.walks.empty()) << "seen for the first time but not arriving";

  // "quiet" is gone from this list, so its plaza seat 0 is free again and "new" receives it.
  w.sync({a, friendIn("new", CorvelState::done())}, 2, {"new"});
  ASSERT_EQ(w.walk.walks.size(), 1u);
  EXPECT_EQ(w.walk.walks.at("new").path,
            CorvelMap::entryRoute({CorvelPlace::plaza, 0}, w.walk.rows));
  EXPECT_EQ(w.walk.walks.at("new").resumed, 2);
}

TEST(WalkState, AtMostSixWalkAndTheRestJump) {
  Walks w;
  const std::vector<Friend> seven = many(7, CorvelState::working());
  w.sync(seven, 0);
  w.sync(moved(seven, 7, CorvelState::done()), 1);
  EXPECT_EQ(w.walking(1), (std::set<std::string>{"f0", "f1", "f2", "f3", "f4", "f5"}));
  EXPECT_EQ(w.walk.position("f6", 1),
            (WalkState::Position{CorvelMap::seatPoint({CorvelPlace::plaza, 6})}));

  Walks four;
  four.sync(seven, 0);
  // Four walk from time 1, which leaves two places at time 2. f4 and f5 take them and f6 goes
  // straight to its seat.
  four.sync(moved(seven, 4, CorvelState::done()), 1);
  four.sync(moved(seven, 7, CorvelState::done()), 2);
  EXPECT_EQ(four.walking(2), (std::set<std::string>{"f0", "f1", "f2", "f3", "f4", "f5"}));
  EXPECT_FALSE(four.walk.walks.contains("f6"));
}

TEST(WalkState, AMoverAlreadyWalkingIsRedirectedFromWhereItStands) {
  Walks w;
  const std::vector<Friend> six = many(6, CorvelState::working());
  w.sync(six, 0);
  std::vector<Friend> friends = moved(six, 6, CorvelState::done());
  w.sync(friends, 0);
  const WalkState::Position halfway = w.walk.position("f2", 1.5);
  // The walk must still be under way, or the redirect below would start from a seat and prove
  // nothing.
  ASSERT_TRUE(halfway.walking);

  friends[2].state = CorvelState::asleep();
  w.sync(friends, 1.5);
  EXPECT_EQ(w.walking(1.5).size(), 6u);
  const Walk& turned = w.walk.walks.at("f2");
  // The new route starts at the point reached so far and treats the building nearest to it as the
  // one being left. The friend keeps its place among the six, so the count does not change.
  EXPECT_EQ(turned.path, CorvelMap::route(halfway.point, WalkState::nearest(halfway.point.x),
                                          {CorvelPlace::dorm, 0}, 5));
  EXPECT_EQ(turned.path.front(), halfway.point);

  // Turned again before reaching the dorm, it turns from where it is then.
  const WalkState::Position later = w.walk.position("f2", 2);
  friends[2].state = CorvelState::working();
  w.sync(friends, 2);
  EXPECT_EQ(w.walk.walks.at("f2").path.front(), later.point);
  EXPECT_EQ(w.walk.walks.at("f2").path.back(), CorvelMap::seatPoint(w.walk.seats.at("f2")));
}

TEST(WalkState, HoveringAWalkerHoldsItWhereItIsUntilThePointerLeaves) {
  Walks w;
  std::vector<Friend> friends{friendIn("a", CorvelState::working())};
  w.sync(friends, 0);
  friends[0].state = CorvelState::done();
  w.sync(friends, 0);
  const WalkState::Position atOne = w.walk.position("a", 1);

  // One second has been walked by now. Pausing saves it as elapsed and stops the count, so the
  // position at 4 equals the one at 1.
  w.walk.setHovered("a", 1);
  EXPECT_EQ(w.walk.pointer, "a");
  EXPECT_EQ(w.walk.hoverRevision, 1u);
  EXPECT_EQ(w.walk.position("a", 4), atOne) << "still walking, standing still";
  // The only walk is paused, so there is no finish time to wait for.
  EXPECT_FALSE(w.walk.nextFinish());
  w.walk.setHovered("a", 2);
  EXPECT_EQ(w.walk.hoverRevision, 1u) << "the same friend changes nothing";

  w.walk.setHovered(std::nullopt, 5);
  EXPECT_EQ(w.walk.hoverRevision, 2u);
  const Walk unpaused = Walk::along(w.walk.walks.at("a").path, 0);
  // Resumed at 5, the walk has 1 + (6 - 5) = 2 seconds behind it at 6, so it matches an unpaused
  // walk at 2. Its end is the full duration after 5, less the second already walked.
  EXPECT_EQ(w.walk.position("a", 6),
            (WalkState::Position{unpaused.point(2).point, true, unpaused.point(2).facingLeft}));
  EXPECT_EQ(w.walk.nextFinish(), 5 + unpaused.duration() - 1);
}

TEST(WalkState, AHoveredFriendWhoseSeatMovesStaysParkedThenWalksFromThere) {
  Walks w;
  std::vector<Friend> friends{friendIn("a", CorvelState::working())};
  w.sync(friends, 0);
  w.walk.setHovered("a", 0);
  friends[0].state = CorvelState::done();
  w.sync(friends, 1);
  const Seat workshop{CorvelPlace::workshop, 0};
  EXPECT_TRUE(w.walk.walks.empty());
  // The new seat is stored at once, while waiting keeps the old one for display. Code that draws a
  // friend must therefore ask shownSeat or position and not seats.
  EXPECT_EQ(w.walk.shownSeat("a"), workshop);
  EXPECT_EQ(w.walk.seats.at("a"), (Seat{CorvelPlace::plaza, 0}));
  EXPECT_EQ(w.walk.position("a", 1), (WalkState::Position{CorvelMap::seatPoint(workshop)}));

  friends[0].state = CorvelState::asleep();
  w.sync(friends, 2);
  EXPECT_EQ(w.walk.shownSeat("a"), workshop) << "the first parked seat stays";

  w.walk.setHovered(std::nullopt, 3);
  EXPECT_TRUE(w.walk.waiting.empty());
  ASSERT_TRUE(w.walk.walks.contains("a"));
  // The walk leads directly from the parked seat to the latest one. The plaza, assigned in
  // between, is never visited.
  EXPECT_EQ(w.walk.walks.at("a").path,
            CorvelMap::route(CorvelMap::seatPoint(workshop), CorvelPlace::workshop,
                             {CorvelPlace::dorm, 0}, 5));
  EXPECT_EQ(w.walk.walks.at("a").resumed, 3);
}

TEST(WalkState, AParkedFriendIsPlacedAtOnceWhenSixWalk) {
  Walks w;
  std::vector<Friend> friends = many(7, CorvelState::working());
  w.sync(friends, 0);
  w.walk.setHovered("f6", 0);
  friends = moved(friends, 7, CorvelState::done());
  w.sync(friends, 1);
  EXPECT_EQ(w.walking(1).size(), 6u);
  EXPECT_TRUE(w.walk.waiting.contains("f6"));

  // Moving the pointer to f0 releases f6, but the other six hold all the places. f6 therefore
  // appears at its new seat without a walk.
  w.walk.setHovered("f0", 1);
  EXPECT_FALSE(w.walk.walks.contains("f6"));
  EXPECT_EQ(w.walk.position("f6", 1),
            (WalkState::Position{CorvelMap::seatPoint(w.walk.seats.at("f6"))}));
}

// The seat assigned last equals the parked one, so releasing the pointer has no distance to cover
// and just clears the parked entry.
TEST(WalkState, ParkedBackAtItsOwnSeatNobodyWalks) {
  Walks w;
  std::vector<Friend> friends{friendIn("a", CorvelState::working())};
  w.sync(friends, 0);
  w.walk.setHovered("a", 0);
  friends[0].state = CorvelState::done();
  w.sync(friends, 1);
  friends[0].state = CorvelState::working();
  w.sync(friends, 2);
  w.walk.setHovered(std::nullopt, 3);
  EXPECT_TRUE(w.walk.walks.empty());
  EXPECT_TRUE(w.walk.waiting.empty());
}

TEST(WalkState, AHoveredWalkerRedirectedStartsItsNewWalkPaused) {
  Walks w;
  std::vector<Friend> friends{friendIn("a", CorvelState::working())};
  w.sync(friends, 0);
  friends[0].state = CorvelState::done();
  w.sync(friends, 0);
  w.walk.setHovered("a", 1);
  friends[0].state = CorvelState::asleep();
  w.sync(friends, 2);
  // The pointer still rests on "a", so its new walk must not run until the pointer leaves. Parking
  // is for friends who stand at a seat, so waiting stays empty.
  EXPECT_FALSE(w.walk.walks.at("a").running());
  EXPECT_TRUE(w.walk.waiting.empty());
}

TEST(WalkState, SettlingDropsFinishedWalksAndCountsOnlyWhenItDid) {
  Walks w;
  std::vector<Friend> friends{friendIn("a", CorvelState::working()),
                              friendIn("b", CorvelState::working())};
  w.sync(friends, 0);
  friends[0].state = CorvelState::done();
  friends[1].state = CorvelState::asleep();
  w.sync(friends, 0);
  const double first = std::min(w.walk.walks.at("a").duration(), w.walk.walks.at("b").duration());
  EXPECT_EQ(w.walk.nextFinish(), first);

  // Just before the first finish nothing is removed, so the revision stays at 0 and observers see
  // no needless change.
  w.walk.settle(first - 0.01);
  EXPECT_EQ(w.walk.revision, 0u);
  EXPECT_EQ(w.walk.walks.size(), 2u);
  w.walk.settle(first);
  EXPECT_EQ(w.walk.revision, 1u);
  EXPECT_EQ(w.walk.walks.size(), 1u);
  // The later call removes the remaining walk and raises the revision once more; with no walks
  // left there is no next finish.
  w.walk.settle(1000);
  EXPECT_EQ(w.walk.revision, 2u);
  EXPECT_FALSE(w.walk.nextFinish());
}

TEST(WalkState, AFinishedWalkNotYetSettledStandsAtItsSeatAndFinishesInThePast) {
  Walks w;
  std::vector<Friend> friends{friendIn("a", CorvelState::working())};
  w.sync(friends, 0);
  friends[0].state = CorvelState::done();
  w.sync(friends, 0);
  const double end = w.walk.walks.at("a").duration();
  EXPECT_EQ(w.walk.position("a", end + 5),
            (WalkState::Position{CorvelMap::seatPoint({CorvelPlace::plaza, 0})}));
  // A finish time in the past is possible until settle runs, so a caller that turns it into a
  // delay must expect a negative one.
  EXPECT_LT(*w.walk.nextFinish(), end + 5);
}

TEST(WalkState, AFriendLeavingTheListLosesItsWalkParkedSeatAndPointer) {
  Walks w;
  std::vector<Friend> friends{friendIn("a", CorvelState::working()),
                              friendIn("b", CorvelState::working())};
  w.sync(friends, 0);
  w.walk.setHovered("a", 0);
  friends[0].state = CorvelState::done();
  friends[1].state = CorvelState::done();
  w.sync(friends, 1);
  ASSERT_TRUE(w.walk.waiting.contains("a"));
  ASSERT_TRUE(w.walk.walks.contains("b"));
  const auto hovers = w.walk.hoverRevision;

  // Leaving the list clears every trace of a friend, the pointer too, but the hover revision does
  // not rise because sync made the change.
  w.sync({}, 2);
  EXPECT_TRUE(w.walk.walks.empty());
  EXPECT_TRUE(w.walk.waiting.empty());
  EXPECT_FALSE(w.walk.pointer);
  EXPECT_EQ(w.walk.hoverRevision, hovers);
}

TEST(WalkState, ASyncWithoutAnimationSeatsEverybody) {
  Walks w;
  std::vector<Friend> friends{friendIn("a", CorvelState::working()),
                              friendIn("b", CorvelState::working())};
  w.sync(friends, 0);
  w.walk.setHovered("a", 0);
  friends[0].state = CorvelState::done();
  friends[1].state = CorvelState::done();
  w.sync(friends, 1);
  // Calls the state directly because the helper always animates. Walks and parked seats are
  // dropped, while the pointer stays on "a".
  w.walk.sync(friends, 1, false, {"a", "b"});
  EXPECT_TRUE(w.walk.walks.empty());
  EXPECT_TRUE(w.walk.waiting.empty());
  EXPECT_EQ(w.walk.pointer, "a");
  EXPECT_EQ(w.walk.revision, 0u);
  EXPECT_EQ(w.walk.hoverRevision, 1u);
}

// Twenty-one friends in the plaza need a sixth row, and even the first sync sets it.
TEST(WalkState, RowsFollowTheFullestBuilding) {
  Walks w;
  w.sync(many(21, CorvelState::done()), 0);
  EXPECT_EQ(w.walk.rows, 6);
}

}  // namespace
