#pragma once

#include <cstdint>

// How a stored threshold in seconds reads as the whole units a row shows.
namespace ThresholdScale {

// seconds ÷ unit, rounded half away from zero. A time that is not finite, or whose units do not
// fit an int, reads as the nearer bound: `upper` for +∞ and too large, `lower` for −∞, NaN and
// too small. Any other value is shown as it is, inside the bounds or not.
std::int64_t units(double seconds, double unit, std::int64_t lower, std::int64_t upper);

}  // namespace ThresholdScale
