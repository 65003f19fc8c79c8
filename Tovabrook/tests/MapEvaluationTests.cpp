/*
 * Checks what MapEvaluation derives from a list of friends, their walks and the current selection:
 * who sits, who walks, which seats are taken, the counts shown per place and the drawing order.
 * The walk state is driven by a clock variable held at 0, so a walk that has started does not end
 * during the test.
 */
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Corvel/MapEvaluation.h"

namespace {

Friend friendIn(std::string id, CorvelState state) {
  return Friend{.id = std::move(id), .name = "친구", .state = std::move(state)};
}

TEST(MapEvaluation, FocusesTheSelectionThenAnotherHoveredFriend) {
  struct Case {
    std::optional<std::string> selection;
    std::optional<std::string> hovered;
    std::vector<std::string> focused;
  };
  // The selection comes before the hovered friend, and one friend in both roles is listed once.
  for (const Case& c : std::vector<Case>{{std::nullopt, std::nullopt, {}},
                                         {"a", std::nullopt, {"a"}},
                                         {std::nullopt, "b", {"b"}},
                                         {"a", "b", {"a", "b"}},
                                         {"a", "a", {"a"}}})
    EXPECT_EQ(MapEvaluation::focusedIDs(c.selection, c.hovered), c.focused)
        << c.selection.value_or("-") << c.hovered.value_or("-");
}

TEST(MapEvaluation, SplitsStillFriendsFromWalkersAndCountsWalkersWhereTheyGo) {
  double now = 0;
  WalkState walk([&now] { return now; });
  std::vector<Friend> friends{friendIn("w", CorvelState::working()),
                              friendIn("d", CorvelState::done()),
                              friendIn("s", CorvelState::asleep())};
  // The first sync sets down where the friends are. Changing "d" from done to working before the
  // second sync is what makes it walk from the plaza to the workshop.
  walk.sync(friends, 0, true, {});
  friends[1].state = CorvelState::working();
  walk.sync(friends, 0, true, {});

  const MapEvaluation evaluation = MapEvaluation::of(friends, walk, 0, 3, {.selection = "s"});
  EXPECT_EQ(evaluation.rows, 5) << "never fewer than the book's";
  ASSERT_EQ(evaluation.still.size(), 2u);
  EXPECT_EQ(evaluation.still[0].id, "w");
  EXPECT_EQ(evaluation.still[1].id, "s");
  ASSERT_EQ(evaluation.walkers.size(), 1u);
  EXPECT_EQ(evaluation.walkers[0].id, "d");
  // A walker's seat is not occupied yet, so the workshop has just seat 0 of "w" here, while the
  // counts below already include "d" at its destination: 2 in the workshop, 0 in the plaza.
  EXPECT_EQ(evaluation.occupied,
            (MapPainter::Occupied{{CorvelPlace::workshop, 0}, {CorvelPlace::dorm, 0}}));
  EXPECT_EQ(evaluation.counts,
            (MapPainter::Counts{
                {CorvelPlace::workshop, 2}, {CorvelPlace::plaza, 0}, {CorvelPlace::dorm, 1}}));
  EXPECT_EQ(evaluation.titles.at(CorvelPlace::plaza), "내 차례 광장");
  EXPECT_EQ(evaluation.focused, std::vector<std::string>{"s"});
  // Map order: the workshop's seats 0 and 1, then the dorm's.
  EXPECT_EQ(evaluation.priority,
            (std::map<std::string, int, std::less<>>{{"w", 3}, {"d", 2}, {"s", 1}}));
  // Higher priority comes earlier in map order: 3, 2, 1 gives "w", "d", "s".
  std::vector<std::string> order;
  for (const Friend* f : evaluation.inMapOrder()) order.push_back(f->id);
  EXPECT_EQ(order, (std::vector<std::string>{"w", "d", "s"}));

  EXPECT_EQ(MapEvaluation::of(friends, walk, 0, 8, {}).rows, 8);
}

}  // namespace
