#include "Strip/StripFold.h"

#include <algorithm>

namespace StripFold {

double delay(int index, int count, bool folding) {
  const double step = folding ? static_cast<double>(count) - 1 - index : index;
  return std::max(step, 0.0) * stagger;
}

double totalDuration(int count) {
  return std::max(static_cast<double>(count) - 1, 0.0) * stagger + itemDuration;
}

}  // namespace StripFold
