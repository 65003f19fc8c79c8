/*
 * Gives a session its character by hashing its id into the pool and stepping past those in use.
 */
#include "Characters/CharacterAssigner.h"

namespace CharacterAssigner {

std::uint64_t fnv1a64(std::string_view text) {
  std::uint64_t hash = 0xcbf29ce484222325;
  for (const char byte : text) {
    // Where char is signed, a byte from 0x80 up would otherwise extend its sign and change the
    // hash.
    hash ^= static_cast<unsigned char>(byte);
    hash *= 0x100000001b3;
  }
  return hash;
}

CharacterAssignment assign(std::string_view sessionId,
                           const std::unordered_set<CharacterAssignment>& inUse,
                           const std::optional<CharacterAssignment>& previous,
                           std::span<const CharacterID> pool) {
  if (previous && !inUse.contains(*previous)) return *previous;
  // Returning here also keeps the modulo below from dividing by zero.
  if (pool.empty()) return {CharacterID::pudding, static_cast<std::int64_t>(inUse.size())};

  const std::size_t n = pool.size();
  const std::size_t hashed = static_cast<std::size_t>(fnv1a64(sessionId) % n);
  for (std::size_t i = 0; i < n; ++i) {
    // The search wraps around: from place 3 of 5 it tries 3, 4, 0, 1, 2.
    const CharacterAssignment candidate{pool[(hashed + i) % n], 0};
    if (!inUse.contains(candidate)) return candidate;
  }
  CharacterAssignment candidate{pool[hashed], 1};
  while (inUse.contains(candidate)) ++candidate.variant;
  return candidate;
}

}  // namespace CharacterAssigner
