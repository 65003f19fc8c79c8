#include "GaussianBlur.h"

#include <cmath>
#include <cstddef>

namespace GaussianBlur {
namespace {

// One box pass along a line of `count` values `stride` apart, through a scratch copy.
void boxLine(float* line, int count, std::ptrdiff_t stride, int radius, std::vector<float>& copy) {
  copy.resize(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) copy[static_cast<std::size_t>(i)] = line[i * stride];
  const float scale = 1.0f / static_cast<float>(2 * radius + 1);
  const auto at = [&](int i) {
    return i < 0 || i >= count ? 0.0f : copy[static_cast<std::size_t>(i)];
  };
  float sum = 0;
  for (int i = -radius; i <= radius; ++i) sum += at(i);
  for (int i = 0; i < count; ++i) {
    line[i * stride] = sum * scale;
    sum += at(i + radius + 1) - at(i - radius);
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
  for (const int box : boxWidths(sigma)) {
    const int radius = (box - 1) / 2;
    if (radius == 0) continue;
    for (int y = 0; y < height; ++y)
      boxLine(values.data() + static_cast<std::ptrdiff_t>(y) * width, width, 1, radius, copy);
    for (int x = 0; x < width; ++x) boxLine(values.data() + x, height, width, radius, copy);
  }
}

}  // namespace GaussianBlur
