#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "Characters/CharacterID.h"
#include "Friends/Friend.h"

// What the folded strip shows in place of its friends.
struct StripBadge {
  static constexpr std::size_t maxCharacters = 3;

  int total = 0;                          // every friend the strip would show
  int waiting = 0;                        // those that need the user
  std::vector<CharacterID> characters{};  // the desserts of the first few, in list order

  // None unless the strip is folded and has friends to stand for.
  static std::optional<StripBadge> of(const std::vector<Friend>& friends, bool folded);

  bool operator==(const StripBadge&) const = default;
};
