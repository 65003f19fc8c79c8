#include "Paint/GaussianBlur.h"

#include <cmath>
#include <cstddef>
#include <utility>

namespace GaussianBlur {
namespace {

// Box passes run only down columns, keeping one running sum per column, so that the sums of a
// row are independent of each other and run side by side; the passes along rows are the same
// passes over the transposed grid. Row and column passes commute, so their order is free.

// `grid` is `width` wide and `height` tall; the result lands in `grid`, with `other` as scratch.
void boxColumns(std::vector<float>& grid, std::vector<float>& other, std::size_t width,
                std::size_t height, std::size_t radius, std::vector<float>& sums) {
  const float scale = 1.0f / static_cast<float>(2 * radius + 1);
  other.resize(grid.size());
  const float* __restrict in = grid.data();
  float* __restrict out = other.data();
  float* __restrict sum = sums.data();
  const auto addRow = [&](std::size_t y, float sign) {
    const float* __restrict row = in + y * width;
    for (std::size_t x = 0; x < width; ++x) sum[x] += sign * row[x];
  };
  std::fill(sum, sum + width, 0.0f);
  for (std::size_t y = 0; y <= radius && y < height; ++y) addRow(y, 1);
  for (std::size_t y = 0; y < height; ++y) {
    float* __restrict row = out + y * width;
    for (std::size_t x = 0; x < width; ++x) row[x] = sum[x] * scale;
    if (y + radius + 1 < height) addRow(y + radius + 1, 1);
    if (y >= radius) addRow(y - radius, -1);
  }
  grid.swap(other);
}

void transpose(std::vector<float>& grid, std::vector<float>& other, std::size_t width,
               std::size_t height) {
  other.resize(grid.size());
  for (std::size_t y = 0; y < height; ++y)
    for (std::size_t x = 0; x < width; ++x) other[x * height + y] = grid[y * width + x];
  grid.swap(other);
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
  auto w = static_cast<std::size_t>(width);
  auto h = static_cast<std::size_t>(height);
  std::vector<float> other;
  std::vector<float> sums(std::max(w, h));
  for (int direction = 0; direction < 2; ++direction) {
    for (const int box : boxWidths(sigma)) {
      const auto radius = static_cast<std::size_t>((box - 1) / 2);
      if (radius > 0) boxColumns(values, other, w, h, radius, sums);
    }
    transpose(values, other, w, h);
    std::swap(w, h);
  }
}

}  // namespace GaussianBlur
