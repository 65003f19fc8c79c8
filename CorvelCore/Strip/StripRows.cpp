/*
 * Gives the number of cells per line for each choice of rows, and its title.
 */
#include "Strip/StripRows.h"

#include <algorithm>

int StripRows::perLine(int count) const {
  switch (value_) {
    case one:
      return std::max(count, 1);
    case two:
      // Rounds up, so 7 give 4, without the overflow that adding 1 first could cause.
      return count <= 0 ? 1 : count / 2 + count % 2;
    case many:
      return 7;
  }
  return 1;
}

std::string StripRows::title(const Localizer& localizer) const {
  switch (value_) {
    case one:
      return localizer.lookup("한 줄");
    case two:
      return localizer.lookup("두 줄");
    case many:
      return localizer.lookup("여러 줄");
  }
  return {};
}
