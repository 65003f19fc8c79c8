/*
 * Checks the fixed order of BoardGroup, which group each CorvelState falls into, how friends are
 * counted per group and how the groups are titled. A state may belong to no group, and a friend in
 * such a state is left out of the counts. Titles use the Korean text as the lookup key, with a
 * "serious|" prefix for some groups, and fall back to that text when the key is not found.
 */
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <optional>
#include <vector>

#include "Board/BoardGroup.h"
#include "CorvelStateSamples.h"

namespace {

using G = BoardGroup;

TEST(BoardGroup, CardsInBoardOrder) {
  EXPECT_EQ(BoardGroup::allCases(),
            (std::array<BoardGroup, 4>{G::attention, G::running, G::done, G::ended}));
}

TEST(BoardGroup, GroupOfEveryState) {
  // Paired by position with everyCorvelState(), so a state added or moved there needs the same
  // change here. The last one has no group.
  const std::vector<std::optional<BoardGroup>> expected{
      G::attention, G::attention, G::running, G::running, G::running,  G::running,
      G::done,      G::done,      G::ended,   G::ended,   std::nullopt};
  const auto states = everyCorvelState();
  // Must stop the test on a mismatch, since the loop indexes expected by the size of states.
  ASSERT_EQ(states.size(), expected.size());
  for (std::size_t i = 0; i < states.size(); ++i)
    EXPECT_EQ(BoardGroup::of(states[i]), expected[i]) << toString(states[i].kind());
}

TEST(BoardGroup, CountsHoldEveryGroup) {
  // Empty groups are present with a zero, so comparing whole maps also catches a missing key.
  const std::map<BoardGroup, int> zeros{
      {G::attention, 0}, {G::running, 0}, {G::done, 0}, {G::ended, 0}};
  EXPECT_EQ(BoardGroup::counts({}), zeros);

  const std::vector<Friend> friends{{.state = CorvelState::working()},
                                    {.state = CorvelState::working()},
                                    {.state = CorvelState::scheduled(Instant(100))},
                                    {.state = CorvelState::unknown()}};
  auto expected = zeros;
  // Two working and one scheduled make 3; the unknown friend adds to nothing.
  expected.at(G::running) = 3;
  EXPECT_EQ(BoardGroup::counts(friends), expected);
}

TEST(BoardGroup, TitlesSpeakInThePlainLookWhereTheyDiffer) {
  const auto korean = Localizer::korean();
  const std::vector<std::pair<BoardGroup, const char*>> titles{{G::attention, "확인 필요"},
                                                               {G::running, "진행 중"},
                                                               {G::done, "완료"},
                                                               {G::ended, "종료됨"}};
  for (const auto& [group, title] : titles) EXPECT_EQ(group.title(korean), title);

  // Only the context's entry counts for attention and ended, only the plain one for the others.
  const auto english = Localizer::english({{"확인 필요", "Plain check"},
                                           {"serious|진행 중", "Serious running"},
                                           {"진행 중", "Working"},
                                           {"serious|종료됨", "Ended"}});
  // The table has this title only under its plain key, which attention does not consult, so the
  // Korean text comes back.
  EXPECT_EQ(BoardGroup(G::attention).title(english), "확인 필요");
  EXPECT_EQ(BoardGroup(G::running).title(english), "Working");
  // No entry exists under either key.
  EXPECT_EQ(BoardGroup(G::done).title(english), "완료");
  EXPECT_EQ(BoardGroup(G::ended).title(english), "Ended");
}

}  // namespace
