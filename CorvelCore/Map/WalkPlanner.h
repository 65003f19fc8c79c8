#pragma once

#include <set>
#include <span>
#include <string>
#include <vector>

// Which friends walk to their new seats and which jump there, so that the map never has more
// than a handful of walkers at once.
namespace WalkPlanner {

inline constexpr int maxWalkers = 6;

struct Split {
  std::vector<std::string> walk;
  std::vector<std::string> jump;

  bool operator==(const Split&) const = default;
};

// Goes through the movers in order: one already walking walks on without using a place, any
// other walks while fewer than `maxWalkers` walk in all, and jumps once they are full.
Split split(std::span<const std::string> movers, const std::set<std::string, std::less<>>& walking);

}  // namespace WalkPlanner
