/*
 * Decides what a drop remembers: a screen crossed to outranks the stored one, which is kept for an
 * offset or storedShown.
 */
#include "Strip/StripDrop.h"

namespace StripDrop {

Place after(const Drop& drop) {
  Place place;
  const bool atHome = drop.offset == Vector{};
  if (!atHome) place.offset = drop.offset;
  if (drop.crossedTo)
    place.screen = drop.crossedTo == drop.dockScreen ? std::nullopt : drop.crossedTo;
  else if (!atHome || drop.storedShown)
    place.screen = drop.stored;
  return place;
}

}  // namespace StripDrop
