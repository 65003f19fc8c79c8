#pragma once

#include <array>
#include <string>

#include "L10n/AppTheme.h"
#include "L10n/Localizer.h"
#include "State/CorvelState.h"

// The three buildings of the map, numbered in this order; per-place tables are indexed by it.
class CorvelPlace {
 public:
  enum Value { workshop = 0, plaza = 1, dorm = 2 };

  constexpr CorvelPlace(Value value) : value_(value) {}
  constexpr operator Value() const { return value_; }

  static constexpr std::array<CorvelPlace, 3> allCases() { return {workshop, plaza, dorm}; }

  // The building a friend in this state walks to.
  static CorvelPlace of(const CorvelState& state);
  // Whether the plaza marks a friend in this state.
  static bool rings(const CorvelState& state) { return state.isUrgent(); }

  // The building's name; the plain look's names are looked up in the context "serious".
  std::string title(AppTheme theme, const Localizer& localizer) const;

 private:
  Value value_;
};
