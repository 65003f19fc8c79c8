#include "Paint/ShadowLayer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <functional>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

#include <QPoint>
#include <QRgba64>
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

// Room for three sigma of blur on every side, and for the offset, in device pixels.
int paddingFor(const QPainter& painter, double radius, QPointF offset) {
  const double scale = DeviceGroup::scaleOf(painter);
  const double reach = 3 * (radius / 2 * scale) + std::hypot(offset.x(), offset.y()) * scale;
  return static_cast<int>(std::ceil(reach)) + 1;
}

// Over its shadow the group covers in full where it is opaque, unless the painter fades it or
// blends it otherwise.
bool coversInFull(const QPainter& painter) {
  return painter.opacity() >= 1 &&
         painter.compositionMode() == QPainter::CompositionMode_SourceOver;
}

// `drawnNow`: the rendering is drawn at once, with the painter as it is.
Rendered render(QPainter& painter, const QRectF& bounds, const DeviceGroup::Operations& group,
                const QColor& colour, double radius, QPointF offset, bool drawnNow) {
  const double scale = DeviceGroup::scaleOf(painter);
  const double sigma = radius / 2 * scale;
  Rendered made;
  made.group = DeviceGroup::render(painter, bounds, paddingFor(painter, radius, offset), group);
  if (made.group.isEmpty()) return made;
  const QPointF deviceOffset = offset * scale;
  made.shadowOffset = QPoint(static_cast<int>(std::floor(deviceOffset.x())),
                             static_cast<int>(std::floor(deviceOffset.y())));
  const Cover cover =
      drawnNow && coversInFull(painter) ? Cover{&made.group.image(), made.shadowOffset} : Cover{};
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

// Everything a shared rendering depends on.
struct SharedKey {
  Owner owner;
  QTransform toImage;
  QSize size;
  QRgba64 colour;
  double radius;
  QPointF offset;
  QPainter::RenderHints hints;
  bool coversInFull;

  std::array<double, 9> matrix() const {
    return {toImage.m11(), toImage.m12(), toImage.m13(), toImage.m21(), toImage.m22(),
            toImage.m23(), toImage.m31(), toImage.m32(), toImage.m33()};
  }

  // Exact, where QTransform's and QPointF's own comparisons allow an error.
  bool operator==(const SharedKey& other) const {
    return owner == other.owner && matrix() == other.matrix() && size == other.size &&
           colour == other.colour && radius == other.radius && offset.x() == other.offset.x() &&
           offset.y() == other.offset.y() && hints == other.hints &&
           coversInFull == other.coversInFull;
  }

  std::size_t hash() const {
    std::size_t made = std::hash<const void*>{}(owner.get());
    const auto mix = [&](double value) {
      made = made * 1099511628211ull ^ std::hash<double>{}(value);
    };
    for (const double entry : matrix()) mix(entry);
    for (const double value :
         {static_cast<double>(size.width()), static_cast<double>(size.height()),
          static_cast<double>(colour.toArgb32()), radius, offset.x(), offset.y(),
          static_cast<double>(hints.toInt()), static_cast<double>(coversInFull)})
      mix(value);
    return made;
  }
};

// The renderings of drawings seen twice lately, the latest first. A drawing seen once, such as a
// body that moves on every frame, is only remembered by its hash, so that nothing is kept that
// never comes again.
class SharedRenderings {
 public:
  std::optional<Rendered> find(const SharedKey& key) {
    const std::lock_guard held(lock_);
    const auto found =
        std::ranges::find_if(kept_, [&](const auto& entry) { return entry.first == key; });
    if (found == kept_.end()) return std::nullopt;
    std::rotate(kept_.begin(), found, found + 1);
    return kept_.front().second;
  }

  // Keeps the rendering if the same drawing was seen before.
  void add(const SharedKey& key, const Rendered& made) {
    const std::size_t hash = key.hash();
    const std::lock_guard held(lock_);
    const auto seen = std::ranges::find(seen_, hash);
    if (seen == seen_.end()) {
      if (seen_.size() >= remembered) seen_.pop_back();
      seen_.insert(seen_.begin(), hash);
      return;
    }
    seen_.erase(seen);
    if (kept_.size() >= keptRenderings) kept_.pop_back();
    kept_.insert(kept_.begin(), {key, made});
  }

 private:
  static constexpr std::size_t remembered = 32;
  static constexpr std::size_t keptRenderings = 12;

  std::mutex lock_;
  std::vector<std::size_t> seen_;
  std::vector<std::pair<SharedKey, Rendered>> kept_;
};

// The group through its layer, with the room round it that antialiasing takes.
DeviceGroup alone(QPainter& painter, const QRectF& bounds, const DeviceGroup::Operations& group) {
  return DeviceGroup::render(painter, bounds, 1, group);
}

}  // namespace

void paintShared(QPainter& painter, const Owner& owner, const QRectF& bounds,
                 const DeviceGroup::Operations& group, const QColor& colour, double radius,
                 QPointF offset, Surface surface) {
  if (surface == Surface::opaque) {
    alone(painter, bounds, group).drawOn(painter);
    return;
  }
  static SharedRenderings renderings;
  const DeviceGroup::Layout placed =
      DeviceGroup::layout(painter, bounds, paddingFor(painter, radius, offset));
  if (placed.pixels.isEmpty()) return;
  const SharedKey key{owner,  placed.toImage, placed.pixels.size(),  colour.rgba64(),
                      radius, offset,         painter.renderHints(), coversInFull(painter)};
  if (const std::optional<Rendered> kept = renderings.find(key)) {
    draw(painter, kept->group.movedTo(placed.pixels.topLeft()),
         kept->shadow.movedTo(placed.pixels.topLeft()), kept->shadowOffset);
    return;
  }
  const Rendered made = render(painter, bounds, group, colour, radius, offset, true);
  renderings.add(key, made);
  draw(painter, made.group, made.shadow, made.shadowOffset);
}

void paint(QPainter& painter, const QRectF& bounds, const DeviceGroup::Operations& group,
           const QColor& colour, double radius, QPointF offset, Surface surface) {
  if (surface == Surface::opaque) {
    alone(painter, bounds, group).drawOn(painter);
    return;
  }
  const Rendered made = render(painter, bounds, group, colour, radius, offset, true);
  draw(painter, made.group, made.shadow, made.shadowOffset);
}

void paintShadowOnly(QPainter& painter, const QRectF& bounds, const DeviceGroup::Operations& group,
                     const QColor& colour, double radius, QPointF offset) {
  const Rendered made = render(painter, bounds, group, colour, radius, offset, false);
  if (!made.shadow.isEmpty()) made.shadow.drawOn(painter, made.shadowOffset);
}

void Kept::paint(QPainter& painter, const std::string& key, const QRectF& bounds,
                 const DeviceGroup::Operations& group, const QColor& colour, double radius,
                 QPointF offset, Surface surface) {
  const QTransform transform = painter.deviceTransform();
  const bool same = kept_ && key == key_ && transform == transform_ && colour == colour_ &&
                    radius == radius_ && offset == offset_ && surface == surface_;
  if (!same) {
    Rendered made = surface == Surface::opaque
                        ? Rendered{alone(painter, bounds, group), {}, {}}
                        : render(painter, bounds, group, colour, radius, offset, false);
    surface_ = surface;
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
