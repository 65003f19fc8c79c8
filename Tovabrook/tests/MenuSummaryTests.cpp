/*
 * Checks how MenuSummary sorts friends into labelled, coloured groups and shows them as chips. The
 * first two tests compare the items from counts directly; the last builds the widget, then empties
 * it through setFriends.
 */
#include <numeric>
#include <set>

#include <gtest/gtest.h>

#include <QLabel>

#include "MenuFriends.h"
#include "Tray/MenuBar/FlowCounts.h"
#include "Tray/MenuBar/MenuSummary.h"

namespace {

using Item = FlowCounts::Item;

TEST(MenuSummary, CountsTheGroupsInTheirOrderAndLeavesOutEmptyOnes) {
  const std::vector<Friend> friends = {
      menuFriend("a", "가", CorvelState::needsAttention(AttentionKind::approval, "허락?")),
      menuFriend("b", "나", CorvelState::drowsy()),
      menuFriend("c", "다", CorvelState::scheduled(Instant{1'700'000'600})),
      menuFriend("d", "라", CorvelState::working()), menuFriend("e", "마", CorvelState::unknown())};
  // Comparing whole vectors fixes order, label, colour and count together. The drowsy, scheduled
  // and working friends share out as two in progress and one done, and groups without friends give
  // no item.
  EXPECT_EQ(MenuSummary::counts(friends),
            (std::vector<Item>{{"확인 필요", QColor(0xF2, 0xA9, 0x00), 1},
                               {"진행 중", QColor(0x2F, 0x8F, 0xE0), 2},
                               {"완료", QColor(0x22, 0xA4, 0x63), 1},
                               {"알 수 없음", QColor(0xA8, 0x9A, 0xA2), 1}}));
  EXPECT_TRUE(MenuSummary::counts({}).empty());
}

TEST(MenuSummary, SevenGroupsCoverEveryStateOnce) {
  const std::vector<Friend> friends = friendInEveryState();
  const std::vector<Item> items = MenuSummary::counts(friends);
  // The loop below indexes both lists of seven by item, so an eighth item would read past their
  // ends.
  ASSERT_EQ(items.size(), 7U);
  const std::vector<std::string> labels = {"확인 필요", "문제", "진행 중",   "새 친구",
                                           "완료",      "잠",   "알 수 없음"};
  const std::vector<QColor> colours = {QColor(0xF2, 0xA9, 0x00), QColor(0xE0, 0x45, 0x7B),
                                       QColor(0x2F, 0x8F, 0xE0), QColor(0xFF, 0x8C, 0xC6),
                                       QColor(0x22, 0xA4, 0x63), QColor(0x8A, 0x74, 0xE8),
                                       QColor(0xA8, 0x9A, 0xA2)};
  for (std::size_t i = 0; i < items.size(); ++i) {
    EXPECT_EQ(items[i].label, labels[i]);
    EXPECT_EQ(items[i].colour.rgb(), colours[i].rgb()) << labels[i];
    EXPECT_GT(items[i].count, 0);
  }
  // With one friend per state, an equal total means that no state was dropped or counted twice.
  // The int64 start value sets the type of the sum.
  const std::int64_t total =
      std::accumulate(items.begin(), items.end(), std::int64_t{0},
                      [](std::int64_t sum, const Item& item) { return sum + item.count; });
  EXPECT_EQ(total, static_cast<std::int64_t>(friends.size()));
}

TEST(MenuSummary, ShowsTheTitleAndOneChipPerGroupWithFriends) {
  MenuSummary summary(friendInEveryState());
  const auto chips = summary.chips()->findChildren<CountChip*>();
  EXPECT_EQ(chips.size(), 7);
  const auto labels = summary.findChildren<QLabel*>();
  ASSERT_FALSE(labels.empty());
  // The title must be the first label found in the summary, ahead of those in the chips.
  EXPECT_EQ(labels[0]->text().toStdString(), "토바브룩");
  EXPECT_EQ(labels[0]->textFormat(), Qt::PlainText);

  summary.setFriends({});
  // No event loop runs after setFriends, so the old chips must already have left the container;
  // deleteLater alone would leave them to be found.
  EXPECT_TRUE(summary.chips()->findChildren<CountChip*>().empty());
  EXPECT_TRUE(summary.chips()->isHidden());
}

}  // namespace
