#include "ShadowLayer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <utility>
#include <vector>

#include <QPoint>
#include <QSize>

#include "Paint/GaussianBlur.h"

namespace ShadowLayer {
namespace {

// From two device pixels of sigma up, the blur runs on a grid of half the resolution, at a
// quarter of the cost: a shadow that soft has no detail that the halving could lose.
constexpr double halfResolutionSigma = 2;
// The variance, in device pixels², that the halving (a 2-pixel box) and the linear sampling back
// (a 4-pixel tent) add to the blur's own.
constexpr double halvingVariance = 1.0 / 4 + 2.0 / 3;

// Alpha fractions on a grid of `step` × `step` device pixels per cell, with a clear cell all
// round, so that sampling near the edge reads no further.
struct Grid {
  int step;
  int width;
  int height;
  std::vector<float> values;

  float* row(int y) {
    return values.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
  }
  const float* row(int y) const {
    return values.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
  }
};

// Each cell the mean alpha of the group's pixels it covers, summed row by row, left to right.
template <int step>
Grid coverage(const QImage& group) {
  constexpr float cellShare = 1.0f / static_cast<float>(step * step * 255);
  const int width = group.width();
  const int height = group.height();
  Grid grid{step, (width + step - 1) / step + 2, (height + step - 1) / step + 2, {}};
  grid.values.assign(static_cast<std::size_t>(grid.width) * static_cast<std::size_t>(grid.height),
                     0);
  const auto alpha = [](QRgb pixel) { return static_cast<float>(pixel >> 24) * cellShare; };
  for (int y = 0; y < height; y += step) {
    const int rows = std::min(step, height - y);
    std::array<const QRgb*, step> lines{};
    for (int dy = 0; dy < rows; ++dy)
      lines[static_cast<std::size_t>(dy)] =
          reinterpret_cast<const QRgb*>(group.constScanLine(y + dy));
    float* __restrict cells = grid.row(y / step + 1) + 1;
    const int whole = width / step;
    if (rows == step) {
      for (int k = 0; k < whole; ++k) {
        float sum = 0;
        for (std::size_t dy = 0; dy < step; ++dy)
          for (int dx = 0; dx < step; ++dx) sum += alpha(lines[dy][k * step + dx]);
        cells[k] = sum;
      }
    } else {
      for (int k = 0; k < whole; ++k) {
        float sum = 0;
        for (int dx = 0; dx < step; ++dx) sum += alpha(lines[0][k * step + dx]);
        cells[k] = sum;
      }
    }
    if (whole * step < width) {
      float sum = 0;
      for (int dy = 0; dy < rows; ++dy)
        for (int x = whole * step; x < width; ++x)
          sum += alpha(lines[static_cast<std::size_t>(dy)][x]);
      cells[whole] = sum;
    }
  }
  return grid;
}

// Where the pixels of a line sample the grid, moved on by `shift` (0 to 1) pixels. Pixel
// k·step + j lies between cells k + cell and k + cell + 1, `weight` of the way.
struct Phase {
  int cell;
  float weight;
};

template <int step>
std::array<Phase, step> phases(double shift) {
  std::array<Phase, step> made{};
  for (int j = 0; j < step; ++j) {
    // The pixel's centre in cells, whose centres lie at whole numbers; the clear border is cell 0.
    const double at = (j + 0.5 - shift) / step - 0.5 + 1;
    const double before = std::floor(at);
    made[static_cast<std::size_t>(j)] = {static_cast<int>(before), static_cast<float>(at - before)};
  }
  return made;
}

// The pixel of each alpha level in the colour, premultiplied.
std::array<QRgb, 256> levelsOf(const QColor& colour) {
  std::array<QRgb, 256> levels{};
  // Non-negative, so adding a half and truncating rounds to nearest, without a library call.
  const auto rounded = [](double value) { return static_cast<int>(value + 0.5); };
  const double red = colour.redF(), green = colour.greenF(), blue = colour.blueF();
  for (std::size_t a = 0; a < levels.size(); ++a) {
    const double alpha = static_cast<double>(a);
    levels[a] = qRgba(rounded(red * alpha), rounded(green * alpha), rounded(blue * alpha),
                      static_cast<int>(a));
  }
  return levels;
}

// The group, when it is drawn over its shadow in full, and where it lies from the shadow in
// device pixels: under the group's opaque pixels the shadow never shows, and is left clear.
struct Cover {
  const QImage* group = nullptr;
  QPoint offset;
};

// The blurred grid sampled back to `size` device pixels, moved on by `shift`, in the colour, as
// premultiplied pixels.
template <int step>
QImage tinted(const Grid& blurred, QSize size, QPointF shift, const QColor& colour, Cover cover) {
  const std::array<Phase, step> across = phases<step>(shift.x());
  const std::array<Phase, step> down = phases<step>(shift.y());
  const std::array<QRgb, 256> levels = levelsOf(colour);
  const float top = static_cast<float>(colour.alphaF() * 255);
  const int width = size.width();
  QImage shadow(size, QImage::Format_ARGB32_Premultiplied);
  // One row of the grid sampled down, then one row of alpha levels sampled across it.
  std::vector<float> line(static_cast<std::size_t>(blurred.width));
  std::vector<float> values(static_cast<std::size_t>(width));
  for (int y = 0; y < size.height(); ++y) {
    const Phase& row = down[static_cast<std::size_t>(y % step)];
    const float* __restrict above = blurred.row(y / step + row.cell);
    const float* __restrict below = blurred.row(y / step + row.cell + 1);
    float* __restrict sampled = line.data();
    for (std::size_t x = 0; x < line.size(); ++x)
      sampled[x] = above[x] + row.weight * (below[x] - above[x]);
    float* __restrict alphas = values.data();
    for (int j = 0; j < step; ++j) {
      const float* __restrict from = sampled + across[static_cast<std::size_t>(j)].cell;
      const float weight = across[static_cast<std::size_t>(j)].weight;
      const int count = (width - j + step - 1) / step;
      for (int k = 0; k < count; ++k) {
        const float value = from[k] + weight * (from[k + 1] - from[k]);
        alphas[k * step + j] = value * top + 0.5f;
      }
    }
    // Truncating the half added above rounds to nearest. The blur's sums leave values a little
    // past 0 and 1, clamped here, in whole numbers, where it costs no branch.
    auto* __restrict pixels = reinterpret_cast<QRgb*>(shadow.scanLine(y));
    const auto level = [&](int x) {
      return levels[static_cast<std::size_t>(std::clamp(static_cast<int>(alphas[x]), 0, 255))];
    };
    // The pixels [from, to) have a pixel of the group over them.
    const int over = y + cover.offset.y();
    const bool covered = cover.group && over >= 0 && over < cover.group->height();
    const int from = covered ? std::clamp(-cover.offset.x(), 0, width) : width;
    const int to =
        covered ? std::clamp(cover.group->width() - cover.offset.x(), from, width) : width;
    for (int x = 0; x < from; ++x) pixels[x] = level(x);
    if (covered) {
      const QRgb* groupPixels =
          reinterpret_cast<const QRgb*>(cover.group->constScanLine(over)) + cover.offset.x();
      for (int x = from; x < to; ++x) pixels[x] = qAlpha(groupPixels[x]) == 255 ? 0 : level(x);
    }
    for (int x = to; x < width; ++x) pixels[x] = level(x);
  }
  return shadow;
}

// The group's alpha blurred by sigma device pixels and moved on by `shift` (0 to 1 pixels), in
// the colour, as premultiplied pixels of the group's size.
QImage shadowOf(const QImage& group, const QColor& colour, double sigma, QPointF shift,
                Cover cover) {
  const int step = sigma >= halfResolutionSigma ? 2 : 1;
  Grid grid = step == 1 ? coverage<1>(group) : coverage<2>(group);
  const double gridSigma =
      step == 1 ? sigma : std::sqrt(std::max(sigma * sigma - halvingVariance, 0.0)) / step;
  GaussianBlur::blur(grid.values, grid.width, grid.height, gridSigma);
  return step == 1 ? tinted<1>(grid, group.size(), shift, colour, cover)
                   : tinted<2>(grid, group.size(), shift, colour, cover);
}

struct Rendered {
  DeviceGroup group;
  DeviceGroup shadow;
  // Whole device pixels: the rest of the offset moves the shadow within its layer.
  QPoint shadowOffset;
};

// `drawnNow`: the rendering is drawn at once, with the painter as it is.
Rendered render(QPainter& painter, const QRectF& bounds, const DeviceGroup::Operations& group,
                const QColor& colour, double radius, QPointF offset, bool drawnNow) {
  const double scale = DeviceGroup::scaleOf(painter);
  const double sigma = radius / 2 * scale;
  // Room for three sigma of blur on every side, and for the offset.
  const double reach = 3 * sigma + std::hypot(offset.x(), offset.y()) * scale;
  Rendered made;
  made.group = DeviceGroup::render(painter, bounds, static_cast<int>(std::ceil(reach)) + 1, group);
  if (made.group.isEmpty()) return made;
  const QPointF deviceOffset = offset * scale;
  made.shadowOffset = QPoint(static_cast<int>(std::floor(deviceOffset.x())),
                             static_cast<int>(std::floor(deviceOffset.y())));
  // Over its shadow the group covers in full where it is opaque, unless the painter fades it
  // or blends it otherwise.
  const bool coversInFull = drawnNow && painter.opacity() >= 1 &&
                            painter.compositionMode() == QPainter::CompositionMode_SourceOver;
  const Cover cover = coversInFull ? Cover{&made.group.image(), made.shadowOffset} : Cover{};
  made.shadow = made.group.withImage(shadowOf(made.group.image(), colour, sigma,
                                              deviceOffset - QPointF(made.shadowOffset), cover));
  return made;
}

void draw(QPainter& painter, const DeviceGroup& group, const DeviceGroup& shadow,
          QPoint shadowOffset) {
  if (group.isEmpty()) return;
  shadow.drawOn(painter, shadowOffset);
  group.drawOn(painter);
}

}  // namespace

void paint(QPainter& painter, const QRectF& bounds, const DeviceGroup::Operations& group,
           const QColor& colour, double radius, QPointF offset) {
  const Rendered made = render(painter, bounds, group, colour, radius, offset, true);
  draw(painter, made.group, made.shadow, made.shadowOffset);
}

void Kept::paint(QPainter& painter, const std::string& key, const QRectF& bounds,
                 const DeviceGroup::Operations& group, const QColor& colour, double radius,
                 QPointF offset) {
  const QTransform transform = painter.deviceTransform();
  const bool same = kept_ && key == key_ && transform == transform_ && colour == colour_ &&
                    radius == radius_ && offset == offset_;
  if (!same) {
    Rendered made = render(painter, bounds, group, colour, radius, offset, false);
    key_ = key;
    transform_ = transform;
    colour_ = colour;
    radius_ = radius;
    offset_ = offset;
    group_ = std::move(made.group);
    shadow_ = std::move(made.shadow);
    shadowOffset_ = made.shadowOffset;
    kept_ = true;
    ++renders_;
  }
  draw(painter, group_, shadow_, shadowOffset_);
}

}  // namespace ShadowLayer
