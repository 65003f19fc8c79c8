#pragma once

#include <map>
#include <string>
#include <utility>

// Finds in a sorted map, or a vector of pairs sorted by their keys, keys asked for in ascending
// order, by stepping on from the last one
// found: a pass that walks every session in id order looks each one up in a step or two instead
// of a descent of the tree. Keys asked out of order are not found. Over a map that is not const,
// what it finds may be changed or moved from, and the key just asked for may be inserted.
template <typename Map>
class AscendingLookup {
 public:
  explicit AscendingLookup(Map& map) : map_(map), at_(map.begin()) {}

  auto* find(const std::string& key) {
    while (at_ != map_.end() && at_->first < key) ++at_;
    return at_ != map_.end() && at_->first == key ? &at_->second : nullptr;
  }

 private:
  Map& map_;
  decltype(std::declval<Map&>().begin()) at_;
};
