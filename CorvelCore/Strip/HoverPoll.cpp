/*
 * Picks the wait until the next poll, shorter the likelier a hover is.
 */
#include "Strip/HoverPoll.h"

namespace HoverPoll {

double interval(Point cursor, const Rect& strip, bool shown, bool appActive) {
  if (!shown || strip.isEmpty()) return idle;
  if (!appActive) return far;
  if (strip.insetBy(-approach, -approach).contains(cursor)) return near;
  return far;
}

}  // namespace HoverPoll
