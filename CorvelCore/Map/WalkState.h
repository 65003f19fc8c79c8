#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "Friends/Friend.h"
#include "Geometry/Point.h"
#include "Map/CorvelPlace.h"
#include "Map/Seat.h"
#include "Map/SeatBook.h"

// Where each friend of the map stands over time: its seat from the seat book, and the walk that
// takes it there when its seat moves, at 100 points a second. The friend under the pointer stands
// still so that it can be clicked. Times are seconds on one clock, points are map points. Only
// the map view calls it, on the main thread; the two counters tell it what to draw again.
struct WalkState {
  using Clock = std::function<double()>;

  static constexpr double speed = 100;

  // A path and how far along it the friend has come: walked time grows only while running.
  struct Walk {
    std::vector<Point> path;
    // Cumulative lengths of the segments, starting at 0.
    std::vector<double> marks;
    double elapsed = 0;
    // When the current run began; none while paused.
    std::optional<double> resumed;

    // A walk along the path, running from `start`, or paused from its beginning without one.
    static Walk along(std::vector<Point> path, std::optional<double> start);

    double length() const;
    double duration() const { return length() / speed; }
    double walked(double t) const;
    bool running() const { return resumed.has_value(); }
    bool unfinished(double t) const { return walked(t) < duration(); }

    struct Pose {
      Point point;
      bool facingLeft = false;

      bool operator==(const Pose&) const = default;
    };
    // Where the walk stands at t, and whether its segment there runs to a smaller x.
    Pose point(double t) const;

    bool operator==(const Walk&) const = default;
  };

  struct Position {
    Point point;
    bool walking = false;
    bool facingLeft = false;

    bool operator==(const Position&) const = default;
  };

  explicit WalkState(Clock source) : clock(std::move(source)) {}

  SeatBook book;
  SeatMap seats;
  int rows = SeatBook::minimumRows;
  std::map<std::string, Walk, std::less<>> walks;
  // The seat a hovered friend stays drawn at while its real seat has moved.
  SeatMap waiting;
  bool synced = false;
  Clock clock;
  std::optional<std::string> pointer;
  // Bumped when walks were settled; the map view also bumps it when animations pause or resume.
  std::uint64_t revision = 0;
  // Bumped by every change of the pointer.
  std::uint64_t hoverRevision = 0;

  // Reseats the friends, given in the store's order, and starts, redirects or drops walks. The
  // first call, and any without `animate`, seats everybody at once. Touches neither counter.
  void sync(std::span<const Friend> friends, double now, bool animate,
            const std::set<std::string>& arriving);

  // Where the friend is drawn at `now`; (0, 0) for a friend without a seat.
  Position position(const std::string& id, double now) const;
  // The parked seat, else the seat.
  std::optional<Seat> shownSeat(const std::string& id) const;

  // Records the friend now under the pointer: the one before walks on, the new one stands still.
  void setHovered(const std::optional<std::string>& id, double now);
  // Drops the walks finished at `now`.
  void settle(double now);
  // The earliest end of a running walk; a finished one not yet settled gives a time past.
  std::optional<double> nextFinish() const;

  // The building whose centre is nearest the x coordinate, the earlier one on a tie.
  static CorvelPlace nearest(double x);

 private:
  int unfinishedWalks(double now) const;
};
