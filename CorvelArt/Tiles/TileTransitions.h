#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>

#include "State/CorvelState.h"
#include "Tiles/SeriousTile.h"

// The colour changes of the tiles a host shows, keyed by friend id: a change of urgency rank
// starts one from the state shown before; a new payload in the same case starts none.
class TileTransitions {
 public:
  // The state the friend's tile shows from art time t on.
  void note(const std::string& id, const CorvelState& state, double t);

  // Forgets every friend but these, the ones still shown.
  void keepOnly(const std::set<std::string, std::less<>>& ids);

  // The friend's last change of colours, when there has been one; the tile ends it itself.
  std::optional<SeriousTile::Transition> of(const std::string& id) const;

 private:
  struct Shown {
    CorvelState state;
    std::optional<SeriousTile::Transition> transition;
  };
  std::map<std::string, Shown, std::less<>> shown_;
};
