#pragma once

#include <string_view>

// The short sounds of the strip and of finishing sessions. The sound layer maps each system
// sound name to a sound of the desktop's theme.
class SoundEffect {
 public:
  enum Case { pickUp, drop, done, doneQuiet };

  constexpr SoundEffect(Case value) : value_(value) {}
  constexpr operator Case() const { return value_; }

  std::string_view systemName() const;

 private:
  Case value_;
};
