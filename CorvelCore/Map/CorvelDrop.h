#pragma once

#include <cstddef>
#include <functional>

#include "Friends/Friend.h"
#include "Map/DropAction.h"

// The places of the Corvel window a friend can be dropped on.
class CorvelDrop {
 public:
  enum Place { strip, out, past, map };

  constexpr CorvelDrop(Place place) : place_(place) {}  // NOLINT: a place is a drop target
  constexpr Place place() const { return place_; }

  // What dropping the friend there means; `isPast` tells a past friend from a live one.
  static DropAction action(const Friend& friendRecord, bool isPast, CorvelDrop target);

  bool operator==(const CorvelDrop&) const = default;

 private:
  Place place_;
};

template <>
struct std::hash<CorvelDrop> {
  std::size_t operator()(CorvelDrop drop) const noexcept {
    return std::hash<int>()(static_cast<int>(drop.place()));
  }
};
