#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <unordered_set>

#include "Characters/CharacterAssignment.h"
#include "Characters/CharacterID.h"

// Picks the character of a session: the same session id always hashes to the same dessert, and
// live sessions share a dessert only when every one is taken.
namespace CharacterAssigner {

// 64-bit FNV-1a of the text's UTF-8 bytes; no seed, so stable across runs and processes.
std::uint64_t fnv1a64(std::string_view text);

// The previous character when it is free; else the first free dessert in variant 0 from the
// hashed place in the pool onward; else the hashed dessert in its smallest free variant.
CharacterAssignment assign(std::string_view sessionId,
                           const std::unordered_set<CharacterAssignment>& inUse,
                           const std::optional<CharacterAssignment>& previous,
                           std::span<const CharacterID> pool);

}  // namespace CharacterAssigner
