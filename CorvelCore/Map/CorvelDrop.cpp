/*
 * Turns a drop target and the friend's present state into one action, with none when the friend is
 * already there.
 */
#include "Map/CorvelDrop.h"

DropAction CorvelDrop::action(const Friend& friendRecord, bool isPast, CorvelDrop target) {
  switch (target.place()) {
    case strip:
      if (isPast) return DropAction::bringBack(false);
      return friendRecord.stripOut ? DropAction::setStripOut(false) : DropAction::none();
    case out:
      if (isPast) return DropAction::bringBack(true);
      return friendRecord.stripOut ? DropAction::none() : DropAction::setStripOut(true);
    case past:
      return isPast ? DropAction::none() : DropAction::letGo();
    // A past friend dropped here returns without a strip choice, so the stored one stands.
    case map:
      return isPast ? DropAction::bringBack(std::nullopt) : DropAction::none();
  }
  return DropAction::none();
}
