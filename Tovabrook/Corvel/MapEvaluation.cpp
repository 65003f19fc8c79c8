#include "Corvel/MapEvaluation.h"

#include <algorithm>
#include <utility>

#include "Filters/ShowFilter.h"
#include "Friends/FriendStatus.h"
#include "L10n/AppTheme.h"
#include "Map/Busy.h"
#include "Map/CorvelMap.h"
#include "Map/CorvelPlace.h"

MapEvaluation MapEvaluation::of(const std::vector<Friend>& friends, const WalkState& walk,
                                double now, int minRows, Marks marks, const Localizer& localizer) {
  MapEvaluation evaluation;
  evaluation.now = now;
  evaluation.rows = std::max(minRows, walk.rows);
  for (const Friend& f : friends) {
    if (walk.walks.contains(f.id)) {
      evaluation.walkers.push_back(f);
    } else if (const std::optional<Seat> seat = walk.shownSeat(f.id)) {
      evaluation.still.push_back(f);
      evaluation.shownSeats.insert_or_assign(f.id, *seat);
      evaluation.occupied.insert(*seat);
    }
  }
  for (const CorvelPlace place : CorvelPlace::allCases()) {
    evaluation.counts[place] = 0;
    evaluation.titles[place] = place.title(AppTheme::dessert, localizer);
  }
  for (const auto& [id, seat] : walk.seats) ++evaluation.counts[seat.place];
  evaluation.busyLevel = Busy::level(evaluation.counts[CorvelPlace::workshop]);
  evaluation.focused = focusedIDs(marks.selection, walk.pointer);
  for (const Friend& f : ShowFilter::strip(friends, marks.waitingOnly).shown)
    evaluation.onStrip.insert(f.id);
  for (const Friend& f : friends)
    evaluation.labels.insert_or_assign(
        f.id, FriendStatus::voiceOver(f, evaluation.onStrip.contains(f.id), AppTheme::dessert,
                                      localizer));
  evaluation.selection = std::move(marks.selection);
  evaluation.celebrating = std::move(marks.celebrating);
  evaluation.waking = std::move(marks.waking);
  const std::vector<std::string> ordered = CorvelMap::ordered(walk.seats);
  int rank = static_cast<int>(ordered.size());
  for (const std::string& id : ordered) evaluation.priority.insert_or_assign(id, rank--);
  return evaluation;
}

std::vector<std::string> MapEvaluation::focusedIDs(const std::optional<std::string>& selection,
                                                   const std::optional<std::string>& hovered) {
  std::vector<std::string> ids;
  if (selection) ids.push_back(*selection);
  if (hovered && hovered != selection) ids.push_back(*hovered);
  return ids;
}

bool MapEvaluation::isFocused(const std::string& id) const {
  return std::ranges::find(focused, id) != focused.end();
}

std::vector<const Friend*> MapEvaluation::inMapOrder() const {
  std::vector<const Friend*> drawn;
  for (const Friend& f : still) drawn.push_back(&f);
  for (const Friend& f : walkers) drawn.push_back(&f);
  const auto rank = [this](const Friend* f) {
    const auto found = priority.find(f->id);
    return found == priority.end() ? 0 : found->second;
  };
  std::ranges::stable_sort(drawn,
                           [&](const Friend* a, const Friend* b) { return rank(a) > rank(b); });
  return drawn;
}
