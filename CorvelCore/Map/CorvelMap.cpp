/*
 * Turns seats into map coordinates and builds walking paths from them. A seat's place picks the
 * building's left edge, its row and column pick the cell, and everything vertical follows from the
 * number of rows. The two route functions join points on a few fixed lines: one aisle per row, a
 * lane at each side of a building, the door row and the road. The functions keep no state, so
 * paths fit together only when they are given the same row count.
 */
#include "Map/CorvelMap.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <tuple>
#include <utility>

#include "Map/Busy.h"

namespace CorvelMap {
namespace {

constexpr double firstRowTop = 78;
constexpr double aisleOffset = 122;  // the aisle below row 0, between its seats and row 1's
constexpr double door = 258;
constexpr double entryX = -40;

// The row whose aisle serves a y position: the aisles reach the seats of their row and the row
// below without crossing a row of seats.
double aisleRow(double y, int rows) {
  // A standing point in row 1 has y 157: (157 - 78) / 71 is 1.1, so row 1, whose aisle lies at 1 *
  // 71 + 122 = 193. Points above the first row or below the last are clamped to the nearest aisle.
  const double row = std::floor((y - firstRowTop) / cellHeight);
  return std::max(0.0, std::min(rows - 1.0, row));
}

double aisle(double y, int rows) { return aisleRow(y, rows) * cellHeight + aisleOffset; }

// 24 inside the building's right edge.
double rightLane(CorvelPlace place) { return buildingX[place] + 222; }
// In the middle of the gap to the building's left.
double leftLane(CorvelPlace place) { return buildingX[place] - 6; }

double roadLine(int rows) { return roadTop(rows) + roadHeight / 2; }

// Drops only a point equal to the one just before it, which arises when a walker already stands on
// a lane or aisle. A path may still come back to an earlier point.
std::vector<Point> dedupe(const std::vector<Point>& points) {
  std::vector<Point> kept;
  for (const Point& point : points)
    if (kept.empty() || kept.back() != point) kept.push_back(point);
  return kept;
}

// Column in the grid that spans all buildings: plaza column 2 is 1 * 4 + 2 = 6.
int gridColumn(const Seat& seat) { return static_cast<int>(seat.place) * columns + seat.col(); }

// Steps forward in the direction and steps sideways to it, from one grid cell to another.
std::pair<int, int> alongAndAcross(int dx, int dy, Direction direction) {
  // Rows grow downward, so moving up counts a negative dy as forward. The sign of the sideways
  // part doesn't matter, as the caller takes its absolute value.
  switch (direction) {
    case Direction::left:
      return {-dx, dy};
    case Direction::right:
      return {dx, dy};
    case Direction::up:
      return {-dy, dx};
    case Direction::down:
      return {dy, dx};
  }
  return {0, 0};
}

}  // namespace

Point cellOrigin(const Seat& seat) {
  return {seat.col() * cellWidth + buildingX[seat.place] + 2,
          seat.row() * cellHeight + firstRowTop};
}

Point seatPoint(const Seat& seat) {
  const Point origin = cellOrigin(seat);
  return {origin.x + 15, origin.y + (seat.place == CorvelPlace::dorm ? 4 : 8)};
}

double height(int rows) { return rows * cellHeight + 132; }
double buildingHeight(int rows) { return rows * cellHeight + band; }
double roadTop(int rows) { return rows * cellHeight + 86; }
double doorY(int) { return door; }

double scale(double available) {
  // Tested before the clamp, since a NaN compares false with both bounds and would come out
  // unchanged. For finite widths, 700 gives about 0.9 and 600 is held at 0.8.
  if (!std::isfinite(available)) return 1;
  return std::clamp(available / width, minScale, 1.0);
}

std::string sign(CorvelPlace place, std::string_view title, int count, int rows, int busyLevel,
                 const Localizer& localizer) {
  // The capacity is widened before the multiplication so that a large row count can't overflow
  // int; 5 rows give 20.
  std::string text = std::string(title) + " · " + std::to_string(count) + "/" +
                     std::to_string(static_cast<long long>(rows) * Seat::perRow);
  if (place == CorvelPlace::workshop) text += " · " + Busy::word(busyLevel, localizer);
  return text;
}

std::vector<std::string> ordered(const SeatMap& seats) {
  std::vector<std::pair<std::string, Seat>> entries(seats.begin(), seats.end());
  std::ranges::sort(entries, [](const auto& a, const auto& b) {
    // The id comes last so that the order stays fixed even if two entries share a seat.
    return std::tie(a.second.place, a.second.index, a.first) <
           std::tie(b.second.place, b.second.index, b.first);
  });
  std::vector<std::string> ids;
  for (auto& entry : entries) ids.push_back(std::move(entry.first));
  return ids;
}

std::optional<std::string> neighbor(const std::optional<std::string>& selected,
                                    const SeatMap& seats, std::span<const std::string> order,
                                    Direction direction) {
  const auto from = selected ? seats.find(*selected) : seats.end();
  // A selected friend without a seat is treated like no selection. Past this block `selected`
  // holds a value, which the dereferences below rely on.
  if (from == seats.end()) {
    const auto seated =
        std::ranges::find_if(order, [&](const auto& id) { return seats.contains(id); });
    if (seated == order.end()) return std::nullopt;
    return *seated;
  }

  struct Candidate {
    int score;
    int across;
    const std::string* id;
  };
  std::optional<Candidate> best;
  for (const std::string& id : order) {
    const auto seat = seats.find(id);
    if (id == *selected || seat == seats.end()) continue;
    const auto [along, across] = alongAndAcross(gridColumn(seat->second) - gridColumn(from->second),
                                                seat->second.row() - from->second.row(), direction);
    // Leaves out friends behind and those level with the selection, such as one in the same column
    // when moving right.
    if (along < 1) continue;
    const Candidate candidate{along + std::abs(across), std::abs(across), &id};
    // Moving right, a friend 3 columns ahead in the same row and one 1 ahead and 2 rows off both
    // score 3; the first wins with 0 sideways steps. On a full tie the earlier id in `order`
    // stays, as both comparisons are strict.
    if (!best || candidate.score < best->score ||
        (candidate.score == best->score && candidate.across < best->across))
      best = candidate;
  }
  return best ? *best->id : *selected;
}

std::vector<Point> route(Point from, CorvelPlace fromPlace, const Seat& to, int rows) {
  const Point target = seatPoint(to);
  const double fromAisle = aisle(from.y, rows);
  const double toAisle = aisle(target.y, rows);

  if (fromPlace == to.place) {
    const double fromRow = aisleRow(from.y, rows);
    const double toRow = std::max(0, std::min(rows - 1, to.row()));
    // An aisle touches its own row and the one below: from row 1, seats in rows 1 and 2 are
    // reached directly, while row 0 needs the lane.
    if (toRow == fromRow || toRow == fromRow + 1)
      return dedupe({from, {from.x, fromAisle}, {target.x, fromAisle}, target});
    // Any other row is reached round the building's right lane, so no row of seats is crossed.
    const double lane = rightLane(fromPlace);
    return dedupe({from,
                   {from.x, fromAisle},
                   {lane, fromAisle},
                   {lane, toAisle},
                   {target.x, toAisle},
                   target});
  }

  // Between two buildings a walker uses the facing lanes, whichever way it goes.
  const bool goingRight = fromPlace < to.place;
  // From workshop to plaza these are x 230 and 260, on either side of the gap. A walk from
  // workshop to dorm runs straight past the plaza along the door row.
  const double exitLane = goingRight ? rightLane(fromPlace) : leftLane(fromPlace);
  const double entryLane = goingRight ? leftLane(to.place) : rightLane(to.place);
  return dedupe({from,
                 {from.x, fromAisle},
                 {exitLane, fromAisle},
                 {exitLane, door},
                 {entryLane, door},
                 {entryLane, toAisle},
                 {target.x, toAisle},
                 target});
}

std::vector<Point> entryRoute(const Seat& to, int rows) {
  const Point target = seatPoint(to);
  const double seatAisle = aisle(target.y, rows);
  const double lane = leftLane(to.place);
  const double road = roadLine(rows);
  // The lane lies left of the building, so the climb from the road meets no seats; only the last
  // aisle goes inside.
  return dedupe({{entryX, road}, {lane, road}, {lane, seatAisle}, {target.x, seatAisle}, target});
}

}  // namespace CorvelMap
