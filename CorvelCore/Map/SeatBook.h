#pragma once

#include <span>

#include "Friends/Friend.h"
#include "Map/Seat.h"

// The map's seat assignment, kept from one refresh to the next so that a friend keeps its seat
// while it stays in one building.
struct SeatBook {
  static constexpr int minimumRows = 5;

  SeatMap seats;
  int rows = minimumRows;  // seat rows every building shows

  // Seats the current friends, given in display order, and sets `rows` to what the fullest
  // building needs. Friends that are gone lose their seats; their places go to newcomers.
  const SeatMap& update(std::span<const Friend> friends);

  bool operator==(const SeatBook&) const = default;
};
