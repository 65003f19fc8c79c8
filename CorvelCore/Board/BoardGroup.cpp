/*
 * Sorts states onto the board's cards, counts friends per card and names the cards. Counting goes
 * through of(), so a friend in an unknown state adds to no card.
 */
#include "Board/BoardGroup.h"

std::optional<BoardGroup> BoardGroup::of(const CorvelState& state) {
  using Kind = CorvelState::Kind;
  switch (state.kind()) {
    case Kind::trouble:
    case Kind::needsAttention:
      return attention;
    case Kind::scheduled:
    case Kind::longRunning:
    case Kind::working:
    case Kind::newFriend:
      return running;
    case Kind::done:
    case Kind::drowsy:
      return done;
    case Kind::asleep:
    case Kind::deepSleep:
      return ended;
    case Kind::unknown:
      return std::nullopt;
  }
  // Reached only if the kind holds a value outside the enumeration.
  return std::nullopt;
}

std::map<BoardGroup, int> BoardGroup::counts(std::span<const Friend> friends) {
  std::map<BoardGroup, int> result;
  // Seeding each card with 0 keeps empty cards in the result and lets at() below find its key.
  for (const BoardGroup group : allCases()) result.emplace(group, 0);
  for (const Friend& f : friends)
    if (const auto group = of(f.state)) ++result.at(*group);
  return result;
}

std::string BoardGroup::title(const Localizer& localizer) const {
  switch (value_) {
    case attention:
      return localizer.trc("serious", "확인 필요");
    case running:
      return localizer.lookup("진행 중");
    case done:
      return localizer.lookup("완료");
    case ended:
      return localizer.trc("serious", "종료됨");
  }
  return {};
}
