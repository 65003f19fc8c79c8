/*
 * Checks how friends get seats in the buildings of the map. A friend's state picks the building,
 * and each building numbers its seats from 0, four to a row. SeatBook::update takes the current
 * friends in order and stores its result in seats, so every call starts from the seats the last
 * one left. The tests therefore run updates one after another, or set seats by hand first, and
 * then look at the seats and the row count.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Map/SeatBook.h"

namespace {

Friend friendIn(std::string id, CorvelState state) {
  return Friend{.id = std::move(id), .state = std::move(state)};
}

std::vector<Friend> many(int count, const CorvelState& state, const std::string& prefix) {
  std::vector<Friend> friends;
  // Numbering the ids keeps them distinct; seats are stored by id, so equal ids would share one
  // entry.
  for (int i = 0; i < count; ++i) friends.push_back(friendIn(prefix + std::to_string(i), state));
  return friends;
}

TEST(Seat, RowAndColumnOfFourSeatsARow) {
  EXPECT_EQ((Seat{CorvelPlace::plaza, 0}.row()), 0);
  EXPECT_EQ((Seat{CorvelPlace::plaza, 3}.col()), 3);
  // 5 divided by 4 is 1 with 1 left over, so index 5 is in row 1, column 1.
  EXPECT_EQ((Seat{CorvelPlace::plaza, 5}.row()), 1);
  EXPECT_EQ((Seat{CorvelPlace::plaza, 5}.col()), 1);
  // The building is part of a seat's identity and of its hash, so the same index in two buildings
  // makes two seats.
  EXPECT_NE((Seat{CorvelPlace::plaza, 5}), (Seat{CorvelPlace::dorm, 5}));
  EXPECT_NE(std::hash<Seat>{}({CorvelPlace::plaza, 5}), std::hash<Seat>{}({CorvelPlace::dorm, 5}));
}

TEST(SeatBook, StartsEmptyWithFiveRows) {
  SeatBook book;
  EXPECT_TRUE(book.seats.empty());
  EXPECT_EQ(book.rows, 5);
  EXPECT_TRUE(book.update({}).empty());
  EXPECT_EQ(book.rows, 5);
}

TEST(SeatBook, FriendsFillTheLowestIndicesOfTheirBuildings) {
  SeatBook book;
  const std::vector<Friend> friends{
      friendIn("a", CorvelState::working()), friendIn("b", CorvelState::done()),
      friendIn("c", CorvelState::working()), friendIn("d", CorvelState::asleep())};
  // Indices count within each building: "b" is second in the list but first in the plaza, so it
  // gets 0.
  const SeatMap expected{{"a", {CorvelPlace::workshop, 0}},
                         {"b", {CorvelPlace::plaza, 0}},
                         {"c", {CorvelPlace::workshop, 1}},
                         {"d", {CorvelPlace::dorm, 0}}};
  EXPECT_EQ(book.update(friends), expected);
  EXPECT_EQ(book.seats, expected);
}

TEST(SeatBook, AFriendKeepsItsSeatWhileItStaysInOneBuilding) {
  SeatBook book;
  // The three take workshop seats 0, 1 and 2. Later "b" and "c" change to other states of the same
  // building, which must not move them.
  book.update(std::vector{friendIn("a", CorvelState::working()),
                          friendIn("b", CorvelState::working()),
                          friendIn("c", CorvelState::working())});
  // "a" leaves; "c" keeps index 2 and the newcomer fills the gap at 0, ahead of "c" in order.
  const auto seats = book.update(std::vector{friendIn("new", CorvelState::working()),
                                             friendIn("b", CorvelState::longRunning()),
                                             friendIn("c", CorvelState::scheduled(Instant(9)))});
  EXPECT_EQ(seats, (SeatMap{{"new", {CorvelPlace::workshop, 0}},
                            {"b", {CorvelPlace::workshop, 1}},
                            {"c", {CorvelPlace::workshop, 2}}}));
}

TEST(SeatBook, AMoveTakesTheLowestFreeIndexOfTheNewBuilding) {
  SeatBook book;
  book.update(
      std::vector{friendIn("w0", CorvelState::working()), friendIn("w1", CorvelState::working()),
                  friendIn("x", CorvelState::working()), friendIn("p0", CorvelState::done())});
  ASSERT_EQ(book.seats.at("x"), (Seat{CorvelPlace::workshop, 2}));

  book.update(std::vector{friendIn("w0", CorvelState::working()),
                          friendIn("w1", CorvelState::working()),
                          friendIn("x", CorvelState::done()), friendIn("p0", CorvelState::done())});
  // "p0" holds plaza seat 0, so 1 is the lowest free one.
  EXPECT_EQ(book.seats.at("x"), (Seat{CorvelPlace::plaza, 1}));

  // Back at work it takes the lowest free workshop index, not its old one.
  book.update(std::vector{friendIn("w1", CorvelState::working()),
                          friendIn("x", CorvelState::working()),
                          friendIn("p0", CorvelState::done())});
  // "w0" is missing from this update, which frees index 0, while "w1" stays at 1.
  EXPECT_EQ(book.seats.at("x"), (Seat{CorvelPlace::workshop, 0}));
  EXPECT_EQ(book.seats.at("w1"), (Seat{CorvelPlace::workshop, 1}));
  EXPECT_FALSE(book.seats.contains("w0"));
}

TEST(SeatBook, OfTwoFriendsOnOneStoredIndexTheFirstKeepsIt) {
  SeatBook book;
  // Sets up a clash by hand, with both friends on one seat.
  book.seats = {{"a", {CorvelPlace::plaza, 2}}, {"b", {CorvelPlace::plaza, 2}}};
  book.update(
      std::vector{friendIn("b", CorvelState::done()), friendIn("a", CorvelState::newFriend())});
  // The order of the list passed in decides, not the order of the ids: "b" comes first and keeps
  // 2, and "a" is seated anew at the lowest free index, 0.
  EXPECT_EQ(book.seats.at("b"), (Seat{CorvelPlace::plaza, 2}));
  EXPECT_EQ(book.seats.at("a"), (Seat{CorvelPlace::plaza, 0}));
}

TEST(SeatBook, RowsFollowTheFullestBuilding) {
  struct Case {
    int friends;
    int rows;
  };
  // Rows are the friends divided by four, rounded up, but at least 5: 20 still fit in 5 rows, 21
  // need a sixth, and 25 a seventh.
  for (const auto& [count, rows] :
       {Case{0, 5}, Case{20, 5}, Case{21, 6}, Case{24, 6}, Case{25, 7}}) {
    SeatBook book;
    book.update(many(count, CorvelState::done(), "p"));
    EXPECT_EQ(book.rows, rows) << count;
  }
}

TEST(SeatBook, RowsAlsoCoverTheHighestKeptIndex) {
  SeatBook book;
  // Index 23 is in row 5, counted from 0, so six rows are needed for this one friend. Rows worked
  // out from the number of friends would stay at 5 and leave the seat outside.
  book.seats = {{"far", {CorvelPlace::dorm, 23}}};
  book.update(std::vector{friendIn("far", CorvelState::deepSleep())});
  EXPECT_EQ(book.seats.at("far"), (Seat{CorvelPlace::dorm, 23}));
  EXPECT_EQ(book.rows, 6);
}

}  // namespace
