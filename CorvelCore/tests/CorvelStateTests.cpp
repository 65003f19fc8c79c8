/*
 * Checks how states compare, expose their payloads, rank by urgency and map to a place. Several
 * tests walk the shared samples by index against a list of expected values, which works because
 * one test pins each sample's position to the number of its kind. Ranks are then used as a sort
 * key, and the urgent kinds are checked against both isUrgent and the place's ringing rule.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "CorvelStateSamples.h"
#include "Map/CorvelPlace.h"
#include "State/CorvelState.h"

namespace {

using Kind = CorvelState::Kind;

TEST(CorvelState, EqualityComparesCaseAndPayload) {
  EXPECT_NE(CorvelState::needsAttention(AttentionKind::approval, "x"),
            CorvelState::needsAttention(AttentionKind::answer, "x"));
  EXPECT_NE(CorvelState::needsAttention(AttentionKind::answer, "x"),
            CorvelState::needsAttention(AttentionKind::answer, "y"));
  EXPECT_NE(CorvelState::trouble("a"), CorvelState::trouble("b"));
  EXPECT_NE(CorvelState::scheduled(Instant(1)), CorvelState::scheduled(Instant(2)));
  // Both texts are empty, so only the kind can tell these two apart.
  EXPECT_NE(CorvelState::trouble(""), CorvelState::needsAttention(AttentionKind::answer, ""));
  EXPECT_EQ(CorvelState::working(), CorvelState::working());
  EXPECT_EQ(CorvelState::trouble("a"), CorvelState::trouble("a"));
  EXPECT_NE(CorvelState::working(), CorvelState::longRunning());
}

TEST(CorvelState, PayloadAccessors) {
  const auto attention = CorvelState::needsAttention(AttentionKind::approval, "allow?");
  EXPECT_EQ(attention.attention(), AttentionKind::approval);
  EXPECT_EQ(attention.text(), "allow?");
  // Asking for a payload that the kind does not carry gives nullopt, or an empty text, and does
  // not fail.
  EXPECT_EQ(attention.wakeTime(), std::nullopt);
  EXPECT_EQ(CorvelState::scheduled(Instant(5)).wakeTime(), Instant(5));
  EXPECT_EQ(CorvelState::trouble("boom").attention(), std::nullopt);
  EXPECT_EQ(CorvelState::done().text(), "");
}

TEST(CorvelState, CasesKeepTheirOrderAndNames) {
  const auto states = everyCorvelState();
  // Equal sizes and matching positions together show that the samples hold each kind once. The
  // check stops the test early, since a list of another length would make the loop pointless.
  ASSERT_EQ(states.size(), allCases<Kind>().size());
  for (std::size_t i = 0; i < states.size(); ++i)
    EXPECT_EQ(static_cast<std::size_t>(states[i].kind()), i);
  EXPECT_EQ(toString(Kind::needsAttention), "needsAttention");
  EXPECT_EQ(toString(Kind::deepSleep), "deepSleep");
}

TEST(CorvelState, UrgencyRankIgnoresPayloadAndCaseOrder) {
  std::vector<int> ranks;
  for (const auto& state : everyCorvelState()) ranks.push_back(state.urgencyRank());
  // Listed by kind number, so rank and number differ: trouble is kind 0 with rank 1,
  // needsAttention is kind 1 with rank 0, and scheduled is kind 2 with rank 4, behind longRunning
  // and working.
  EXPECT_EQ(ranks, (std::vector<int>{1, 0, 4, 2, 3, 5, 6, 7, 8, 9, 10}));
  EXPECT_EQ(CorvelState::trouble("").urgencyRank(),
            CorvelState::trouble("long text").urgencyRank());
  EXPECT_EQ(CorvelState::needsAttention(AttentionKind::answer, "?").urgencyRank(), 0);
}

TEST(CorvelState, SortingByRank) {
  // The ranks here are 4, 1, 3 and 0, so sorting upwards must move needsAttention from last to
  // first.
  std::vector<CorvelState> states = {CorvelState::scheduled(Instant(0)), CorvelState::trouble("t"),
                                     CorvelState::working(),
                                     CorvelState::needsAttention(AttentionKind::answer, "?")};
  std::stable_sort(states.begin(), states.end(),
                   [](const auto& a, const auto& b) { return a.urgencyRank() < b.urgencyRank(); });
  std::vector<Kind> kinds;
  for (const auto& state : states) kinds.push_back(state.kind());
  EXPECT_EQ(kinds, (std::vector<Kind>{Kind::needsAttention, Kind::trouble, Kind::working,
                                      Kind::scheduled}));
}

TEST(CorvelState, OnlyTroubleAndAttentionAreUrgent) {
  for (const auto& state : everyCorvelState()) {
    const bool urgent = state.kind() == Kind::trouble || state.kind() == Kind::needsAttention;
    EXPECT_EQ(state.isUrgent(), urgent) << toString(state.kind());
    // Ringing must follow the same two kinds as isUrgent. A change to one of them alone fails
    // here.
    EXPECT_EQ(CorvelPlace::rings(state), urgent) << toString(state.kind());
  }
}

TEST(CorvelPlace, NumberedInOrder) {
  const auto places = CorvelPlace::allCases();
  ASSERT_EQ(places.size(), 3u);
  EXPECT_EQ(places[0], CorvelPlace::workshop);
  EXPECT_EQ(places[1], CorvelPlace::plaza);
  EXPECT_EQ(places[2], CorvelPlace::dorm);
  // The number itself is pinned as well as the order, so inserting a place before this one fails.
  EXPECT_EQ(static_cast<int>(CorvelPlace::dorm), 2);
}

TEST(CorvelPlace, PlaceOfEveryState) {
  using P = CorvelPlace;
  // Runs parallel to the samples: the three kinds from scheduled to working go to the workshop,
  // asleep and deepSleep to the dorm, and the rest to the plaza. The loop reads one entry per
  // sample, so a new kind needs its entry here at the same index.
  const std::vector<CorvelPlace> want = {P::plaza,    P::plaza, P::workshop, P::workshop,
                                         P::workshop, P::plaza, P::plaza,    P::plaza,
                                         P::dorm,     P::dorm,  P::plaza};
  const auto states = everyCorvelState();
  for (std::size_t i = 0; i < states.size(); ++i)
    EXPECT_EQ(CorvelPlace::of(states[i]), want[i]) << toString(states[i].kind());
}

}  // namespace
