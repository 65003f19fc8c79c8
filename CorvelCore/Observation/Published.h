#pragma once

#include <functional>
#include <utility>
#include <vector>

// A value that tells its observers when an assignment really changes it (element-wise for
// lists and sets, field-wise for records, through ==). Owned and used on one thread.
template <typename T>
class Published {
 public:
  using Observer = std::function<void(const T&)>;

  explicit Published(T initial = T{}) : value_(std::move(initial)) {}

  const T& value() const { return value_; }

  // True when the value changed and the observers ran.
  bool set(T value) {
    if (value == value_) return false;
    value_ = std::move(value);
    // A copy, so that an observer may add another without invalidating this loop.
    const auto observers = observers_;
    for (const auto& observer : observers) observer(value_);
    return true;
  }

  void observe(Observer observer) { observers_.push_back(std::move(observer)); }

 private:
  T value_;
  std::vector<Observer> observers_;
};
