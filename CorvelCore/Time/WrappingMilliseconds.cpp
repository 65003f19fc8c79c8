#include "Time/WrappingMilliseconds.h"

namespace {

constexpr std::uint32_t halfRange = 1u << 31;

}  // namespace

double WrappingMilliseconds::seconds(std::uint32_t milliseconds) {
  // Events a little out of order step back by a few milliseconds; a wrap steps back by nearly
  // the whole range.
  if (last_ && milliseconds<*last_&& * last_ - milliseconds> halfRange) ++wraps_;
  last_ = milliseconds;
  return static_cast<double>((wraps_ << 32) + milliseconds) / 1000;
}
