#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Geometry/Point.h"
#include "Geometry/Size.h"
#include "L10n/Localizer.h"
#include "Map/CorvelPlace.h"
#include "Map/Seat.h"

// The map of the three buildings: its fixed sizes, where each seat stands, the building signs,
// arrow-key neighbours and the walking paths. Map points have y growing downward.
namespace CorvelMap {

inline constexpr double width = 778;
inline constexpr double buildingWidth = 246;
inline constexpr std::array<double, 3> buildingX{8, 266, 524};  // left edges, by place
inline constexpr double buildingTop = 18;
inline constexpr double band = 60;
inline constexpr int columns = Seat::perRow;
inline constexpr double cellWidth = 61;
inline constexpr double cellHeight = 71;
inline constexpr double roadHeight = 30;
inline constexpr double minScale = 0.8;
inline constexpr double sidePadding = 24;
inline constexpr double detailWidth = 300;  // the detail pane beside the map
inline constexpr double minWindowWidth = 946.4;
inline constexpr double minWindowHeight = 520;
inline constexpr Size defaultWindowSize{1100, 760};

enum class Direction { left, right, up, down };

// The top-left corner of the seat's cell.
Point cellOrigin(const Seat& seat);
// Where a friend in the seat stands.
Point seatPoint(const Seat& seat);

// 78 above the first row, the rows, then 8, the road and 16 below it.
double height(int rows);
double buildingHeight(int rows);
double roadTop(int rows);
// The row of the doors, the same for any number of rows.
double doorY(int rows);

// How far the map shrinks to fit a width: down to `minScale`, never up; 1 for a width that is
// not finite.
double scale(double available);

// "title · count/capacity", and for the workshop " · " and its busy word.
std::string sign(CorvelPlace place, std::string_view title, int count, int rows, int busyLevel,
                 const Localizer& localizer);

// The seated ids in reading order: by building, then seat index, then id.
std::vector<std::string> ordered(const SeatMap& seats);

// The friend an arrow key moves the selection to. The buildings' seats form one grid, the last
// column of a building beside the first of the next. The nearest friend ahead wins, sideways
// steps counting as much as forward ones and breaking ties; with nobody ahead the selection
// stays. Without a seated selection, the first seated id of `order`, whatever the direction.
std::optional<std::string> neighbor(const std::optional<std::string>& selected,
                                    const SeatMap& seats, std::span<const std::string> order,
                                    Direction direction);

// The path from where a walker stands in the building `fromPlace` to the seat point of `to`:
// along the aisles between seat rows, by a building's side lanes, and between buildings along
// the door row. Starts at `from`, ends at the seat point, without repeated points.
std::vector<Point> route(Point from, CorvelPlace fromPlace, const Seat& to, int rows);

// The path of a friend new on the map: in from beyond the left edge along the middle of the
// road, up the left lane of its building to the seat point.
std::vector<Point> entryRoute(const Seat& to, int rows);

}  // namespace CorvelMap
