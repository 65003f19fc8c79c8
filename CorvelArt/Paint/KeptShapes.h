#pragma once

#include <cstddef>
#include <mutex>
#include <optional>
#include <unordered_map>
#include <utility>

// Shapes worked out once and kept for as long as they are asked for. Shapes that change every
// frame (a drip, a swelling bubble) would pile up, so a full store keeps only what was used again
// since it last filled: the constant shapes, asked for every frame, stay. Safe to use from any
// thread.
template <typename Key, typename Value, typename Hash>
class KeptShapes {
 public:
  explicit KeptShapes(std::size_t capacity) : capacity_(capacity) {}

  // The value kept for `key`, if any; asking counts as using it.
  std::optional<Value> find(const Key& key) {
    const std::lock_guard held(lock_);
    const auto found = values_.find(key);
    if (found == values_.end()) return std::nullopt;
    found->second.used = true;
    return found->second.value;
  }

  // The value kept for `key`, made by `make` outside the lock when there is none; the last store
  // wins.
  template <typename Make>
  Value get(Key key, const Make& make) {
    if (std::optional<Value> kept = find(key)) return *std::move(kept);
    Value made = make();
    const std::lock_guard held(lock_);
    if (values_.size() >= capacity_) {
      std::erase_if(values_, [](const auto& entry) { return !entry.second.used; });
      for (auto& entry : values_) entry.second.used = false;
    }
    values_.insert_or_assign(std::move(key), Kept{made});
    return made;
  }

 private:
  struct Kept {
    Value value;
    // Asked for again since the store last filled.
    bool used = false;
  };

  std::mutex lock_;
  std::unordered_map<Key, Kept, Hash> values_;
  std::size_t capacity_;
};
