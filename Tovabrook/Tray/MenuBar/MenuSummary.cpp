/*
 * Sorts friends into groups of states and shows the group sizes as chips under a title. The group
 * table fixes both the order and the colours, counts turns it into chip items, and setFriends
 * swaps in a whole new chip widget each time, the first time from the constructor.
 */
#include "Tray/MenuBar/MenuSummary.h"

#include <algorithm>
#include <array>
#include <string_view>

#include <QVBoxLayout>

#include "L10n/L10n.h"
#include "Palette/Palette.h"
#include "Style/MenuText.h"
#include "Style/Theme.h"

namespace {

using Kind = CorvelState::Kind;

// Each group's label, the state whose dot colours it, and the states it counts.
struct Group {
  std::string_view label;
  CorvelState sample;
  std::vector<Kind> kinds;
};

// A kind belongs in exactly one group: one listed nowhere would go uncounted, and one listed twice
// would be counted twice. The table is built on the first call and shared after that.
const std::array<Group, 7>& groups() {
  static const std::array<Group, 7> table{{
      {"확인 필요",
       CorvelState::needsAttention(AttentionKind::approval, ""),
       {Kind::needsAttention}},
      {"문제", CorvelState::trouble(""), {Kind::trouble}},
      {"진행 중", CorvelState::working(), {Kind::scheduled, Kind::working, Kind::longRunning}},
      {"새 친구", CorvelState::newFriend(), {Kind::newFriend}},
      {"완료", CorvelState::done(), {Kind::done, Kind::drowsy}},
      {"잠", CorvelState::asleep(), {Kind::asleep, Kind::deepSleep}},
      {"알 수 없음", CorvelState::unknown(), {Kind::unknown}},
  }};
  return table;
}

}  // namespace

std::vector<FlowCounts::Item> MenuSummary::counts(const std::vector<Friend>& friends) {
  std::vector<FlowCounts::Item> items;
  for (const Group& group : groups()) {
    // Two working friends, one scheduled and one asleep give 3 for the third group, 1 for the
    // sixth and no other items.
    const auto count = std::count_if(friends.begin(), friends.end(), [&](const Friend& one) {
      return std::find(group.kinds.begin(), group.kinds.end(), one.state.kind()) !=
             group.kinds.end();
    });
    if (count > 0) items.push_back({L10n::tr(group.label), Palette::dot(group.sample), count});
  }
  return items;
}

MenuSummary::MenuSummary(const std::vector<Friend>& friends, QWidget* parent) : QWidget(parent) {
  auto* column = new QVBoxLayout(this);
  column->setSpacing(6);
  column->setContentsMargins(0, 0, 0, 0);
  column->addWidget(
      menuLabel(L10n::tr("토바브룩"), 16, ArtFonts::Weight::heavy, Theme::ink(), this));
  setFriends(friends);
}

void MenuSummary::setFriends(const std::vector<Friend>& friends) {
  const std::vector<FlowCounts::Item> items = counts(friends);
  auto* fresh = new FlowCounts(items, this);
  if (chips_) {
    layout()->replaceWidget(chips_, fresh);
    // deleteLater waits for the event loop, so the old chips are hidden at once to keep them from
    // showing together with the new ones.
    chips_->hide();
    chips_->deleteLater();
  } else {
    layout()->addWidget(fresh);
  }
  chips_ = fresh;
  // With no chips the title stands alone, with no empty line under it.
  chips_->setVisible(!items.empty());
}
