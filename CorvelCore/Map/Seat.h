#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <string>

#include "Map/CorvelPlace.h"

// A seat in one of the map's buildings; seats fill rows of four from the top left.
struct Seat {
  static constexpr int perRow = 4;

  CorvelPlace place = CorvelPlace::workshop;
  int index = 0;

  int row() const { return index / perRow; }
  int col() const { return index % perRow; }

  bool operator==(const Seat&) const = default;
};

template <>
struct std::hash<Seat> {
  std::size_t operator()(const Seat& seat) const noexcept {
    return std::hash<int>{}(seat.index) * 3 + static_cast<std::size_t>(seat.place);
  }
};

// The seat of each friend, by friend id.
using SeatMap = std::map<std::string, Seat, std::less<>>;
