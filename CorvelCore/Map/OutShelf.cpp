/*
 * Picks out the friends off the strip and decides how many to show and how many the chip counts.
 */
#include "Map/OutShelf.h"

#include <algorithm>

int OutShelf::capacity(double bandWidth) {
  return static_cast<int>((width(bandWidth) - 20 + 2) / 32);
}

OutShelf OutShelf::of(const std::vector<Friend>& storeFriends, double bandWidth) {
  OutShelf shelf;
  std::ranges::copy_if(storeFriends, std::back_inserter(shelf.friends),
                       [](const Friend& one) { return one.stripOut; });
  const auto count = static_cast<std::int64_t>(shelf.friends.size());
  const std::int64_t fits = capacity(bandWidth);
  if (count > fits) {
    // A band of 778 fits 9: ten friends show 8 with 2 more. The floor of 0 covers a band too
    // narrow for anyone.
    shelf.shown = std::max<std::int64_t>(fits - 1, 0);
    shelf.more = count - shelf.shown;
  } else {
    shelf.shown = count;
  }
  return shelf;
}
