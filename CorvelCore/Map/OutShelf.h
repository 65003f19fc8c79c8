#pragma once

#include <cstdint>
#include <vector>

#include "Friends/Friend.h"

// The shelf under the Corvel map of the friends taken off the strip: as many as fit, and when
// more are off, one place fewer for the chip that counts the rest.
struct OutShelf {
  // The out shelf's share of the shelves' row: the row's width over this.
  static constexpr double widthShare = 2.3;

  // The row of both shelves in a band of `width`, less the gap between them.
  static double rowWidth(double width) { return width - 8; }
  static double width(double bandWidth) { return rowWidth(bandWidth) / widthShare; }
  // Friends 30 points wide and 2 apart inside the shelf's padding.
  static int capacity(double bandWidth);

  // The store's friends that are off the strip, in its order.
  std::vector<Friend> friends;
  std::int64_t shown = 0;
  std::int64_t more = 0;

  static OutShelf of(const std::vector<Friend>& storeFriends, double bandWidth);

  bool operator==(const OutShelf&) const = default;
};
