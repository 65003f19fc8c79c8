#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Friends/Friend.h"
#include "L10n/Localizer.h"
#include "Map/MapPainter.h"
#include "Map/Seat.h"
#include "Map/WalkState.h"

// What one evaluation of the map derives from the friends and the walk state just synced with
// them: who stands still and who walks, what the map art shows, whose bubbles come on top, and
// the order in which assistive technology reads the friends.
struct MapEvaluation {
  // The time the walk state was synced at, on its clock.
  double now = 0;
  int rows = SeatBook::minimumRows;
  // Friends that do not walk, at their shown seats, and walkers, each in the store's order.
  std::vector<Friend> still;
  SeatMap shownSeats;
  std::vector<Friend> walkers;
  MapPainter::Occupied occupied;
  MapPainter::Counts counts;
  int busyLevel = 0;
  MapPainter::Titles titles;
  std::vector<std::string> focused;
  std::set<std::string, std::less<>> onStrip;
  // Higher comes first in map order: by building, seat index, then id.
  std::map<std::string, int, std::less<>> priority;
  // What assistive technology says of each friend.
  std::map<std::string, std::string, std::less<>> labels;
  std::optional<std::string> selection;
  // Start times of the done bursts and wake-ups playing, by friend.
  std::map<std::string, double> celebrating;
  std::map<std::string, double> waking;

  // What the model tells the map besides its friends.
  struct Marks {
    std::optional<std::string> selection{};
    bool waitingOnly = false;
    std::map<std::string, double> celebrating{};
    std::map<std::string, double> waking{};
  };

  static MapEvaluation of(const std::vector<Friend>& friends, const WalkState& walk, double now,
                          int minRows, Marks marks,
                          const Localizer& localizer = Localizer::current());

  // The ids whose bubbles are lifted on top: the selection, then the hovered id when another.
  static std::vector<std::string> focusedIDs(const std::optional<std::string>& selection,
                                             const std::optional<std::string>& hovered);

  bool isFocused(const std::string& id) const;
  // The drawn friends, first in map order first.
  std::vector<const Friend*> inMapOrder() const;
};
