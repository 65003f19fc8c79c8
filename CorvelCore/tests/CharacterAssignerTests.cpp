/*
 * Checks how a session's text is given a character and a variant that are not in use. A previous
 * assignment comes first if it is free; otherwise the FNV-1a hash picks a place in the pool, and
 * the search walks on from there, wrapping at the end, for a base free in variant 0. When no base
 * is free, the hashed one takes its smallest free variant. An empty pool falls back to pudding.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Characters/CharacterAssigner.h"

namespace {

using CharacterAssigner::assign;
using CharacterAssigner::fnv1a64;
using InUse = std::unordered_set<CharacterAssignment>;

const auto pool = CharacterID::drawn();

InUse everyBaseAtVariantZero() {
  InUse inUse;
  for (const CharacterID character : pool) inUse.insert({character, 0});
  return inUse;
}

// These values pin the hash, because a different one would move texts to other characters.
TEST(CharacterAssigner, Fnv1a64OverTheUtf8Bytes) {
  EXPECT_EQ(fnv1a64(""), 0xcbf29ce484222325u);
  EXPECT_EQ(fnv1a64("a"), 0xaf63dc4c8601ec8cu);
  EXPECT_EQ(fnv1a64("foobar"), 0x85944171f73967e8u);
  EXPECT_EQ(fnv1a64("푸링"), 0x5d900e272b3fe8f6u);
}

TEST(CharacterAssigner, HashedBaseInVariantZero) {
  // The place is the hash modulo the pool size: for "a" with 20 characters that is 16, takoyaki,
  // counting from 0. Reordering the characters would change these results.
  EXPECT_EQ(assign("a", {}, std::nullopt, pool), (CharacterAssignment{CharacterID::takoyaki, 0}));
  EXPECT_EQ(assign("foobar", {}, std::nullopt, pool),
            (CharacterAssignment{CharacterID::strawberryMilk, 0}));
  EXPECT_EQ(assign("abc", {}, std::nullopt, pool), (CharacterAssignment{CharacterID::dumpling, 0}));
}

TEST(CharacterAssigner, RingSearchForAFreeBase) {
  EXPECT_EQ(assign("a", {{CharacterID::takoyaki, 0}}, std::nullopt, pool),
            (CharacterAssignment{CharacterID::cookie, 0}));
  EXPECT_EQ(assign("a", {{CharacterID::takoyaki, 2}}, std::nullopt, pool),
            (CharacterAssignment{CharacterID::takoyaki, 0}))
      << "a base held only in another variant is free in variant 0";
  // "s14" hashes to the last place; the search wraps to the first.
  EXPECT_EQ(assign("s14", {}, std::nullopt, pool),
            (CharacterAssignment{CharacterID::creamPuff, 0}));
  EXPECT_EQ(assign("s14", {{CharacterID::creamPuff, 0}}, std::nullopt, pool),
            (CharacterAssignment{CharacterID::pudding, 0}));
}

TEST(CharacterAssigner, AFreePreviousCharacterComesBack) {
  const CharacterAssignment previous{CharacterID::mochi, 3};
  EXPECT_EQ(assign("a", {}, previous, pool), previous);
  // Only the exact pair matters: mochi in variant 0 is in use, but the previous mochi in variant 3
  // is still free.
  EXPECT_EQ(assign("a", {{CharacterID::mochi, 0}}, previous, pool), previous);
  EXPECT_EQ(assign("a", {previous}, previous, pool),
            (CharacterAssignment{CharacterID::takoyaki, 0}))
      << "a previous character in use is ignored";
  EXPECT_EQ(assign("a", {previous}, previous, {}), (CharacterAssignment{CharacterID::pudding, 1}));
}

TEST(CharacterAssigner, EmptyPoolCountsTheAssignmentsInUse) {
  const InUse three{{CharacterID::mochi, 0}, {CharacterID::donut, 0}, {CharacterID::donut, 1}};
  // The variant is the number of assignments in use, whatever their bases: three in use give
  // variant 3.
  EXPECT_EQ(assign("a", three, std::nullopt, {}), (CharacterAssignment{CharacterID::pudding, 3}));
  EXPECT_EQ(assign("a", {}, std::nullopt, {}), (CharacterAssignment{CharacterID::pudding, 0}));
}

TEST(CharacterAssigner, WhenEveryBaseIsTakenTheHashedBaseTakesItsSmallestFreeVariant) {
  InUse inUse = everyBaseAtVariantZero();
  EXPECT_EQ(assign("a", inUse, std::nullopt, pool),
            (CharacterAssignment{CharacterID::takoyaki, 1}));
  inUse.insert({CharacterID::takoyaki, 1});
  inUse.insert({CharacterID::takoyaki, 3});
  // Variants 0, 1 and 3 are taken, so the gap at 2 is filled before 4 is tried.
  EXPECT_EQ(assign("a", inUse, std::nullopt, pool),
            (CharacterAssignment{CharacterID::takoyaki, 2}));
  inUse.insert({CharacterID::takoyaki, 2});
  EXPECT_EQ(assign("a", inUse, std::nullopt, pool),
            (CharacterAssignment{CharacterID::takoyaki, 4}));
}

TEST(CharacterAssigner, ASmallerPool) {
  const std::vector<CharacterID> two{CharacterID::mochi, CharacterID::donut};
  // fnv1a64("a") is even, fnv1a64("abc") odd.
  EXPECT_EQ(assign("a", {}, std::nullopt, two), (CharacterAssignment{CharacterID::mochi, 0}));
  EXPECT_EQ(assign("abc", {}, std::nullopt, two), (CharacterAssignment{CharacterID::donut, 0}));
  EXPECT_EQ(assign("abc", {{CharacterID::donut, 0}}, std::nullopt, two),
            (CharacterAssignment{CharacterID::mochi, 0}));
  // With both bases taken the choice goes back to the hashed place, donut, and not to the last one
  // searched.
  EXPECT_EQ(assign("abc", {{CharacterID::donut, 0}, {CharacterID::mochi, 0}}, std::nullopt, two),
            (CharacterAssignment{CharacterID::donut, 1}));
}

}  // namespace
