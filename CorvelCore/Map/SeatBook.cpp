/*
 * Gives each friend a seat in the building its state calls for, in two passes over the same list:
 * kept seats first, then the lowest free index for the rest. The result replaces `seats`, which
 * the next update reads to see who may stay.
 */
#include "Map/SeatBook.h"

#include <algorithm>
#include <array>
#include <optional>
#include <set>
#include <vector>

namespace {

int lowestFree(const std::set<int>& taken) {
  int index = 0;
  while (taken.contains(index)) ++index;
  return index;
}

}  // namespace

const SeatMap& SeatBook::update(std::span<const Friend> friends) {
  std::array<std::set<int>, CorvelPlace::allCases().size()> taken;
  std::vector<std::optional<Seat>> assigned(friends.size());

  // A seat is kept first, so that a newcomer never takes the index of a friend who stays.
  for (std::size_t i = 0; i < friends.size(); ++i) {
    const CorvelPlace place = CorvelPlace::of(friends[i].state);
    const auto old = seats.find(friends[i].id);
    if (old == seats.end() || old->second.place != place) continue;
    // The insert fails if the index is already taken, as when an id is listed twice; that entry
    // gets a new seat in the second pass.
    if (taken[place].insert(old->second.index).second) assigned[i] = old->second;
  }
  for (std::size_t i = 0; i < friends.size(); ++i) {
    if (assigned[i]) continue;
    const CorvelPlace place = CorvelPlace::of(friends[i].state);
    const int index = lowestFree(taken[place]);
    taken[place].insert(index);
    assigned[i] = Seat{place, index};
  }

  SeatMap next;
  std::array<int, CorvelPlace::allCases().size()> perPlace{};
  int highestIndex = -1;
  for (std::size_t i = 0; i < friends.size(); ++i) {
    next.insert_or_assign(friends[i].id, *assigned[i]);
    ++perPlace[assigned[i]->place];
    highestIndex = std::max(highestIndex, assigned[i]->index);
  }
  // Kept seats can leave gaps, so the highest index counts too: three friends, one at index 20,
  // need 21 places and thus 6 rows.
  const int needed = std::max(*std::ranges::max_element(perPlace), highestIndex + 1);
  rows = std::max(minimumRows, (needed + Seat::perRow - 1) / Seat::perRow);
  seats = std::move(next);
  return seats;
}
