#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Drag/CorvelDragState.h"
#include "Friends/Friend.h"
#include "Geometry/Point.h"
#include "Geometry/Rect.h"
#include "L10n/AppTheme.h"
#include "Motion/ArtEnvironment.h"
#include "Strip/Controller/FoldPhase.h"
#include "Strip/OverlayPlacement.h"
#include "Strip/StripTarget.h"

// Everything the strip draws from, for one evaluation. Times are art times.
struct OverlayContent {
  // A friend in its cell.
  struct Cell {
    const Friend* friendRecord = nullptr;
    std::size_t index = 0;
  };

  std::vector<Friend> friends;
  OverlayPlacement placement;
  std::optional<std::string> hovered;
  // Friends with an action in flight or being woken, drawn dimmed.
  std::set<std::string> busy;
  // The friends whose characters move calmly.
  std::set<std::string> calm;
  std::optional<CorvelDragState> drag;
  // What the carried strip was picked up by; its friend's cell leads the others.
  std::optional<StripTarget> grabbed;
  std::map<std::string, double> celebrating;
  std::map<std::string, double> waking;
  AppTheme theme;
  FoldPhase fold;
  bool showFoldButton = false;
  ArtEnvironment environment;

  // The friends paired with the cells, cut to the shorter of the two.
  std::vector<Cell> cells() const;
  bool isCalm(const std::string& id) const { return calm.contains(id); }
  bool isBusy(const std::string& id) const { return busy.contains(id); }
  // Whether a fold or unfold is playing.
  bool isMoving() const { return fold.kind() != FoldPhase::Kind::none; }

  // In panel-local coordinates: the cell without its name band, the band, the fold target.
  Rect characterRect(std::size_t cell) const;
  Rect labelBand(std::size_t cell) const;
  std::optional<Rect> foldTarget() const;
  Point local(Point screen) const;

  bool operator==(const OverlayContent&) const = default;
};
