/*
 * Picks the friend that an arrow key or Return acts on, working only from the list, selection and
 * seats passed in. Arrows go by position in the list in the serious theme and by seats otherwise.
 */
#include "Windows/CorvelKeys.h"

#include <algorithm>

#include "Corvel/SessionBoard.h"

namespace CorvelKeys {
namespace {

// An id that is not in the list gives none, just like no id. With friends a, b and c, the id c
// gives 2 and x gives none.
std::optional<int> indexOf(const std::vector<Friend>& friends,
                           const std::optional<std::string>& id) {
  if (!id) return std::nullopt;
  const auto found = std::ranges::find(friends, *id, &Friend::id);
  if (found == friends.end()) return std::nullopt;
  return static_cast<int>(found - friends.begin());
}

}  // namespace

std::optional<std::string> moveTarget(AppTheme theme, const std::vector<Friend>& friends,
                                      const std::optional<std::string>& selection,
                                      const SeatMap& seats, CorvelMap::Direction direction) {
  if (theme == AppTheme::serious) {
    const std::optional<int> step = SessionBoard::step(indexOf(friends, selection),
                                                       static_cast<int>(friends.size()), direction);
    if (!step) return std::nullopt;
    return friends[static_cast<std::size_t>(*step)].id;
  }
  // Seats of friends outside the list are left out, so an arrow cannot land on one of them.
  SeatMap shown;
  for (const Friend& f : friends)
    if (const auto seat = seats.find(f.id); seat != seats.end()) shown.insert(*seat);
  return CorvelMap::neighbor(selection, shown, CorvelMap::ordered(shown), direction);
}

std::optional<std::string> enterTarget(const std::vector<Friend>& friends,
                                       const std::optional<std::string>& selection,
                                       const std::function<bool(const std::string&)>& busy) {
  // indexOf() gives none for an empty selection, so `busy` is asked only when there is an id to
  // pass.
  if (!indexOf(friends, selection) || busy(*selection)) return std::nullopt;
  return selection;
}

}  // namespace CorvelKeys
