/*
 * Works out how many friends fit beside the out shelf and picks the newest with a bounded
 * insertion sort.
 */
#include "Map/PastShelf.h"

#include <algorithm>
#include <cstddef>

#include "Map/OutShelf.h"

namespace PastShelf {

int capacity(double width) {
  const double row = OutShelf::rowWidth(width);
  return static_cast<int>((row - row / OutShelf::widthShare - 84 - 20 + 2) / 32);
}

std::vector<Friend> newest(const std::vector<Friend>& friends, int n) {
  if (n < 1) return {};
  const auto time = [](const Friend& one) { return one.hiddenAt.value_or(Instant::distantPast()); };
  const auto count = static_cast<std::size_t>(n);
  std::vector<Friend> result;
  for (const Friend& one : friends) {
    // With n = 2, times 5, 7, 6 give 5, then 7 5, then 7 6. A friend no newer than the last one
    // kept is skipped once full.
    if (result.size() == count && !(time(result.back()) < time(one))) continue;
    const auto before =
        std::ranges::find_if(result, [&](const Friend& kept) { return time(kept) < time(one); });
    result.insert(before, one);
    if (result.size() > count) result.pop_back();
  }
  return result;
}

}  // namespace PastShelf
