/*
 * Two thresholds turn a head count into a level, and a switch turns the level into a localized
 * word.
 */
#include "Map/Busy.h"

namespace Busy {

int level(int working) {
  if (working >= 8) return 2;
  if (working >= 4) return 1;
  return 0;
}

std::string word(int level, const Localizer& localizer) {
  switch (level) {
    case 0:
      return localizer.lookup("한가해요");
    case 1:
      return localizer.lookup("바빠요");
    default:
      return localizer.lookup("아주 바빠요");
  }
}

}  // namespace Busy
