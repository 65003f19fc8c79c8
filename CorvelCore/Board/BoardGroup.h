#pragma once

#include <array>
#include <map>
#include <optional>
#include <span>
#include <string>

#include "Friends/Friend.h"
#include "L10n/Localizer.h"
#include "State/CorvelState.h"

// The four cards of the session board, each summing up a group of states. Used like an
// enumeration (BoardGroup::running, switch, ==, map keys).
class BoardGroup {
 public:
  enum Value { attention, running, done, ended };

  constexpr BoardGroup(Value value) : value_(value) {}
  constexpr operator Value() const { return value_; }

  static constexpr std::array<BoardGroup, 4> allCases() {
    return {attention, running, done, ended};
  }

  // The card a state is counted on; an unknown state is on none.
  static std::optional<BoardGroup> of(const CorvelState& state);

  // The number of friends on each card; every card is present, from 0.
  static std::map<BoardGroup, int> counts(std::span<const Friend> friends);

  // The card's title; the board belongs to the plain look, so some titles speak in its context.
  std::string title(const Localizer& localizer) const;

 private:
  Value value_;
};
