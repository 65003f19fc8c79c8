#include "GaussianBlur.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace GaussianBlur {
namespace {

// One box pass along a row of `count` values, through a scratch copy padded with `radius` + 1
// zeros at each end, so that the running sum reads past the ends without checks.
void boxRow(float* row, int count, int radius, std::vector<float>& copy) {
  copy.assign(static_cast<std::size_t>(count + 2 * radius + 2), 0.0f);
  float* padded = copy.data() + radius + 1;
  std::copy(row, row + count, padded);
  const float scale = 1.0f / static_cast<float>(2 * radius + 1);
  float sum = 0;
  for (int i = -radius; i <= radius; ++i) sum += padded[i];
  for (int i = 0; i < count; ++i) {
    row[i] = sum * scale;
    sum += padded[i + radius + 1] - padded[i - radius];
  }
}

// The same pass down every column at once, a row at a time, so that memory is read in order.
void boxColumns(std::vector<float>& values, int width, int height, int radius,
                std::vector<float>& copy, std::vector<float>& sums) {
  copy = values;
  const auto w = static_cast<std::size_t>(width);
  const auto rowAt = [&](int y) -> const float* {
    return y < 0 || y >= height ? nullptr : copy.data() + static_cast<std::size_t>(y) * w;
  };
  const float scale = 1.0f / static_cast<float>(2 * radius + 1);
  sums.assign(w, 0.0f);
  for (int y = -radius; y <= radius; ++y) {
    const float* row = rowAt(y);
    for (std::size_t x = 0; x < w; ++x) sums[x] += row ? row[x] : 0.0f;
  }
  for (int y = 0; y < height; ++y) {
    float* out = values.data() + static_cast<std::size_t>(y) * w;
    const float* entering = rowAt(y + radius + 1);
    const float* leaving = rowAt(y - radius);
    for (std::size_t x = 0; x < w; ++x) {
      out[x] = sums[x] * scale;
      sums[x] += (entering ? entering[x] : 0.0f) - (leaving ? leaving[x] : 0.0f);
    }
  }
}

}  // namespace

std::array<int, 3> boxWidths(double sigma) {
  constexpr int passes = 3;
  const double ideal = std::sqrt(12 * sigma * sigma / passes + 1);
  int lower = static_cast<int>(std::floor(ideal));
  if (lower % 2 == 0) --lower;
  const int upper = lower + 2;
  // How many of the passes take the lower width.
  const double lowerCount =
      std::round((12 * sigma * sigma - passes * lower * lower - 4 * passes * lower - 3 * passes) /
                 (-4 * lower - 4));
  std::array<int, 3> widths{};
  for (int i = 0; i < passes; ++i)
    widths[static_cast<std::size_t>(i)] = i < lowerCount ? lower : upper;
  return widths;
}

void blur(std::vector<float>& values, int width, int height, double sigma) {
  if (sigma <= 0 || width <= 0 || height <= 0) return;
  std::vector<float> copy;
  std::vector<float> sums;
  for (const int box : boxWidths(sigma)) {
    const int radius = (box - 1) / 2;
    if (radius == 0) continue;
    for (int y = 0; y < height; ++y)
      boxRow(values.data() + static_cast<std::ptrdiff_t>(y) * width, width, radius, copy);
    boxColumns(values, width, height, radius, copy, sums);
  }
}

}  // namespace GaussianBlur
