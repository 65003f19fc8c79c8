/*
 * Checks the geometry of the map: where buildings, cells and seats lie, how the map scales, what
 * the signs say, which friend the arrow keys reach and which way a walker goes. Seats are a
 * building and an index, counted along rows of four. Expected points are written out as numbers,
 * so a change to a size constant shifts many of them at once. Routes end at a seat point and run
 * along aisles, lanes beside the buildings, the door row and the road.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "GeometryPrinters.h"
#include "Map/CorvelMap.h"

namespace {

using CorvelMap::Direction;
using Points = std::vector<Point>;

constexpr CorvelPlace workshop = CorvelPlace::workshop;
constexpr CorvelPlace plaza = CorvelPlace::plaza;
constexpr CorvelPlace dorm = CorvelPlace::dorm;

TEST(CorvelMap, Constants) {
  EXPECT_EQ(CorvelMap::width, 778);
  EXPECT_EQ(CorvelMap::buildingWidth, 246);
  // Each building starts 258 after the last, its width of 246 plus a gap of 12; the third ends at
  // 770, which leaves 8 on the right as on the left.
  EXPECT_EQ(CorvelMap::buildingX, (std::array<double, 3>{8, 266, 524}));
  EXPECT_EQ(CorvelMap::buildingTop, 18);
  EXPECT_EQ(CorvelMap::band, 60);
  EXPECT_EQ(CorvelMap::columns, 4);
  EXPECT_EQ(CorvelMap::cellWidth, 61);
  EXPECT_EQ(CorvelMap::cellHeight, 71);
  EXPECT_EQ(CorvelMap::roadHeight, 30);
  EXPECT_EQ(CorvelMap::minScale, 0.8);
  EXPECT_EQ(CorvelMap::sidePadding, 24);
  EXPECT_EQ(CorvelMap::detailWidth, 300);
  // The map at its smallest scale plus padding and detail: 778 × 0.8 + 24 + 300 = 946.4.
  EXPECT_EQ(CorvelMap::minWindowWidth, 946.4);
  EXPECT_EQ(CorvelMap::minWindowHeight, 520);
  EXPECT_EQ(CorvelMap::defaultWindowSize, (Size{1100, 760}));
}

// Plaza index 5 is column 1, row 1: x is 266 + 2 + 61 = 329 and y is 18 + 60 + 71 = 149. The seat
// point lies 15 right and 8 down from the cell origin, but only 4 down in the dorm.
TEST(CorvelMap, CellsAndSeatPoints) {
  EXPECT_EQ(CorvelMap::cellOrigin({workshop, 0}), (Point{10, 78}));
  EXPECT_EQ(CorvelMap::cellOrigin({plaza, 5}), (Point{329, 149}));
  EXPECT_EQ(CorvelMap::cellOrigin({dorm, 11}), (Point{709, 220}));
  EXPECT_EQ(CorvelMap::seatPoint({workshop, 0}), (Point{25, 86}));
  EXPECT_EQ(CorvelMap::seatPoint({plaza, 5}), (Point{344, 157}));
  EXPECT_EQ(CorvelMap::seatPoint({dorm, 0}), (Point{541, 82}));
}

// Five rows give a building of 60 + 5 × 71 = 415. It ends at 18 + 415 = 433 and the road starts 8
// below, at 441. Another row adds 71 to the total height, while the door stays where it is.
TEST(CorvelMap, HeightsByRows) {
  EXPECT_EQ(CorvelMap::height(5), 487);
  EXPECT_EQ(CorvelMap::buildingHeight(5), 415);
  EXPECT_EQ(CorvelMap::roadTop(5), 441);
  EXPECT_EQ(CorvelMap::height(6), 558);
  EXPECT_EQ(CorvelMap::doorY(5), 258);
  EXPECT_EQ(CorvelMap::doorY(9), 258);
}

// The scale is the given width over 778, held between 0.8 and 1: 389 would give 0.5 and is raised,
// 700 gives 0.8997. NaN counts as full size.
TEST(CorvelMap, ScaleShrinksToFourFifthsAtMost) {
  EXPECT_EQ(CorvelMap::scale(389), 0.8);
  EXPECT_NEAR(CorvelMap::scale(700), 0.8997, 0.0001);
  EXPECT_EQ(CorvelMap::scale(778), 1);
  EXPECT_EQ(CorvelMap::scale(1000), 1);
  EXPECT_EQ(CorvelMap::scale(-5), 0.8);
  EXPECT_EQ(CorvelMap::scale(std::numeric_limits<double>::infinity()), 1);
  EXPECT_EQ(CorvelMap::scale(std::nan("")), 1);
}

// The capacity is rows times four, so 5 rows show 20 and 6 show 24. The level 0, 1 or 2 picks the
// busy word, which only the workshop shows; an empty name keeps its separator.
TEST(CorvelMap, SignsWithTheWorkshopsBusyWord) {
  const auto korean = Localizer::korean();
  EXPECT_EQ(CorvelMap::sign(workshop, "작업실", 5, 5, 1, korean), "작업실 · 5/20 · 바빠요");
  EXPECT_EQ(CorvelMap::sign(workshop, "작업실", 0, 6, 0, korean), "작업실 · 0/24 · 한가해요");
  EXPECT_EQ(CorvelMap::sign(plaza, "내 차례 광장", 3, 5, 2, korean), "내 차례 광장 · 3/20");
  EXPECT_EQ(CorvelMap::sign(dorm, "", 0, 5, 2, korean), " · 0/20");
  const auto english = Localizer::english({{"아주 바빠요", "Very busy"}});
  EXPECT_EQ(CorvelMap::sign(workshop, "Workshop", 9, 5, 2, english), "Workshop · 9/20 · Very busy");
}

TEST(CorvelMap, OrderedByBuildingThenIndexThenId) {
  const SeatMap seats{{"d", {dorm, 0}},     {"p1", {plaza, 1}}, {"w3", {workshop, 3}},
                      {"p0", {plaza, 0}},   {"b", {plaza, 4}},  {"a", {plaza, 4}},
                      {"w0", {workshop, 0}}};
  EXPECT_EQ(CorvelMap::ordered(seats),
            (std::vector<std::string>{"w0", "w3", "p0", "p1", "a", "b", "d"}));
  EXPECT_TRUE(CorvelMap::ordered({}).empty());
}

// An id without a seat is treated like no selection, and "gone" is also skipped in the order, so
// both cases land on "b". With no seated id to offer, the result is nullopt.
TEST(CorvelMapNeighbor, WithoutASeatedSelectionTheFirstSeatedIdOfTheOrder) {
  const SeatMap seats{{"b", {plaza, 0}}, {"c", {dorm, 0}}};
  const std::vector<std::string> order{"gone", "b", "c"};
  for (const auto direction : {Direction::left, Direction::right, Direction::up, Direction::down}) {
    EXPECT_EQ(CorvelMap::neighbor(std::nullopt, seats, order, direction), "b");
    EXPECT_EQ(CorvelMap::neighbor("gone", seats, order, direction), "b");
  }
  EXPECT_EQ(
      CorvelMap::neighbor(std::nullopt, seats, std::vector<std::string>{"gone"}, Direction::left),
      std::nullopt);
  EXPECT_EQ(CorvelMap::neighbor(std::nullopt, {}, {}, Direction::down), std::nullopt);
}

TEST(CorvelMapNeighbor, NobodyAheadKeepsTheSelection) {
  const SeatMap seats{{"me", {workshop, 4}}, {"right", {workshop, 5}}};
  const auto order = CorvelMap::ordered(seats);
  EXPECT_EQ(CorvelMap::neighbor("me", seats, order, Direction::left), "me");
  EXPECT_EQ(CorvelMap::neighbor("me", seats, order, Direction::up), "me");
  EXPECT_EQ(CorvelMap::neighbor("me", seats, order, Direction::right), "right");
  // Candidates come from the order, not from the seats: "right" has a seat but is not listed, so
  // the selection stays.
  EXPECT_EQ(CorvelMap::neighbor("me", seats, std::vector<std::string>{}, Direction::right), "me");
}

// Columns run on across buildings, four to each: "w" is column 3, "p" column 4, both in row 1, and
// "d" is column 8 in row 0. Going down from "d", "p" wins over "w" because it is four columns away
// instead of five.
TEST(CorvelMapNeighbor, TheBuildingsShareOneGrid) {
  const SeatMap seats{{"w", {workshop, 7}}, {"p", {plaza, 4}}, {"d", {dorm, 0}}};
  const auto order = CorvelMap::ordered(seats);
  EXPECT_EQ(CorvelMap::neighbor("w", seats, order, Direction::right), "p");
  EXPECT_EQ(CorvelMap::neighbor("p", seats, order, Direction::left), "w");
  EXPECT_EQ(CorvelMap::neighbor("p", seats, order, Direction::right), "d");
  EXPECT_EQ(CorvelMap::neighbor("d", seats, order, Direction::up), "d");
  EXPECT_EQ(CorvelMap::neighbor("d", seats, order, Direction::down), "p");
}

TEST(CorvelMapNeighbor, TheSmallerSidewaysDistanceBreaksATie) {
  // From workshop column 1 row 0: two columns right in the row, or one right and one down.
  const SeatMap seats{{"me", {workshop, 1}}, {"diagonal", {workshop, 6}}, {"row", {workshop, 3}}};
  // Both are two steps away in all, but "row" has no sideways part. Listing "diagonal" first shows
  // that the order does not decide this.
  EXPECT_EQ(CorvelMap::neighbor("me", seats, std::vector<std::string>{"diagonal", "row"},
                                Direction::right),
            "row");
  // Only "diagonal" lies below, so "row" is no candidate here.
  EXPECT_EQ(CorvelMap::neighbor("me", seats, std::vector<std::string>{"row", "diagonal"},
                                Direction::down),
            "diagonal");
}

// Both seats are one row up and one column to the side, so whichever the order lists first wins.
TEST(CorvelMapNeighbor, TheOrderBreaksAFullTie) {
  const SeatMap seats{{"me", {plaza, 5}}, {"upLeft", {plaza, 0}}, {"upRight", {plaza, 2}}};
  EXPECT_EQ(CorvelMap::neighbor("me", seats, std::vector<std::string>{"upRight", "upLeft"},
                                Direction::up),
            "upRight");
  EXPECT_EQ(CorvelMap::neighbor("me", seats, std::vector<std::string>{"upLeft", "upRight"},
                                Direction::up),
            "upLeft");
  // Ids of the order without a seat are passed over.
  EXPECT_EQ(
      CorvelMap::neighbor("me", seats, std::vector<std::string>{"x", "upRight"}, Direction::up),
      "upRight");
}

// The walk follows the middle of the road, 441 + 15 = 456, then goes up the lane 6 left of the
// building (266 - 6 = 260) and along the aisle of the seat's row. Aisles lie at 122 + 71 per row,
// so row 1 uses 193. A sixth row moves the road to 527 but not the aisles.
TEST(CorvelMapRoute, EntryFromBeyondTheLeftEdgeAlongTheRoad) {
  EXPECT_EQ(CorvelMap::entryRoute({plaza, 5}, 5),
            (Points{{-40, 456}, {260, 456}, {260, 193}, {344, 193}, {344, 157}}));
  EXPECT_EQ(CorvelMap::entryRoute({workshop, 0}, 5),
            (Points{{-40, 456}, {2, 456}, {2, 122}, {25, 122}, {25, 86}}));
  EXPECT_EQ(CorvelMap::entryRoute({dorm, 0}, 6),
            (Points{{-40, 527}, {518, 527}, {518, 122}, {541, 122}, {541, 82}}));
}

TEST(CorvelMapRoute, BetweenBuildingsByTheFacingLanesAndTheDoorRow) {
  // Leaves by the workshop's right lane at 230, crosses along the door row at 258 and enters by
  // the dorm's left lane at 518.
  const Points there{{25, 86},   {25, 122},  {230, 122}, {230, 258},
                     {518, 258}, {518, 122}, {541, 122}, {541, 82}};
  EXPECT_EQ(CorvelMap::route(CorvelMap::seatPoint({workshop, 0}), workshop, {dorm, 0}, 5), there);
  const Points back(there.rbegin(), there.rend());
  EXPECT_EQ(CorvelMap::route(CorvelMap::seatPoint({dorm, 0}), dorm, {workshop, 0}, 5), back);
  EXPECT_EQ(CorvelMap::route(CorvelMap::seatPoint({plaza, 5}), plaza, {workshop, 0}, 5),
            (Points{{344, 157},
                    {344, 193},
                    {260, 193},
                    {260, 258},
                    {230, 258},
                    {230, 122},
                    {25, 122},
                    {25, 86}}));
}

// A row's aisle runs below its seats, so the aisle of row 0 also touches the seats of row 1 from
// above. Other changes of row must pass through the lane at 230 to reach the target row's own
// aisle, such as 122 + 2 × 71 = 264 for index 8.
TEST(CorvelMapRoute, WithinABuilding) {
  // One row down along the aisle between them.
  EXPECT_EQ(CorvelMap::route({25, 86}, workshop, {workshop, 5}, 5),
            (Points{{25, 86}, {25, 122}, {86, 122}, {86, 157}}));
  // In the same row.
  EXPECT_EQ(CorvelMap::route({25, 86}, workshop, {workshop, 3}, 5),
            (Points{{25, 86}, {25, 122}, {208, 122}, {208, 86}}));
  // A row up goes round by the right lane.
  EXPECT_EQ(CorvelMap::route({86, 157}, workshop, {workshop, 0}, 5),
            (Points{{86, 157}, {86, 193}, {230, 193}, {230, 122}, {25, 122}, {25, 86}}));
  // Two rows down as well.
  EXPECT_EQ(CorvelMap::route({25, 86}, workshop, {workshop, 8}, 5),
            (Points{{25, 86}, {25, 122}, {230, 122}, {230, 264}, {25, 264}, {25, 228}}));
}

// The walker already stands at y 122, so the usual step from seat to aisle would repeat its
// position and is left out. The trip to the dorm thus has 7 points instead of 8.
TEST(CorvelMapRoute, AWalkerOnItsAisleSavesAPoint) {
  EXPECT_EQ(CorvelMap::route({40, 122}, workshop, {workshop, 5}, 5),
            (Points{{40, 122}, {86, 122}, {86, 157}}));
  EXPECT_EQ(CorvelMap::route({40, 122}, workshop, {dorm, 0}, 5).size(), 7u);
}

// With five rows the last aisle is at 122 + 4 × 71 = 406. Seat 24 would be in row 6, so its row is
// taken as row 4 for the walk, but the route still ends at the seat's real point, 86 + 6 × 71 =
// 512.
TEST(CorvelMapRoute, AislesStayWithinTheRows) {
  // A walker below the last row uses the last row's aisle; one above the first, the first's.
  EXPECT_EQ(CorvelMap::route({25, 470}, workshop, {workshop, 16}, 5),
            (Points{{25, 470}, {25, 406}, {25, 370}}));
  EXPECT_EQ(CorvelMap::route({25, 0}, workshop, {workshop, 0}, 5),
            (Points{{25, 0}, {25, 122}, {25, 86}}));
  // A seat beyond the rows is reached as one in the last row, without the lane.
  EXPECT_EQ(CorvelMap::route({25, 370}, workshop, {workshop, 24}, 5),
            (Points{{25, 370}, {25, 406}, {25, 512}}));
}

}  // namespace
