#pragma once

#include <string_view>

// The short sounds of the strip and of finishing sessions, each known by its system sound name
// and by the desktop sound theme's event that plays it.
class SoundEffect {
 public:
  enum Case { pickUp, drop, done, doneQuiet };

  constexpr SoundEffect(Case value) : value_(value) {}
  constexpr operator Case() const { return value_; }

  std::string_view systemName() const;
  std::string_view eventID() const;

 private:
  Case value_;
};
