#pragma once

#include <array>
#include <vector>

// A Gaussian blur of one channel, made of three box passes in each direction. Values outside the
// grid count as 0, so a grid padded by three sigma loses nothing.
namespace GaussianBlur {

// The widths, all odd, of the three boxes whose sum of variances comes closest to sigma².
std::array<int, 3> boxWidths(double sigma);

// Blurs `values`, `width` × `height` in rows, in place; a sigma of 0 or less leaves them.
void blur(std::vector<float>& values, int width, int height, double sigma);

}  // namespace GaussianBlur
