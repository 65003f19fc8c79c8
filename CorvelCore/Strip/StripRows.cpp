#include "Strip/StripRows.h"

#include <algorithm>

int perLine(StripRows rows, int count) {
  switch (rows) {
    case StripRows::one:
      return std::max(count, 1);
    case StripRows::two:
      return count <= 0 ? 1 : count / 2 + count % 2;
    case StripRows::many:
      return 7;
  }
  return 1;
}
