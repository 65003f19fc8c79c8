/*
 * Tracks seats over time and works out where each friend is drawn. `sync` takes new seats from the
 * book and turns each change into a walk, a jump or a parked seat; `position` then reads walks
 * first, parked seats next and real seats last. Hovering pauses a walk by banking its walked time,
 * and leaving resumes it. A finished walk has no more effect on positions, so `settle` may drop it
 * at any later time.
 */
#include "Map/WalkState.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "Map/CorvelMap.h"
#include "Map/WalkPlanner.h"

WalkState::Walk WalkState::Walk::along(std::vector<Point> path, std::optional<double> start) {
  Walk walk;
  walk.marks.push_back(0);
  // A path (0,0), (30,0), (30,40) gets the marks 0, 30 and 70, a walk of 0.7 seconds.
  for (std::size_t i = 1; i < path.size(); ++i)
    walk.marks.push_back(walk.marks.back() +
                         std::hypot(path[i].x - path[i - 1].x, path[i].y - path[i - 1].y));
  walk.path = std::move(path);
  walk.resumed = start;
  return walk;
}

double WalkState::Walk::length() const {
  return path.size() < 2 || marks.empty() ? 0 : marks.back();
}

double WalkState::Walk::walked(double t) const {
  // `elapsed` holds the time from before the last pause. A t earlier than the current run adds
  // nothing rather than walking backwards.
  return elapsed + (resumed ? std::max(0.0, t - *resumed) : 0.0);
}

WalkState::Walk::Pose WalkState::Walk::point(double t) const {
  if (path.empty()) return {};
  if (path.size() == 1) return {path.front()};
  const double distance = walked(t) * speed;
  bool facingLeft = false;
  for (std::size_t i = 0; i + 1 < path.size() && i + 1 < marks.size(); ++i) {
    const Point& from = path[i];
    const Point& to = path[i + 1];
    // An upright segment keeps the facing of the last sideways one.
    if (from.x != to.x) facingLeft = from.x > to.x;
    // The first segment that ends beyond the distance holds the friend. With marks 0, 30, 70 and
    // distance 50, it is the second, at (50 - 30) / 40 = half its length.
    if (marks[i + 1] > distance) {
      const double span = marks[i + 1] - marks[i];
      const double f = span > 0 ? (distance - marks[i]) / span : 1;
      return {{from.x + f * (to.x - from.x), from.y + f * (to.y - from.y)}, facingLeft};
    }
  }
  return {path.back()};
}

void WalkState::sync(std::span<const Friend> friends, double now, bool animate,
                     const std::set<std::string>& arriving) {
  struct Before {
    Point point;
    CorvelPlace place;
  };
  // Taken before anything changes, since `position` reads the seats, walks and parked seats that
  // are replaced below. New walks start from these points, so a redirected friend doesn't leap.
  std::map<std::string, Before, std::less<>> before;
  for (const auto& [id, seat] : seats) {
    const Position at = position(id, now);
    const auto parked = waiting.find(id);
    // A walker may be between buildings or in another than its seat's, so its x decides; one
    // standing still belongs to the seat it is drawn at.
    const CorvelPlace place = at.walking                ? nearest(at.point.x)
                              : parked != waiting.end() ? parked->second.place
                                                        : seat.place;
    before.insert_or_assign(id, Before{at.point, place});
  }

  const SeatMap old = std::move(seats);
  seats = book.update(friends);
  rows = book.rows;

  const auto seatless = [this](const auto& entry) { return !seats.contains(entry.first); };
  // Friends who lost their seats must leave walks and parked seats too, and can't stay the hovered
  // one.
  std::erase_if(walks, seatless);
  std::erase_if(waiting, seatless);
  if (pointer && !seats.contains(*pointer)) pointer.reset();

  if (!animate || !synced) {
    synced = true;
    walks.clear();
    waiting.clear();
    return;
  }

  std::vector<std::string> movers;
  for (const Friend& f : friends) {
    const auto seat = seats.find(f.id);
    if (seat == seats.end()) continue;
    const auto was = old.find(f.id);
    // A friend who had a seat moves if it changed. One without an old seat walks in only when
    // listed as arriving; otherwise it simply appears at its seat.
    if (was != old.end() ? was->second != seat->second : arriving.contains(f.id))
      movers.push_back(f.id);
  }

  // A hovered friend standing still is parked at its old seat instead of moving away from the
  // pointer. One with a walk stays among the movers and is redirected below.
  if (pointer && !walks.contains(*pointer) && old.contains(*pointer)) {
    const auto hovered = std::ranges::find(movers, *pointer);
    if (hovered != movers.end()) {
      movers.erase(hovered);
      // A friend already parked keeps the seat it was first held at.
      waiting.try_emplace(*pointer, old.find(*pointer)->second);
    }
  }
  if (movers.empty()) return;

  std::set<std::string, std::less<>> walking;
  // A finished walk that is not yet settled takes up no walking place.
  for (const auto& [id, walk] : walks)
    if (walk.unfinished(now)) walking.insert(id);
  const WalkPlanner::Split split = WalkPlanner::split(movers, walking);

  // With both entries gone, `position` falls through to the new seat at once.
  for (const std::string& id : split.jump) {
    walks.erase(id);
    waiting.erase(id);
  }
  for (const std::string& id : split.walk) {
    const Seat& target = seats.find(id)->second;
    const auto from = before.find(id);
    // A hovered friend's new path begins paused and starts when the pointer leaves. The new walk
    // replaces the old one, so its time counts from zero.
    Walk walk =
        from != before.end()
            ? Walk::along(CorvelMap::route(from->second.point, from->second.place, target, rows),
                          pointer == id ? std::nullopt : std::optional(now))
            : Walk::along(CorvelMap::entryRoute(target, rows), now);
    walks.insert_or_assign(id, std::move(walk));
  }
}

