#pragma once

#include <vector>

#include "Friends/Friend.h"

// The shelf of past friends under the Corvel map.
namespace PastShelf {

// Friends 30 points wide and 2 apart, leaving 84 points for the button to all of them.
int capacity(double width);

// At most n friends, the latest let go first; a friend never let go counts as the distant past,
// and friends let go at the same time keep their order.
std::vector<Friend> newest(const std::vector<Friend>& friends, int n);

}  // namespace PastShelf
