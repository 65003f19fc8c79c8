#pragma once

#include <map>
#include <string>
#include <utility>

// Makes a map keyed by id the next version of itself, set in ascending id order over the nodes
// of the last version: where the ids stay the same, as from one publish to the next, no node is
// allocated or freed. The ids given must ascend; what the last version held under any other id
// is dropped once the walk passes it, and the rest by finish().
template <typename Map>
class RebuiltMap {
 public:
  explicit RebuiltMap(Map& map) : map_(map), at_(map.begin()) {}

  // What the last version held under `id`, until it is set.
  const typename Map::mapped_type* last(const std::string& id) {
    while (at_ != map_.end() && at_->first < id) at_ = map_.erase(at_);
    return at_ != map_.end() && at_->first == id ? &at_->second : nullptr;
  }

  // Assigned over the last version's value, whose strings a copy reuses.
  template <typename Value>
  void set(const std::string& id, Value&& value) {
    if (last(id))
      (at_++)->second = std::forward<Value>(value);
    else
      map_.emplace_hint(at_, id, std::forward<Value>(value));
  }

  void finish() { map_.erase(at_, map_.end()); }

 private:
  Map& map_;
  typename Map::iterator at_;
};