WalkState::Position WalkState::position(const std::string& id, double now) const {
  const auto walk = walks.find(id);
  if (walk != walks.end() && walk->second.unfinished(now)) {
    const Walk::Pose pose = walk->second.point(now);
    return {pose.point, true, pose.facingLeft};
  }
  const std::optional<Seat> seat = shownSeat(id);
  if (!seat) return {};
  return {CorvelMap::seatPoint(*seat)};
}

std::optional<Seat> WalkState::shownSeat(const std::string& id) const {
  if (const auto parked = waiting.find(id); parked != waiting.end()) return parked->second;
  if (const auto seat = seats.find(id); seat != seats.end()) return seat->second;
  return std::nullopt;
}

void WalkState::setHovered(const std::optional<std::string>& id, double now) {
  // Repeated reports of the same friend must not bump the counter or bank time again.
  if (id == pointer) return;
  const std::optional<std::string> old = std::exchange(pointer, id);
  ++hoverRevision;

  if (old) {
    const auto walk = walks.find(*old);
    if (walk != walks.end() && !walk->second.running()) walk->second.resumed = now;
    const auto parked = waiting.find(*old);
    if (parked != waiting.end()) {
      // Copied because the erase ends the entry, while the route below still needs the seat.
      const Seat from = parked->second;
      waiting.erase(parked);
      const auto seat = seats.find(*old);
      // No walk starts if the real seat is the parked one again or all 6 places are taken; the
      // friend is then drawn at its real seat at once.
      if (seat != seats.end() && seat->second != from &&
          unfinishedWalks(now) < WalkPlanner::maxWalkers)
        walks.insert_or_assign(*old, Walk::along(CorvelMap::route(CorvelMap::seatPoint(from),
                                                                  from.place, seat->second, rows),
                                                 now));
    }
  }

  if (id) {
    const auto walk = walks.find(*id);
    if (walk != walks.end() && walk->second.running()) {
      // Banked before the run is cleared, or its time would be lost: 1 second from earlier and a
      // run from 10 to 12.5 give 3.5.
      walk->second.elapsed = walk->second.walked(now);
      walk->second.resumed.reset();
    }
  }
}

void WalkState::settle(double now) {
  // A walk paused short of its end remains unfinished, so it is kept however long the pause lasts.
  const auto removed =
      std::erase_if(walks, [now](const auto& entry) { return !entry.second.unfinished(now); });
  if (removed > 0) ++revision;
}

std::optional<double> WalkState::nextFinish() const {
  std::optional<double> earliest;
  for (const auto& [id, walk] : walks) {
    // A paused walk has no end time yet. For a running one, a start at 10, a length of 3 seconds
    // and 1 already walked give 12.
    if (!walk.running()) continue;
    const double end = *walk.resumed + walk.duration() - walk.elapsed;
    if (!earliest || end < *earliest) earliest = end;
  }
  return earliest;
}

CorvelPlace WalkState::nearest(double x) {
  const auto distance = [x](CorvelPlace place) {
    // The centres are 131, 389 and 647, so the workshop reaches up to x 260 and the plaza up to
    // 518.
    return std::abs(CorvelMap::buildingX[place] + CorvelMap::buildingWidth / 2 - x);
  };
  CorvelPlace best = CorvelPlace::workshop;
  for (const CorvelPlace place : CorvelPlace::allCases())
    if (distance(place) < distance(best)) best = place;
  return best;
}

int WalkState::unfinishedWalks(double now) const {
  // Paused walks count as well, so they keep their places under the limit.
  return static_cast<int>(std::ranges::count_if(
      walks, [now](const auto& entry) { return entry.second.unfinished(now); }));
}
